// The floor plan in the view, driven through the view's window messages as a user's hand would:
// chains of walls and virtual walls, splitting a wall, dropping windows, doors and skylights,
// the floor-plan detail frames, the controls-viewport tool and the middle-button pan.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, floor-plan scale 1/48 (1/4" : 1') and
// no floor-plan grid snapping, so a client pixel p is drawing inch p / 96 and floor-plan inch
// p / 2, snapped to the whole inch.
#include "view/CQuorvexView.h"

#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanSkylight.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CPhysicalConnection.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CRecordingDC.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ViewTestKit;

namespace {

constexpr UINT IdDrawWalls = 32919;
constexpr UINT IdDrawVirtualWalls = 32920;
constexpr UINT IdEscape = 32815;
constexpr UINT IdControlsViewport = 32876;
constexpr UINT IdWindow = 32916;
constexpr UINT IdSkylight = 32917;
constexpr UINT IdDoor = 32918;
constexpr UINT IdRepeatInsertion = 33574;

::testing::AssertionResult SamePoint(const CPointD& actual, const CPointD& expected)
{
    if (std::abs(actual.x - expected.x) <= 1e-9 && std::abs(actual.y - expected.y) <= 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") expected (" << expected.x << ", "
                                         << expected.y << ")";
}

struct WallEnds {
    CPointD start;
    CPointD end;
    bool isVirtual;
};

// The project of a document (so that it records undo) under a 960 x 720 view.
class ViewFloorPlanTest : public ::testing::Test {
protected:
    ViewFloorPlanTest() : m_Project(ProjectTestKit::TestDocument()) {}
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        m_Project.m_FloorPlanScale = 1.0 / 48;
        m_Project.m_bSnapGridFloorPlan = false;
        ViewTestKit::ShowSheets(m_View, m_Project, 3, 2);
        m_Project.ResetUndo();
    }
    void TearDown() override { CQuorvexView::s_bOffscreenDrawing = true; }

    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id); }
    void Down(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y)); }
    void Move(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y)); }
    void Up(int x, int y) { m_View.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    // The mouse goes there, then presses and releases.
    void ClickAt(int x, int y)
    {
        Move(x, y);
        Click(m_View, x, y);
    }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&m_View, true);
        return ui;
    }
    // The steps a user could undo now.
    int UndoSteps()
    {
        m_Project.CloseUndoStep();
        return m_Project.m_CurrentUndoLevel;
    }
    std::vector<WallEnds> Walls() const
    {
        std::vector<WallEnds> out;
        for (const CFloorPlanWall* wall : m_Project.m_FloorPlanWallArray)
            out.push_back({wall->m_Start, wall->m_End, wall->m_bVirtual});
        return out;
    }
    ::testing::AssertionResult HasWalls(const std::vector<WallEnds>& expected) const
    {
        const std::vector<WallEnds> actual = Walls();
        auto failure = [&] {
            auto f = ::testing::AssertionFailure() << "walls:";
            for (const WallEnds& w : actual)
                f << " (" << w.start.x << ", " << w.start.y << ")-(" << w.end.x << ", " << w.end.y << ")"
                  << (w.isVirtual ? " virtual" : "");
            return f;
        };
        if (actual.size() != expected.size())
            return failure();
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!SamePoint(actual[i].start, expected[i].start) || !SamePoint(actual[i].end, expected[i].end) ||
                actual[i].isVirtual != expected[i].isVirtual)
                return failure();
        return ::testing::AssertionSuccess();
    }
    // A wall between two floor-plan points, listed without an undo step.
    CFloorPlanWall* AddWall(const CPointD& a, const CPointD& b)
    {
        auto* wall = new CFloorPlanWall(&m_Project, a, b);
        m_Project.InsertFloorPlanWall(wall, nullptr);
        m_Project.ResetUndo();
        return wall;
    }
    const CPhysicalConnection* ConnectionOf(const CProjectDispObj* contained) const
    {
        for (const CPhysicalConnection* c : m_Project.m_PhysicalConnectionArray)
            if (c && c->m_pContained == contained)
                return c;
        return nullptr;
    }

    CMessageBoxRecorder m_Messages;
    // The project is destroyed after the view, which keeps pointers into it.
    CProject m_Project;
    CQuorvexView m_View;
};

} // namespace

// ---- Walls

TEST_F(ViewFloorPlanTest, ThreeClicksAfterTheFirstDrawAChainOfThreeWallsEachItsOwnStep)
{
    const int steps = UndoSteps();
    Command(IdDrawWalls);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeWalls);
    EXPECT_EQ(m_View.GetCursorId(), 16);

    // A U of three walls: (48, 48) -> (144, 48) -> (144, 144) -> (48, 144) floor-plan inches.
    ClickAt(96, 96);
    ASSERT_NE(m_View.GetPendingWall(), nullptr);
    // The wall being drawn follows the mouse, snapped to the whole inch: 289 px -> 144.5 -> 145.
    Move(289, 96);
    EXPECT_TRUE(SamePoint(m_View.GetPendingWall()->m_End, {145.0, 48.0}));
    ClickAt(288, 96);
    ClickAt(288, 288);
    ClickAt(96, 288);
    // The fourth wall has started at the last click; Escape takes it out and stays in the mode.
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 4);
    Command(IdEscape);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeWalls);
    EXPECT_EQ(m_View.GetPendingWall(), nullptr);

    const std::vector<WallEnds> drawn = {
        {{48.0, 48.0}, {144.0, 48.0}, false},
        {{144.0, 48.0}, {144.0, 144.0}, false},
        {{144.0, 144.0}, {48.0, 144.0}, false},
    };
    EXPECT_TRUE(HasWalls(drawn));
    EXPECT_EQ(UndoSteps(), steps + 3);

    m_Project.Undo();
    EXPECT_TRUE(HasWalls({drawn[0], drawn[1]}));
    m_Project.Undo();
    m_Project.Undo();
    EXPECT_TRUE(HasWalls({}));
    m_Project.Redo();
    m_Project.Redo();
    m_Project.Redo();
    EXPECT_TRUE(HasWalls(drawn));
    EXPECT_FALSE(m_Project.CanRedo());
}

TEST_F(ViewFloorPlanTest, AChainStartedOnAWallSplitsItThereInTheStepOfTheNewWall)
{
    // A wall (0, 96) - (192, 96); the chain starts on its middle (96, 96) = (192, 192) px and
    // goes down to (96, 192).
    AddWall({0.0, 96.0}, {192.0, 96.0});
    const int steps = UndoSteps();
    Command(IdDrawWalls);
    ClickAt(192, 192);
    ClickAt(192, 384);
    Command(IdEscape);

    EXPECT_TRUE(HasWalls({
        {{0.0, 96.0}, {96.0, 96.0}, false},
        {{96.0, 96.0}, {192.0, 96.0}, false},
        {{96.0, 96.0}, {96.0, 192.0}, false},
    }));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_TRUE(HasWalls({{{0.0, 96.0}, {192.0, 96.0}, false}}));
    m_Project.Redo();
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 3);
}

TEST_F(ViewFloorPlanTest, ClickingAWallAtItsEndLeavesItWhole)
{
    // Ending a chain on the far end of a wall (a corner) does not divide that wall.
    AddWall({0.0, 96.0}, {192.0, 96.0});
    Command(IdDrawWalls);
    ClickAt(384, 384); // (192, 192)
    ClickAt(384, 192); // (192, 96): the wall's end B
    Command(IdEscape);
    EXPECT_TRUE(HasWalls({
        {{0.0, 96.0}, {192.0, 96.0}, false},
        {{192.0, 192.0}, {192.0, 96.0}, false},
    }));
}

TEST_F(ViewFloorPlanTest, TheVirtualWallToolDrawsVirtualWallsWithoutACrosshair)
{
    auto crosshairLines = [this](int mode) {
        EXPECT_EQ(m_View.GetEditMode(), mode);
        CRecordingDC dc(CDeviceCaps::Screen(960, 720));
        m_View.Invalidate(FALSE);
        m_View.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
        std::vector<CDCRecord> lines;
        for (const CDCRecord& r : dc.GetRecords(DCCall::LineTo))
            if ((r.m_State.m_Pen.elpPenStyle & 0xF) == PS_DOT && r.m_State.m_Pen.elpColor == RGB(255, 0, 0))
                lines.push_back(r);
        return lines;
    };

    Command(IdDrawVirtualWalls);
    ClickAt(96, 96);
    // A click with no mouse move before it (a pen, a touch): the next wall starts and ends
    // where the click is, not where the mouse was last seen.
    Click(m_View, 96, 289); // (48, 144.5) -> (48, 145)
    const CFloorPlanWall* next = m_View.GetPendingWall();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->m_bVirtual);
    EXPECT_TRUE(SamePoint(next->m_Start, {48.0, 145.0}));
    EXPECT_TRUE(SamePoint(next->m_End, {48.0, 145.0}));
    EXPECT_TRUE(crosshairLines(CQuorvexView::ModeVirtualWalls).empty());
    Command(IdEscape);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeVirtualWalls);
    EXPECT_TRUE(HasWalls({{{48.0, 48.0}, {48.0, 145.0}, true}}));

    // The wall tool's crosshair goes through the snapped point, not the mouse: 289 px is floor
    // plan 144.5, snapped to 145, drawn at 145 / 48 in = 290 px.
    Command(IdDrawWalls);
    Move(289, 301); // (144.5, 150.5) -> (145, 151) -> (290, 302) px
    const std::vector<CDCRecord> lines = crosshairLines(CQuorvexView::ModeWalls);
    ASSERT_EQ(lines.size(), 2u);
    // Vertical over the client height, then horizontal over its width, one pixel in.
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(290, 1));
    EXPECT_EQ(lines[0].m_Points[0], CPoint(290, 719));
    EXPECT_EQ(lines[1].m_State.m_Position, CPoint(1, 302));
    EXPECT_EQ(lines[1].m_Points[0], CPoint(959, 302));
}

TEST_F(ViewFloorPlanTest, TheWallToolsNeedAnEditableProject)
{
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    for (UINT id : {IdDrawWalls, IdDrawVirtualWalls, IdControlsViewport}) {
        Command(id);
        EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect) << id;
        const CCmdUI ui = Update(id);
        EXPECT_FALSE(ui.m_bEnabled) << id;
    }
}

// ---- Windows, doors and skylights

TEST_F(ViewFloorPlanTest, AWindowDroppedOnAWallGoesIntoItInOneStep)
{
    // A wall (0, 96) - (240, 96) = drawing (0, 2) - (5, 2).
    CFloorPlanWall* wall = AddWall({0.0, 96.0}, {240.0, 96.0});
    const int steps = UndoSteps();
    Command(IdWindow);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertFloorPlanObj);
    auto* window = dynamic_cast<CFloorPlanWindow*>(m_View.GetPendingFloorPlanObj());
    ASSERT_NE(window, nullptr);
    // The window follows the mouse from grid point to grid point: from (0, 0) to (96, 95).
    Move(100, 100);
    Move(192, 190);
    EXPECT_TRUE(SamePoint(window->m_Start, {96.0, 95.0}));
    EXPECT_TRUE(SamePoint(window->m_End, {156.0, 95.0}));
    Click(m_View, 192, 190);

    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_TRUE(m_Messages.Texts().empty());
    const CPhysicalConnection* held = ConnectionOf(window);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_pContainer, wall);
    // The wall lays it onto its line.
    EXPECT_TRUE(SamePoint(window->m_Start, {96.0, 96.0}));
    EXPECT_TRUE(SamePoint(window->m_End, {156.0, 96.0}));
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 0);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 1);
    EXPECT_EQ(ConnectionOf(m_Project.m_FloorPlanObjArray[0])->m_pContainer, wall);
}

TEST_F(ViewFloorPlanTest, DoorsAndWindowsOffAWallAreRefusedAndLeaveNothing)
{
    AddWall({0.0, 96.0}, {240.0, 96.0});
    for (UINT id : {IdWindow, IdDoor}) {
        SCOPED_TRACE(id);
        m_Messages.Clear();
        const int steps = UndoSteps();
        Command(id);
        ASSERT_NE(m_View.GetPendingFloorPlanObj(), nullptr);
        // (96, 240): 144 inches below the wall.
        Move(192, 480);
        Click(m_View, 192, 480);
        ASSERT_EQ(m_Messages.Texts().size(), 1u);
        EXPECT_EQ(m_Messages.Texts()[0], CString("This must be inserted onto a wall."));
        EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
        EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
        EXPECT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 0);
        EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
        EXPECT_EQ(UndoSteps(), steps);
    }
}

TEST_F(ViewFloorPlanTest, EscapeWhilePlacingADoorTakesItOut)
{
    Command(IdDoor);
    Move(200, 200);
    ASSERT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 1);
    Command(IdEscape);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 0);
    EXPECT_FALSE(m_Project.CanUndo());
}

TEST_F(ViewFloorPlanTest, ASkylightNeedsTheManualJLoadMethodAndNoWall)
{
    m_Project.m_LoadCalculationMethod = 1; // ASHRAE CLTD
    Command(IdSkylight);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 0);
    EXPECT_FALSE(Update(IdSkylight).m_bEnabled);

    m_Project.m_LoadCalculationMethod = 0; // Manual J
    EXPECT_TRUE(Update(IdSkylight).m_bEnabled);
    Command(IdSkylight);
    ASSERT_NE(dynamic_cast<CFloorPlanSkylight*>(m_View.GetPendingFloorPlanObj()), nullptr);
    ClickAt(300, 300);
    EXPECT_TRUE(m_Messages.Texts().empty());
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    ASSERT_EQ(m_Project.m_FloorPlanObjArray.GetSize(), 1);
    EXPECT_EQ(ConnectionOf(m_Project.m_FloorPlanObjArray[0]), nullptr);
}

TEST_F(ViewFloorPlanTest, FloorPlanCommandsEnableAndMarkWhatIsBeingPlaced)
{
    struct Case {
        const char* name;
        UINT running; // command run first; 0 none
        BYTE loadMethod;
        bool locked;
        UINT id;
        bool enabled;
        int radio;
    };
    const Case cases[] = {
        {"window, nothing placed", 0, 1, false, IdWindow, true, 0},
        {"window while placing one", IdWindow, 1, false, IdWindow, true, 1},
        {"door while placing a window", IdWindow, 1, false, IdDoor, true, 0},
        {"door while placing one", IdDoor, 1, false, IdDoor, true, 1},
        {"skylight under CLTD", 0, 1, false, IdSkylight, false, 0},
        {"skylight under Manual J while placing one", IdSkylight, 0, false, IdSkylight, true, 1},
        {"window in a locked project", 0, 1, true, IdWindow, false, 0},
        {"8' x 4' top view while placing one", 53821, 1, false, 53821, true, 1},
        {"8' x 8' top view while placing 8' x 4'", 53821, 1, false, 53820, true, 0},
        {"8' x 4' side view while placing the top view", 53821, 1, false, 53811, true, 0},
        {"detail gap", 0, 1, false, 53800, false, 0},
        {"detail in a locked project", 0, 1, true, 53813, false, 0},
        {"controls viewport while drawing one", IdControlsViewport, 1, false, IdControlsViewport, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command(IdEscape);
        m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
        m_Project.m_LoadCalculationMethod = c.loadMethod;
        if (c.running)
            Command(c.running);
        if (c.locked)
            m_Project.m_OptionFlags |= ProjectOption::PreventModification;
        const CCmdUI ui = Update(c.id);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.radio);
    }
    Command(IdEscape);
}

// ---- Floor-plan detail frames

TEST_F(ViewFloorPlanTest, ATopViewDetailIsPlacedAndRepeatPreviousInsertionMakesAnother)
{
    Command(53821);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertComponent);
    auto* first = dynamic_cast<CFloorPlanDetail*>(m_View.GetPendingComponent());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_bTopView);
    EXPECT_EQ(first->m_Width, 96.0);
    EXPECT_EQ(first->m_AreaHeight, 48.0);
    EXPECT_EQ(m_View.m_nRepeatInsertId, 53821);
    EXPECT_EQ(m_View.m_nPendingInsertButton, 0);
    ClickAt(300, 300);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);

    EXPECT_TRUE(Update(IdRepeatInsertion).m_bEnabled);
    Command(IdRepeatInsertion);
    auto* second = dynamic_cast<CFloorPlanDetail*>(m_View.GetPendingComponent());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->m_bTopView);
    EXPECT_EQ(second->m_Width, 96.0);
    EXPECT_EQ(second->m_AreaHeight, 48.0);
    ClickAt(500, 300);
    int details = 0;
    for (const CComponent* c : m_Project.m_ComponentArray)
        details += IsFloorPlanDetail(c) ? 1 : 0;
    EXPECT_EQ(details, 2);

    // A gap of the range inserts nothing and is not remembered.
    Command(53800);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_nRepeatInsertId, 53821);
}

// ---- Controls viewports

TEST_F(ViewFloorPlanTest, AControlsViewportIsASourceDraggedOutThenADestinationDroppedInOneStep)
{
    const int steps = UndoSteps();
    Command(IdControlsViewport);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeViewportSource);
    EXPECT_EQ(m_View.GetCursorId(), 16);

    Down(96, 96); // (1, 1)
    CControlsViewportSource* source = m_View.GetPendingViewportSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(SamePoint(source->m_Rect.TopLeft(), {1.0, 1.0}));
    Move(288, 192, MK_LBUTTON);
    Up(288, 192); // (3, 2)
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeViewportDestination);
    EXPECT_EQ(m_View.GetCursorId(), 0);
    CControlsViewportDestination* destination = m_View.GetPendingViewportDestination();
    ASSERT_NE(destination, nullptr);
    EXPECT_TRUE(SamePoint(destination->m_Position, {3.0, 2.0}));
    EXPECT_EQ(destination->m_Source, source);
    EXPECT_EQ(source->m_Destination, destination);

    Move(480, 96);
    Click(m_View, 480, 96);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
    ASSERT_EQ(m_Project.m_ControlsViewportArray.GetSize(), 2);
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ControlsViewportArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ControlsViewportArray.GetSize(), 2);
    EXPECT_EQ(m_Project.m_ControlsViewportArray[0], source);
    EXPECT_EQ(m_Project.m_ControlsViewportArray[1], destination);
}

TEST_F(ViewFloorPlanTest, EscapeWhilePlacingAViewportDestinationRemovesBothFrames)
{
    Command(IdControlsViewport);
    Down(96, 96);
    Up(288, 192);
    ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModeViewportDestination);
    Command(IdEscape);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ControlsViewportArray.GetSize(), 0);
    EXPECT_FALSE(m_Project.CanUndo());
}

// ---- The middle button

TEST_F(ViewFloorPlanTest, TheMiddleButtonPansAndReturnsToTheInterruptedMode)
{
    // While a wall is being drawn, a middle-button drag scrolls and the same wall is drawn on.
    Command(IdDrawWalls);
    ClickAt(300, 300);
    CFloorPlanWall* wall = m_View.GetPendingWall();
    ASSERT_NE(wall, nullptr);
    m_View.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(400, 400));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeMiddlePanning);
    EXPECT_EQ(m_View.GetCursorId(), 19);
    Move(350, 380, MK_MBUTTON);
    // The drawing moved under the mouse: 50 px right, 20 px down.
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(50, 20));
    m_View.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(350, 380));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeWalls);
    EXPECT_EQ(m_View.GetPendingWall(), wall);

    // A PDF background move pans in its own mode and comes back to it.
    Command(IdEscape);
    m_View.SetEditMode(12);
    m_View.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(m_View.GetEditMode(), 14);
    m_View.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(m_View.GetEditMode(), 12);

    // Not while the left button is held.
    m_View.SetEditMode(CQuorvexView::ModeSelect);
    m_View.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON | MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    m_View.SendMessage(WM_MBUTTONUP, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
}

TEST_F(ViewFloorPlanTest, ClosingAChainOnItsFirstCornerMakesARoomWithTheLastWall)
{
    Command(IdDrawWalls);
    for (const CPoint& p : {CPoint(96, 96), CPoint(288, 96), CPoint(288, 288), CPoint(96, 288), CPoint(96, 96)})
        ClickAt(p.x, p.y);
    Command(IdEscape);
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 4);
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
    // The room came with the wall that closed the loop.
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 3);
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 0);
    m_Project.Redo();
    EXPECT_EQ(m_Project.m_FloorPlanWallArray.GetSize(), 4);
    EXPECT_EQ(m_Project.m_FloorPlanRoomArray.GetSize(), 1);
}

// ---- Joined walls and the floor-plan grid while moving

// W1 (0, 96)-(96, 96) and W2 (96, 96)-(96, 192), joined at floor-plan (96, 96) = client (192, 192).
TEST_F(ViewFloorPlanTest, DraggingAWallEndDragsTheJoinedEndOfTheOtherWallUnlessShiftIsHeld)
{
    struct Case {
        const char* name;
        UINT keys;
        CPointD otherStart; // W2's start afterwards
    };
    const Case cases[] = {
        {"alone: the joined end goes along", 0, {120.0, 120.0}},
        {"with Shift: only the picked wall's end moves", MK_SHIFT, {96.0, 96.0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m_View.Select(nullptr, false);
        while (m_Project.m_FloorPlanWallArray.GetSize() > 0)
            m_Project.RemoveObject(m_Project.m_FloorPlanWallArray[0]);
        CFloorPlanWall* w1 = AddWall({0.0, 96.0}, {96.0, 96.0});
        CFloorPlanWall* w2 = AddWall({96.0, 96.0}, {96.0, 192.0});
        m_View.Select(w1, false);
        const int steps = UndoSteps();
        Down(192, 192, k.keys);
        EXPECT_EQ(m_View.GetEditMode(), 3);
        Move(216, 216, MK_LBUTTON | k.keys);
        Move(240, 240, MK_LBUTTON | k.keys);
        // Before the release, which joins walls as ever.
        EXPECT_TRUE(SamePoint(w1->m_End, {120.0, 120.0}));
        EXPECT_TRUE(SamePoint(w2->m_Start, k.otherStart));
        EXPECT_TRUE(SamePoint(w2->m_End, {96.0, 192.0}));
        m_View.SendMessage(WM_LBUTTONUP, k.keys, MAKELPARAM(240, 240));
        EXPECT_EQ(UndoSteps(), steps + 1);
        m_Project.Undo();
        EXPECT_TRUE(SamePoint(w1->m_End, {96.0, 96.0}));
        EXPECT_TRUE(SamePoint(w2->m_Start, {96.0, 96.0}));
    }
}

TEST_F(ViewFloorPlanTest, MovingAWallTakesTheJoinedEndOfAnUnselectedWallAlongOnTheGrid)
{
    CFloorPlanWall* w1 = AddWall({0.0, 96.0}, {96.0, 96.0});
    CFloorPlanWall* w2 = AddWall({96.0, 96.0}, {96.0, 192.0});
    m_View.Select(w1, false);
    const int steps = UndoSteps();
    // Pressed on W1's middle, client (96, 192); moved one pixel a message, 3 pixels right
    // (1.5 floor-plan inches raw) and 48 down (24).
    Down(96, 192);
    EXPECT_EQ(m_View.GetEditMode(), 2);
    Move(97, 200, MK_LBUTTON);
    Move(98, 220, MK_LBUTTON);
    Move(99, 240, MK_LBUTTON);
    Up(99, 240);
    // The wall moved in whole floor-plan inches, not by the mouse's raw 1.5: each message moves
    // it by the difference of the snapped points (whole inches, halves rounded up), x 48 -> 48.5
    // -> 49 -> 49.5 snapping to 48 -> 49 -> 49 -> 50, so 2 in across; y 96 -> 120 is whole.
    EXPECT_TRUE(SamePoint(w1->m_Start, {2.0, 120.0}));
    EXPECT_TRUE(SamePoint(w1->m_End, {98.0, 120.0}));
    // W2's start was on W1's end and went with it; its other end stayed.
    EXPECT_TRUE(SamePoint(w2->m_Start, w1->m_End));
    EXPECT_TRUE(SamePoint(w2->m_End, {96.0, 192.0}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_TRUE(HasWalls({{{0.0, 96.0}, {96.0, 96.0}, false}, {{96.0, 96.0}, {96.0, 192.0}, false}}));
}
