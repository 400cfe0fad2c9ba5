// A tree of items with text, images, item data and states (bold, expanded). Selecting an item
// raises TVN_SELCHANGING, which the parent may refuse, then TVN_SELCHANGED; ClickItem and
// KeyDown are what a user does.
#pragma once

#include "platform/ui/CWnd.h"

#include <memory>
#include <vector>

struct CTreeItem;
using HTREEITEM = CTreeItem*;

// Insertion places
extern const HTREEITEM TVI_ROOT;
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_TRACKSELECT = 0x0200;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;

// How a selection was made
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

constexpr UINT TVN_KEYDOWN = TVN_FIRST - 12U;
constexpr UINT TVN_ITEMEXPANDING = TVN_FIRST - 5U;

constexpr WORD VK_TAB_ = 0x09;
constexpr WORD VK_PRIOR_ = 0x21;
constexpr WORD VK_NEXT_ = 0x22;
constexpr WORD VK_LEFT_ = 0x25;
constexpr WORD VK_UP_ = 0x26;
constexpr WORD VK_RIGHT_ = 0x27;
constexpr WORD VK_DOWN_ = 0x28;

struct CTreeItem {
    CString text;
    int image = 0;
    int selectedImage = 0;
    UINT_PTR data = 0;
    UINT state = 0;
    CTreeItem* parent = nullptr;
    std::vector<std::unique_ptr<CTreeItem>> children;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = TVC_UNKNOWN;
    HTREEITEM itemOld = nullptr;
    HTREEITEM itemNew = nullptr;
};

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
};

// The image list of the items' own images.
constexpr int TVSIL_NORMAL = 0;

class CImageList;

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST)
    {
        return InsertItem(lpszItem, 0, 0, hParent, hInsertAfter);
    }
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const { return m_pSelected; }

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    UINT_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, UINT_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);

    // Selects the item (null clears): TVN_SELCHANGING (a non-zero answer refuses), then
    // TVN_SELCHANGED. FALSE when refused.
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVC_UNKNOWN); }
    BOOL Select(HTREEITEM hItem, UINT action);

    // The images the items show (not owned); returns the previous list.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType = 0);
    CImageList* GetImageList(int nImageListType = 0) const { return nImageListType == 0 ? m_pImageList : nullptr; }

    // ---- What a user does
    void ClickItem(HTREEITEM hItem);
    // Arrow keys move the selection (up/down through the expanded items, left collapses or
    // goes to the parent, right expands or goes to the first child), after TVN_KEYDOWN.
    void KeyDown(WORD key);

private:
    std::vector<std::unique_ptr<CTreeItem>>& SiblingsOf(HTREEITEM hItem);
    const std::vector<std::unique_ptr<CTreeItem>>& SiblingsOf(HTREEITEM hItem) const;
    bool Contains(HTREEITEM root, HTREEITEM hItem) const;
    HTREEITEM NextVisible(HTREEITEM hItem) const;
    HTREEITEM PrevVisible(HTREEITEM hItem) const;

    std::vector<std::unique_ptr<CTreeItem>> m_roots;
    HTREEITEM m_pSelected = nullptr;
    CImageList* m_pImageList = nullptr;
};
