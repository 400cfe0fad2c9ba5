#include "platform/ui/CDialog.h"

#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CColorButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFileEditCtrl.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTreeCtrl.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(const CDialogTemplate* pTemplate, CWnd* pParentWnd) : m_pTemplate(pTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // The controls leave before the dialog's own destruction detaches the rest.
    for (auto& control : m_controls)
        control->SetParent(nullptr);
    m_controls.clear();
}

ModalDriver& CDialog::GetModalDriver()
{
    static ModalDriver driver;
    return driver;
}

ModalDriver CDialog::SetModalDriver(ModalDriver driver)
{
    ModalDriver previous = GetModalDriver();
    GetModalDriver() = std::move(driver);
    return previous;
}

namespace {

struct ControlMade {
    std::unique_ptr<CWnd> wnd;
    const char* className;
    DWORD style;
};

ControlMade MakeControl(const CDlgControlDecl& decl)
{
    switch (decl.kind) {
    case DlgControlKind::Label:
        return {std::make_unique<CStatic>(), "Static", SS_LEFT};
    case DlgControlKind::GroupBox:
        return {std::make_unique<CButton>(), "Button", BS_GROUPBOX};
    case DlgControlKind::PushButton:
        return {std::make_unique<CButton>(), "Button", BS_PUSHBUTTON | WS_TABSTOP};
    case DlgControlKind::DefPushButton:
        return {std::make_unique<CButton>(), "Button", BS_DEFPUSHBUTTON | WS_TABSTOP};
    case DlgControlKind::CheckBox:
        return {std::make_unique<CButton>(), "Button", ((decl.style & BS_TYPEMASK) ? 0 : BS_AUTOCHECKBOX) | WS_TABSTOP};
    case DlgControlKind::RadioButton:
        return {std::make_unique<CButton>(), "Button", BS_AUTORADIOBUTTON | WS_TABSTOP};
    case DlgControlKind::Edit:
        return {std::make_unique<CEdit>(), "Edit", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::MultiLineEdit:
        return {std::make_unique<CEdit>(), "Edit", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::FileEdit:
        return {std::make_unique<CFileEditCtrl>(), "Edit", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::ComboBox:
        return {std::make_unique<CComboBox>(), "ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP};
    case DlgControlKind::DropDownList:
        return {std::make_unique<CComboBox>(), "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP};
    case DlgControlKind::ListBox:
        return {std::make_unique<CListBox>(), "ListBox", LBS_NOTIFY | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::CheckListBox:
        return {std::make_unique<CCheckListBox>(), "ListBox",
                LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::ListView:
        return {std::make_unique<CListCtrl>(), "SysListView32", LVS_REPORT | WS_BORDER | WS_TABSTOP};
    case DlgControlKind::TreeView:
        return {std::make_unique<CTreeCtrl>(), "SysTreeView32", WS_BORDER | WS_TABSTOP};
    case DlgControlKind::ColorButton:
        return {std::make_unique<CColorButton>(), "Button", BS_PUSHBUTTON | WS_TABSTOP};
    case DlgControlKind::SpinButton:
        return {std::make_unique<CSpinButtonCtrl>(), "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS};
    }
    return {std::make_unique<CWnd>(), "Static", 0};
}

bool HasSeparateLabel(DlgControlKind kind)
{
    switch (kind) {
    case DlgControlKind::Edit:
    case DlgControlKind::MultiLineEdit:
    case DlgControlKind::FileEdit:
    case DlgControlKind::ComboBox:
    case DlgControlKind::DropDownList:
    case DlgControlKind::ListBox:
    case DlgControlKind::CheckListBox:
    case DlgControlKind::ListView:
    case DlgControlKind::TreeView:
    case DlgControlKind::ColorButton:
        return true;
    default:
        return false;
    }
}

// Templates carry no positions; lists get the width of a page's body so that their columns can
// be sized by fractions before the window system lays the dialog out (pixels).
CRect DefaultControlRect(DlgControlKind kind)
{
    switch (kind) {
    case DlgControlKind::ListView:
    case DlgControlKind::TreeView:
    case DlgControlKind::ListBox:
    case DlgControlKind::CheckListBox:
        return CRect(0, 0, 460, 120);
    default:
        return CRect(0, 0, 200, 21);
    }
}

} // namespace

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool bChild)
{
    if (IsWindow())
        return FALSE;
    m_bEnded = false;
    m_nModalResult = -1;
    m_controls.clear();
    DWORD style = bChild ? (WS_CHILD | WS_CLIPSIBLINGS) : (WS_POPUP | WS_CAPTION | WS_SYSMENU);
    const char* caption = m_pTemplate && m_pTemplate->caption ? m_pTemplate->caption : "";
    if (!CWnd::Create("Dialog", caption, style, CRect(), pParentWnd, 0))
        return FALSE;
    if (m_pTemplate) {
        CWnd* previous = nullptr; // the last control made: a spin's buddy
        for (const CDlgControlDecl& decl : m_pTemplate->controls) {
            if (HasSeparateLabel(decl.kind) && decl.label && *decl.label) {
                auto label = std::make_unique<CStatic>();
                label->Create(decl.label, WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(), this, 0xFFFF);
                m_controls.push_back(std::move(label));
            }
            ControlMade made = MakeControl(decl);
            const char* text = HasSeparateLabel(decl.kind) ? "" : (decl.label ? decl.label : "");
            made.wnd->CWnd::Create(made.className, text, WS_CHILD | WS_VISIBLE | made.style | decl.style,
                                   DefaultControlRect(decl.kind), this,
                                   decl.id == IDC_STATIC ? 0xFFFF : static_cast<UINT>(decl.id));
            if (auto* spin = DYNAMIC_DOWNCAST(CSpinButtonCtrl, made.wnd.get());
                spin && (spin->GetStyle() & UDS_AUTOBUDDY) != 0)
                spin->SetBuddy(previous);
            previous = made.wnd.get();
            m_controls.push_back(std::move(made.wnd));
        }
    }
    SendMessage(WM_INITDIALOG);
    OnInitDialog();
    return TRUE;
}

BOOL CDialog::Create(CWnd* pParentWnd)
{
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    if (!CreateFromTemplate(m_pParentWnd, false))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    if (!Create(m_pParentWnd))
        return -1;
    if (ModalDriver& driver = GetModalDriver(); driver && !m_bEnded)
        driver(*this);
    if (!m_bEnded)
        EndDialog(IDCANCEL);
    int result = m_nModalResult;
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = true;
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::ClickButton(int nID)
{
    if (auto* button = DYNAMIC_DOWNCAST(CButton, GetDlgItem(nID)))
        button->Click();
    else
        SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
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
    default:
        return FALSE;
    }
}

void CDialog::OnChildReplaced(CWnd* pOld, CWnd* /*pNew*/)
{
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
        if (it->get() == pOld) {
            m_controls.erase(it);
            return;
        }
}

void CDialog::OnMissingDlgItem(int nID) const
{
    if (nID != 0 && nID != 0xFFFF)
        m_missingIds.insert(nID);
}
