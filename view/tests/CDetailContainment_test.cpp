// Objects moved into the frame of a floor-plan detail become held by it and take the detail's
// scale; moved out of every frame they are released and return to scale 1. Each move is one
// undo step that undoes exactly.
#include "model/CFloorPlanDetail.h"
#include "model/CPhysicalConnection.h"
#include "view/CDetailContainment.h"
#include "view/tests/BuildTestKit.h"

using namespace BuildTestKit;

namespace {

// A detail (scale 2) whose frame is a 2 x 2 in area around (4, 3): x 3..5, y 2..4.
class DetailContainmentTest : public BuildViewTest {
protected:
    void SetUp() override
    {
        BuildViewTest::SetUp();
        m_Detail = new CFloorPlanDetail(&m_Project, true, 48.0, 48.0);
        m_Detail->m_DetailScale = 2.0;
        m_Project.InsertComponent(m_Detail, nullptr);
        m_Frame = MakeFrame(m_Detail, {4.0, 3.0});
        m_Project.ResetUndo();
    }
    CBuildTestBox* MakeFrame(CFloorPlanDetail* detail, const CPointD& at)
    {
        auto* frame = new CBuildTestBox(&m_Project, at, 1.0);
        frame->m_pHost = detail;
        frame->m_Configuration = CFloorPlanDetail::DetailAreaKind;
        m_Project.InsertComponent(frame, nullptr);
        return frame;
    }
    void DragTo(CComponent* c, const CPointD& to)
    {
        const CPointD from = c->GetPosition();
        Down(ToPx(from.x), ToPx(from.y));
        Move(ToPx((from.x + to.x) / 2), ToPx((from.y + to.y) / 2), MK_LBUTTON);
        Move(ToPx(to.x), ToPx(to.y), MK_LBUTTON);
        Up(ToPx(to.x), ToPx(to.y));
    }

    CFloorPlanDetail* m_Detail = nullptr;
    CBuildTestBox* m_Frame = nullptr;
};

} // namespace

TEST_F(DetailContainmentTest, AComponentDraggedIntoAFrameIsHeldAndScaledAndOutAgainReleased)
{
    CBuildTestBox* c = AddBox({1.0, 1.0});
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    DragTo(c, {4.0, 3.0});
    EXPECT_TRUE(NearPt(c->GetPosition(), {4.0, 3.0}));
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    EXPECT_EQ(m_Project.FindContainer(c, false), m_Frame);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 2.0);
    EXPECT_EQ(UndoSteps(), steps + 1);

    // Moving about inside the frame changes nothing more.
    DragTo(c, {4.5, 3.5});
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 2.0);

    DragTo(c, {7.0, 6.0});
    EXPECT_EQ(FindConnection(m_Frame, c), nullptr);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 1.0);
    EXPECT_TRUE(NearPt(c->GetPosition(), {7.0, 6.0}));
    EXPECT_EQ(UndoSteps(), steps + 3);

    // Undo puts the component back in the frame, at its place and scale; then out of it.
    m_Project.Undo();
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 2.0);
    EXPECT_TRUE(NearPt(c->GetPosition(), {4.5, 3.5}));
    m_Project.Undo();
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 1.0);
    EXPECT_TRUE(NearPt(c->GetPosition(), {1.0, 1.0}));
    m_Project.Redo();
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 2.0);
}

TEST_F(DetailContainmentTest, AComponentBeingInsertedJoinsTheFrameItIsDroppedIn)
{
    const int steps = UndoSteps();
    Move(ToPx(1.0), ToPx(1.0));
    auto* c = new CBuildTestBox(&m_Project, {0.0, 0.0});
    m_View.BeginInsertComponent(c);
    Move(ToPx(4.0), ToPx(3.0));
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 2.0);
    Move(ToPx(8.0), ToPx(3.0));
    EXPECT_EQ(FindConnection(m_Frame, c), nullptr);
    EXPECT_DOUBLE_EQ(c->m_ZoomFactor, 1.0);
    Move(ToPx(4.2), ToPx(3.2));
    ViewTestKit::Click(m_View, ToPx(4.2), ToPx(3.2));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 2); // the detail and its frame
}

TEST_F(DetailContainmentTest, ObjectsSpreadOverTwoFramesOrOverAFrameAndPaperStayAsTheyAre)
{
    auto* other = new CFloorPlanDetail(&m_Project, false, 48.0, 48.0);
    other->m_DetailScale = 4.0;
    m_Project.InsertComponent(other, nullptr);
    CBuildTestBox* secondFrame = MakeFrame(other, {7.0, 3.0}); // x 6..8
    CBuildTestBox* a = AddBox({4.0, 3.0});
    CBuildTestBox* nextToA = AddBox({4.5, 2.5}); // also within the first frame
    CBuildTestBox* b = AddBox({7.0, 3.0});
    CBuildTestBox* paper = AddBox({1.0, 6.0});

    struct Case {
        const char* name;
        std::vector<CBuildTestBox*> objects;
        int single; // the one frame holding every object after the move; -1 none
    };
    const std::vector<Case> cases = {
        {"one in each frame", {a, b}, -1},
        {"one in a frame, one on paper", {a, paper}, -1},
        {"both in the first frame", {a, nextToA}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CProjectDispObjArray objects;
        for (CBuildTestBox* box : k.objects)
            objects.Add(box);
        CDetailContainment tracker(&m_Project, objects);
        ASSERT_EQ(tracker.m_Frames.GetSize(), 2);
        EXPECT_EQ(tracker.m_Frames[0], m_Frame);
        EXPECT_EQ(tracker.m_Frames[1], secondFrame);
        tracker.Apply();
        EXPECT_EQ(tracker.GetSingleFrame(1), k.single);
        if (k.single < 0) {
            EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
            for (CBuildTestBox* box : k.objects)
                EXPECT_DOUBLE_EQ(box->m_ZoomFactor, 1.0);
        } else {
            EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), static_cast<INT_PTR>(k.objects.size()));
            for (CBuildTestBox* box : k.objects) {
                EXPECT_NE(FindConnection(m_Frame, box), nullptr);
                EXPECT_DOUBLE_EQ(box->m_ZoomFactor, 2.0);
            }
        }
    }
    // A held object moved from one frame into the other changes holder and scale 2 -> 4; the
    // one left behind stays held.
    a->SetPosition({7.0, 2.5});
    CDetailContainment tracker(&m_Project, a);
    EXPECT_EQ(tracker.m_Counts[0][0], 0); // a no longer meets the frame that holds it
    tracker.Apply();
    EXPECT_EQ(FindConnection(m_Frame, a), nullptr);
    EXPECT_NE(FindConnection(secondFrame, a), nullptr);
    EXPECT_NE(FindConnection(m_Frame, nextToA), nullptr);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(a->m_ZoomFactor, 4.0);
}

TEST_F(DetailContainmentTest, ANewObjectDroppedOnAFrameOrOnWhatItHoldsJoinsThatDetail)
{
    CBuildTestBox* held = AddBox({4.0, 3.0});
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, m_Frame, held));
    CBuildTestBox* free = AddBox({1.0, 1.0});
    CBuildTestBox* onFrame = AddBox({3.5, 2.5});
    CBuildTestBox* onHeld = AddBox({4.1, 3.1});
    CBuildTestBox* onFree = AddBox({1.1, 1.1});

    onFrame->AttachToFloorPlanDetail(m_Frame); // the target is the frame itself
    onHeld->AttachToFloorPlanDetail(held);     // the target sits in the frame
    onFree->AttachToFloorPlanDetail(free);     // the target is in no detail

    EXPECT_NE(FindConnection(m_Frame, onFrame), nullptr);
    EXPECT_DOUBLE_EQ(onFrame->m_ZoomFactor, 2.0);
    EXPECT_NE(FindConnection(m_Frame, onHeld), nullptr);
    EXPECT_DOUBLE_EQ(onHeld->m_ZoomFactor, 2.0);
    EXPECT_EQ(m_Project.FindContainer(onFree, false), nullptr);
    EXPECT_DOUBLE_EQ(onFree->m_ZoomFactor, 1.0);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 3);
}

TEST_F(DetailContainmentTest, ADetailAndItsFrameAreNeverTrackedSoNeitherIsHeldByAFrame)
{
    // The detail's marker dragged onto its own frame area together with the frame itself.
    m_Detail->SetPosition({4.0, 3.0});
    CBuildTestBox* c = AddBox({4.0, 3.0});
    CProjectDispObjArray moved;
    moved.Add(m_Detail);
    moved.Add(m_Frame);
    moved.Add(c);
    CDetailContainment tracker(&m_Project, moved);
    ASSERT_EQ(tracker.m_Objects.GetSize(), 1);
    EXPECT_EQ(tracker.m_Objects[0], c);
    tracker.Apply();
    EXPECT_EQ(m_Project.FindContainer(m_Detail, false), nullptr);
    EXPECT_EQ(m_Project.FindContainer(m_Frame, false), nullptr);
    EXPECT_NE(FindConnection(m_Frame, c), nullptr);
    // Built from one component, a detail is not tracked either.
    CDetailContainment single(&m_Project, m_Detail);
    EXPECT_EQ(single.m_Objects.GetSize(), 0);
}

// Inside the frame (x 3..5, y 2..4): A (3.5, 2.5) and B (4.5, 3.5), both held by the frame, and
// a pipe from A's right port (3.75, 2.5) to B's left port (4.25, 3.5) held by it too. A click on
// the pipe with nothing drawn puts a tee in and starts a pipe from its branch; all three new
// objects join the detail, in the click's one undo step.
TEST_F(DetailContainmentTest, ATeeAndTheConnectorsDrawnInAFrameJoinItsDetail)
{
    CBuildTestBox* a = AddBox({3.5, 2.5}, {PortDirection::Right});
    CBuildTestBox* b = AddBox({4.5, 3.5}, {PortDirection::Left});
    CConnector* pipe = AddPipe(a, 0, b, 0, {{3.75, 2.5}, {4.0, 2.5}, {4.0, 3.5}, {4.25, 3.5}});
    for (CProjectDispObj* held : std::initializer_list<CProjectDispObj*>{a, b, pipe})
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, m_Frame, held));
    m_Project.ResetUndo();
    const INT_PTR connectionsBefore = m_Project.m_PhysicalConnectionArray.GetSize();
    const int steps = UndoSteps();

    Command(32824);
    // On the vertical segment x = 4 at y = 2.75 (away from the frame's middle, where the
    // detail's port lies).
    Move(ToPx(4.0), ToPx(2.75));
    ViewTestKit::Click(m_View, ToPx(4.0), ToPx(2.75));
    ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 3);
    CComponent* tee = nullptr;
    for (CComponent* c : m_Project.m_ComponentArray)
        if (c->IsKindOf(RUNTIME_CLASS(CTee)))
            tee = c;
    ASSERT_NE(tee, nullptr);
    CConnector* second = m_Project.m_ConnectorArray[1];
    CConnector* drawn = m_View.GetPendingConnector();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(FindConnection(m_Frame, tee), nullptr);
    EXPECT_NE(FindConnection(m_Frame, second), nullptr);
    EXPECT_NE(FindConnection(m_Frame, drawn), nullptr);
    EXPECT_DOUBLE_EQ(drawn->m_ZoomFactor, 2.0);

    // Escape takes the tee, the split and the new pipe out again, holdings included.
    Escape();
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), connectionsBefore);
    EXPECT_EQ(UndoSteps(), steps);
}
