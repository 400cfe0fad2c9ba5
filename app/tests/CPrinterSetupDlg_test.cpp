// Printer set-up and page set-up of a project, driven through their dialogs as a user would:
// the printer, paper and orientation the project takes, the margins on the dialog's grid of
// a hundredth of an inch, and Cancel leaving no undo step.
#include "app/tests/ShellTestKit.h"

#include "app/CPrinterSetupDlg.h"
#include "model/project/CProject.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CPrinterService.h"

#include <functional>

using namespace shelltest;

namespace {

template <class T> T* Item(CDialog& dialog, int id)
{
    return dynamic_cast<T*>(dialog.GetDlgItem(id));
}

class PrinterSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two printers: the default one of the headless build, and one with Letter and A4 only.
        CFixedPrinterService::Printer office;
        office.m_Name = "Office Printer";
        office.m_Papers = {{1, 2159, 2794}, {9, 2100, 2970}};
        m_Printers.m_Printers.push_back(office);
        m_pPrevious = CPrinterService::Install(&m_Printers);
        m_App = MakeApp(m_Env);
        ASSERT_TRUE(m_App->InitInstance());
        Click(*m_App, ID_FILE_NEW);
        m_Doc = ActiveDocument(*m_App);
        ASSERT_NE(m_Doc, nullptr);
        m_Project = m_Doc->GetProject();
        m_Project->m_PrinterName = "Headless Printer";
        m_Project->m_PaperSizeNumber = 1;
        m_Project->m_PageOrientation = 2;
        m_Project->ResetUndo();
        m_Doc->SetModifiedFlag(false);
    }
    void TearDown() override { CPrinterService::Install(m_pPrevious); }

    TempFolder m_Temp;
    ShellEnvironment m_Env{m_Temp};
    CMessageBoxRecorder m_Messages;
    CScriptedFileDialogs m_Dialogs;
    CFixedPrinterService m_Printers;
    CPrinterService* m_pPrevious = nullptr;
    std::unique_ptr<CQuorvexApp> m_App;
    CQuorvexDoc* m_Doc = nullptr;
    CProject* m_Project = nullptr;
};

TEST_F(PrinterSetupTest, PrintSetupTakesPrinterPaperAndOrientation)
{
    std::vector<CString> papersOfOffice;
    ModalScript script([&](CDialog& dialog) {
        EXPECT_EQ(dialog.GetTemplate()->id, IDD_PRINT_SETUP);
        // The dialog opens on the project's choices.
        auto* printers = Item<CComboBox>(dialog, IDC_PRINTER_NAME);
        auto* papers = Item<CComboBox>(dialog, IDC_PRINTER_PAPER);
        ASSERT_TRUE(printers && papers);
        EXPECT_EQ(printers->GetLBText(printers->GetCurSel()), "Headless Printer");
        EXPECT_EQ(papers->GetLBText(papers->GetCurSel()), "Letter");
        EXPECT_EQ(Item<CButton>(dialog, IDC_PRINTER_LANDSCAPE)->GetCheck(), BST_CHECKED);
        // Another printer lists its own papers; Letter stays chosen as that printer has it.
        printers->SelectItem(printers->FindStringExact(-1, "Office Printer"));
        for (int i = 0; i < papers->GetCount(); ++i)
            papersOfOffice.push_back(papers->GetLBText(i));
        EXPECT_EQ(papers->GetLBText(papers->GetCurSel()), "Letter");
        papers->SelectItem(papers->FindStringExact(-1, "A4"));
        Item<CButton>(dialog, IDC_PRINTER_PORTRAIT)->Click();
        dialog.ClickButton(IDOK);
    });
    Click(*m_App, ID_FILE_PRINT_SETUP);
    EXPECT_EQ(papersOfOffice, (std::vector<CString>{"Letter", "A4"}));
    EXPECT_EQ(m_Project->m_PrinterName, "Office Printer");
    EXPECT_EQ(m_Project->m_PaperSizeNumber, 9);
    EXPECT_EQ(m_Project->m_PageOrientation, 1);
    // A4 is 210 x 297 mm = 8.27 x 11.69 in, portrait.
    EXPECT_NEAR(m_Project->m_PageSize.cx, 8.27, 0.01);
    EXPECT_NEAR(m_Project->m_PageSize.cy, 11.69, 0.01);
    EXPECT_TRUE(m_Doc->IsModified());
}

TEST_F(PrinterSetupTest, CancelChangesNothingAndLeavesNoUndoStep)
{
    for (UINT command : {ID_FILE_PRINT_SETUP, ID_FILE_PAGE_SETUP}) {
        ModalScript script([](CDialog& dialog) {
            Item<CButton>(dialog, IDC_PRINTER_PORTRAIT)->Click();
            dialog.ClickButton(IDCANCEL);
        });
        Click(*m_App, command);
        EXPECT_EQ(m_Project->m_PageOrientation, 2) << command;
        EXPECT_FALSE(m_Project->CanUndo()) << command;
        EXPECT_FALSE(m_Doc->IsModified()) << command;
    }
}

TEST_F(PrinterSetupTest, PageSetupMarginsLieOnAGridOfTenThousandths)
{
    // The dialog shows the project's margins rounded to ten thousandths of an inch, and the
    // project takes the typed margins rounded the same way (halves away from zero).
    m_Project->m_PageMargins = CRectD(0.5049, 0.755, 1.0, 0.3);
    const struct {
        const char* name;
        const char* typed;
        double stored; // inches
    } cases[] = {
        {"exact", "0.5", 0.5},             // 500 -> 500
        {"down", "0.254", 0.25},           // 254 -> 25.4 tens -> 250
        {"half up", "0.255", 0.26},        // 255 -> 25.5 tens -> 260
        {"above one inch", "1.005", 1.01}, // 1005 -> 100.5 tens -> 1010
    };
    for (const auto& c : cases) {
        std::vector<CString> shown;
        ModalScript script([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetTemplate()->id, IDD_PAGE_SETUP);
            for (int id : {IDC_MARGIN_LEFT, IDC_MARGIN_TOP, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM})
                shown.push_back(dialog.GetDlgItemText(id));
            Item<CEdit>(dialog, IDC_MARGIN_LEFT)->Type(c.typed);
            dialog.ClickButton(IDOK);
        });
        m_Project->m_PageMargins = CRectD(0.5049, 0.755, 1.0, 0.3);
        Click(*m_App, ID_FILE_PAGE_SETUP);
        // 504.9 -> 500; 755 -> 75.5 tens -> 760; 1000; 300.
        EXPECT_EQ(shown, (std::vector<CString>{"0.5", "0.76", "1", "0.3"})) << c.name;
        EXPECT_NEAR(m_Project->m_PageMargins.left, c.stored, 1e-9) << c.name;
        EXPECT_NEAR(m_Project->m_PageMargins.top, 0.76, 1e-9) << c.name;
        EXPECT_NEAR(m_Project->m_PageMargins.right, 1.0, 1e-9) << c.name;
        EXPECT_NEAR(m_Project->m_PageMargins.bottom, 0.3, 1e-9) << c.name;
    }
}

TEST_F(PrinterSetupTest, AMarginThatIsNoNumberKeepsTheDialogOpen)
{
    int rounds = 0;
    ModalScript script([&](CDialog& dialog) {
        for (const char* typed : {"wide", "-0.5"}) {
            Item<CEdit>(dialog, IDC_MARGIN_TOP)->Type(typed);
            dialog.ClickButton(IDOK);
            EXPECT_FALSE(dialog.IsEnded()) << typed;
            ++rounds;
        }
        dialog.ClickButton(IDCANCEL);
    });
    Click(*m_App, ID_FILE_PAGE_SETUP);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(m_Messages.Texts(), (std::vector<CString>{"Margins must be numbers of inches from 0 to 100.",
                                                        "Margins must be numbers of inches from 0 to 100."}));
    EXPECT_FALSE(m_Project->CanUndo());
}

TEST_F(PrinterSetupTest, PaperNames)
{
    EXPECT_EQ(CPrinterSetupDlg::PaperName(1, 2159, 2794), "Letter");
    EXPECT_EQ(CPrinterSetupDlg::PaperName(9, 2100, 2970), "A4");
    // A code without a usual name: its size in millimetres (tenths / 10).
    EXPECT_EQ(CPrinterSetupDlg::PaperName(256, 1000, 1485), "100 x 148.5 mm");
}

} // namespace
