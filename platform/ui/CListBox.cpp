#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ListBox", "", dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    int index = m_items.Add(CString(lpszItem ? lpszItem : ""), (GetStyle() & LBS_SORT) != 0);
    Changed(WndChange::Content);
    return index;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    int index = m_items.Insert(nIndex, CString(lpszItem ? lpszItem : ""));
    if (index >= 0)
        Changed(WndChange::Content);
    return index < 0 ? LB_ERR : index;
}

int CListBox::DeleteString(UINT nIndex)
{
    if (!m_items.Delete(static_cast<int>(nIndex)))
        return LB_ERR;
    Changed(WndChange::Content);
    return m_items.GetCount();
}

void CListBox::ResetContent()
{
    m_items.Clear();
    Changed(WndChange::Content);
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    if (!item)
        return LB_ERR;
    rString = item->text;
    return rString.GetLength();
}

CString CListBox::GetText(int nIndex) const
{
    CString text;
    GetText(nIndex, text);
    return text;
}

UINT_PTR CListBox::GetItemData(int nIndex) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    return item ? item->data : static_cast<UINT_PTR>(LB_ERR);
}

int CListBox::SetItemData(int nIndex, UINT_PTR dwItemData)
{
    CListItems::Item* item = m_items.Get(nIndex);
    if (!item)
        return LB_ERR;
    item->data = dwItemData;
    return 0;
}

int CListBox::GetCurSel() const
{
    for (int i = 0; i < m_items.GetCount(); ++i)
        if (m_items.Get(i)->selected)
            return i;
    return LB_ERR;
}

int CListBox::SetCurSel(int nSelect)
{
    if (nSelect != -1 && !m_items.IsValid(nSelect))
        return LB_ERR;
    for (int i = 0; i < m_items.GetCount(); ++i)
        m_items.Get(i)->selected = i == nSelect;
    Changed(WndChange::Content);
    return nSelect == -1 ? LB_ERR : nSelect;
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    int index = FindString(nStartAfter, lpszItem);
    return index < 0 ? LB_ERR : SetCurSel(index);
}

int CListBox::GetSel(int nIndex) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    return item ? (item->selected ? 1 : 0) : LB_ERR;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    if (nIndex == -1) {
        for (int i = 0; i < m_items.GetCount(); ++i)
            m_items.Get(i)->selected = bSelect != FALSE;
    } else if (CListItems::Item* item = m_items.Get(nIndex)) {
        item->selected = bSelect != FALSE;
    } else {
        return LB_ERR;
    }
    Changed(WndChange::Content);
    return 0;
}

int CListBox::GetSelCount() const
{
    int count = 0;
    for (int i = 0; i < m_items.GetCount(); ++i)
        count += m_items.Get(i)->selected ? 1 : 0;
    return count;
}

bool CListBox::SelectItem(int nIndex)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !m_items.IsValid(nIndex))
        return false;
    SetFocus();
    if (IsMultiSelect())
        SetSel(nIndex, GetSel(nIndex) ? FALSE : TRUE);
    else
        SetCurSel(nIndex);
    NotifyParent(LBN_SELCHANGE);
    return true;
}
