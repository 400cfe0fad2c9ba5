#include "platform/ui/CPropertySheet.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CPropertyPage.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_nStartPage(iSelectPage), m_strTitle(pszCaption ? pszCaption : ""), m_pParentWnd(pParentWnd)
{
}

// The pages are not owned and may already be gone; each page window leaves its parent itself.
CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage)
        return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (nPage == m_nActive)
        m_nActive = -1;
    else if (nPage < m_nActive)
        --m_nActive;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    page->DestroyWindow();
    m_pages.erase(m_pages.begin() + nPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)] == pPage)
            return i;
    return -1;
}

BOOL CPropertySheet::LeaveActivePage()
{
    CPropertyPage* active = GetActivePage();
    if (!active || !active->IsWindow())
        return TRUE;
    if (!active->OnKillActive())
        return FALSE;
    active->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page)
        return FALSE;
    if (!IsWindow()) {
        m_nActive = nPage;
        return TRUE;
    }
    if (nPage != m_nActive || !page->IsWindowVisible()) {
        if (nPage != m_nActive && !LeaveActivePage())
            return FALSE;
        m_nActive = nPage;
        if (!page->IsWindow())
            page->CreatePage(this);
        page->ShowWindow(SW_SHOW);
        page->OnSetActive();
    }
    return TRUE;
}

void CPropertySheet::SetTitle(const char* lpszText, UINT nStyle)
{
    m_strTitle = lpszText ? lpszText : "";
    CString shown = m_strTitle;
    if (nStyle & PSH_PROPTITLE)
        shown += " Properties";
    SetWindowText(shown);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd)
{
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    if (IsWindow())
        return FALSE;
    m_bEnded = false;
    m_nModalResult = -1;
    if (!CWnd::Create("PropertySheet", m_strTitle.GetString(), WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(),
                      m_pParentWnd, 0))
        return FALSE;
    m_btnOK.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(), this, IDOK);
    m_btnCancel.Create("Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(), this, IDCANCEL);
    m_btnApply.Create("&Apply", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | WS_DISABLED, CRect(), this,
                      ID_APPLY_NOW);
    SendMessage(WM_INITDIALOG);
    OnInitDialog();
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    int start = static_cast<int>(m_nStartPage);
    if (start >= GetPageCount())
        start = 0;
    m_nActive = -1;
    SetActivePage(start);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    if (!Create(m_pParentWnd))
        return -1;
    if (ModalDriver& driver = CDialog::GetModalDriver(); driver && !m_bEnded)
        driver(*this);
    if (!m_bEnded)
        EndDialog(IDCANCEL);
    int result = m_nModalResult;
    DestroyWindow();
    return result;
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_nModalResult = nEndID;
    m_bEnded = true;
    ShowWindow(SW_HIDE);
}

BOOL CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    if (active && active->IsWindow() && !active->OnKillActive())
        return FALSE;
    for (CPropertyPage* page : m_pages)
        if (page->IsWindow() && !page->OnApply())
            return FALSE;
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::UpdateApplyButton()
{
    bool modified = false;
    for (CPropertyPage* page : m_pages)
        modified = modified || page->IsPageModified();
    if (m_btnApply.IsWindow())
        m_btnApply.EnableWindow(modified ? TRUE : FALSE);
}

void CPropertySheet::ClickButton(int nID)
{
    if (auto* button = DYNAMIC_DOWNCAST(CButton, GetDlgItem(nID)))
        button->Click();
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    case ID_APPLY_NOW:
        OnApplyNow();
        return TRUE;
    default:
        return FALSE;
    }
}

void CPropertySheet::OnOK()
{
    if (ApplyPages())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* page : m_pages)
        if (page->IsWindow())
            page->OnReset();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
    ApplyPages();
}
