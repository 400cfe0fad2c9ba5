// An up-down (spin) control: two arrows beside its buddy, usually the edit in front of it. Each
// arrow the user presses tells the parent UDN_DELTAPOS (WM_NOTIFY, an NMUPDOWN with the
// position and the step: +1 up, -1 down) before anything moves; a parent that answers nonzero
// refuses the step. Otherwise the position moves by the step within the range. The control
// never writes into its buddy: the parent decides what a step means for the value shown there.
#pragma once

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowMessages.h"

// Styles of the kind: the control placed at its buddy's right; the buddy is the control made
// just before it in the dialog; the arrow keys step it.
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;   // the position before the step
    int iDelta = 0; // +1 up, -1 down
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    void SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return m_pBuddy; }
    // The range in either order; the position is kept inside it.
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int pos);
    int GetPos32() const { return m_nPos; }

    // ---- What the user does (nothing while the control is disabled or hidden); true when
    // the step was taken.
    bool ClickUp() { return Step(+1); }
    bool ClickDown() { return Step(-1); }

private:
    bool Step(int delta);
    int Clamp(int pos) const;

    CWnd* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
