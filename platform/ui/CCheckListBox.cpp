#include "platform/ui/CCheckListBox.h"

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    m_nCheckStyle = nStyle;
    if (nStyle != BS_AUTO3STATE && nStyle != BS_3STATE)
        for (int i = 0; i < m_items.GetCount(); ++i)
            if (m_items.Get(i)->check == BST_INDETERMINATE)
                m_items.Get(i)->check = BST_CHECKED;
    Changed(WndChange::Content);
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (CListItems::Item* item = m_items.Get(nIndex)) {
        item->check = nCheck;
        Changed(WndChange::Content);
    }
}

int CCheckListBox::GetCheck(int nIndex) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    return item ? item->check : BST_UNCHECKED;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    if (CListItems::Item* item = m_items.Get(nIndex)) {
        item->enabled = bEnabled != FALSE;
        Changed(WndChange::Content);
    }
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    return item && item->enabled ? TRUE : FALSE;
}

bool CCheckListBox::ClickCheck(int nIndex)
{
    CListItems::Item* item = m_items.Get(nIndex);
    if (!item || !item->enabled || !IsWindowEnabled() || !IsWindowVisible())
        return false;
    bool threeState = m_nCheckStyle == BS_AUTO3STATE || m_nCheckStyle == BS_3STATE;
    if (item->check == BST_UNCHECKED)
        item->check = BST_CHECKED;
    else if (item->check == BST_CHECKED && threeState)
        item->check = BST_INDETERMINATE;
    else
        item->check = BST_UNCHECKED;
    Changed(WndChange::Content);
    NotifyParent(CLBN_CHKCHANGE);
    return true;
}
