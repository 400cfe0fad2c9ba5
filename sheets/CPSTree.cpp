#include "sheets/CPSTree.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CResources.h"
#include "sheets/CPPCommon.h"
#include "sheets/CPPFrame.h"
#include "sheets/PropertyTreeBitmaps.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPSTree, CPropertySheet)

BEGIN_MESSAGE_MAP(CPSTree, CPropertySheet)
ON_NOTIFY(TVN_SELCHANGING, CPSTree::TreeId, OnTreeSelChanging)
ON_NOTIFY(TVN_SELCHANGED, CPSTree::TreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_KEYDOWN, CPSTree::TreeId, OnTreeKeyDown)
ON_NOTIFY(TVN_ITEMEXPANDING, CPSTree::TreeId, OnTreeItemExpanding)
ON_NOTIFY(TVN_ITEMEXPANDED, CPSTree::TreeId, OnTreeItemExpanded)
ON_NOTIFY(NM_SETFOCUS, CPSTree::TreeId, OnTreeSetFocus)
END_MESSAGE_MAP()

const char* const g_PageIconTokens[CPSTree::IconCount] = {
    "{IconAir}",         "{IconDomestic}",  "{IconDWV}",     "{IconHydronic}",      "{IconSteam}", "{IconLoadHeating}",
    "{IconLoadCooling}", "{IconSelection}", "{IconSummary}", "{IconComponentList}", "{IconKey}",   "{IconControls}"};

int CPSTree::s_nScreenWidth = 1600;
bool CPSTree::s_bExpandTree = true;
int CPSTree::s_nFullScreenWidth = 1600;
int CPSTree::s_nFullScreenHeight = 870;

void CPSTree::FitOnScreen(CRect& r)
{
    if (r.right > s_nFullScreenWidth)
        r.OffsetRect(s_nFullScreenWidth - r.right, 0);
    if (r.bottom > s_nFullScreenHeight)
        r.OffsetRect(0, s_nFullScreenHeight - r.bottom);
    if (r.left < 0)
        r.OffsetRect(-r.left, 0);
    if (r.top < 0)
        r.OffsetRect(0, -r.top);
}

static constexpr UINT_PTR NoPage = static_cast<UINT_PTR>(-1);

static int PageOf(const CTreeCtrl* tree, HTREEITEM item)
{
    return static_cast<int>(static_cast<INT_PTR>(tree->GetItemData(item)));
}

int CPSTree::ComputeTreeWidth(int screenWidth)
{
    return std::max(screenWidth / 8, 250);
}

CPSTree::CPSTree() : m_nTreeWidth(ComputeTreeWidth(s_nScreenWidth)) {}

CPSTree::CPSTree(const char* caption, CWnd* pParentWnd, UINT startPage)
    : CPropertySheet(caption, pParentWnd, startPage), m_nTreeWidth(ComputeTreeWidth(s_nScreenWidth))
{
}

CPSTree::~CPSTree() = default;

// ---- Hidden pages

void CPSTree::HidePage(int page)
{
    if (page < 0 || IsPageHidden(page))
        return;
    m_HiddenPages.push_back(page);
}

bool CPSTree::IsPageHidden(int page) const
{
    return std::find(m_HiddenPages.begin(), m_HiddenPages.end(), page) != m_HiddenPages.end();
}

void CPSTree::RefreshPages()
{
    m_HiddenPages.clear();
    HideInapplicablePages();
    RebuildTree();
}

void CPSTree::GetPageCaption(CString& out, int page) const
{
    out.Empty();
    CPropertyPage* p = GetPage(page);
    if (!p)
        return;
    out = p->GetCaption().Left(260);
    if (auto* common = DYNAMIC_DOWNCAST(CPPCommon, p))
        common->AdjustCaption(out);
}

// ---- Window

BOOL CPSTree::OnInitDialog()
{
    if (!m_bTreeMode)
        return CPropertySheet::OnInitDialog();
    CPropertySheet::OnInitDialog();

    // The page area R; the sheet grows by the tree pane on the left and every child moves right.
    const CRect pageArea(7, 7, 7 + 420, 7 + 330);
    MoveWindow(CRect(0, 0, pageArea.right + 7 + m_nTreeWidth, pageArea.bottom + 45), FALSE);
    m_btnOK.MoveWindow(
        CRect(pageArea.right - 3 * 81 + 6, pageArea.bottom + 10, pageArea.right - 2 * 81, pageArea.bottom + 33), FALSE);
    m_btnCancel.MoveWindow(
        CRect(pageArea.right - 2 * 81 + 6, pageArea.bottom + 10, pageArea.right - 81, pageArea.bottom + 33), FALSE);
    m_btnApply.MoveWindow(CRect(pageArea.right - 81 + 6, pageArea.bottom + 10, pageArea.right, pageArea.bottom + 33),
                          FALSE);
    for (CWnd* child : GetChildren()) {
        CRect r;
        child->GetWindowRect(&r);
        r.OffsetRect(m_nTreeWidth, 0);
        child->MoveWindow(r, FALSE);
    }

    m_pFrame = std::make_unique<CPPFrame>();
    CRect frameRect = pageArea;
    frameRect.OffsetRect(m_nTreeWidth, 0);
    m_pFrame->Create(frameRect, this);
    m_pFrame->SetCaptionHeight(21);

    m_pTree = std::make_unique<CTreeCtrl>();
    m_pTree->CreateEx(WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, "SysTreeView32", "",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                          TVS_SHOWSELALWAYS | TVS_TRACKSELECT,
                      CRect(pageArea.left, pageArea.top, pageArea.left + m_nTreeWidth - 5, pageArea.bottom), this,
                      TreeId);
    BuildImageList();

    RebuildTree();
    return TRUE;
}

void CPSTree::BuildImageList()
{
    // The default picture's images come first (index 0 is the default icon); each token's
    // bitmap follows, its first index kept.
    static const UINT tokenBitmaps[IconCount] = {301, 312, 313, 302, 303, 305, 306, 307, 308, 309, 310, 311};
    if (!CResources::FindBitmap(300))
        RegisterPropertyTreeBitmaps();
    for (int& image : m_IconImages)
        image = 0;
    auto list = std::make_unique<CImageList>();
    CBitmap defaults;
    if (!list->Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1) || !defaults.LoadBitmap(300) ||
        list->Add(&defaults, PropertyTreeMaskColour) != 0)
        return; // no icons
    for (int i = 0; i < IconCount; ++i) {
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(tokenBitmaps[i]))
            continue;
        int first = list->Add(&bitmap, PropertyTreeMaskColour);
        if (first > 0)
            m_IconImages[i] = first;
    }
    m_pImageList = std::move(list);
    m_pTree->SetImageList(m_pImageList.get(), TVSIL_NORMAL);
}

BOOL CPSTree::DestroyWindow()
{
    BOOL result = CPropertySheet::DestroyWindow();
    m_pTree.reset();
    m_pImageList.reset();
    m_pFrame.reset();
    return result;
}

BOOL CPSTree::SetActivePage(int nPage)
{
    BOOL result = CPropertySheet::SetActivePage(nPage);
    if (result && m_bTreeMode && !m_bInSelChanging)
        SyncTreeToActivePage();
    return result;
}

// ---- Captions and items

void CPSTree::SplitCaption(CString& caption, CString& head, int& icon) const
{
    int pos = caption.Find("::");
    if (pos >= 0) {
        head = caption.Left(pos);
        caption = caption.Mid(pos + 2);
    } else {
        head = caption;
        caption.Empty();
    }
    icon = 0;
    for (int i = 0; i < IconCount; ++i) {
        if (head.Find(g_PageIconTokens[i]) >= 0) {
            head.Replace(g_PageIconTokens[i], "");
            icon = m_IconImages[i];
            break;
        }
    }
}

HTREEITEM CPSTree::FindTreeItemForPage(int page, HTREEITEM start) const
{
    if (!m_pTree || page < 0 || page >= GetPageCount())
        return nullptr;
    for (HTREEITEM item = start ? start : m_pTree->GetRootItem(); item; item = m_pTree->GetNextSiblingItem(item)) {
        if (PageOf(m_pTree.get(), item) == page)
            return item;
        if (HTREEITEM child = m_pTree->GetChildItem(item))
            if (HTREEITEM found = FindTreeItemForPage(page, child))
                return found;
    }
    return nullptr;
}

int CPSTree::FindFirstPageIndex(HTREEITEM start) const
{
    if (!m_pTree)
        return -1;
    for (HTREEITEM item = start; item; item = m_pTree->GetNextSiblingItem(item)) {
        int page = PageOf(m_pTree.get(), item);
        if (page != -1)
            return page;
        if (HTREEITEM child = m_pTree->GetChildItem(item)) {
            int found = FindFirstPageIndex(child);
            if (found != -1)
                return found;
        }
    }
    return -1;
}

HTREEITEM CPSTree::FindTreeItemByCaption(CString caption, HTREEITEM start) const
{
    if (!m_pTree)
        return nullptr;
    CString head;
    int icon = 0;
    SplitCaption(caption, head, icon);
    for (HTREEITEM item = start ? start : m_pTree->GetRootItem(); item; item = m_pTree->GetNextSiblingItem(item)) {
        if (m_pTree->GetItemText(item) != head)
            continue;
        if (caption.IsEmpty())
            return item;
        if (HTREEITEM child = m_pTree->GetChildItem(item))
            if (HTREEITEM found = FindTreeItemByCaption(caption, child))
                return found;
    }
    return nullptr;
}

void CPSTree::AddPageToTree(int page, CString caption, HTREEITEM parent)
{
    if (!m_pTree)
        return;
    CString head;
    int icon = 0;
    SplitCaption(caption, head, icon);
    HTREEITEM insertAfter = TVI_LAST;
    HTREEITEM node = nullptr;
    for (HTREEITEM child = m_pTree->GetChildItem(parent ? parent : TVI_ROOT); child;
         child = m_pTree->GetNextSiblingItem(child)) {
        int data = PageOf(m_pTree.get(), child);
        if ((data != -1 && data < page) || (data == -1 && FindFirstPageIndex(child) < page))
            insertAfter = child;
        else if (data > page && insertAfter == TVI_LAST)
            insertAfter = TVI_FIRST;
        if (m_pTree->GetItemText(child) == head && !caption.IsEmpty()) {
            node = child;
            break;
        }
    }
    if (!node) {
        node = m_pTree->InsertItem(head.GetString(), icon, icon, parent ? parent : TVI_ROOT, insertAfter);
        m_pTree->SetItemData(node, NoPage);
        m_TreeItems.push_back(node);
        if (parent && parent == m_pTree->GetSelectedItem())
            m_pTree->Expand(parent, TVE_EXPAND);
    }
    if (!caption.IsEmpty())
        AddPageToTree(page, caption, node);
    else
        m_pTree->SetItemData(node, static_cast<UINT_PTR>(page));
}

void CPSTree::RebuildTree()
{
    if (!m_bTreeMode || !m_pTree || !IsWindow())
        return;
    int count = GetPageCount();
    m_TreeItems.clear();
    int current = GetActiveIndex();

    for (int i = 0; i < count; ++i) {
        if (!IsPageHidden(i))
            continue;
        HTREEITEM item = FindTreeItemForPage(i);
        if (!item)
            continue;
        if (m_pTree->ItemHasChildren(item)) {
            m_pTree->SetItemData(item, NoPage);
            continue;
        }
        HTREEITEM parent = m_pTree->GetParentItem(item);
        m_pTree->DeleteItem(item);
        while (parent && !m_pTree->ItemHasChildren(parent) && PageOf(m_pTree.get(), parent) == -1) {
            HTREEITEM grandParent = m_pTree->GetParentItem(parent);
            m_pTree->DeleteItem(parent);
            parent = grandParent;
        }
    }

    for (int i = 0; i < count; ++i) {
        if (IsPageHidden(i) || FindTreeItemForPage(i))
            continue;
        CString caption;
        GetPageCaption(caption, i);
        if (HTREEITEM item = FindTreeItemByCaption(caption))
            m_pTree->SetItemData(item, static_cast<UINT_PTR>(i));
        else
            AddPageToTree(i, caption);
    }

    if (s_bExpandTree)
        for (HTREEITEM item : m_TreeItems)
            if (IsTreeItem(item))
                m_pTree->Expand(item, TVE_EXPAND);

    if (current >= 0) {
        SelectTreeItemForPage(current);
        if (IsPageHidden(current))
            SelectNearestTreeItem(current);
    }
}

bool CPSTree::IsTreeItem(HTREEITEM item) const
{
    for (HTREEITEM i = m_pTree->GetRootItem(); i; i = NextInOrder(i))
        if (i == item)
            return true;
    return false;
}

void CPSTree::SelectTreeItemForPage(int page)
{
    if (!m_pTree)
        return;
    m_pTree->SelectItem(FindTreeItemForPage(page));
    UpdateSelectionDisplay(true);
}

void CPSTree::SelectNearestTreeItem(int page)
{
    if (!m_pTree)
        return;
    CString caption;
    GetPageCaption(caption, page);
    m_pTree->SelectItem(FindNearestTreeItem(page, caption, m_pTree->GetRootItem()));
    UpdateSelectionDisplay(true);
}

HTREEITEM CPSTree::FindNearestTreeItem(int page, CString caption, HTREEITEM start) const
{
    if (!m_pTree || page < 0 || page >= GetPageCount() || !start)
        return nullptr;
    CString head;
    int icon = 0;
    SplitCaption(caption, head, icon);
    bool lastLevel = caption.IsEmpty();
    HTREEITEM last = start;
    for (HTREEITEM item = start; item; item = m_pTree->GetNextSiblingItem(item)) {
        last = item;
        int data = PageOf(m_pTree.get(), item);
        if (data == page)
            return item;
        if (lastLevel) {
            if (!m_pTree->ItemHasChildren(item) && m_pTree->GetItemText(item) == head)
                return item;
            if (data != -1 && data > page)
                return item;
        }
        if (m_pTree->ItemHasChildren(item) && m_pTree->GetItemText(item) == head)
            if (HTREEITEM found = FindNearestTreeItem(page, caption, m_pTree->GetChildItem(item)))
                return found;
    }
    return lastLevel ? last : start;
}

void CPSTree::UpdateSelectionDisplay(bool expand)
{
    if (!m_pTree)
        return;
    HTREEITEM selected = m_pTree->GetSelectedItem();
    if (m_pFrame)
        m_pFrame->SetCaption(m_pTree->GetItemText(selected));
    if (expand && selected)
        m_pTree->Expand(selected, TVE_EXPAND);
    for (HTREEITEM item = m_pTree->GetRootItem(); item; item = NextInOrder(item))
        m_pTree->SetItemState(item, 0, TVIS_BOLD);
    for (HTREEITEM item = selected; item; item = m_pTree->GetParentItem(item))
        m_pTree->SetItemState(item, TVIS_BOLD, TVIS_BOLD);
}

void CPSTree::SyncTreeToActivePage()
{
    SelectTreeItemForPage(GetActiveIndex());
}

// Depth-first order over every item.
HTREEITEM CPSTree::NextInOrder(HTREEITEM item) const
{
    if (HTREEITEM child = m_pTree->GetChildItem(item))
        return child;
    for (HTREEITEM i = item; i; i = m_pTree->GetParentItem(i))
        if (HTREEITEM next = m_pTree->GetNextSiblingItem(i))
            return next;
    return nullptr;
}

HTREEITEM CPSTree::PreviousInOrder(HTREEITEM item) const
{
    if (HTREEITEM prev = m_pTree->GetPrevSiblingItem(item)) {
        while (HTREEITEM child = m_pTree->GetChildItem(prev)) {
            while (HTREEITEM next = m_pTree->GetNextSiblingItem(child))
                child = next;
            prev = child;
        }
        return prev;
    }
    return m_pTree->GetParentItem(item);
}

void CPSTree::SelectNextPageItem()
{
    if (!m_pTree) {
        int count = GetPageCount();
        if (count > 0)
            SetActivePage(GetActiveIndex() + 1 >= count ? 0 : GetActiveIndex() + 1);
        return;
    }
    HTREEITEM item = m_pTree->GetSelectedItem();
    UINT guard = m_pTree->GetCount() + 1;
    do {
        item = item ? NextInOrder(item) : nullptr;
        if (!item)
            item = m_pTree->GetRootItem();
    } while (item && PageOf(m_pTree.get(), item) == -1 && --guard > 0);
    if (item && PageOf(m_pTree.get(), item) != -1)
        m_pTree->SelectItem(item);
}

void CPSTree::SelectPreviousPageItem()
{
    if (!m_pTree) {
        int count = GetPageCount();
        if (count > 0)
            SetActivePage(GetActiveIndex() <= 0 ? count - 1 : GetActiveIndex() - 1);
        return;
    }
    HTREEITEM item = m_pTree->GetSelectedItem();
    UINT guard = m_pTree->GetCount() + 1;
    do {
        item = item ? PreviousInOrder(item) : nullptr;
        if (!item) {
            // From the very first item: the last item of the tree.
            item = m_pTree->GetRootItem();
            for (HTREEITEM next = item; next; next = NextInOrder(next))
                item = next;
        }
    } while (item && PageOf(m_pTree.get(), item) == -1 && --guard > 0);
    if (item && PageOf(m_pTree.get(), item) != -1)
        m_pTree->SelectItem(item);
}

bool CPSTree::OnSheetKey(WORD key, bool ctrl, bool shift)
{
    if (!ctrl)
        return false;
    if ((key == VK_TAB_ && !shift) || key == VK_NEXT_)
        SelectNextPageItem();
    else if ((key == VK_TAB_ && shift) || key == VK_PRIOR_)
        SelectPreviousPageItem();
    else
        return false;
    SyncTreeToActivePage();
    return true;
}

// ---- Tree notifications

void CPSTree::OnTreeSelChanging(NMHDR* hdr, LRESULT* result)
{
    *result = FALSE;
    if (m_bInSelChanging)
        return;
    m_bInSelChanging = true;
    auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
    if (nm->itemNew) {
        int page = PageOf(m_pTree.get(), nm->itemNew);
        if (page >= 0 && page < GetPageCount()) {
            if (!SetActivePage(page))
                *result = TRUE;
        } else if (!LeaveActivePage()) {
            *result = TRUE; // the page refuses to be left
        }
    }
    m_bInSelChanging = false;
}

void CPSTree::OnTreeSelChanged(NMHDR* /*hdr*/, LRESULT* /*result*/)
{
    HTREEITEM selected = m_pTree->GetSelectedItem();
    if (selected && PageOf(m_pTree.get(), selected) == -1) {
        if (m_nLastNavKey == 1)
            SelectPreviousPageItem();
        else if (m_nLastNavKey == 2 || m_nLastNavKey == -1)
            SelectNextPageItem();
    }
    m_nLastNavKey = -1;
    UpdateSelectionDisplay(false);
}

void CPSTree::OnTreeKeyDown(NMHDR* hdr, LRESULT* /*result*/)
{
    auto* nm = reinterpret_cast<NMTVKEYDOWN*>(hdr);
    switch (nm->wVKey) {
    case VK_LEFT_:
    case VK_RIGHT_:
        m_nLastNavKey = 0;
        break;
    case VK_UP_:
        m_nLastNavKey = 1;
        break;
    case VK_DOWN_:
        m_nLastNavKey = 2;
        break;
    default:
        m_nLastNavKey = -1;
        break;
    }
}

void CPSTree::OnTreeItemExpanding(NMHDR* /*hdr*/, LRESULT* /*result*/)
{
    m_nLastNavKey = 0;
}
void CPSTree::OnTreeItemExpanded(NMHDR* /*hdr*/, LRESULT* /*result*/)
{
    m_nLastNavKey = -1;
}

void CPSTree::OnTreeSetFocus(NMHDR* /*hdr*/, LRESULT* /*result*/)
{
    if (CPropertyPage* page = GetActivePage(); page && page->IsWindow())
        page->SetFocus();
}
