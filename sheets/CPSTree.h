// A property sheet navigated by a tree instead of tabs. The tree is built from the page
// captions: "::" separates the levels ("Coordination::Cost::Additional") and a level may
// carry an icon token ("Key Data{IconKey}"). Pages that do not apply to the edited object's
// present state are hidden: they stay in the sheet but leave the tree.
#pragma once

#include "platform/ui/CImageList.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CTreeCtrl.h"

#include <memory>
#include <vector>

class CPPFrame;

class CPSTree : public CPropertySheet {
    DECLARE_DYNAMIC(CPSTree)
public:
    static constexpr int TreeId = 30000;

    CPSTree();
    explicit CPSTree(const char* caption, CWnd* pParentWnd = nullptr, UINT startPage = 0);
    ~CPSTree() override;

    // Hides the pages that do not apply to the edited object's state (HidePage); base nothing.
    virtual void HideInapplicablePages() {}
    void HidePage(int page);
    bool IsPageHidden(int page) const;
    // Recomputes the hidden pages and rebuilds the tree.
    void RefreshPages();
    // The page's caption as the tree uses it (after a CPPCommon page's AdjustCaption).
    void GetPageCaption(CString& out, int page) const;

    BOOL SetActivePage(int nPage) override;
    using CPropertySheet::SetActivePage;
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    CTreeCtrl* GetTree() const { return m_pTree.get(); }
    CPPFrame* GetFrame() const { return m_pFrame.get(); }
    // The tree's icons; null before the sheet is shown or when the list could not be made.
    CImageList* GetImageList() const { return m_pImageList.get(); }
    int GetTreeWidth() const { return m_nTreeWidth; }
    static int ComputeTreeWidth(int screenWidth); // pixels

    // Splits the caption's first level off into head (icon token removed, its image in icon).
    void SplitCaption(CString& caption, CString& head, int& icon) const;
    HTREEITEM FindTreeItemForPage(int page, HTREEITEM start = nullptr) const;
    int FindFirstPageIndex(HTREEITEM start) const;
    HTREEITEM FindTreeItemByCaption(CString caption, HTREEITEM start = nullptr) const;
    void AddPageToTree(int page, CString caption, HTREEITEM parent = nullptr);
    void RebuildTree();
    void SelectTreeItemForPage(int page);
    void SelectNearestTreeItem(int page);
    HTREEITEM FindNearestTreeItem(int page, CString caption, HTREEITEM start) const;
    void UpdateSelectionDisplay(bool expand);
    void SyncTreeToActivePage();
    void SelectNextPageItem();
    void SelectPreviousPageItem();

    // Keyboard page switching of the sheet (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageUp/PageDown).
    bool OnSheetKey(WORD key, bool ctrl, bool shift);

    // Screen width in pixels (the renderer sets the real one) and the "Expand Property Tree"
    // option (the application sets it from its options).
    static int s_nScreenWidth;
    static bool s_bExpandTree;
    // The full-screen client area (pixels) that sheets and dialogs keep inside.
    static int s_nFullScreenWidth;
    static int s_nFullScreenHeight;
    // The rectangle, its size kept, shifted left and up until its right and bottom edges are on
    // the screen, then right and down until its left and top edges are at 0 or more.
    static void FitOnScreen(CRect& r);

    // Image indexes of the icon tokens, in token order; image 0 is the default icon (all 0
    // until the image list is built).
    static constexpr int IconCount = 12;
    int m_IconImages[IconCount] = {};

protected:
    void OnTreeSelChanging(NMHDR* hdr, LRESULT* result);
    void OnTreeSelChanged(NMHDR* hdr, LRESULT* result);
    void OnTreeKeyDown(NMHDR* hdr, LRESULT* result);
    void OnTreeItemExpanding(NMHDR* hdr, LRESULT* result);
    void OnTreeItemExpanded(NMHDR* hdr, LRESULT* result);
    void OnTreeSetFocus(NMHDR* hdr, LRESULT* result);

    bool m_bTreeMode = true;
    std::unique_ptr<CTreeCtrl> m_pTree;
    std::unique_ptr<CPPFrame> m_pFrame;
    std::unique_ptr<CImageList> m_pImageList;
    bool m_bInSelChanging = false;
    int m_nLastNavKey = -1; // 0 left/right/expansion, 1 up, 2 down, -1 other
    int m_nTreeWidth = 250; // pixels
    std::vector<int> m_HiddenPages;
    std::vector<HTREEITEM> m_TreeItems;

    DECLARE_MESSAGE_MAP()

private:
    void BuildImageList();
    bool IsTreeItem(HTREEITEM item) const;
    HTREEITEM NextInOrder(HTREEITEM item) const;
    HTREEITEM PreviousInOrder(HTREEITEM item) const;
    void SelectPageOrItem(HTREEITEM item);
};

// Icon tokens of captions, in the order they are looked for.
extern const char* const g_PageIconTokens[CPSTree::IconCount];
