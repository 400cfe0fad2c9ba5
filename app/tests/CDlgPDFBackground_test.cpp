#include "app/CDlgPDFBackgroundLength.h"
#include "app/AppResources.h"
#include "app/CDlgPDFBackgroundScaling.h"

#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEdit.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

namespace {

// Opens the dialog modally; the driver types the text into the edit and presses OK.
template <class Dialog> INT_PTR TypeAndOk(Dialog& dialog, int editId, const char* text, CString* shown = nullptr)
{
    ModalDriver previous = CDialog::SetModalDriver([&](CWnd& wnd) {
        auto& dlg = static_cast<CDialog&>(wnd);
        if (shown)
            *shown = dlg.GetDlgItemText(editId);
        static_cast<CEdit*>(dlg.GetDlgItem(editId))->Type(text);
        dlg.ClickButton(IDOK);
        if (!dlg.IsEnded())
            dlg.ClickButton(IDCANCEL); // the value was refused: the user gives up
    });
    const INT_PTR result = dialog.DoModal();
    CDialog::SetModalDriver(previous);
    return result;
}

} // namespace

TEST(CDlgPDFBackground, LengthIsReadInTheProjectsUnits)
{
    struct Case {
        const char* name;
        bool metric;
        const char* typed;
        double inches;
    };
    const Case cases[] = {
        {"feet", false, "12.5", 150.0},     // 12.5 ft x 12 = 150 in
        {"metres", true, "2", 78.74015748}, // 2 m / 0.0254 = 78.740 in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        if (c.metric)
            project.m_UnitSystem.m_PrimarySystem = project.m_UnitSystem.m_CurrentSystem = UnitSystemMetricLps;
        CDlgPDFBackgroundLength dialog(&project);
        EXPECT_EQ(TypeAndOk(dialog, CDlgPDFBackgroundLength::IDC_LENGTH, c.typed), IDOK);
        EXPECT_NEAR(dialog.m_Length, c.inches, 1e-6);
    }
}

TEST(CDlgPDFBackground, ScalingShowsAndReadsAPercentage)
{
    CProject project;
    CDlgPDFBackgroundScaling dialog(&project);
    EXPECT_EQ(dialog.GetTemplate()->id, 2717u);
    CString shown;
    EXPECT_EQ(TypeAndOk(dialog, CDlgPDFBackgroundScaling::IDC_SCALING, "150", &shown), IDOK);
    EXPECT_TRUE(shown.Find("100") == 0) << shown.GetString(); // the start value 1.0 is 100 %
    EXPECT_DOUBLE_EQ(dialog.m_Scaling, 1.5);
}

TEST(CDlgPDFBackground, WrongTextIsRefusedAndTheValueKept)
{
    CMessageBoxRecorder messages;
    CProject project;
    CDlgPDFBackgroundLength length(&project);
    length.m_Length = 24.0;
    EXPECT_EQ(TypeAndOk(length, CDlgPDFBackgroundLength::IDC_LENGTH, "twelve"), IDCANCEL);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number.");
    EXPECT_DOUBLE_EQ(length.m_Length, 24.0);

    messages.Clear();
    CDlgPDFBackgroundScaling scaling(&project);
    EXPECT_EQ(TypeAndOk(scaling, CDlgPDFBackgroundScaling::IDC_SCALING, "one and a half"), IDCANCEL);
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_DOUBLE_EQ(scaling.m_Scaling, 1.0);
}

// The view's scaling command reaches the dialog through the hook the shell installs: it shows
// the background's present scale and hands back the one entered, or nothing after Cancel.
TEST(CDlgPDFBackground, TheViewsScalingCommandAsksThroughTheShellsDialog)
{
    RegisterAppResources();
    ASSERT_EQ(CQuorvexView::s_pAskPdfBackgroundScale, &CDlgPDFBackgroundScaling::AskScale);

    CProject project;
    CString shown;
    ModalDriver previous = CDialog::SetModalDriver([&](CWnd& wnd) {
        auto& dlg = static_cast<CDialog&>(wnd);
        shown = dlg.GetDlgItemText(CDlgPDFBackgroundScaling::IDC_SCALING);
        static_cast<CEdit*>(dlg.GetDlgItem(CDlgPDFBackgroundScaling::IDC_SCALING))->Type("40");
        dlg.ClickButton(IDOK);
    });
    double scale = 2.5;
    EXPECT_TRUE(CQuorvexView::s_pAskPdfBackgroundScale(&project, scale));
    EXPECT_TRUE(shown.Find("250") == 0) << shown.GetString(); // 2.5 shown as 250 %
    EXPECT_DOUBLE_EQ(scale, 0.4);

    CDialog::SetModalDriver([&](CWnd& wnd) {
        auto& dlg = static_cast<CDialog&>(wnd);
        static_cast<CEdit*>(dlg.GetDlgItem(CDlgPDFBackgroundScaling::IDC_SCALING))->Type("90");
        dlg.ClickButton(IDCANCEL);
    });
    EXPECT_FALSE(CQuorvexView::s_pAskPdfBackgroundScale(&project, scale));
    EXPECT_DOUBLE_EQ(scale, 0.4);
    CDialog::SetModalDriver(previous);
}
