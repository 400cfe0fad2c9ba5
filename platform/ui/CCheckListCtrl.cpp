#include "platform/ui/CCheckListCtrl.h"

IMPLEMENT_DYNAMIC(CCheckListCtrl, CListCtrl)

BOOL CCheckListCtrl::Initialise()
{
    if (m_bInitialised || !IsWindow())
        return FALSE;
    m_Header.Create("SysHeader32", nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, 0);
    m_Header.Attach(this, GetColumnCount());
    m_Header.SetItemImage(0, CCheckHeadCtrl::ImageUnchecked);
    m_bInitialised = true;
    return TRUE;
}

BOOL CCheckListCtrl::GetCheck(int nItem) const
{
    return GetItemState(nItem, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? TRUE : FALSE;
}

BOOL CCheckListCtrl::SetCheck(int nItem, BOOL bCheck)
{
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void CCheckListCtrl::SetAllChecks(bool bCheck)
{
    SetItemState(-1, INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void CCheckListCtrl::OnItemStateChanged(int /*nItem*/, UINT oldState, UINT newState)
{
    if (m_bInitialised && ((oldState ^ newState) & LVIS_STATEIMAGEMASK) != 0)
        UpdateHeaderCheck();
}

void CCheckListCtrl::UpdateHeaderCheck()
{
    bool anyUnchecked = false;
    for (int i = 0; i < GetItemCount() && !anyUnchecked; ++i)
        anyUnchecked = GetItemState(i, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1);
    m_Header.SetItemImage(0, anyUnchecked ? CCheckHeadCtrl::ImageUnchecked : CCheckHeadCtrl::ImageChecked);
}
