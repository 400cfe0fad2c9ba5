#include "app/CPrinterSetupDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CFrameWnd.h"

#include "common/Utilities.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CPrinterService.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CPrinterSetupDlg, CDialog)

BEGIN_MESSAGE_MAP(CPrinterSetupDlg, CDialog)
ON_CBN_SELCHANGE(IDC_PRINTER_NAME, OnPrinterChanged)
END_MESSAGE_MAP()

namespace {

constexpr const char* MarginGroup = "Margins (inches)";

std::vector<CDlgControlDecl> PrinterControls(bool margins)
{
    std::vector<CDlgControlDecl> controls{
        {IDC_STATIC, DlgControlKind::GroupBox, "Printer", 0, "Printer"},
        {IDC_PRINTER_NAME, DlgControlKind::DropDownList, "Name:", 0, "Printer"},
        {IDC_STATIC, DlgControlKind::GroupBox, "Paper", 0, "Paper"},
        {IDC_PRINTER_PAPER, DlgControlKind::DropDownList, "Size:", 0, "Paper"},
        {IDC_STATIC, DlgControlKind::GroupBox, "Orientation", 0, "Orientation"},
        {IDC_PRINTER_PORTRAIT, DlgControlKind::RadioButton, "P&ortrait", WS_GROUP, "Orientation"},
        {IDC_PRINTER_LANDSCAPE, DlgControlKind::RadioButton, "L&andscape", 0, "Orientation"},
    };
    if (margins) {
        controls.push_back({IDC_STATIC, DlgControlKind::GroupBox, MarginGroup, 0, MarginGroup});
        controls.push_back({IDC_MARGIN_LEFT, DlgControlKind::Edit, "Left:", 0, MarginGroup});
        controls.push_back({IDC_MARGIN_RIGHT, DlgControlKind::Edit, "Right:", 0, MarginGroup});
        controls.push_back({IDC_MARGIN_TOP, DlgControlKind::Edit, "Top:", 0, MarginGroup});
        controls.push_back({IDC_MARGIN_BOTTOM, DlgControlKind::Edit, "Bottom:", 0, MarginGroup});
    }
    controls.push_back({IDOK, DlgControlKind::DefPushButton, "OK"});
    controls.push_back({IDCANCEL, DlgControlKind::PushButton, "Cancel"});
    return controls;
}

constexpr int MarginIds[4] = {IDC_MARGIN_LEFT, IDC_MARGIN_TOP, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM};

} // namespace

const CDialogTemplate& CPrinterSetupDlg::PrintSetupTemplate()
{
    static const CDialogTemplate tpl{IDD_PRINT_SETUP, "Print Setup", PrinterControls(false)};
    return tpl;
}

const CDialogTemplate& CPrinterSetupDlg::PageSetupTemplate()
{
    static const CDialogTemplate tpl{IDD_PAGE_SETUP, "Page Setup", PrinterControls(true)};
    return tpl;
}

CPrinterSetupDlg::CPrinterSetupDlg(bool pageSetup, CWnd* parent)
    : CDialog(pageSetup ? &PageSetupTemplate() : &PrintSetupTemplate(), parent), m_bPageSetup(pageSetup)
{
}

CString CPrinterSetupDlg::PaperName(unsigned short code, int width, int height)
{
    // The names of the device-mode paper codes in common use.
    switch (code) {
    case 1:
        return "Letter";
    case 3:
        return "Tabloid";
    case 4:
        return "Ledger";
    case 5:
        return "Legal";
    case 8:
        return "A3";
    case 9:
        return "A4";
    case 11:
        return "A5";
    default:
        break;
    }
    CString name;
    name.Format("%g x %g mm", width / 10.0, height / 10.0);
    return name;
}

void CPrinterSetupDlg::FillPapers()
{
    auto* papers = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_PRINTER_PAPER));
    auto* printers = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_PRINTER_NAME));
    if (!papers || !printers)
        return;
    papers->ResetContent();
    const int sel = printers->GetCurSel();
    if (sel < 0)
        return;
    int chosen = -1;
    for (const CPrinterPaper& paper : CPrinterService::Get().GetPapers(printers->GetLBText(sel))) {
        const int index = papers->AddString(PaperName(paper.m_Code, paper.m_Width, paper.m_Height));
        papers->SetItemData(index, paper.m_Code);
        if (paper.m_Code == m_PaperCode)
            chosen = index;
    }
    papers->SetCurSel(chosen >= 0 ? chosen : (papers->GetCount() > 0 ? 0 : -1));
}

BOOL CPrinterSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* printers = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_PRINTER_NAME))) {
        for (const CString& name : CPrinterService::Get().GetPrinterNames())
            printers->AddString(name);
        int sel = printers->FindStringExact(-1, m_Printer);
        if (sel < 0)
            sel = printers->FindStringExact(-1, CPrinterService::Get().GetDefaultPrinter());
        printers->SetCurSel(sel >= 0 ? sel : (printers->GetCount() > 0 ? 0 : -1));
    }
    FillPapers();
    if (auto* portrait = DYNAMIC_DOWNCAST(CButton, GetDlgItem(IDC_PRINTER_PORTRAIT)))
        portrait->SetCheck(m_Orientation == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (auto* landscape = DYNAMIC_DOWNCAST(CButton, GetDlgItem(IDC_PRINTER_LANDSCAPE)))
        landscape->SetCheck(m_Orientation == 1 ? BST_UNCHECKED : BST_CHECKED);
    if (m_bPageSetup) {
        for (int i = 0; i < 4; ++i) {
            CString text;
            text.Format("%g", m_Margins[i] / 1000.0);
            SetDlgItemText(MarginIds[i], text);
        }
    }
    return TRUE;
}

void CPrinterSetupDlg::OnPrinterChanged()
{
    FillPapers();
}

void CPrinterSetupDlg::OnOK()
{
    int margins[4] = {0, 0, 0, 0};
    if (m_bPageSetup) {
        for (int i = 0; i < 4; ++i) {
            const CString text = GetDlgItemText(MarginIds[i]).Trim();
            char* end = nullptr;
            const double inches = std::strtod(text.GetString(), &end);
            if (text.IsEmpty() || *end != '\0' || !(inches >= 0.0 && inches <= 100.0)) {
                AfxMessageBox("Margins must be numbers of inches from 0 to 100.", MB_OK | MB_ICONEXCLAMATION);
                GetDlgItem(MarginIds[i])->SetFocus();
                return;
            }
            margins[i] = RoundToInt(inches * 1000.0);
        }
    }
    auto* printers = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_PRINTER_NAME));
    if (printers && printers->GetCurSel() >= 0)
        m_Printer = printers->GetLBText(printers->GetCurSel());
    auto* papers = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_PRINTER_PAPER));
    if (papers && papers->GetCurSel() >= 0)
        m_PaperCode = static_cast<unsigned short>(papers->GetItemData(papers->GetCurSel()));
    auto* portrait = DYNAMIC_DOWNCAST(CButton, GetDlgItem(IDC_PRINTER_PORTRAIT));
    m_Orientation = portrait && portrait->GetCheck() == BST_CHECKED ? 1 : 2;
    if (m_bPageSetup)
        for (int i = 0; i < 4; ++i)
            m_Margins[i] = margins[i];
    CDialog::OnOK();
}
