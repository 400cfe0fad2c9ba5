#include "app/CAboutDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CFrameWnd.h"

#include "app/CQuorvexApp.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

const CDialogTemplate& CAboutDlg::Template()
{
    static const CDialogTemplate tpl{
        IDD_ABOUTBOX,
        "About",
        {
            {IDC_ABOUT_VERSION, DlgControlKind::Label, ""},
            {IDC_ABOUT_DESCRIPTION, DlgControlKind::Label,
             "Schematics, loads, flows and sizes of building-services systems."},
            {IDOK, DlgControlKind::DefPushButton, "Close"},
        },
    };
    return tpl;
}

CAboutDlg::CAboutDlg() : CDialog(&Template(), AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr) {}

CString CAboutDlg::FormatVersion(const CString& product, WORD major, WORD minor, WORD third)
{
    CString text;
    if (third != 0)
        text.Format("%s %d.%d.%d", product.GetString(), major, minor, third);
    else
        text.Format("%s %d.%d", product.GetString(), major, minor);
    return text;
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString name;
    WORD major = 0, minor = 0, third = 0, fourth = 0;
    CQuorvexApp* app = CQuorvexApp::Get();
    if (app) {
        app->GetProductName(name);
        SetWindowText("About " + name);
        if (app->GetProductVersion(major, minor, third, fourth))
            SetDlgItemText(IDC_ABOUT_VERSION, FormatVersion(name, major, minor, third));
    }
    return TRUE;
}
