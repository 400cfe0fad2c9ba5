#include "platform/ui/CListCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", "", dwStyle, rect, pParentWnd, nID);
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    DWORD previous = m_dwListExStyle;
    m_dwListExStyle = dwNewStyle;
    Changed(WndChange::Style);
    return previous;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth)
{
    if (nCol < 0)
        return -1;
    nCol = std::min(nCol, GetColumnCount());
    Column column;
    column.text = lpszColumnHeading ? lpszColumnHeading : "";
    column.format = nFormat;
    column.width = nWidth < 0 ? 0 : nWidth;
    m_columns.insert(m_columns.begin() + nCol, column);
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > nCol)
            row.texts.insert(row.texts.begin() + nCol, CString());
    Changed(WndChange::Content);
    return nCol;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    m_columns.erase(m_columns.begin() + nCol);
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > nCol)
            row.texts.erase(row.texts.begin() + nCol);
    Changed(WndChange::Content);
    return TRUE;
}

const CListCtrl::Column* CListCtrl::GetColumn(int nCol) const
{
    return nCol >= 0 && nCol < GetColumnCount() ? &m_columns[static_cast<std::size_t>(nCol)] : nullptr;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    const Column* column = GetColumn(nCol);
    return column ? column->width : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    m_columns[static_cast<std::size_t>(nCol)].width = std::max(cx, 0);
    Changed(WndChange::Content);
    return TRUE;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(nItem, lpszItem, 0);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, LPARAM data)
{
    if (nItem < 0)
        return -1;
    Row row;
    row.texts.push_back(CString(lpszItem ? lpszItem : ""));
    row.data = data;
    if (GetStyle() & LVS_SORTASCENDING) {
        nItem = 0;
        while (nItem < GetItemCount() &&
               TextCase::CompareNoCase(m_rows[static_cast<std::size_t>(nItem)].texts[0].view(), row.texts[0].view()) <=
                   0)
            ++nItem;
    }
    nItem = std::min(nItem, GetItemCount());
    m_rows.insert(m_rows.begin() + nItem, row);
    Changed(WndChange::Content);
    return nItem;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    m_rows.erase(m_rows.begin() + nItem);
    Changed(WndChange::Content);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_rows.clear();
    Changed(WndChange::Content);
    return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return FALSE;
    Row& row = m_rows[static_cast<std::size_t>(nItem)];
    if (static_cast<int>(row.texts.size()) <= nSubItem)
        row.texts.resize(static_cast<std::size_t>(nSubItem) + 1);
    row.texts[static_cast<std::size_t>(nSubItem)] = lpszText ? lpszText : "";
    Changed(WndChange::Content);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return CString();
    const Row& row = m_rows[static_cast<std::size_t>(nItem)];
    return nSubItem < static_cast<int>(row.texts.size()) ? row.texts[static_cast<std::size_t>(nSubItem)] : CString();
}

BOOL CListCtrl::SetItemData(int nItem, UINT_PTR dwData)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    m_rows[static_cast<std::size_t>(nItem)].data = static_cast<LPARAM>(dwData);
    return TRUE;
}

UINT_PTR CListCtrl::GetItemData(int nItem) const
{
    return nItem >= 0 && nItem < GetItemCount() ? static_cast<UINT_PTR>(m_rows[static_cast<std::size_t>(nItem)].data)
                                                : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    if (nItem == -1) {
        for (int i = 0; i < GetItemCount(); ++i)
            SetStateNotify(i, nState, nMask);
        return TRUE;
    }
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    SetStateNotify(nItem, nState, nMask);
    return TRUE;
}

void CListCtrl::SetStateNotify(int nItem, UINT nState, UINT nMask)
{
    Row& row = m_rows[static_cast<std::size_t>(nItem)];
    UINT old = row.state;
    UINT now = (old & ~nMask) | (nState & nMask);
    if (now == old)
        return;
    // One focused row at a time.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
        for (Row& other : m_rows)
            if (&other != &row)
                other.state &= ~LVIS_FOCUSED;
    row.state = now;
    Changed(WndChange::Content);
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = nItem;
    nm.uNewState = now;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = row.data;
    NotifyParent(nm.hdr);
    OnItemStateChanged(nItem, old, now);
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return nItem >= 0 && nItem < GetItemCount() ? (m_rows[static_cast<std::size_t>(nItem)].state & nMask) : 0;
}

UINT CListCtrl::GetSelectedCount() const
{
    UINT count = 0;
    for (const Row& row : m_rows)
        count += (row.state & LVIS_SELECTED) ? 1 : 0;
    return count;
}

// A position is the row index plus one (null: no more).
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].state & LVIS_SELECTED)
            return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(i) + 1);
    return nullptr;
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int index = static_cast<int>(reinterpret_cast<UINT_PTR>(pos)) - 1;
    pos = nullptr;
    for (int i = index + 1; i < GetItemCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].state & LVIS_SELECTED) {
            pos = reinterpret_cast<POSITION>(static_cast<UINT_PTR>(i) + 1);
            break;
        }
    return index;
}

int CListCtrl::FindItemByData(LPARAM data) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].data == data)
            return i;
    return -1;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL /*bPartialOK*/)
{
    return nItem >= 0 && nItem < GetItemCount();
}

BOOL CListCtrl::RedrawItems(int /*nFirst*/, int /*nLast*/)
{
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, UINT_PTR dwData)
{
    if (!pfnCompare)
        return FALSE;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        return pfnCompare(a.data, b.data, static_cast<LPARAM>(dwData)) < 0;
    });
    Changed(WndChange::Content);
    return TRUE;
}

void CListCtrl::ClickItem(int nItem, bool ctrl)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    SetFocus();
    bool single = (GetStyle() & LVS_SINGLESEL) != 0;
    if (nItem >= 0 && nItem < GetItemCount()) {
        if (ctrl && !single) {
            bool selected = GetItemState(nItem, LVIS_SELECTED) != 0;
            SetItemState(nItem, selected ? 0 : LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        } else {
            for (int i = 0; i < GetItemCount(); ++i)
                if (i != nItem)
                    SetItemState(i, 0, LVIS_SELECTED);
            SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
    } else if (!ctrl) {
        SetItemState(-1, 0, LVIS_SELECTED);
    }
    NMLISTVIEW nm;
    nm.hdr.code = NM_CLICK;
    nm.iItem = nItem;
    NotifyParent(nm.hdr);
}

void CListCtrl::DoubleClickItem(int nItem)
{
    ClickItem(nItem);
    NMLISTVIEW nm;
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = nItem;
    NotifyParent(nm.hdr);
}

void CListCtrl::ClickColumn(int nCol)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || (GetStyle() & LVS_NOSORTHEADER))
        return;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_COLUMNCLICK;
    nm.iSubItem = nCol;
    NotifyParent(nm.hdr);
}

void CListCtrl::KeyDown(WORD key)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    SetFocus();
    NMLVKEYDOWN nm;
    nm.hdr.code = LVN_KEYDOWN;
    nm.wVKey = key;
    NotifyParent(nm.hdr);
}
