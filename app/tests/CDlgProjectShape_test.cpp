#include "app/CDlgProjectShape.h"

#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeRect.h"
#include "model/DocumentViews.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

namespace {

using ShapeDlg = CDlgProjectShape;

// The five edited fields of a shape, for comparing before and after.
struct ShapeFields {
    double width;
    COLORREF line;
    bool filled;
    COLORREF fill;
    bool onTop;
    bool operator==(const ShapeFields&) const = default;
};

ShapeFields FieldsOf(const CProjectShape& s)
{
    return {s.m_LineWidth, s.m_LineColour, s.m_bFilled, s.m_FillColour, s.m_bOnTop};
}

class CDlgProjectShapeTest : public ::testing::Test {
protected:
    // The project's stand-in document is no real document: while the test runs, a project tells
    // no document handler an application of an earlier test may have left installed.
    ProjectTestKit::DocumentHandlersAside m_HandlersAside;
    // A project of a document, so that it records undo.
    CProject project{ProjectTestKit::TestDocument()};

    CProjectShapeRect* AddRect(double width, COLORREF line, bool filled, COLORREF fill, bool onTop)
    {
        auto* rect = new CProjectShapeRect(&project, onTop, line, width, filled, fill, CPointD(1.0, 1.0));
        project.InsertProjectShape(rect, nullptr);
        return rect;
    }

    // Opens the dialog over the objects the way the Properties command does: in a new step.
    std::unique_ptr<ShapeDlg> Open(std::initializer_list<CProjectDispObj*> objects)
    {
        project.RequestNewUndoStep();
        CProjectDispObjArray selection;
        for (CProjectDispObj* o : objects)
            selection.Add(o);
        auto dialog = std::make_unique<ShapeDlg>(selection);
        dialog->Create();
        return dialog;
    }

    static CEdit& Width(ShapeDlg& d) { return *DYNAMIC_DOWNCAST(CEdit, d.GetDlgItem(ShapeDlg::IDC_WIDTH)); }
    static CSpinButtonCtrl& Spin(ShapeDlg& d)
    {
        return *DYNAMIC_DOWNCAST(CSpinButtonCtrl, d.GetDlgItem(ShapeDlg::IDC_WIDTH_SPIN));
    }
    static CColorButton& Colour(ShapeDlg& d, int id) { return *DYNAMIC_DOWNCAST(CColorButton, d.GetDlgItem(id)); }
    static CButton& Button(ShapeDlg& d, int id) { return *DYNAMIC_DOWNCAST(CButton, d.GetDlgItem(id)); }
    static bool Enabled(ShapeDlg& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static int IndexOf(const CColorButton& button, COLORREF colour)
    {
        for (std::size_t i = 0; i < button.GetPalette().size(); ++i)
            if (button.GetPalette()[i].colour == colour)
                return static_cast<int>(i);
        return -1;
    }
};

} // namespace

TEST_F(CDlgProjectShapeTest, OneShapeShowsItsFieldsWithTheSpinBesideTheWidth)
{
    CProjectShapeRect* rect = AddRect(0.02, RGB(255, 0, 0), true, RGB(0, 0, 255), false);
    auto d = Open({rect});
    EXPECT_EQ(d->GetWindowText(), CString("Project Shape Properties"));
    EXPECT_EQ(d->GetTemplate()->id, 2693u);
    EXPECT_TRUE(d->GetMissingIds().empty());
    EXPECT_EQ(Spin(*d).GetBuddy(), &Width(*d));
    EXPECT_TRUE(Width(*d).GetWindowText().Find("0.02") == 0) << Width(*d).GetWindowText().GetString();
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_LINE_COLOUR).GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_FILL_COLOUR).GetColor(), RGB(0, 0, 255));
    // The automatic entry of each button is the shape default.
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_FILL_COLOUR).GetAutomaticColor(), CQuorvexView::s_ShapeDefaults.m_FillColour);
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_FILLED).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_ON_TOP).GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(Enabled(*d, ShapeDlg::IDC_FILL_COLOUR));
    EXPECT_TRUE(Enabled(*d, ShapeDlg::IDC_SET_DEFAULTS));
    // Unfilled: the fill colour has nothing to say.
    d->ClickButton(ShapeDlg::IDC_FILLED);
    EXPECT_FALSE(rect->m_bFilled); // applied at once
    EXPECT_FALSE(Enabled(*d, ShapeDlg::IDC_FILL_COLOUR));
}

TEST_F(CDlgProjectShapeTest, DifferingFieldsShowMixedAndAChosenColourGoesToBothInOneStep)
{
    CProjectShapeRect* a = AddRect(0.01, RGB(0, 0, 0), true, RGB(255, 255, 0), true);
    CProjectShapeRect* b = AddRect(0.03, RGB(0, 0, 0), false, RGB(0, 255, 0), true);
    const ShapeFields beforeA = FieldsOf(*a), beforeB = FieldsOf(*b);
    const int stepsBefore = project.m_CurrentUndoLevel;
    auto d = Open({a, b});
    EXPECT_EQ(Width(*d).GetWindowText(), CString(""));
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_FILL_COLOUR).GetColor(), CColorButton::NoChoice);
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_LINE_COLOUR).GetColor(), RGB(0, 0, 0)); // the same on both
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_FILLED).GetCheck(), BST_INDETERMINATE);
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_FILLED).GetButtonStyle(), static_cast<DWORD>(BS_AUTO3STATE));
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_ON_TOP).GetCheck(), BST_CHECKED);
    EXPECT_FALSE(Enabled(*d, ShapeDlg::IDC_SET_DEFAULTS)); // the widths differ
    EXPECT_FALSE(Enabled(*d, ShapeDlg::IDC_FILL_COLOUR));  // "Filled" is mixed

    // Filled for both, then a fill colour for both.
    d->ClickButton(ShapeDlg::IDC_FILLED);
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_FILLED).GetCheck(), BST_UNCHECKED); // mixed -> unchecked
    d->ClickButton(ShapeDlg::IDC_FILLED);
    EXPECT_TRUE(a->m_bFilled && b->m_bFilled);
    ASSERT_TRUE(Enabled(*d, ShapeDlg::IDC_FILL_COLOUR));
    Colour(*d, ShapeDlg::IDC_FILL_COLOUR)
        .ChoosePaletteEntry(IndexOf(Colour(*d, ShapeDlg::IDC_FILL_COLOUR), RGB(255, 0, 0)));
    EXPECT_EQ(a->m_FillColour, RGB(255, 0, 0));
    EXPECT_EQ(b->m_FillColour, RGB(255, 0, 0));
    EXPECT_EQ(Colour(*d, ShapeDlg::IDC_FILL_COLOUR).GetColor(), RGB(255, 0, 0)); // no longer mixed
    // The widths were never touched.
    EXPECT_DOUBLE_EQ(a->m_LineWidth, 0.01);
    EXPECT_DOUBLE_EQ(b->m_LineWidth, 0.03);
    d->ClickButton(IDOK);
    EXPECT_EQ(d->GetModalResult(), IDOK);

    // Everything of the opening is one step, which puts both shapes back exactly.
    ASSERT_TRUE(project.CanUndo());
    project.Undo();
    EXPECT_EQ(FieldsOf(*a), beforeA);
    EXPECT_EQ(FieldsOf(*b), beforeB);
    EXPECT_EQ(project.m_CurrentUndoLevel, stepsBefore);
}

TEST_F(CDlgProjectShapeTest, SpinStepsTheWidthByAHundredthAndNeverBelowIt)
{
    struct Case {
        const char* name;
        double width;
        bool up;
        double expected;
    };
    const Case cases[] = {
        {"down at the floor stays", 0.01, false, 0.01},
        {"down from 0.05", 0.05, false, 0.04},
        {"up from 0.01", 0.01, true, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectShapeRect* rect = AddRect(c.width, 0, true, 0, true);
        auto d = Open({rect});
        EXPECT_TRUE(c.up ? Spin(*d).ClickUp() : Spin(*d).ClickDown());
        EXPECT_NEAR(rect->m_LineWidth, c.expected, 1e-12);
        CString shown;
        shown.Format("%.2f", c.expected);
        EXPECT_TRUE(Width(*d).GetWindowText().Find(shown) == 0) << Width(*d).GetWindowText().GetString();
    }
}

TEST_F(CDlgProjectShapeTest, TextThatIsNoNumberChangesNothingAndOkTellsTheUser)
{
    CMessageBoxRecorder messages;
    CProjectShapeRect* a = AddRect(0.01, 0, true, 0, true);
    CProjectShapeRect* b = AddRect(0.03, 0, true, 0, true);
    auto d = Open({a, b});
    Width(*d).Type("wide");
    EXPECT_TRUE(messages.Texts().empty()); // nothing is said while the user types
    // Another control takes the focus: the text is read, refused, and the click applies nothing.
    d->ClickButton(ShapeDlg::IDC_ON_TOP);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number.");
    EXPECT_TRUE(a->m_bOnTop);
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_ON_TOP).GetCheck(), BST_CHECKED);
    EXPECT_DOUBLE_EQ(a->m_LineWidth, 0.01);
    EXPECT_DOUBLE_EQ(b->m_LineWidth, 0.03);
    EXPECT_EQ(CWnd::GetFocus(), &Width(*d)); // back in the width for the user to correct

    messages.Clear();
    Width(*d).Type("abc");
    d->ClickButton(IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number.");
    EXPECT_FALSE(d->IsEnded()); // the user may correct it
    EXPECT_DOUBLE_EQ(a->m_LineWidth, 0.01);
    EXPECT_DOUBLE_EQ(b->m_LineWidth, 0.03);

    Width(*d).Type("0.05");
    EXPECT_DOUBLE_EQ(a->m_LineWidth, 0.05);
    EXPECT_DOUBLE_EQ(b->m_LineWidth, 0.05);
    EXPECT_TRUE(Enabled(*d, ShapeDlg::IDC_SET_DEFAULTS)); // nothing differs any more
}

TEST_F(CDlgProjectShapeTest, AGroupIsEditedThroughItsMembers)
{
    CProjectShapeArray members;
    CProjectShapeRect first(&project, true, 0, 0.02, true, RGB(0, 0, 255), CPointD(0.0, 0.0));
    CProjectShapeRect second(&project, true, 0, 0.04, true, RGB(0, 0, 255), CPointD(2.0, 2.0));
    members.Add(&first);
    members.Add(&second);
    auto* group = new CProjectShapeGroup(&project, members);
    project.InsertProjectShape(group, nullptr);
    const double groupOwnWidth = group->m_LineWidth; // the group's own, never drawn
    ASSERT_DOUBLE_EQ(groupOwnWidth, 0.01);

    auto d = Open({group});
    EXPECT_EQ(Width(*d).GetWindowText(), CString("")); // the members differ
    EXPECT_EQ(Button(*d, ShapeDlg::IDC_ON_TOP).GetButtonStyle(),
              static_cast<DWORD>(BS_AUTO3STATE)); // counts as several
    // The width the group itself happens to hold still reaches the members.
    Width(*d).Type("0.01");
    EXPECT_DOUBLE_EQ(group->m_Array[0]->m_LineWidth, 0.01);
    EXPECT_DOUBLE_EQ(group->m_Array[1]->m_LineWidth, 0.01);
    d->ClickButton(IDOK);
    project.Undo();
    EXPECT_DOUBLE_EQ(group->m_Array[0]->m_LineWidth, 0.02);
    EXPECT_DOUBLE_EQ(group->m_Array[1]->m_LineWidth, 0.04);
}

TEST_F(CDlgProjectShapeTest, SetShapeDefaultsTakesTheShownValues)
{
    const CQuorvexView::ShapeDefaults saved = CQuorvexView::s_ShapeDefaults;
    CProjectShapeRect* rect = AddRect(0.05, RGB(0, 128, 0), false, RGB(0, 0, 128), false);
    auto d = Open({rect});
    d->ClickButton(ShapeDlg::IDC_SET_DEFAULTS);
    const CQuorvexView::ShapeDefaults& now = CQuorvexView::s_ShapeDefaults;
    EXPECT_DOUBLE_EQ(now.m_LineWidth, 0.05);
    EXPECT_EQ(now.m_LineColour, RGB(0, 128, 0));
    EXPECT_EQ(now.m_FillColour, RGB(0, 0, 128));
    EXPECT_FALSE(now.m_bOnTop);
    CQuorvexView::s_ShapeDefaults = saved;
}

TEST_F(CDlgProjectShapeTest, EditPropertiesOpensTheInstalledDialogAndAnswersTheUsersChoice)
{
    CProjectShapeRect* rect = AddRect(0.01, 0, true, 0, true);
    CProjectShape::PropertiesEditor previous = CProjectShape::SetPropertiesEditor(nullptr);
    EXPECT_FALSE(rect->EditProperties(nullptr, nullptr, 0)); // nothing installed: nothing opens

    CProjectShape::SetPropertiesEditor(&ShapeDlg::Edit);
    for (int answer : {IDOK, IDCANCEL}) {
        ModalDriver driver = CDialog::SetModalDriver([answer](CWnd& wnd) {
            auto& dialog = static_cast<ShapeDlg&>(wnd);
            dialog.ClickButton(ShapeDlg::IDC_ON_TOP);
            dialog.ClickButton(answer);
        });
        project.RequestNewUndoStep();
        EXPECT_EQ(rect->EditProperties(nullptr, nullptr, 0), answer == IDOK);
        CDialog::SetModalDriver(driver);
    }
    EXPECT_TRUE(rect->m_bOnTop); // clicked twice
    CProjectShape::SetPropertiesEditor(std::move(previous));

    CProjectDispObjArray empty;
    EXPECT_THROW(ShapeDlg dialog(empty), CInvalidArgException);
}

TEST_F(CDlgProjectShapeTest, ThePropertiesCommandOfTheViewEditsTheSelectedShapesInOneStep)
{
    CProjectShapeRect* a = AddRect(0.01, 0, true, 0, true);
    CProjectShapeRect* b = AddRect(0.02, 0, true, 0, true);
    const ShapeFields beforeA = FieldsOf(*a), beforeB = FieldsOf(*b);
    const int stepsBefore = project.m_CurrentUndoLevel;
    CProjectShape::PropertiesEditor previous = CProjectShape::SetPropertiesEditor(&ShapeDlg::Edit);
    CQuorvexView view;
    view.SetProject(&project);
    view.Select(a, true);
    view.Select(b, true);
    int opened = 0;
    ModalDriver driver = CDialog::SetModalDriver([&opened](CWnd& wnd) {
        auto& dialog = static_cast<ShapeDlg&>(wnd);
        ++opened;
        EXPECT_EQ(dialog.GetObjectCount(), 2);
        // Three states while several shapes are edited: checked -> mixed -> unchecked.
        dialog.ClickButton(ShapeDlg::IDC_ON_TOP);
        dialog.ClickButton(ShapeDlg::IDC_ON_TOP);
        dialog.ClickButton(IDOK);
    });
    EXPECT_TRUE(view.OnCmdMsg(32818, CN_COMMAND, nullptr, nullptr));
    CDialog::SetModalDriver(driver);
    CProjectShape::SetPropertiesEditor(std::move(previous));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(a->m_bOnTop);
    EXPECT_FALSE(b->m_bOnTop);
    project.Undo();
    EXPECT_EQ(FieldsOf(*a), beforeA);
    EXPECT_EQ(FieldsOf(*b), beforeB);
    EXPECT_EQ(project.m_CurrentUndoLevel, stepsBefore);
}
