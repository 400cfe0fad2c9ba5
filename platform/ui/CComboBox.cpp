#include "platform/ui/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ComboBox", "", dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    int index = m_items.Add(CString(lpszString ? lpszString : ""), (GetStyle() & CBS_SORT) != 0);
    if (m_nCurSel >= index)
        ++m_nCurSel;
    Changed(WndChange::Content);
    return index;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    int index = m_items.Insert(nIndex, CString(lpszString ? lpszString : ""));
    if (index < 0)
        return CB_ERR;
    if (m_nCurSel >= index)
        ++m_nCurSel;
    Changed(WndChange::Content);
    return index;
}

int CComboBox::DeleteString(UINT nIndex)
{
    if (!m_items.Delete(static_cast<int>(nIndex)))
        return CB_ERR;
    if (m_nCurSel == static_cast<int>(nIndex))
        m_nCurSel = -1;
    else if (m_nCurSel > static_cast<int>(nIndex))
        --m_nCurSel;
    Changed(WndChange::Content);
    return m_items.GetCount();
}

void CComboBox::ResetContent()
{
    m_items.Clear();
    m_nCurSel = -1;
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    Changed(WndChange::Content);
}

int CComboBox::SetCurSel(int nSelect)
{
    if (nSelect != -1 && !m_items.IsValid(nSelect))
        return CB_ERR;
    m_nCurSel = nSelect;
    CWnd::DefWindowProc(WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(nSelect == -1 ? "" : m_items.Get(nSelect)->text.GetString()));
    Changed(WndChange::Content);
    return nSelect == -1 ? CB_ERR : nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    if (!item)
        return CB_ERR;
    rString = item->text;
    return rString.GetLength();
}

CString CComboBox::GetLBText(int nIndex) const
{
    CString text;
    GetLBText(nIndex, text);
    return text;
}

UINT_PTR CComboBox::GetItemData(int nIndex) const
{
    const CListItems::Item* item = m_items.Get(nIndex);
    return item ? item->data : static_cast<UINT_PTR>(CB_ERR);
}

int CComboBox::SetItemData(int nIndex, UINT_PTR dwItemData)
{
    CListItems::Item* item = m_items.Get(nIndex);
    if (!item)
        return CB_ERR;
    item->data = dwItemData;
    return 0;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    int index = FindString(nStartAfter, lpszString);
    if (index < 0)
        return CB_ERR;
    return SetCurSel(index);
}

void CComboBox::SetEditSel(int /*nStartChar*/, int /*nEndChar*/) {}

bool CComboBox::SelectItem(int nIndex)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !m_items.IsValid(nIndex))
        return false;
    SetFocus();
    SetCurSel(nIndex);
    NotifyParent(CBN_SELCHANGE);
    NotifyParent(CBN_CLOSEUP);
    return true;
}

bool CComboBox::Type(const char* text)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !HasEdit())
        return false;
    SetFocus();
    m_nCurSel = -1;
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    NotifyParent(CBN_EDITUPDATE);
    NotifyParent(CBN_EDITCHANGE);
    return true;
}
