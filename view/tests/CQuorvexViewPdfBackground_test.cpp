// The PDF background commands and the background drag, driven as a user would: a right click
// on a sheet page, then a command of the "PDF Background" popup; mouse messages in the move mode.
// Every change is one undo step that undoes and redoes exactly.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, so client pixel = inch x 96. Pages of
// 5.5 x 4.25 in with half-inch margins print 4.5 x 3.25 in: columns start at 0, 4.5 and 9 in
// (0, 432, 864 px), rows at 0 and 3.25 in (0, 312 px).
#include "view/CQuorvexView.h"

#include "model/CPDF.h"
#include "model/CProjectShapeRect.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFileDialogService.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ViewTestKit;

namespace {

// What the scaling dialog stand-in was shown and answers.
struct ScaleAnswer {
    bool ok = true;
    double value = 1.0;
    double shown = 0.0;
    int asked = 0;
};
ScaleAnswer g_ScaleAnswer;

bool AnswerScale(CProject*, double& scale)
{
    ++g_ScaleAnswer.asked;
    g_ScaleAnswer.shown = scale;
    if (g_ScaleAnswer.ok)
        scale = g_ScaleAnswer.value;
    return g_ScaleAnswer.ok;
}

class ViewPdfBackgroundTest : public ::testing::Test {
protected:
    ViewPdfBackgroundTest() : m_Project(ProjectTestKit::TestDocument()) {}
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        m_SavedAsk = CQuorvexView::s_pAskPdfBackgroundScale;
        CQuorvexView::s_pAskPdfBackgroundScale = AnswerScale;
        g_ScaleAnswer = ScaleAnswer();
        m_Project.m_SchematicScale = 1.0;
        m_Project.m_PageLayoutSize = CSizeD(5.5, 4.25);
        m_Project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
        m_Project.m_PagesAcross = 2;
        m_Project.m_PagesDown = 2;
        // The drawing reaches into column 2 and row 2: 9 in across and beyond is off the sheet.
        auto* shape = new CProjectShapeRect(&m_Project, true, RGB(0, 0, 0), 0.01, true, RGB(255, 0, 0), {5.0, 4.0});
        shape->m_Rect = CRectD(5.0, 4.0, 6.0, 5.0);
        m_Project.InsertProjectShape(shape, nullptr);
        m_View.SetProject(&m_Project);
        CreateWindowOf(m_View, 960, 720);
        m_View.UpdateScrollBars(false);
        m_Project.ResetUndo();
        m_Project.m_bBackupPending = 0;
    }
    void TearDown() override
    {
        CQuorvexView::s_bOffscreenDrawing = true;
        CQuorvexView::s_pAskPdfBackgroundScale = m_SavedAsk;
    }

    // A background of the file on the sheet page (column, row from 1), outside undo.
    CPDFMapping& AddBackground(int column, int row, const char* path = "/plans/level1.pdf")
    {
        CPDF& pdf = m_Project.m_PDFBackground;
        CPDFFile* file = pdf.FindFile(path);
        if (!file) {
            file = pdf.AddFile();
            file->SetPath(path);
        }
        const int index = pdf.IndexOfFile(file);
        CPDFMapping* mapping = pdf.AddMapping();
        mapping->m_Column = column;
        mapping->m_Row = row;
        mapping->m_FileIndex = index;
        return *mapping;
    }
    CPDFMapping& Mapping(INT_PTR i) { return m_Project.m_PDFBackground.m_mappingArray[i]; }
    INT_PTR MappingCount() const { return m_Project.m_PDFBackground.m_mappingArray.GetSize(); }
    INT_PTR FileCount() const { return m_Project.m_PDFBackground.m_fileArray.GetSize(); }

    void RightClick(int x, int y) { m_View.SendMessage(WM_RBUTTONUP, MK_RBUTTON, MAKELPARAM(x, y)); }
    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id, 0); }
    void Down(int x, int y) { m_View.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(int x, int y, UINT keys = MK_LBUTTON) { m_View.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y)); }
    void Up(int x, int y) { m_View.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    void MiddleDown(int x, int y, UINT keys = 0)
    {
        m_View.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON | keys, MAKELPARAM(x, y));
    }
    void MiddleUp(int x, int y) { m_View.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(x, y)); }
    int UndoSteps()
    {
        m_Project.CloseUndoStep();
        return m_Project.m_CurrentUndoLevel;
    }
    bool SameBackground(const CPDF& other) const { return !(m_Project.m_PDFBackground != other); }

    CProject m_Project;
    CQuorvexView m_View;
    bool (*m_SavedAsk)(CProject*, double&) = nullptr;
};

// ---- Insert

TEST_F(ViewPdfBackgroundTest, InsertAddsAFileAndAPageMappingInOneStep)
{
    CScriptedFileDialogs dialogs;
    CMessageBoxRecorder messages;
    dialogs.Choose("/plans/Level 1.pdf");
    RightClick(500, 100); // 5.2 in, 1.04 in: column 2, row 1
    Command(32941);

    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const FileDialogRequest& request = dialogs.Requests()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.title, "PDF Background");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].first, "PDF Files (*.pdf)");
    EXPECT_EQ(request.filters[0].second, "*.pdf");
    EXPECT_EQ(request.filters[1].first, "All Files (*.*)");
    EXPECT_EQ(request.filters[1].second, "*.*");
    EXPECT_EQ(request.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST),
              OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST);
    EXPECT_TRUE(messages.Texts().empty());

    ASSERT_EQ(FileCount(), 1);
    EXPECT_EQ(m_Project.m_PDFBackground.m_fileArray[0].m_Path, "/plans/Level 1.pdf");
    ASSERT_EQ(MappingCount(), 1);
    // The new mapping: page 1 of file 0 on column 2, row 1, unshifted, scale 1, upright.
    const CPDFMapping& m = Mapping(0);
    EXPECT_EQ(m.m_Column, 2);
    EXPECT_EQ(m.m_Row, 1);
    EXPECT_EQ(m.m_FileIndex, 0);
    EXPECT_EQ(m.m_Page, 1);
    EXPECT_TRUE(m.m_bVisible);
    EXPECT_EQ(m.GetOffsetX(), 0.0);
    EXPECT_EQ(m.GetOffsetY(), 0.0);
    EXPECT_EQ(m.m_Scale, 1.0);
    EXPECT_EQ(m.m_Rotation, 0);
    EXPECT_EQ(m_View.m_pPDFMappingInWork, &Mapping(0));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(m_Project.m_bBackupPending, 1);

    const CPDF inserted = m_Project.m_PDFBackground;
    m_Project.Undo();
    EXPECT_EQ(FileCount(), 0);
    EXPECT_EQ(MappingCount(), 0);
    m_Project.Redo();
    EXPECT_TRUE(SameBackground(inserted));

    // The same file named in other letters on row 2 is the same entry.
    dialogs.Choose("/PLANS/level 1.PDF");
    RightClick(500, 400); // 4.17 in down: row 2
    Command(32941);
    EXPECT_EQ(FileCount(), 1);
    ASSERT_EQ(MappingCount(), 2);
    EXPECT_EQ(Mapping(1).m_Row, 2);
    EXPECT_EQ(Mapping(1).m_FileIndex, 0);
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(ViewPdfBackgroundTest, InsertIsRefusedOffTheSheetAndOnAPageWithABackground)
{
    AddBackground(1, 1);
    CPDFMapping& hidden = AddBackground(2, 1);
    hidden.m_bVisible = 0;
    const CPDF before = m_Project.m_PDFBackground;

    struct Case {
        const char* name;
        CPoint click;
        const char* message; // null: the file dialog opens
    };
    const Case cases[] = {
        {"left of the sheet", CPoint(-20, 100), "This page is invalid for inserting a PDF background."},
        // 9.4 in: column 3, past the drawing (it ends at 6 in).
        {"past the drawing", CPoint(900, 100), "This page is invalid for inserting a PDF background."},
        {"a page with a background", CPoint(100, 100), "This page already has a PDF background defined."},
        // A hidden background does not count; the user cancels the file dialog.
        {"a page with a hidden background", CPoint(500, 100), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedFileDialogs dialogs;
        CMessageBoxRecorder messages;
        dialogs.Cancel();
        RightClick(c.click.x, c.click.y);
        Command(32941);
        if (c.message) {
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], c.message);
            EXPECT_TRUE(dialogs.Requests().empty());
        } else {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(dialogs.Requests().size(), 1u);
        }
        EXPECT_TRUE(SameBackground(before));
        EXPECT_EQ(UndoSteps(), 0);
        EXPECT_EQ(m_Project.m_bBackupPending, 0);
    }

    // A page with a hidden background takes a new one.
    CScriptedFileDialogs dialogs;
    dialogs.Choose("/plans/level2.pdf");
    RightClick(500, 100);
    Command(32941);
    ASSERT_EQ(MappingCount(), 3);
    EXPECT_EQ(Mapping(2).m_Column, 2);
    EXPECT_EQ(Mapping(2).m_FileIndex, 1);
}

// ---- Delete, rotate, scale

TEST_F(ViewPdfBackgroundTest, DeleteRemovesThePagesMappingAndKeepsTheFile)
{
    AddBackground(1, 1);
    CPDFMapping& second = AddBackground(2, 1);
    second.m_Page = 3;
    second.SetOffsetX(-2.5);
    second.m_Scale = 0.5;
    second.m_Rotation = 2;
    const CPDF before = m_Project.m_PDFBackground;

    RightClick(500, 100);
    Command(32942);
    ASSERT_EQ(MappingCount(), 1);
    EXPECT_EQ(Mapping(0).m_Column, 1);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    const CPDF after = m_Project.m_PDFBackground;

    // Deleting again on the page that has none changes nothing.
    Command(32942);
    EXPECT_EQ(UndoSteps(), 1);

    m_Project.Undo();
    EXPECT_TRUE(SameBackground(before));
    ASSERT_EQ(MappingCount(), 2);
    EXPECT_EQ(Mapping(1).GetOffsetX(), -2.5);
    m_Project.Redo();
    EXPECT_TRUE(SameBackground(after));
}

TEST_F(ViewPdfBackgroundTest, RotateTurnsAQuarterTurnEachWayAndWrapsAround)
{
    struct Case {
        BYTE from;
        UINT id;
        BYTE to;
    };
    const Case cases[] = {
        {0, 32946, 3}, // left from upright: 270 degrees
        {1, 32946, 0},
        {3, 32947, 0}, // right from 270: upright
        {2, 32947, 3},
    };
    AddBackground(1, 2);
    RightClick(100, 400);
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " by " << c.id);
        Mapping(0).m_Rotation = c.from;
        Command(c.id);
        EXPECT_EQ(Mapping(0).m_Rotation, c.to);
        EXPECT_EQ(UndoSteps(), ++steps);
        m_Project.Undo();
        EXPECT_EQ(Mapping(0).m_Rotation, c.from);
        m_Project.Redo();
        EXPECT_EQ(Mapping(0).m_Rotation, c.to);
    }
}

TEST_F(ViewPdfBackgroundTest, ScalingTakesTheDialogsValueAboveZero)
{
    AddBackground(2, 2).m_Scale = 0.75;
    RightClick(500, 400);

    struct Case {
        const char* name;
        bool ok;
        double value;
        double expected;
        int steps;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"cancelled", false, 3.0, 0.75, 0},
        {"zero", true, 0.0, 0.75, 0},
        {"negative", true, -2.0, 0.75, 0},
        {"not a number", true, nan, 0.75, 0},
        {"one and a half", true, 1.5, 1.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ScaleAnswer.ok = c.ok;
        g_ScaleAnswer.value = c.value;
        g_ScaleAnswer.asked = 0;
        Command(32945);
        EXPECT_EQ(g_ScaleAnswer.asked, 1);
        EXPECT_EQ(g_ScaleAnswer.shown, 0.75); // the dialog shows the present scale
        EXPECT_EQ(Mapping(0).m_Scale, c.expected);
        EXPECT_EQ(UndoSteps(), c.steps);
    }
    m_Project.Undo();
    EXPECT_EQ(Mapping(0).m_Scale, 0.75);
    m_Project.Redo();
    EXPECT_EQ(Mapping(0).m_Scale, 1.5);

    // On a page without a background nothing is asked.
    g_ScaleAnswer.asked = 0;
    RightClick(100, 100);
    Command(32945);
    EXPECT_EQ(g_ScaleAnswer.asked, 0);
}

TEST_F(ViewPdfBackgroundTest, NothingChangesWhileTheProjectMayNotBeEdited)
{
    AddBackground(1, 1);
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    const CPDF before = m_Project.m_PDFBackground;
    CScriptedFileDialogs dialogs;
    CMessageBoxRecorder messages;
    dialogs.Choose("/plans/other.pdf");

    RightClick(100, 100);
    for (UINT id : {32942u, 32945u, 32946u, 32947u})
        Command(id);
    RightClick(500, 100);
    Command(32941);
    Command(32943);
    EXPECT_EQ(m_View.GetEditMode(), 0);
    // Even a view left in the move mode drags nothing.
    m_View.SetEditMode(CQuorvexView::ModePdfMove);
    Down(100, 100);
    Move(150, 150);
    Up(150, 150);

    EXPECT_TRUE(SameBackground(before));
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(g_ScaleAnswer.asked, 0);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(m_Project.m_bBackupPending, 0);
}

// ---- Moving with the mouse

TEST_F(ViewPdfBackgroundTest, DraggingABackgroundIsOneUndoStepThatKeepsTheEarlierHistory)
{
    AddBackground(1, 1);
    // An earlier step: a quarter turn right.
    RightClick(100, 100);
    Command(32947);
    ASSERT_EQ(UndoSteps(), 1);

    CProjectShapeRect* shape = static_cast<CProjectShapeRect*>(m_Project.m_ProjectShapeArray[0]);
    m_View.Select(shape, false);
    Command(32943);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMove);
    EXPECT_EQ(m_View.GetCursorId(), 22);
    EXPECT_TRUE(m_View.IsSelected(shape)); // the move mode keeps the selection

    // Press on page 1 (1 in, 1 in) and drag in 30 messages by +96 px, +48 px: one inch right,
    // half an inch down. The page follows the mouse, so its shift falls by the movement.
    Down(96, 96);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMoving);
    EXPECT_EQ(m_View.GetCursorId(), 21);
    for (int i = 1; i <= 30; ++i)
        Move(96 + (96 * i) / 30, 96 + (48 * i) / 30);
    Up(192, 144);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMove);
    EXPECT_EQ(m_View.GetCursorId(), 22);

    EXPECT_NEAR(Mapping(0).GetOffsetX(), -1.0, 1e-9);
    EXPECT_NEAR(Mapping(0).GetOffsetY(), -0.5, 1e-9);
    EXPECT_EQ(Mapping(0).m_bOffsetXNegative, 1); // stored as a sign flag and a magnitude
    EXPECT_NEAR(Mapping(0).m_OffsetX, 1.0, 1e-9);
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(m_Project.m_bBackupPending, 1);
    const CPDF moved = m_Project.m_PDFBackground;

    m_Project.Undo();
    EXPECT_EQ(Mapping(0).GetOffsetX(), 0.0);
    EXPECT_EQ(Mapping(0).GetOffsetY(), 0.0);
    EXPECT_EQ(Mapping(0).m_Rotation, 1);
    // The quarter turn is still in the history below the drag.
    ASSERT_TRUE(m_Project.CanUndo());
    m_Project.Undo();
    EXPECT_EQ(Mapping(0).m_Rotation, 0);
    m_Project.Redo();
    m_Project.Redo();
    EXPECT_TRUE(SameBackground(moved));

    // A second drag is a step of its own.
    Down(192, 144);
    Move(96, 144);
    Up(96, 144);
    EXPECT_NEAR(Mapping(0).GetOffsetX(), 0.0, 1e-9);
    EXPECT_EQ(UndoSteps(), 3);
    m_Project.Undo();
    EXPECT_TRUE(SameBackground(moved));
}

TEST_F(ViewPdfBackgroundTest, ADragThatFindsNoBackgroundLeavesTheDrawingAsItWas)
{
    AddBackground(2, 1);
    const CPDF before = m_Project.m_PDFBackground;
    Command(32943);

    // Over page 1, which has no background; then a press without movement on page 2; then a
    // drag off the sheet to the left.
    Down(100, 100);
    Move(150, 120);
    Move(200, 200);
    Up(200, 200);
    Down(500, 100);
    Up(500, 100);
    Down(-10, 100);
    Move(-60, 100);
    Up(-60, 100);

    EXPECT_TRUE(SameBackground(before));
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(m_Project.m_bBackupPending, 0);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMove);
}

TEST_F(ViewPdfBackgroundTest, TheMiddleButtonDragsInTheMoveModeAndPansElsewhere)
{
    AddBackground(1, 1);
    Command(32943);

    MiddleDown(100, 100);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMovingMiddle);
    EXPECT_EQ(m_View.GetCursorId(), 21);
    Move(148, 100, MK_MBUTTON);
    Move(196, 124, MK_MBUTTON);
    MiddleUp(196, 124);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMove);
    EXPECT_NEAR(Mapping(0).GetOffsetX(), -1.0, 1e-9);  // 96 px = 1 in
    EXPECT_NEAR(Mapping(0).GetOffsetY(), -0.25, 1e-9);          // 24 px = 0.25 in
    EXPECT_EQ(UndoSteps(), 1);

    // Elsewhere the middle button pans (mode 7) and gives the mode back.
    m_View.SetEditMode(CQuorvexView::ModeSelect);
    MiddleDown(100, 100);
    EXPECT_EQ(m_View.GetEditMode(), 7);
    EXPECT_EQ(m_View.GetCursorId(), 19);
    MiddleUp(100, 100);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);

    // Not while the left button is held.
    m_View.SetEditMode(CQuorvexView::ModePdfMove);
    MiddleDown(100, 100, MK_LBUTTON);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePdfMove);
    EXPECT_EQ(UndoSteps(), 1);
}

// ---- Command states

TEST_F(ViewPdfBackgroundTest, CommandStatesFollowThePageTheModeAndEditing)
{
    AddBackground(1, 1);
    AddBackground(2, 1).m_bVisible = 0;

    enum Page { WithBackground, WithHiddenBackground, Free, OffSheet };
    const CPoint points[] = {CPoint(100, 100), CPoint(500, 100), CPoint(100, 400), CPoint(900, 100)};
    struct Case {
        const char* name;
        Page page;
        int mode;
        bool editable;
        UINT id;
        bool enabled;
        int check;
    };
    const Case cases[] = {
        {"insert on a page with a background", WithBackground, 0, true, 32941, false, 0},
        {"insert on a page with a hidden background", WithHiddenBackground, 0, true, 32941, true, 0},
        {"insert on a free page", Free, 0, true, 32941, true, 0},
        {"insert off the sheet", OffSheet, 0, true, 32941, false, 0},
        {"insert, read only", Free, 0, false, 32941, false, 0},
        {"delete on a page with a background", WithBackground, 0, true, 32942, true, 0},
        {"delete on a page with a hidden background", WithHiddenBackground, 0, true, 32942, false, 0},
        {"delete, read only", WithBackground, 0, false, 32942, false, 0},
        {"scaling on a page with a background", WithBackground, 0, true, 32945, true, 0},
        {"scaling on a free page", Free, 0, true, 32945, false, 0},
        {"rotate left on a page with a background", WithBackground, 0, true, 32946, true, 0},
        {"rotate right off the sheet", OffSheet, 0, true, 32947, false, 0},
        {"rotate right, read only", WithBackground, 0, false, 32947, false, 0},
        {"move in select mode", Free, 0, true, 32943, true, 0},
        {"move while waiting to move", Free, 12, true, 32943, true, 1},
        {"move while moving", Free, 13, true, 32943, true, 1},
        {"move while moving with the middle button", Free, 14, true, 32943, true, 1},
        {"move, read only", Free, 12, false, 32943, false, 0},
        {"reference-line scaling in select mode", Free, 0, true, 32944, true, 0},
        {"reference-line scaling, read only", Free, 0, false, 32944, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
        if (!c.editable)
            m_Project.m_OptionFlags |= ProjectOption::PreventModification;
        m_View.m_ContextPoint = points[c.page];
        m_View.m_nEditMode = c.mode;
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(&m_View, true));
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.check);
    }
}

} // namespace
