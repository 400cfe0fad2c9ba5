// A property sheet: pages (not owned), one active at a time, and the OK, Cancel and Apply
// buttons. A page's window is created the first time it becomes active. Leaving a page runs
// its checks; a page that refuses keeps the sheet where it is.
#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"

#include <vector>

class CPropertyPage;

constexpr int ID_APPLY_NOW = 0x3021; // 12321
constexpr UINT PSH_PROPTITLE = 0x00000001;
constexpr UINT PSH_HASHELP = 0x00000200;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() = default;
    explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    // Leaves the active page (its checks may refuse: FALSE) and shows the page.
    virtual BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    // Hides the active page after it agreed to be left (the sheet then shows no page).
    BOOL LeaveActivePage();

    void SetTitle(const char* lpszText, UINT nStyle = 0);
    const CString& GetTitle() const { return m_strTitle; }

    virtual BOOL Create(CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int nEndID);
    bool IsEnded() const { return m_bEnded; }
    virtual BOOL OnInitDialog();

    // Apply: the active page is left (checks), then every created page applies. FALSE when a
    // page refused.
    BOOL ApplyPages();
    // The user presses one of the sheet's buttons (OK, Cancel, Apply, or any of its own).
    void ClickButton(int nID);
    void UpdateApplyButton();

    CButton m_btnOK, m_btnCancel, m_btnApply;
    UINT m_nStartPage = 0;
    bool m_bHasHelp = true;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnApplyNow();

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    CString m_strTitle;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    bool m_bEnded = false;
};
