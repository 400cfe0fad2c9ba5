// The layout commands run as the menu sends them: align, space evenly, rotate, drawing order,
// swap of two components. Each is one undo step that Undo reverses whole, and each marks the
// project modified.
#include "model/CAnnotationText.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CProjectShapeRect.h"
#include "model/DocumentViews.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "view/tests/BuildTestKit.h"

#include <gtest/gtest.h>

using namespace BuildTestKit;

namespace {

class ViewLayoutTest : public BuildViewTest {
protected:
    void SetUp() override
    {
        BuildViewTest::SetUp();
        SetDocumentModifiedHandler([this](CQuorvexDoc*) { ++m_nModified; });
    }
    void TearDown() override
    {
        SetDocumentModifiedHandler(m_Aside.modified);
        BuildViewTest::TearDown();
    }

    CProjectShapeRect* AddRect(const CRectD& r)
    {
        auto* rect = new CProjectShapeRect(&m_Project);
        rect->m_Rect = r;
        m_Project.InsertProjectShape(rect, nullptr);
        return rect;
    }
    // A text annotation of the size, its anchor point at the point, anchored by the code.
    CAnnotationText* AddText(const CPointD& anchorPoint, BYTE code, const CSizeD& size)
    {
        auto* text = new CAnnotationText(&m_Project, anchorPoint, code, nullptr, "Note");
        m_Project.InsertAnnotation(text);
        text->m_TextSize = size;
        return text;
    }
    void SelectOnly(std::initializer_list<CProjectDispObj*> objects)
    {
        m_View.m_SelectionArray.RemoveAll();
        for (CProjectDispObj* obj : objects)
            m_View.m_SelectionArray.Add(obj);
    }
    bool Enabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(&m_View, true));
        return ui.m_bEnabled;
    }
    static CRectD BoundsOf(const CProjectDispObj* obj)
    {
        CRectD b;
        obj->GetBounds(b);
        b.NormalizeRect();
        return b;
    }

    ProjectTestKit::DocumentHandlersAside m_Aside;
    int m_nModified = 0;
};

::testing::AssertionResult NearRect(const CRectD& actual, const CRectD& expected)
{
    const double t = 1e-9;
    if (std::abs(actual.left - expected.left) <= t && std::abs(actual.top - expected.top) <= t &&
        std::abs(actual.right - expected.right) <= t && std::abs(actual.bottom - expected.bottom) <= t)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ") expected (" << expected.left << ", " << expected.top
                                         << ", " << expected.right << ", " << expected.bottom << ")";
}

} // namespace

TEST(ViewLayoutAnchors, EachAlignCommandMovesTheAnchorCodeToItsSide)
{
    // Codes: 0 centre, 1 top-left, 2 top-centre, 3 top-right, 4 right-centre, 5 bottom-right,
    // 6 bottom-centre, 7 bottom-left, 8 left-centre. Each row lists the code after the command
    // for codes 0..8: a code moves along its row (left/centre/right) or column (top/centre/bottom).
    const struct {
        UINT id;
        BYTE after[9];
    } rows[] = {
        {35350, {8, 1, 1, 1, 8, 7, 7, 7, 8}}, // left: 0,4->8; 2,3->1; 5,6->7
        {35351, {0, 2, 2, 2, 0, 6, 6, 6, 0}}, // centre left/right: 1,3->2; 4,8->0; 5,7->6
        {35352, {4, 3, 3, 3, 4, 5, 5, 5, 4}}, // right: 0,8->4; 1,2->3; 6,7->5
        {35353, {2, 1, 2, 3, 3, 3, 2, 1, 1}}, // top: 0,6->2; 4,5->3; 7,8->1
        {35354, {0, 8, 0, 4, 4, 4, 0, 8, 8}}, // centre top/bottom: 1,7->8; 2,6->0; 3,5->4
        {35355, {6, 7, 6, 5, 5, 5, 6, 7, 7}}, // bottom: 0,2->6; 1,8->7; 3,4->5
    };
    for (const auto& row : rows)
        for (BYTE code = 0; code <= 8; ++code)
            EXPECT_EQ(CQuorvexView::AnchorAfterAlign(row.id, code), row.after[code]) << row.id << " code " << int(code);
    // Ids outside the six commands and codes outside 0-8 stay.
    EXPECT_EQ(CQuorvexView::AnchorAfterAlign(35356, 4), 4);
    EXPECT_EQ(CQuorvexView::AnchorAfterAlign(35350, 9), 9);
}

TEST_F(ViewLayoutTest, AlignLeftPutsAComponentAnAnnotationAndAShapeOnTheLeftmostEdge)
{
    // Box of half-size 0.2 at (3, 1): bounds 2.8 .. 3.2. Text 1 x 0.2 anchored right-centre (4)
    // at (2.5, 2): block 1.5 .. 2.5. Rectangle 2 .. 3. The leftmost edge is the text's, 1.5.
    CBuildTestBox* box = AddBox({3.0, 1.0});
    CAnnotationText* text = AddText({2.5, 2.0}, 4, CSizeD(1.0, 0.2));
    CProjectShapeRect* rect = AddRect(CRectD(2.0, 3.0, 3.0, 4.0));
    SelectOnly({box, text, rect});
    m_Project.ResetUndo();
    const int steps = UndoSteps();
    ASSERT_TRUE(Enabled(35350));

    Command(35350);

    // Box: x = 3 - 2.8 + 1.5 = 1.7. Text: code 4 -> 8, anchor point (1.5, 2), block 1.5 .. 2.5.
    // Rectangle moved by 1.5 - 2 = -0.5: 1.5 .. 2.5.
    EXPECT_TRUE(NearPt(box->GetPosition(), {1.7, 1.0}));
    EXPECT_EQ(text->m_Anchor, 8);
    EXPECT_TRUE(NearPt(text->GetAbsolutePosition(), {1.5, 2.0}));
    EXPECT_TRUE(NearRect(BoundsOf(text), CRectD(1.5, 1.9, 2.5, 2.1)));
    EXPECT_TRUE(NearRect(rect->m_Rect, CRectD(1.5, 3.0, 2.5, 4.0)));
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_GT(m_nModified, 0);

    m_Project.Undo();
    EXPECT_TRUE(NearPt(box->GetPosition(), {3.0, 1.0}));
    EXPECT_EQ(text->m_Anchor, 4);
    EXPECT_TRUE(NearPt(text->GetAbsolutePosition(), {2.5, 2.0}));
    EXPECT_TRUE(NearRect(rect->m_Rect, CRectD(2.0, 3.0, 3.0, 4.0)));
}

TEST_F(ViewLayoutTest, AlignCentreTopBottomCentresComponentsOfDifferentHeights)
{
    // Box A half 0.2 at (1, 1): 0.8 .. 1.2; box B half 0.5 at (3, 3): 2.5 .. 3.5. Union 0.8 .. 3.5,
    // centre 2.15. A: y = 0.8 + 1.35 + ((1 - 0.8) - (1.2 - 1)) / 2 = 2.15; B likewise 2.15.
    CBuildTestBox* a = AddBox({1.0, 1.0});
    auto* b = new CBuildTestBox(&m_Project, {3.0, 3.0}, 0.5);
    m_Project.InsertComponent(b, nullptr);
    SelectOnly({a, b});
    Command(35354);
    EXPECT_TRUE(NearPt(a->GetPosition(), {1.0, 2.15}));
    EXPECT_TRUE(NearPt(b->GetPosition(), {3.0, 2.15}));
}

TEST_F(ViewLayoutTest, SpaceEvenlyKeepsTheOuterObjectsAndEqualisesTheGaps)
{
    // Three boxes of width 1 at x = 0, 1 and 5: union 0 .. 6, widths 3, gap (6 - 3) / 2 = 1.5.
    // Sorted by left edge: 0 stays, the next goes to 0 + 1 + 1.5 = 2.5, the last to 5.
    CProjectShapeRect* far = AddRect(CRectD(5.0, 0.0, 6.0, 1.0));
    CProjectShapeRect* first = AddRect(CRectD(0.0, 0.0, 1.0, 1.0));
    CProjectShapeRect* middle = AddRect(CRectD(1.0, 0.0, 2.0, 1.0));
    SelectOnly({far, first});
    EXPECT_FALSE(Enabled(35400)); // two objects: nothing to space
    SelectOnly({far, first, middle});
    EXPECT_TRUE(Enabled(35400));
    m_Project.ResetUndo();
    m_nModified = 0;

    Command(35400);
    EXPECT_DOUBLE_EQ(first->m_Rect.left, 0.0);
    EXPECT_DOUBLE_EQ(middle->m_Rect.left, 2.5);
    EXPECT_DOUBLE_EQ(far->m_Rect.left, 5.0);
    EXPECT_GT(m_nModified, 0); // closing now asks to save
    m_Project.Undo();
    EXPECT_DOUBLE_EQ(middle->m_Rect.left, 1.0);
}

TEST_F(ViewLayoutTest, SpaceEvenlyTakesObjectsWithEqualEdgesInSelectionOrder)
{
    // A and B both at x = 0, C at 4 (width 1): union 0 .. 5, gap (5 - 3) / 2 = 1. The first
    // selected of A and B stays at 0, the other goes to 2.
    for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A selected first" : "B selected first");
        CProjectShapeRect* a = AddRect(CRectD(0.0, 0.0, 1.0, 1.0));
        CProjectShapeRect* b = AddRect(CRectD(0.0, 2.0, 1.0, 3.0));
        CProjectShapeRect* c = AddRect(CRectD(4.0, 0.0, 5.0, 1.0));
        if (aFirst)
            SelectOnly({a, b, c});
        else
            SelectOnly({b, a, c});
        Command(35400);
        EXPECT_DOUBLE_EQ((aFirst ? a : b)->m_Rect.left, 0.0);
        EXPECT_DOUBLE_EQ((aFirst ? b : a)->m_Rect.left, 2.0);
        EXPECT_DOUBLE_EQ(c->m_Rect.left, 4.0);
    }
}

TEST_F(ViewLayoutTest, RotateLeftTurnsTheCommonBoundsAboutTheirTopLeftCorner)
{
    // Rectangles (0,0)-(1,1) and (3,1)-(4,2): bounds 4 wide, 2 high at (0, 0). A quarter turn
    // keeps the top-left corner and exchanges width and height: (0, 0) - (2, 4).
    CProjectShapeRect* r1 = AddRect(CRectD(0.0, 0.0, 1.0, 1.0));
    CProjectShapeRect* r2 = AddRect(CRectD(3.0, 1.0, 4.0, 2.0));
    SelectOnly({r1, r2});
    ASSERT_TRUE(Enabled(32850));
    m_Project.ResetUndo();
    m_nModified = 0;
    const int steps = UndoSteps();

    Command(32850);
    CRectD u = BoundsOf(r1);
    u.ExtendRect(BoundsOf(r2));
    EXPECT_TRUE(NearRect(u, CRectD(0.0, 0.0, 2.0, 4.0)));
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_GT(m_nModified, 0);

    m_Project.Undo();
    EXPECT_TRUE(NearRect(r1->m_Rect, CRectD(0.0, 0.0, 1.0, 1.0)));
    EXPECT_TRUE(NearRect(r2->m_Rect, CRectD(3.0, 1.0, 4.0, 2.0)));
}

TEST_F(ViewLayoutTest, DrawingOrderMovesTheOneSelectedShapeAndUndoPutsItBack)
{
    CProjectShapeRect* back = AddRect(CRectD(0.0, 0.0, 1.0, 1.0));
    CProjectShapeRect* front = AddRect(CRectD(0.5, 0.0, 1.5, 1.0));
    SelectOnly({back, front});
    EXPECT_FALSE(Enabled(32828)); // two selected
    SelectOnly({back});
    ASSERT_TRUE(Enabled(32828));
    m_Project.ResetUndo();

    Command(32828); // To Front
    ASSERT_EQ(m_Project.m_ProjectShapeArray.GetSize(), 2);
    EXPECT_EQ(m_Project.m_ProjectShapeArray[1], back);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ProjectShapeArray[0], back);
}

TEST_F(ViewLayoutTest, UpdateHandlersFollowTheSelectionAndTheLock)
{
    CBuildTestBox* a = AddBox({1.0, 1.0});
    CBuildTestBox* b = AddBox({3.0, 1.0});
    CBuildTestBox* c = AddBox({5.0, 1.0});
    CAnnotationText* text = AddText({2.0, 2.0}, 0, CSizeD(1.0, 0.2));
    const struct {
        const char* name;
        std::initializer_list<CProjectDispObj*> selection;
        bool locked;
        UINT id;
        bool enabled;
    } cases[] = {
        {"align needs two", {a}, false, 35350, false},
        {"align with a component and an annotation", {a, text}, false, 35355, true},
        {"align locked", {a, b}, true, 35350, false},
        {"space evenly does not count annotations", {a, b, text}, false, 35401, false},
        {"space evenly with three components", {a, b, c}, false, 35401, true},
        {"mirror with an annotation alone", {text}, false, 32820, false},
        {"rotate with a component", {text, a}, false, 32851, true},
        {"swap with two components and an annotation", {a, text, b}, false, 32912, true},
        {"swap with three components", {a, b, c}, false, 32912, false},
        {"top/side view with a component", {b}, false, 32911, true},
        {"drawing order of one component", {c}, false, 32831, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SelectOnly(k.selection);
        m_Project.m_OptionFlags = k.locked ? (m_Project.m_OptionFlags | ProjectOption::PreventModification)
                                           : (m_Project.m_OptionFlags & ~ProjectOption::PreventModification);
        EXPECT_EQ(Enabled(k.id), k.enabled);
    }
}

namespace {

// Two pumps A and B of an inlet (left) and an outlet (right) port each, in one loop:
// source S -> A -> X -> B -> load L, every link a hydronic pipe.
class ViewSwapTest : public ViewLayoutTest {
protected:
    CBuildTestBox* AddPump(const CPointD& at, BYTE leftRole, BYTE rightRole)
    {
        auto* pump = new CBuildTestBox(&m_Project, at);
        pump->AddPort(PortDirection::Left, ConnectionType::Hydronic, leftRole);
        pump->AddPort(PortDirection::Right, ConnectionType::Hydronic, rightRole);
        m_Project.InsertComponent(pump, nullptr);
        return pump;
    }
    void BuildLoop(BYTE bLeftRole, BYTE bRightRole)
    {
        m_S = AddBox({0.0, 2.0}, {PortDirection::Right});
        m_A = AddPump({2.0, 2.0}, PortFlowRole::Inlet, PortFlowRole::Outlet);
        m_X = AddBox({4.0, 2.0}, {PortDirection::Left, PortDirection::Right});
        m_B = AddPump({6.0, 4.0}, bLeftRole, bRightRole);
        m_L = AddBox({8.0, 4.0}, {PortDirection::Left});
        m_K[0] = AddPipe(m_S, 0, m_A, 0, {{0.25, 2.0}, {1.75, 2.0}});
        m_K[1] = AddPipe(m_A, 1, m_X, 0, {{2.25, 2.0}, {3.75, 2.0}});
        m_K[2] = AddPipe(m_X, 1, m_B, 0, {{4.25, 2.0}, {4.5, 2.0}, {4.5, 4.0}, {5.75, 4.0}});
        m_K[3] = AddPipe(m_B, 1, m_L, 0, {{6.25, 4.0}, {7.75, 4.0}});
        m_Project.ResetUndo();
    }
    CBuildTestBox* m_S = nullptr;
    CBuildTestBox* m_A = nullptr;
    CBuildTestBox* m_X = nullptr;
    CBuildTestBox* m_B = nullptr;
    CBuildTestBox* m_L = nullptr;
    CConnector* m_K[4] = {};
};

} // namespace

TEST_F(ViewSwapTest, SwappedPumpsExchangePlacesAndEachPipeKeepsItsFarEnd)
{
    BuildLoop(PortFlowRole::Inlet, PortFlowRole::Outlet);
    SelectOnly({m_A, m_B});
    ASSERT_TRUE(Enabled(32912));
    m_nModified = 0;
    CMessageBoxRecorder messages;

    Command(32912);

    EXPECT_TRUE(messages.Texts().empty());
    // A's inlet goes to where B's inlet was: (6 - 0.25, 4) -> A at (6, 4); B likewise to (2, 2).
    EXPECT_TRUE(NearPt(m_A->GetPosition(), {6.0, 4.0}));
    EXPECT_TRUE(NearPt(m_B->GetPosition(), {2.0, 2.0}));
    // Ports matched inlet with inlet, outlet with outlet.
    const struct {
        int k;
        CComponent* start;
        int startPort;
        CComponent* end;
        int endPort;
    } ends[] = {
        {0, m_S, 0, m_B, 0}, // S -> (A inlet) becomes S -> B inlet
        {1, m_B, 1, m_X, 0}, // (A outlet) -> X becomes B outlet -> X
        {2, m_X, 1, m_A, 0}, // X -> (B inlet) becomes X -> A inlet
        {3, m_A, 1, m_L, 0}, // (B outlet) -> L becomes A outlet -> L
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.k);
        EXPECT_TRUE(m_K[e.k]->IsStartAt(e.start, e.startPort));
        EXPECT_TRUE(m_K[e.k]->IsEndAt(e.end, e.endPort));
    }
    EXPECT_GT(m_nModified, 0);

    // One Undo puts both pumps and every pipe end back.
    m_Project.Undo();
    EXPECT_TRUE(NearPt(m_A->GetPosition(), {2.0, 2.0}));
    EXPECT_TRUE(NearPt(m_B->GetPosition(), {6.0, 4.0}));
    EXPECT_TRUE(m_K[0]->IsEndAt(m_A, 0));
    EXPECT_TRUE(m_K[1]->IsStartAt(m_A, 1));
    EXPECT_TRUE(m_K[2]->IsEndAt(m_B, 0));
    EXPECT_TRUE(m_K[3]->IsStartAt(m_B, 1));
}

TEST_F(ViewSwapTest, PortsThatMatchCrosswiseArePairedCrosswise)
{
    // B's outlet is on its left, its inlet on its right: A's inlet (0) pairs with B's 1, A's
    // outlet (1) with B's 0.
    BuildLoop(PortFlowRole::Outlet, PortFlowRole::Inlet);
    CMyArray<int, int> pa;
    CMyArray<int, int> pb;
    ASSERT_TRUE(m_A->MatchConnections(*m_B, pa, pb));
    ASSERT_EQ(pa.GetSize(), 2);
    EXPECT_EQ(pa[0], 0);
    EXPECT_EQ(pb[0], 1);
    EXPECT_EQ(pa[1], 1);
    EXPECT_EQ(pb[1], 0);

    SelectOnly({m_A, m_B});
    Command(32912);
    EXPECT_TRUE(m_K[0]->IsEndAt(m_B, 1));   // S -> A inlet becomes S -> B's inlet (1)
    EXPECT_TRUE(m_K[1]->IsStartAt(m_B, 0)); // A outlet -> X becomes B's outlet (0) -> X
    EXPECT_TRUE(m_K[2]->IsEndAt(m_A, 1));   // X -> B's port 0 becomes X -> A's partner 1
    EXPECT_TRUE(m_K[3]->IsStartAt(m_A, 0)); // B's port 1 -> L becomes A's partner 0 -> L
}

TEST_F(ViewSwapTest, ComponentsWithoutMatchingConnectionsAreLeftAlone)
{
    const struct {
        const char* name;
        BYTE bLeftRole;
        BYTE bRightRole;
        bool extraPort;
    } cases[] = {
        {"port lists of different length", PortFlowRole::Inlet, PortFlowRole::Outlet, true},
        {"no partner of the same flow role", PortFlowRole::Inlet, PortFlowRole::Inlet, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BuildLoop(k.bLeftRole, k.bRightRole);
        if (k.extraPort)
            m_B->AddPort(PortDirection::Top);
        SelectOnly({m_A, m_B});
        m_nModified = 0;
        CMessageBoxRecorder messages;
        Command(32912);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"The two components don't have matching connections."});
        EXPECT_TRUE(NearPt(m_A->GetPosition(), {2.0, 2.0}));
        EXPECT_TRUE(NearPt(m_B->GetPosition(), {6.0, 4.0}));
        EXPECT_TRUE(m_K[0]->IsEndAt(m_A, 0));
        EXPECT_TRUE(m_K[3]->IsStartAt(m_B, 1));
        EXPECT_EQ(m_nModified, 0);
    }
}

TEST_F(ViewLayoutTest, TopSideViewTurnsTheSelectionOrThePendingComponent)
{
    CBuildTestBox* a = AddBox({1.0, 1.0});
    CBuildTestBox* b = AddBox({3.0, 1.0});
    SelectOnly({a});
    m_Project.ResetUndo();
    const int steps = UndoSteps();
    Command(32911);
    EXPECT_TRUE(a->m_bTopView);
    EXPECT_FALSE(b->m_bTopView);
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_FALSE(a->m_bTopView);

    // Nothing selected while a component is being inserted: the pending one turns, within the
    // insertion's own step.
    SelectOnly({});
    m_View.m_PendingArray.Add(b);
    EXPECT_TRUE(Enabled(32911));
    Command(32911);
    EXPECT_TRUE(b->m_bTopView);
    m_View.m_PendingArray.RemoveAll();
}

TEST_F(ViewLayoutTest, RotatingAWallTurnsTheRoomOnItAndThatRoomsOtherWalls)
{
    // A triangle room of three walls; a fourth wall stands apart. Only the first wall is
    // selected: its room comes along, and with the room its other two walls.
    auto* w1 = new CFloorPlanWall(&m_Project, CPointD(0, 0), CPointD(96, 0));
    auto* w2 = new CFloorPlanWall(&m_Project, CPointD(96, 0), CPointD(96, 48));
    auto* w3 = new CFloorPlanWall(&m_Project, CPointD(96, 48), CPointD(0, 0));
    auto* apart = new CFloorPlanWall(&m_Project, CPointD(200, 0), CPointD(300, 0));
    for (CFloorPlanWall* w : {w1, w2, w3, apart})
        m_Project.InsertFloorPlanWall(w, nullptr);
    auto* room = new CFloorPlanRoom(&m_Project);
    CFloorPlanWallArray walls;
    for (CFloorPlanWall* w : {w1, w2, w3})
        walls.Add(w);
    room->SetWalls(walls);
    m_Project.InsertFloorPlanRoom(room, nullptr);
    SelectOnly({w1});
    ASSERT_TRUE(Enabled(32850));
    m_Project.ResetUndo();
    const CPointD before[] = {w1->m_Start, w1->m_End, w2->m_Start, w2->m_End, w3->m_Start, w3->m_End};

    Command(32850);

    // The three walls spanned 96 x 48 floor-plan inches: turned, their ends differ; the wall
    // apart did not move.
    EXPECT_FALSE(NearPt(w2->m_End, before[3]));
    EXPECT_FALSE(NearPt(w3->m_Start, before[4]));
    EXPECT_FALSE(NearPt(w1->m_End, before[1]));
    EXPECT_TRUE(NearPt(apart->m_Start, {200, 0}));
    EXPECT_TRUE(NearPt(apart->m_End, {300, 0}));

    m_Project.Undo();
    const CPointD after[] = {w1->m_Start, w1->m_End, w2->m_Start, w2->m_End, w3->m_Start, w3->m_End};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(NearPt(after[i], before[i])) << i;
}
