#include "platform/ui/CTreeCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

// Distinct marker addresses for the insertion places.
static CTreeItem g_treeRoot, g_treeFirst, g_treeLast;
const HTREEITEM TVI_ROOT = &g_treeRoot;
const HTREEITEM TVI_FIRST = &g_treeFirst;
const HTREEITEM TVI_LAST = &g_treeLast;

BOOL CTreeCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", "", dwStyle, rect, pParentWnd, nID);
}

std::vector<std::unique_ptr<CTreeItem>>& CTreeCtrl::SiblingsOf(HTREEITEM hItem)
{
    return hItem && hItem->parent ? hItem->parent->children : m_roots;
}

const std::vector<std::unique_ptr<CTreeItem>>& CTreeCtrl::SiblingsOf(HTREEITEM hItem) const
{
    return hItem && hItem->parent ? hItem->parent->children : m_roots;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    CTreeItem* parent = (hParent == TVI_ROOT || !hParent) ? nullptr : hParent;
    auto& list = parent ? parent->children : m_roots;
    auto item = std::make_unique<CTreeItem>();
    item->text = lpszItem ? lpszItem : "";
    item->image = nImage;
    item->selectedImage = nSelectedImage;
    item->parent = parent;
    HTREEITEM result = item.get();
    auto at = list.end();
    if (hInsertAfter == TVI_FIRST)
        at = list.begin();
    else if (hInsertAfter != TVI_LAST && hInsertAfter) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == hInsertAfter; });
        if (it != list.end())
            at = it + 1;
    }
    list.insert(at, std::move(item));
    Changed(WndChange::Content);
    return result;
}

bool CTreeCtrl::Contains(HTREEITEM root, HTREEITEM hItem) const
{
    for (HTREEITEM item = hItem; item; item = item->parent)
        if (item == root)
            return true;
    return false;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (!hItem || hItem == TVI_ROOT)
        return DeleteAllItems();
    auto& list = SiblingsOf(hItem);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == hItem; });
    if (it == list.end())
        return FALSE;
    if (m_pSelected && Contains(hItem, m_pSelected))
        m_pSelected = nullptr;
    list.erase(it);
    Changed(WndChange::Content);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    m_pSelected = nullptr;
    m_roots.clear();
    Changed(WndChange::Content);
    return TRUE;
}

static UINT CountItems(const std::vector<std::unique_ptr<CTreeItem>>& list)
{
    UINT count = 0;
    for (const auto& item : list)
        count += 1 + CountItems(item->children);
    return count;
}

UINT CTreeCtrl::GetCount() const
{
    return CountItems(m_roots);
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return m_roots.empty() ? nullptr : m_roots.front().get();
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    const auto& list = (hItem == TVI_ROOT || !hItem) ? m_roots : hItem->children;
    return list.empty() ? nullptr : list.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    if (!hItem)
        return nullptr;
    const auto& list = SiblingsOf(hItem);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == hItem; });
    return it == list.end() || it + 1 == list.end() ? nullptr : (it + 1)->get();
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    if (!hItem)
        return nullptr;
    const auto& list = SiblingsOf(hItem);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == hItem; });
    return it == list.end() || it == list.begin() ? nullptr : (it - 1)->get();
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    return hItem ? hItem->parent : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    return hItem && !hItem->children.empty();
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return hItem ? hItem->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    if (!hItem)
        return FALSE;
    hItem->text = lpszItem ? lpszItem : "";
    Changed(WndChange::Content);
    return TRUE;
}

UINT_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return hItem ? hItem->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, UINT_PTR dwData)
{
    if (!hItem)
        return FALSE;
    hItem->data = dwData;
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (!hItem)
        return FALSE;
    nImage = hItem->image;
    nSelectedImage = hItem->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    if (!hItem)
        return FALSE;
    hItem->image = nImage;
    hItem->selectedImage = nSelectedImage;
    Changed(WndChange::Content);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    if (!hItem)
        return 0;
    UINT state = hItem->state | (hItem == m_pSelected ? TVIS_SELECTED : 0);
    return state & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!hItem)
        return FALSE;
    hItem->state = (hItem->state & ~nStateMask) | (nState & nStateMask);
    Changed(WndChange::Content);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    if (!hItem)
        return FALSE;
    if (nCode == TVE_EXPAND)
        hItem->state |= TVIS_EXPANDED;
    else if (nCode == TVE_COLLAPSE)
        hItem->state &= ~TVIS_EXPANDED;
    Changed(WndChange::Content);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    for (HTREEITEM item = hItem ? hItem->parent : nullptr; item; item = item->parent)
        item->state |= TVIS_EXPANDED;
    return hItem != nullptr;
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT action)
{
    if (hItem == m_pSelected)
        return TRUE;
    NMTREEVIEW nm;
    nm.hdr.code = TVN_SELCHANGING;
    nm.action = action;
    nm.itemOld = m_pSelected;
    nm.itemNew = hItem;
    if (NotifyParent(nm.hdr) != 0)
        return FALSE;
    m_pSelected = hItem;
    EnsureVisible(hItem);
    Changed(WndChange::Content);
    nm.hdr.code = TVN_SELCHANGED;
    NotifyParent(nm.hdr);
    return TRUE;
}

void CTreeCtrl::ClickItem(HTREEITEM hItem)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !hItem)
        return;
    Select(hItem, TVC_BYMOUSE);
}

HTREEITEM CTreeCtrl::NextVisible(HTREEITEM hItem) const
{
    if (!hItem)
        return GetRootItem();
    if ((hItem->state & TVIS_EXPANDED) && !hItem->children.empty())
        return hItem->children.front().get();
    for (HTREEITEM item = hItem; item; item = item->parent)
        if (HTREEITEM next = GetNextSiblingItem(item))
            return next;
    return nullptr;
}

HTREEITEM CTreeCtrl::PrevVisible(HTREEITEM hItem) const
{
    if (!hItem)
        return nullptr;
    HTREEITEM prev = GetPrevSiblingItem(hItem);
    if (!prev)
        return hItem->parent;
    while ((prev->state & TVIS_EXPANDED) && !prev->children.empty())
        prev = prev->children.back().get();
    return prev;
}

void CTreeCtrl::KeyDown(WORD key)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    NMTVKEYDOWN nm;
    nm.hdr.code = TVN_KEYDOWN;
    nm.wVKey = key;
    NotifyParent(nm.hdr);
    HTREEITEM target = nullptr;
    switch (key) {
    case VK_DOWN_:
        target = NextVisible(m_pSelected);
        break;
    case VK_UP_:
        target = PrevVisible(m_pSelected);
        break;
    case VK_RIGHT_:
        if (m_pSelected && !m_pSelected->children.empty()) {
            if (m_pSelected->state & TVIS_EXPANDED)
                target = m_pSelected->children.front().get();
            else
                Expand(m_pSelected, TVE_EXPAND);
        }
        break;
    case VK_LEFT_:
        if (m_pSelected && (m_pSelected->state & TVIS_EXPANDED) && !m_pSelected->children.empty())
            Expand(m_pSelected, TVE_COLLAPSE);
        else if (m_pSelected)
            target = m_pSelected->parent;
        break;
    default:
        break;
    }
    if (target)
        Select(target, TVC_BYKEYBOARD);
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    if (nImageListType != 0)
        return nullptr;
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    Changed(WndChange::Content);
    return previous;
}
