// A combo box: a list of items with data, one selected item, and (unless it is a drop-down
// list) an edit whose text is the window text. SelectItem and Type are what a user does.
#pragma once

#include "platform/ui/CListItems.h"
#include "platform/ui/CWnd.h"

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const { return m_items.GetCount(); }
    int GetCurSel() const { return m_nCurSel; }
    // Selects the item (its text becomes the edit's); -1 clears the selection and the edit.
    int SetCurSel(int nSelect);
    int GetLBText(int nIndex, CString& rString) const;
    CString GetLBText(int nIndex) const;
    UINT_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, UINT_PTR dwItemData);
    int FindString(int nStartAfter, LPCTSTR lpszString) const { return m_items.Find(nStartAfter, lpszString, false); }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return m_items.Find(nIndexStart, lpszFind, true); }
    // Selects the first item beginning with the text; CB_ERR (selection unchanged) when none.
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    bool HasEdit() const { return (GetStyle() & 0x3) != CBS_DROPDOWNLIST; }
    void SetEditSel(int nStartChar, int nEndChar);

    // The user chooses an item: CBN_SELCHANGE, then CBN_CLOSEUP.
    bool SelectItem(int nIndex);
    // The user types into the edit: CBN_EDITCHANGE.
    bool Type(const char* text);

private:
    CListItems m_items;
    int m_nCurSel = -1;
};
