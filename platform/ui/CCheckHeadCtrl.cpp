#include "platform/ui/CCheckHeadCtrl.h"

#include "platform/ui/CCheckListCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCheckHeadCtrl, CWnd)

void CCheckHeadCtrl::Attach(CCheckListCtrl* pList, int nItems)
{
    m_pList = pList;
    m_Images.assign(static_cast<std::size_t>(std::max(nItems, 0)), -1);
    Changed(WndChange::Content);
}

int CCheckHeadCtrl::GetItemImage(int nItem) const
{
    return nItem >= 0 && nItem < GetItemCount() ? m_Images[static_cast<std::size_t>(nItem)] : -1;
}

void CCheckHeadCtrl::SetItemImage(int nItem, int nImage)
{
    if (nItem < 0 || nItem >= GetItemCount() || m_Images[static_cast<std::size_t>(nItem)] == nImage)
        return;
    m_Images[static_cast<std::size_t>(nItem)] = nImage;
    Changed(WndChange::Content);
}

void CCheckHeadCtrl::ClickItem(int nItem)
{
    if (nItem != 0 || GetItemCount() == 0 || m_pList == nullptr)
        return;
    const int image = GetItemImage(0) == ImageChecked ? ImageUnchecked : ImageChecked;
    SetItemImage(0, image);
    m_pList->SetAllChecks(image == ImageChecked);
}
