// The mouse editing modes driven through the view's window messages, as a user's hand would:
// moving a selection, dragging grips, drawing shapes, inserting a component, Escape, pan and
// auto-scroll. Every scripted operation must be one undo step that undoes and redoes exactly.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, so client pixel = inch x 96.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapePolyline.h"
#include "model/CProjectShapeRect.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CDocument.h"
#include "view/tests/BuildTestKit.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ViewTestKit;

namespace {

constexpr int Px = 96; // px per inch at zoom 1

// A component of one port, 0.25 in to the side of its position, picked within 0.2 in of it.
class CModeTestComponent : public CComponent {
public:
    CModeTestComponent(CProject* project, const CPointD& at, BYTE direction, double portOffset) : CComponent(project)
    {
        m_Position = at;
        m_ConnectPointArray.SetSize(1);
        CConnectPointDisplayData& display = m_ConnectPointArray[0].m_DisplayData;
        display.m_Offset = CPointD(portOffset, 0.0);
        display.m_Direction = direction;
        display.m_StubLength = 0.0;
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    int GetHandleCount() const override { return 0; }
    bool IntersectsRect(const CRectD& r) const override
    {
        CRectD box(m_Position.x - 0.2, m_Position.y - 0.2, m_Position.x + 0.2, m_Position.y + 0.2);
        return box.left <= r.right && r.left <= box.right && box.top <= r.bottom && r.top <= box.bottom;
    }
    void GetDisplayBounds(CRectD& out, bool) const override
    {
        out = CRectD(m_Position.x - 0.2, m_Position.y - 0.2, m_Position.x + 0.2, m_Position.y + 0.2);
    }
};

// A two-port in-line component of the hydronic medium: its first port (an inlet unless told)
// 0.25 in left of its position, its second (an outlet unless told) 0.25 in right.
class CModeTestValve : public CComponent {
public:
    explicit CModeTestValve(CProject* project, BYTE firstRole = PortFlowRole::Inlet,
                            BYTE secondRole = PortFlowRole::Outlet)
        : CComponent(project)
    {
        m_ConnectPointArray.SetSize(2);
        const BYTE roles[2] = {firstRole, secondRole};
        const BYTE sides[2] = {PortDirection::Left, PortDirection::Right};
        for (int i = 0; i < 2; ++i) {
            m_ConnectPointArray[i].SetKind(0, ConnectionType::Hydronic, roles[i]);
            CConnectPointDisplayData& display = m_ConnectPointArray[i].m_DisplayData;
            display.m_Offset = CPointD(i == 0 ? -0.25 : 0.25, 0.0);
            display.m_Direction = sides[i];
            display.m_StubLength = 0.0;
        }
    }
    int GetConnectPointCount() const override { return 2; }
    int GetHandleCount() const override { return 0; }
    bool IsInline() const override { return true; }
    // The symbol's mirror left/right (operation 4) turns the ports; the valve has no other turns.
    void ApplyOrientation(BYTE operation) override
    {
        if (operation != 4)
            return;
        for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i) {
            CConnectPointDisplayData& display = m_ConnectPointArray[i].m_DisplayData;
            display.m_Offset.x = -display.m_Offset.x;
            display.m_Direction =
                display.m_Direction == PortDirection::Left ? PortDirection::Right : PortDirection::Left;
        }
    }
    void GetBoundsWithConnectPoints(CRectD& out) const override
    {
        out = CRectD(m_Position.x - 0.3, m_Position.y - 0.3, m_Position.x + 0.3, m_Position.y + 0.3);
    }
};

::testing::AssertionResult Near(const CPointD& actual, const CPointD& expected, double tolerance = 1e-6)
{
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") expected (" << expected.x << ", "
                                         << expected.y << ")";
}

std::vector<CPointD> RouteOf(const CConnector& c)
{
    std::vector<CPointD> out;
    for (const CPointD& p : c.m_Route)
        out.push_back(p);
    return out;
}

::testing::AssertionResult SameRoute(const std::vector<CPointD>& actual, const std::vector<CPointD>& expected)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = Near(actual[i], expected[i], 1e-6);
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "route:";
    for (const CPointD& p : actual)
        failure << " (" << p.x << ", " << p.y << ")";
    return failure;
}

// A project of a document (so that it records undo) under a 960 x 720 view: 3 x 2 pages of
// 10 x 7.5 in, so the drawing is larger than the window.
class ViewModesTest : public ::testing::Test {
protected:
    ViewModesTest() : m_Project(ProjectTestKit::TestDocument()) {}
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        m_Project.m_SchematicScale = 1.0;
        ViewTestKit::ShowSheets(m_View, m_Project, 3, 2);
        m_Project.ResetUndo();
    }
    void TearDown() override { CQuorvexView::s_bOffscreenDrawing = true; }

    CModeTestComponent* AddComponent(const CPointD& at, BYTE direction, double portOffset)
    {
        auto* c = new CModeTestComponent(&m_Project, at, direction, portOffset);
        m_Project.InsertComponent(c, nullptr);
        return c;
    }
    CConnector* Connect(CComponent* a, CComponent* b, std::initializer_list<CPointD> route)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(a, 0, b, 0);
        for (const CPointD& p : route)
            connector->m_Route.Add(p);
        m_Project.InsertConnector(connector);
        return connector;
    }
    CProjectShapeRect* AddRect(const CRectD& r)
    {
        auto* shape = new CProjectShapeRect(&m_Project, true, RGB(0, 0, 0), 0.01, true, RGB(255, 0, 0), r.TopLeft());
        shape->m_Rect = r;
        m_Project.InsertProjectShape(shape, nullptr);
        return shape;
    }
    void Down(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y)); }
    void Move(int x, int y, UINT keys = MK_LBUTTON) { m_View.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y)); }
    void Up(int x, int y, UINT keys = 0) { m_View.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(x, y)); }
    void Escape() { m_View.SendMessage(WM_COMMAND, 32815, 0); }
    // The steps a user could undo now.
    int UndoSteps()
    {
        m_Project.CloseUndoStep();
        return m_Project.m_CurrentUndoLevel;
    }

    // The project is destroyed after the view, which keeps pointers into it.
    CProject m_Project;
    CQuorvexView m_View;
};

// ---- Moving the selection

TEST_F(ViewModesTest, DraggingAComponentMovesItWithItsConnectorInOneUndoStep)
{
    // A at (1, 1) with its port 0.25 right; B at (4, 1) with its port 0.25 left; a straight
    // pipe (1.25, 1) - (3.75, 1).
    CModeTestComponent* a = AddComponent({1.0, 1.0}, PortDirection::Right, 0.25);
    CModeTestComponent* b = AddComponent({4.0, 1.0}, PortDirection::Left, -0.25);
    CConnector* pipe = Connect(a, b, {{1.25, 1.0}, {3.75, 1.0}});
    const std::vector<CPointD> before = RouteOf(*pipe);
    m_Project.RequestNewUndoStep();
    const int stepsBefore = UndoSteps();

    // Press on A (0.9, 1) and drag in three mouse messages by +1 in, +0.5 in.
    Down(86, 96);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeMoving);
    ASSERT_TRUE(m_View.IsSelected(a));
    Move(100, 100);
    Move(150, 130);
    Move(182, 144); // 86 + 96, 96 + 48
    Up(182, 144);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);

    EXPECT_TRUE(Near(a->GetPosition(), {2.0, 1.5}));
    EXPECT_TRUE(Near(b->GetPosition(), {4.0, 1.0}));
    // The pipe's start follows A's port to (2.25, 1.5); its end stays on B's port.
    ASSERT_GE(pipe->m_Route.GetSize(), 2);
    EXPECT_TRUE(Near(pipe->m_Route[0], {2.25, 1.5}));
    EXPECT_TRUE(Near(pipe->m_Route[pipe->m_Route.GetSize() - 1], {3.75, 1.0}));
    const std::vector<CPointD> after = RouteOf(*pipe);
    EXPECT_EQ(UndoSteps(), stepsBefore + 1);

    m_Project.Undo();
    EXPECT_TRUE(Near(a->GetPosition(), {1.0, 1.0}));
    EXPECT_TRUE(SameRoute(RouteOf(*pipe), before));
    m_Project.Redo();
    EXPECT_TRUE(Near(a->GetPosition(), {2.0, 1.5}));
    EXPECT_TRUE(SameRoute(RouteOf(*pipe), after));
}

TEST_F(ViewModesTest, MovingSeveralShapesMovesEachOnceAndAPressWithoutMovementChangesNothing)
{
    CProjectShapeRect* r1 = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    CProjectShapeRect* r2 = AddRect(CRectD(3.0, 1.0, 4.0, 2.0));
    m_View.Select(r1, false);
    m_View.Select(r2, true);
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    // A press and release on r1's inside with no movement: no step, nothing moves.
    Down(144, 144, MK_SHIFT);
    Up(144, 144);
    // Shift on a selected object removes it; put it back and drag both.
    m_View.Select(r1, true);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_DOUBLE_EQ(r1->m_Rect.left, 1.0);

    Down(336, 144); // inside r2 (3.5, 1.5), both selected
    Move(336 + 48, 144 - 96);
    Up(336 + 48, 144 - 96);
    // +0.5 in, -1 in for both.
    EXPECT_DOUBLE_EQ(r1->m_Rect.left, 1.5);
    EXPECT_DOUBLE_EQ(r1->m_Rect.top, 0.0);
    EXPECT_DOUBLE_EQ(r2->m_Rect.left, 3.5);
    EXPECT_DOUBLE_EQ(r2->m_Rect.bottom, 1.0);
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_DOUBLE_EQ(r1->m_Rect.left, 1.0);
    EXPECT_DOUBLE_EQ(r2->m_Rect.left, 3.0);
    EXPECT_DOUBLE_EQ(r2->m_Rect.bottom, 2.0);
}

// ---- Grips

TEST_F(ViewModesTest, DraggingAShapeGripOverManyMessagesIsOneStep)
{
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    m_View.Select(r, false);
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();
    // Find the grip at the bottom-right corner (2, 2).
    int corner = 0;
    for (int g = 1; g <= r->GetHandleCount(); ++g) {
        CPointD p;
        r->GetHandlePosition(p, g);
        if (Near(p, {2.0, 2.0}))
            corner = g;
    }
    ASSERT_NE(corner, 0);

    Down(192, 192);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeGrips);
    for (int i = 1; i <= 25; ++i) // more messages than the undo history holds steps
        Move(192 + 4 * i, 192 + 2 * i);
    Up(292, 242);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    // (192 + 100) / 96 = 3.041667; (192 + 50) / 96 = 2.520833
    EXPECT_TRUE(Near(CPointD(r->m_Rect.right, r->m_Rect.bottom), {292.0 / 96, 242.0 / 96}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_TRUE(Near(CPointD(r->m_Rect.right, r->m_Rect.bottom), {2.0, 2.0}));
    m_Project.Redo();
    EXPECT_TRUE(Near(CPointD(r->m_Rect.right, r->m_Rect.bottom), {292.0 / 96, 242.0 / 96}));
}

TEST_F(ViewModesTest, ShiftTurnsALineEndToFifteenDegreeSteps)
{
    auto* line = new CProjectShapeLine(&m_Project, true, 0, 0.01, false, 0, CPointD(1.0, 1.0));
    m_Project.InsertProjectShape(line, nullptr);
    line->MoveHandle(2, CPointD(2.0, 1.0));
    m_View.Select(line, false);

    struct Case {
        const char* name;
        UINT keys;
        CPoint to;        // px
        CPointD expected; // in
    };
    const Case cases[] = {
        // (2, 1.197917): 11.2 degrees -> 15; distance sqrt(1 + 0.197917^2) = 1.019398;
        // (1 + 1.019398 cos 15, 1 + 1.019398 sin 15) = (1.984663, 1.263840).
        {"shift snaps to 15 degrees", MK_SHIFT, CPoint(192, 115), {1.984663, 1.263840}},
        // Without Shift the end follows the mouse exactly.
        {"free", 0, CPoint(192, 115), {2.0, 115.0 / 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line->MoveHandle(2, CPointD(2.0, 1.0));
        Down(192, 96, c.keys);
        ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModeGrips);
        Move(c.to.x, c.to.y, MK_LBUTTON | c.keys);
        Up(c.to.x, c.to.y, c.keys);
        CPointD end;
        line->GetHandlePosition(end, 2);
        EXPECT_TRUE(Near(end, c.expected, 1e-4));
        m_View.Select(line, false);
    }
}

TEST_F(ViewModesTest, DraggingAConnectorSegmentGripMovesTheSegmentAcross)
{
    // A Z route: (1.25, 1) (2.5, 1) (2.5, 3) (3.75, 3); its middle segment's grip is at (2.5, 2).
    CModeTestComponent* a = AddComponent({1.0, 1.0}, PortDirection::Right, 0.25);
    CModeTestComponent* b = AddComponent({4.0, 3.0}, PortDirection::Left, -0.25);
    CConnector* pipe = Connect(a, b, {{1.25, 1.0}, {2.5, 1.0}, {2.5, 3.0}, {3.75, 3.0}});
    const std::vector<CPointD> before = RouteOf(*pipe);
    m_View.Select(pipe, false);
    m_Project.RequestNewUndoStep();

    Down(240, 192);
    ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModeGrips);
    Move(264, 192);
    Move(288, 192);
    Up(288, 192);
    // The vertical segment now runs at x = 3.
    EXPECT_TRUE(SameRoute(RouteOf(*pipe), {{1.25, 1.0}, {3.0, 1.0}, {3.0, 3.0}, {3.75, 3.0}}));
    m_Project.Undo();
    EXPECT_TRUE(SameRoute(RouteOf(*pipe), before));
}

// ---- Shapes

TEST_F(ViewModesTest, RectangleToolDrawsOneShapePerPressEachItsOwnStep)
{
    m_View.SetEditMode(27);
    const int steps = UndoSteps();
    Down(96, 96);
    Move(200, 150);
    Move(288, 192);
    Up(288, 192);
    EXPECT_EQ(m_View.GetEditMode(), 27); // the tool stays
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    auto* first = dynamic_cast<CProjectShapeRect*>(m_Project.m_ProjectShapeArray[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Near(first->m_Rect.TopLeft(), {1.0, 1.0}));
    EXPECT_TRUE(Near(CPointD(first->m_Rect.right, first->m_Rect.bottom), {3.0, 2.0}));
    EXPECT_TRUE(first->m_bFilled); // the view's filled switch starts at 1

    Down(480, 480);
    Move(576, 528);
    Up(576, 528);
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 2);
    EXPECT_EQ(UndoSteps(), steps + 2);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    auto* again = dynamic_cast<CProjectShapeRect*>(m_Project.m_ProjectShapeArray[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Near(CPointD(again->m_Rect.right, again->m_Rect.bottom), {3.0, 2.0}));
}

TEST_F(ViewModesTest, DrawnShapesTakeTheUsersShapeDefaults)
{
    const CQuorvexView::ShapeDefaults saved = CQuorvexView::s_ShapeDefaults;
    CQuorvexView::s_ShapeDefaults.m_LineWidth = 0.03;
    CQuorvexView::s_ShapeDefaults.m_LineColour = RGB(0, 0, 255);
    CQuorvexView::s_ShapeDefaults.m_FillColour = RGB(0, 255, 0);
    CQuorvexView::s_ShapeDefaults.m_bOnTop = false;
    m_View.SendMessage(WM_COMMAND, 33511, 0); // filled rectangle
    Down(96, 96);
    Move(192, 192);
    Up(192, 192);
    m_View.SendMessage(WM_COMMAND, 33501, 0); // polyline
    Click(m_View, 300, 300);
    Move(400, 300, 0);
    Click(m_View, 400, 300);
    m_View.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(400, 300));
    CQuorvexView::s_ShapeDefaults = saved;
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 2);
    for (const CProjectShape* shape : m_Project.m_ProjectShapeArray) {
        SCOPED_TRACE(shape->GetRuntimeClass()->m_lpszClassName);
        EXPECT_DOUBLE_EQ(shape->m_LineWidth, 0.03);
        EXPECT_EQ(shape->m_LineColour, RGB(0, 0, 255));
        EXPECT_EQ(shape->m_FillColour, RGB(0, 255, 0));
        EXPECT_FALSE(shape->m_bOnTop);
    }
}

TEST_F(ViewModesTest, PolylineGrowsAVertexPerClickAndEndsWithADoubleClick)
{
    m_View.SetEditMode(32);
    const int steps = UndoSteps();
    Click(m_View, 96, 96);
    Move(192, 96, 0);
    Click(m_View, 192, 96);
    Move(192, 192, 0);
    Click(m_View, 192, 192);
    m_View.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(192, 192));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    auto* poly = dynamic_cast<CProjectShapePolyline*>(m_Project.m_ProjectShapeArray[0]);
    ASSERT_NE(poly, nullptr);
    // (1, 1) (2, 1) (2, 2): the trailing vertex that followed the mouse is dropped.
    ASSERT_EQ(poly->GetHandleCount(), 3);
    CPointD p;
    poly->GetHandlePosition(p, 1);
    EXPECT_TRUE(Near(p, {1.0, 1.0}));
    poly->GetHandlePosition(p, 2);
    EXPECT_TRUE(Near(p, {2.0, 1.0}));
    poly->GetHandlePosition(p, 3);
    EXPECT_TRUE(Near(p, {2.0, 2.0}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 0);
}

TEST_F(ViewModesTest, EscapeWhileDrawingAPolylineLeavesNothing)
{
    m_View.SetEditMode(32);
    const int steps = UndoSteps();
    Click(m_View, 96, 96);
    Move(192, 96, 0);
    Click(m_View, 192, 96);
    Escape();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 0);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(m_Project.CanRedo()); // the cancelled step cannot come back
}

// ---- Inserting a component

TEST_F(ViewModesTest, AComponentThatCannotBePlacedIsFreedAndNothingChanges)
{
    const int steps = UndoSteps();
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    // The view takes the component; under the leak checker a component left behind fails the run.
    m_View.BeginInsertComponent(new CModeTestComponent(&m_Project, {0.0, 0.0}, PortDirection::Right, 0.25));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.GetPendingComponent(), nullptr);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(UndoSteps(), steps);
    m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
}

TEST_F(ViewModesTest, AFreeComponentFollowsTheMouseAndAClickPlacesItInOneStep)
{
    const int steps = UndoSteps();
    Move(10, 10, 0);
    auto* c = new CModeTestComponent(&m_Project, {0.0, 0.0}, PortDirection::Right, 0.25);
    m_View.BeginInsertComponent(c);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertComponent);
    EXPECT_EQ(m_View.GetPendingComponent(), c);
    for (int i = 1; i <= 30; ++i)
        Move(10 + 10 * i, 10 + 5 * i, 0);
    EXPECT_TRUE(Near(c->GetPosition(), {310.0 / 96, 160.0 / 96}));
    Click(m_View, 288, 192);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.GetPendingComponent(), nullptr);
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_TRUE(Near(c->GetPosition(), {310.0 / 96, 160.0 / 96})); // the click places it where it is
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_TRUE(Near(m_Project.m_ComponentArray[0]->GetPosition(), {310.0 / 96, 160.0 / 96}));
}

TEST_F(ViewModesTest, EscapeWhileInsertingRemovesTheComponentAndItsStep)
{
    AddRect(CRectD(5.0, 5.0, 6.0, 6.0)); // an earlier step that must survive
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();
    auto* c = new CModeTestComponent(&m_Project, {0.0, 0.0}, PortDirection::Right, 0.25);
    m_View.BeginInsertComponent(c);
    Move(200, 200, 0);
    Move(300, 250, 0);
    Escape();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 1);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(m_Project.CanRedo());
}

TEST_F(ViewModesTest, SectionsAndSpaceDevicesWithoutTheirHostAreRefusedAndTheInsertionVanishes)
{
    struct Case {
        BYTE configuration;
        const char* message;
    };
    const Case cases[] = {
        {1, "This component must be inserted into an air handler."},
        {7, "This component must be inserted into a rooftop unit."},
        {4, "This component must be inserted into a space."},
    };
    CProjectShapeRect* kept = AddRect(CRectD(5.0, 5.0, 6.0, 6.0));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        m_Project.RequestNewUndoStep();
        const int steps = UndoSteps();
        CMessageBoxRecorder messages;
        auto* c = new CModeTestComponent(&m_Project, {0.0, 0.0}, PortDirection::Right, 0.25);
        c->m_Configuration = k.configuration;
        m_View.BeginInsertComponent(c);
        Move(200, 200, 0); // the preview shows no message
        EXPECT_TRUE(messages.Texts().empty());
        Click(m_View, 200, 200);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], CString(k.message));
        EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
        EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_DOUBLE_EQ(kept->m_Rect.left, 5.0);
    }
}

// ---- Dropping into a connector

TEST_F(ViewModesTest, AValveDroppedOnAPipeGoesInLineWithTheFlowInOneStep)
{
    struct Case {
        const char* name;
        BYTE heating, cooling; // computed flow codes of the two seasons
        bool split;
        BYTE inletSide; // after the drop
    };
    const Case cases[] = {
        // Start to finish: the inlet (left) already faces the flow; no turn.
        {"start to finish", 1, 1, true, PortDirection::Left},
        // Finish to start in one season, unknown in the other: mirrored left/right (operation 4).
        {"finish to start", 2, 0, true, PortDirection::Right},
        // Dual against start to finish gives start to finish.
        {"dual and start to finish", 3, 1, true, PortDirection::Left},
        // The seasons disagree: the valve is not put into the pipe.
        {"seasons disagree", 1, 2, false, PortDirection::Left},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CProject project(ProjectTestKit::TestDocument());
        project.m_SchematicScale = 1.0;
        CQuorvexView view;
        view.SetProject(&project);
        CreateWindowOf(view, 960, 720);
        // A (1, 1) port right at 1.25; B (6, 1) port left at 5.75; a straight pipe between.
        auto* a = new CModeTestComponent(&project, {1.0, 1.0}, PortDirection::Right, 0.25);
        auto* b = new CModeTestComponent(&project, {6.0, 1.0}, PortDirection::Left, -0.25);
        project.InsertComponent(a, nullptr);
        project.InsertComponent(b, nullptr);
        CConnector* pipe = BuildTestKit::NewTestConnector(&project);
        pipe->SetEnds(a, 0, b, 0);
        pipe->m_Route.Add(CPointD(1.25, 1.0));
        pipe->m_Route.Add(CPointD(5.75, 1.0));
        project.InsertConnector(pipe);
        project.ResetUndo();

        auto* valve = new CModeTestValve(&project);
        view.BeginInsertComponent(valve);
        view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(300, 100));
        view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(336, 106)); // (3.5, 1.104)
        pipe->m_ComputedFlow[0] = k.heating;
        pipe->m_ComputedFlow[1] = k.cooling;
        Click(view, 336, 106);
        EXPECT_EQ(view.GetEditMode(), CQuorvexView::ModeSelect);
        ASSERT_EQ(project.m_ComponentArray.GetSize(), 3);
        if (!k.split) {
            EXPECT_EQ(project.m_ConnectorArray.GetSize(), 1);
            EXPECT_TRUE(Near(valve->GetPosition(), {3.5, 106.0 / 96}));
            continue;
        }
        ASSERT_EQ(project.m_ConnectorArray.GetSize(), 2);
        EXPECT_EQ(valve->GetPortDirection(0), k.inletSide);
        // The valve sits on the pipe's line with its inlet where it was across: x 3.25 or
        // 3.75 after the mirror, y 1.
        EXPECT_DOUBLE_EQ(valve->GetPortPosition(0).y, 1.0);
        EXPECT_DOUBLE_EQ(valve->GetPosition().y, 1.0);
        auto* second = static_cast<CConnector*>(project.m_ConnectorArray[1]);
        // The pipe keeps A and ends at the valve; the new part runs from the valve to B.
        EXPECT_EQ(pipe->m_pStartComponent, a);
        EXPECT_EQ(pipe->m_pEndComponent, valve);
        EXPECT_EQ(second->m_pStartComponent, valve);
        EXPECT_EQ(second->m_pEndComponent, b);
        // With the flow from A to B the pipe ends at the inlet; against it, at the outlet.
        EXPECT_EQ(pipe->m_nEndPort, k.inletSide == PortDirection::Left ? 0 : 1);
        EXPECT_TRUE(Near(pipe->m_Route[0], {1.25, 1.0}));
        EXPECT_TRUE(Near(second->m_Route[second->m_Route.GetSize() - 1], {5.75, 1.0}));

        // One step: undo gives back the whole pipe and no valve.
        project.Undo();
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 2);
        ASSERT_EQ(project.m_ConnectorArray.GetSize(), 1);
        EXPECT_EQ(pipe->m_pEndComponent, b);
        EXPECT_TRUE(SameRoute(RouteOf(*pipe), {{1.25, 1.0}, {5.75, 1.0}}));
        project.Redo();
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 3);
        EXPECT_EQ(project.m_ConnectorArray.GetSize(), 2);
        EXPECT_EQ(pipe->m_pEndComponent, valve);
    }
}

TEST_F(ViewModesTest, AComponentWithTwoPortsOfEqualRolesGoesInWhateverTheFlow)
{
    struct Case {
        const char* name;
        bool reversed; // the pipe is drawn from B to A
        BYTE flow;     // computed flow code of both seasons
        int endPort;   // the valve port the pipe ends at; -1: not put in
    };
    const Case cases[] = {
        // Drawn toward +x: the first port (facing 1) takes the pipe's direction and stays.
        {"drawn left to right", false, 3, 0},
        // Drawn toward -x: the ports exchange places so that the second (facing 2) takes it.
        {"drawn right to left", true, 3, 1},
        // Flow unknown in both seasons: nothing happens.
        {"flow unknown", false, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CProject project(ProjectTestKit::TestDocument());
        project.m_SchematicScale = 1.0;
        CQuorvexView view;
        view.SetProject(&project);
        CreateWindowOf(view, 960, 720);
        auto* a = new CModeTestComponent(&project, {1.0, 1.0}, PortDirection::Right, 0.25);
        auto* b = new CModeTestComponent(&project, {6.0, 1.0}, PortDirection::Left, -0.25);
        project.InsertComponent(a, nullptr);
        project.InsertComponent(b, nullptr);
        CConnector* pipe = BuildTestKit::NewTestConnector(&project);
        if (k.reversed) {
            pipe->SetEnds(b, 0, a, 0);
            pipe->m_Route.Add(CPointD(5.75, 1.0));
            pipe->m_Route.Add(CPointD(1.25, 1.0));
        } else {
            pipe->SetEnds(a, 0, b, 0);
            pipe->m_Route.Add(CPointD(1.25, 1.0));
            pipe->m_Route.Add(CPointD(5.75, 1.0));
        }
        project.InsertConnector(pipe);
        project.ResetUndo();

        auto* c = new CModeTestValve(&project, PortFlowRole::Both, PortFlowRole::Both);
        view.BeginInsertComponent(c);
        view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(336, 106)); // (3.5, 1.104)
        pipe->m_ComputedFlow[0] = pipe->m_ComputedFlow[1] = k.flow;
        Click(view, 336, 106);
        ASSERT_EQ(project.m_ComponentArray.GetSize(), 3);
        if (k.endPort < 0) {
            EXPECT_EQ(project.m_ConnectorArray.GetSize(), 1);
            continue;
        }
        ASSERT_EQ(project.m_ConnectorArray.GetSize(), 2);
        EXPECT_EQ(pipe->m_pEndComponent, c);
        EXPECT_EQ(pipe->m_nEndPort, k.endPort);
        // Not turned: the first port stays on the left at x 3.25, both on the line y = 1.
        EXPECT_TRUE(Near(c->GetPortPosition(0), {3.25, 1.0}));
        EXPECT_TRUE(Near(c->GetPortPosition(1), {3.75, 1.0}));
        project.Undo();
        EXPECT_EQ(project.m_ConnectorArray.GetSize(), 1);
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 2);
    }
}

// ---- View modes

TEST_F(ViewModesTest, PanDragScrollsAndStaysInPanMode)
{
    m_View.OnCommandPan();
    EXPECT_EQ(m_View.GetCursorId(), 18);
    m_View.ScrollToPosition(CPoint(200, 200), true);
    Down(500, 400);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePanning);
    EXPECT_EQ(m_View.GetCursorId(), 19);
    Move(450, 380);
    // The drawing follows the hand: 50 px left, 20 px up scrolls right and down.
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(250, 220));
    Up(450, 380);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePan);
}

TEST_F(ViewModesTest, AGripOfASelectedObjectIsTakenEvenInPanMode)
{
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    m_View.Select(r, false);
    m_View.OnCommandPan();
    ASSERT_TRUE(m_View.IsSelected(r)); // pan keeps the selection
    Down(192, 192);                    // the bottom-right corner grip
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeGrips);
    Move(240, 240);
    Up(240, 240);
    EXPECT_DOUBLE_EQ(r->m_Rect.right, 2.5);
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(0, 0)); // nothing panned
    // A press beside the shape pans.
    m_View.OnCommandPan();
    Down(600, 600);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePanning);
    Up(600, 600);
}

TEST_F(ViewModesTest, ZoomAreaClickZoomsInOneAndAHalfTimesAndStaysInZoomArea)
{
    m_View.OnCommandZoomArea();
    Click(m_View, 480, 360);
    EXPECT_DOUBLE_EQ(m_View.GetZoom(), 1.5);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeZoomArea);
    // A dragged rectangle zooms to it and ends the mode.
    Down(100, 100);
    Move(300, 250);
    Up(300, 250);
    EXPECT_GT(m_View.GetZoom(), 1.5);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
}

TEST_F(ViewModesTest, DraggingASelectionOutsideTheWindowScrolls25PixelsPerMessage)
{
    CProjectShapeRect* r = AddRect(CRectD(9.0, 1.0, 9.5, 1.5));
    m_View.Select(r, false);
    Down(888, 120);  // (9.25, 1.25)
    Move(1000, 120); // right of the 960 px window
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(25, 0));
    Move(1000, 120);
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(50, 0));
    Up(1000, 120);
    // The shape followed the mouse in drawing coordinates: (1000 + 50) / 96 = 10.9375 from
    // 9.25: +1.6875.
    EXPECT_DOUBLE_EQ(r->m_Rect.left, 9.0 + (1050.0 - 888.0) / 96.0);
}

TEST_F(ViewModesTest, ARubberBandDraggedOutOfTheWindowScrollsAndTakesWhatItReaches)
{
    // A rectangle beyond the window's right edge (960 px = 10 in): only the scrolled band
    // reaches it.
    CProjectShapeRect* beyond = AddRect(CRectD(10.1, 1.1, 10.3, 1.3));
    Down(900, 96); // (9.375, 1) on empty paper
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeRubberBand);
    Move(1000, 144);
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(25, 0));
    Move(1000, 144);
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(50, 0));
    Up(1000, 144);
    // The band runs from (9.375, 1) to ((1000 + 50) / 96, 1.5) = (10.9375, 1.5).
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_TRUE(m_View.IsSelected(beyond));
}

TEST_F(ViewModesTest, OverAGripOfASelectedShapeTheGripCursorShows)
{
    // Rectangle (1, 1)-(2, 1.5): grip 1 at (96, 96) px, grip 2 (top middle) at (144, 96), grip 4
    // (right middle) at (192, 120).
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 1.5));
    struct Case {
        const char* name;
        CPoint at;
        int cursor;
    };
    const Case cases[] = {
        {"top-left corner", {96, 96}, static_cast<int>(StandardCursor::SizeNWSE)},
        {"top middle", {144, 96}, static_cast<int>(StandardCursor::SizeNS)},
        {"right middle", {192, 120}, static_cast<int>(StandardCursor::SizeWE)},
        {"inside, on no grip", {150, 110}, -1},
    };
    Move(150, 110, 0);
    EXPECT_EQ(m_View.GetGripCursor(), -1) << "nothing selected";
    m_View.Select(r, false);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Move(k.at.x, k.at.y, 0);
        EXPECT_EQ(m_View.GetGripCursor(), k.cursor);
    }
    // Only mode 0 shows grip cursors.
    m_View.SetEditMode(CQuorvexView::ModePan);
    m_View.Select(r, false);
    Move(96, 96, 0);
    EXPECT_EQ(m_View.GetGripCursor(), -1);
}

TEST_F(ViewModesTest, TheConnectModeFlagFollowsTheConnectingModeOnlyWhileWiringShowsAsAReference)
{
    for (const BYTE reference : {BYTE{1}, BYTE{0}}) {
        SCOPED_TRACE(reference ? "wiring as a reference" : "wiring drawn as wires");
        m_Project.m_bControlsWiringAsReference = reference;
        m_View.SendMessage(WM_COMMAND, 32824, 0); // Connect Components
        Move(300, 300, 0);
        EXPECT_EQ(m_Project.m_bConnectMode, reference);
        Escape();
        EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
        Move(310, 300, 0);
        EXPECT_EQ(m_Project.m_bConnectMode, 0);
    }
}

TEST_F(ViewModesTest, ATouchPanOnTheSelectionDragsItAndElsewhereScrolls)
{
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    m_View.Select(r, false);
    const int steps = UndoSteps();
    using G = CQuorvexView::PanGesture;
    // From the rectangle's middle (144, 144) to (192, 240): +0.5 in, +1 in. The messages between
    // begin and end drag; the end message (where the finger lifts) presses and releases there.
    EXPECT_TRUE(m_View.OnGesturePan(G{{144, 144}, {144, 144}, {144, 144}, CQuorvexView::GestureBegin}));
    EXPECT_TRUE(m_View.OnGesturePan(G{{144, 144}, {144, 144}, {170, 190}, 0}));
    EXPECT_TRUE(m_View.OnGesturePan(G{{144, 144}, {170, 190}, {192, 240}, 0}));
    EXPECT_TRUE(m_View.OnGesturePan(G{{144, 144}, {192, 240}, {192, 240}, CQuorvexView::GestureEnd}));
    EXPECT_TRUE(Near(r->m_Rect.TopLeft(), {1.5, 2.0}));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(0, 0));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_TRUE(Near(r->m_Rect.TopLeft(), {1.0, 1.0}));

    // On empty paper the finger scrolls the drawing: 30 px right and 10 px down.
    EXPECT_TRUE(m_View.OnGesturePan(G{{600, 600}, {600, 600}, {570, 590}, CQuorvexView::GestureBegin}));
    EXPECT_EQ(m_View.m_ScrollOrigin, CPoint(30, 10));
    EXPECT_TRUE(Near(r->m_Rect.TopLeft(), {1.0, 1.0}));
}

// A view that notes the hints the document sends it.
class CHintNotingView : public CQuorvexView {
public:
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override
    {
        m_Hints.push_back(hint);
        CQuorvexView::OnUpdate(sender, hint, hintObject);
    }
    std::vector<LPARAM> m_Hints;
};

TEST_F(ViewModesTest, AMoveInOneViewRedrawsTheDocumentsOtherViewsAndAPlainClickDoesNot)
{
    CDocument document;
    CQuorvexView view;
    CHintNotingView other;
    document.AddView(&view);
    document.AddView(&other);
    view.SetProject(&m_Project);
    other.SetProject(&m_Project);
    CreateWindowOf(view, 960, 720);
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    view.Select(r, false);

    Click(view, 600, 600); // empty paper: a rubber band of nothing
    EXPECT_TRUE(other.m_Hints.empty());
    view.Select(r, false);
    other.m_Hints.clear();
    Drag(view, CPoint(144, 144), CPoint(192, 192));
    EXPECT_TRUE(Near(r->m_Rect.TopLeft(), {1.5, 1.5}));
    ASSERT_FALSE(other.m_Hints.empty());
    EXPECT_EQ(other.m_Hints.back(), CQuorvexView::HintRedrawAll);
    document.RemoveView(&view);
    document.RemoveView(&other);
}

TEST_F(ViewModesTest, EveryModeAsksForItsCursor)
{
    struct Case {
        int mode;
        LRESULT cursor; // 0 the arrow, else the program cursor
    };
    const Case cases[] = {
        {0, 0},   {1, 0},   {2, 0},   {3, 0},   {5, 18},  {6, 19},  {7, 19},  {8, 20},  {9, 20},  {12, 22}, {13, 21},
        {14, 21}, {16, 0},  {17, 17}, {18, 0},  {19, 0},  {20, 16}, {21, 16}, {22, 0},  {23, 16}, {24, 16}, {25, 16},
        {26, 16}, {27, 16}, {28, 16}, {29, 16}, {30, 16}, {31, 16}, {32, 16}, {33, 16}, {34, 16}, {35, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        m_View.SetEditMode(k.mode);
        EXPECT_EQ(m_View.SendMessage(WM_SETCURSOR), k.cursor);
    }
}

TEST_F(ViewModesTest, SelectModeCommandsAndEscapeSetTheModes)
{
    CProjectShapeRect* r = AddRect(CRectD(1.0, 1.0, 2.0, 2.0));
    m_View.Select(r, false);
    // Pan and zoom area keep the selection; Select empties it.
    m_View.OnCommandZoomArea();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeZoomArea);
    EXPECT_EQ(m_View.GetCursorId(), 20);
    EXPECT_TRUE(m_View.IsSelected(r));
    Escape();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    m_View.SetEditMode(27);
    EXPECT_FALSE(m_View.IsSelected(r));
    EXPECT_EQ(m_View.GetCursorId(), 16);
    m_View.SendMessage(WM_COMMAND, 32817, 0);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.GetCursorId(), 0);
}

} // namespace
