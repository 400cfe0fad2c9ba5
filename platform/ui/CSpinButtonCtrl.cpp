#include "platform/ui/CSpinButtonCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", "", dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    m_pBuddy = buddy;
    Changed(WndChange::Content);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nPos = Clamp(m_nPos);
    Changed(WndChange::Content);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    const int previous = m_nPos;
    m_nPos = Clamp(pos);
    Changed(WndChange::Content);
    return previous;
}

int CSpinButtonCtrl::Clamp(int pos) const
{
    return std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

bool CSpinButtonCtrl::Step(int delta)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return false;
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = m_nPos;
    nm.iDelta = delta;
    if (NotifyParent(nm.hdr) != 0)
        return false;
    m_nPos = Clamp(m_nPos + delta);
    Changed(WndChange::Content);
    return true;
}
