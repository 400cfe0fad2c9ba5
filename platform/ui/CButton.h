// A push button, check box (two or three states), radio button or group box. Click() is what
// a user's click does: an automatic check box or radio button changes its check, then the
// parent hears BN_CLICKED.
#pragma once

#include "platform/ui/CWnd.h"

constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_TYPEMASK = 0xF;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const { return m_nCheck; }
    void SetCheck(int nCheck);
    DWORD GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
    void SetButtonStyle(DWORD nStyle, BOOL bRedraw = TRUE);
    bool IsCheckBox() const;
    bool IsRadioButton() const;

    // The user clicks the button (nothing when it is disabled or hidden).
    void Click();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nCheck = BST_UNCHECKED;
};
