// A list box: items with data, one selection or several (LBS_MULTIPLESEL / LBS_EXTENDEDSEL).
// SelectItem is what a user's click does.
#pragma once

#include "platform/ui/CListItems.h"
#include "platform/ui/CWnd.h"

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const { return m_items.GetCount(); }
    int GetText(int nIndex, CString& rString) const;
    CString GetText(int nIndex) const;
    UINT_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, UINT_PTR dwItemData);
    int FindString(int nStartAfter, LPCTSTR lpszItem) const { return m_items.Find(nStartAfter, lpszItem, false); }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return m_items.Find(nIndexStart, lpszFind, true); }
    bool IsMultiSelect() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

    // Single selection
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    // Several selections
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;

    // The user clicks an item: LBN_SELCHANGE.
    bool SelectItem(int nIndex);

protected:
    CListItems m_items;
};
