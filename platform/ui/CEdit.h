// An edit control. Its modified flag is set by the user's typing and cleared whenever the
// program sets its text, so data exchange reads back only what the user changed.
#pragma once

#include "platform/ui/CWnd.h"

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_SETSEL = 0x00B1;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    BOOL GetModify() const { return m_bModified ? TRUE : FALSE; }
    void SetModify(BOOL bModified = TRUE) { m_bModified = bModified != FALSE; }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    // Selection as character positions; -1 as the end selects to the end.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;

    // The user focuses the edit and replaces its text (nothing when disabled, read-only or
    // hidden): the modified flag is set and the parent hears EN_CHANGE.
    bool Type(const char* text);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_bModified = false;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
};
