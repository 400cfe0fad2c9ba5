// A report-view list: columns, rows of texts with item data, selection and focus states.
// ClickItem, ClickColumn and KeyDown are what a user does; they raise the list's WM_NOTIFY
// notifications to the parent.
#pragma once

#include "platform/ui/CWnd.h"

#include <vector>

constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIF_STATE = 0x0008;
// The state image of an item (check boxes: 1 unchecked, 2 checked) sits in bits 12-15.
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }

constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55U;
constexpr WORD VK_INSERT_ = 0x2D; // key codes the lists react to
constexpr WORD VK_DELETE_ = 0x2E;

using POSITION = void*;
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    LPARAM lParam = 0;
};

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    struct Column {
        CString text;
        int format = LVCFMT_LEFT;
        int width = 0; // pixels
    };

    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    DWORD GetExtendedStyle() const { return m_dwListExStyle; }
    DWORD SetExtendedStyle(DWORD dwNewStyle);

    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const Column* GetColumn(int nCol) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);

    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, LPARAM data);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, UINT_PTR dwData);
    UINT_PTR GetItemData(int nItem) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    // Index of the row holding the item data, -1 when none.
    int FindItemByData(LPARAM data) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL RedrawItems(int nFirst, int nLast);
    // Sorts the rows; the comparison receives both rows' item data and lParamSort.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, UINT_PTR dwData);

    // ---- What a user does
    // Click on a row: without ctrl it becomes the only selected row; with ctrl its selection
    // toggles (a single-selection list behaves as without). -1 clicks empty space.
    void ClickItem(int nItem, bool ctrl = false);
    void DoubleClickItem(int nItem);
    void ClickColumn(int nCol);
    void KeyDown(WORD key);

protected:
    // An item's state changed (after the parent heard it): what a derived list reacts to.
    virtual void OnItemStateChanged(int /*nItem*/, UINT /*oldState*/, UINT /*newState*/) {}

private:
    struct Row {
        std::vector<CString> texts;
        LPARAM data = 0;
        UINT state = 0;
    };
    void SetStateNotify(int nItem, UINT nState, UINT nMask);

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    DWORD m_dwListExStyle = 0;
};
