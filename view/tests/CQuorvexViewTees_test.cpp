// Components dropped where connectors meet, and into their hosts: a component of one port is
// teed off the pipe it is dropped on with a short branch; a three-port in-line component takes
// the place of an automatic tee; sections go into their unit in a plenum section, and space
// devices into the space of the device they are dropped on. Each drop is one undo step.
#include "model/CPhysicalConnection.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "platform/core/MessageBox.h"
#include "view/tests/BuildTestKit.h"

using namespace BuildTestKit;

namespace {

class ViewTeesTest : public BuildViewTest {
protected:
    // Inserts c at the mouse, moves it to the point and clicks there.
    void Drop(CComponent* c, const CPointD& at)
    {
        Move(ToPx(at.x) - 30, ToPx(at.y));
        m_View.BeginInsertComponent(c);
        Move(ToPx(at.x), ToPx(at.y));
        ViewTestKit::Click(m_View, ToPx(at.x), ToPx(at.y));
    }
    CComponent* FindTee() const
    {
        for (CComponent* c : m_Project.m_ComponentArray)
            if (c->IsKindOf(RUNTIME_CLASS(CTee)))
                return c;
        return nullptr;
    }
};

} // namespace

TEST_F(ViewTeesTest, AComponentOfOnePortIsTeedOffThePipeWithAShortBranch)
{
    struct Case {
        const char* name;
        bool vertical;      // the pipe runs down x = 3 instead of along y = 1
        BYTE portSide;      // the component's one port
        bool inLine;        // an in-line component turns its port across the pipe
        CPointD mouse;
        CPointD tee;        // where the tee sits
        BYTE teeBranch;     // its branch port's direction code
        CPointD port;       // where the component's port ends up
        BYTE portAfter;     // and its direction code
    };
    const Case cases[] = {
        // Port on top, below the pipe: the port comes 0.1 in under the line, the tee above it.
        {"below a horizontal pipe", false, PortDirection::Top, false, {3.5, 1.25}, {3.5, 1.0}, 4, {3.5, 1.1}, 3},
        // Port at the bottom, above the pipe: 0.1 in over the line.
        {"above a horizontal pipe", false, PortDirection::Bottom, false, {3.5, 0.75}, {3.5, 1.0}, 4, {3.5, 0.9}, 4},
        // On a vertical pipe an in-line component with its port on top turns a quarter
        // (operation 1: 3 to 1); the port, now on its left, lies 0.1 in right of the line at the
        // height it had after the turn (3.5).
        {"in line on a vertical pipe", true, PortDirection::Top, true, {3.25, 3.5}, {3.0, 3.5}, 2, {3.1, 3.5}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CProject& project = m_Project;
        while (project.m_ComponentArray.GetSize() > 0)
            project.RemoveObject(project.m_ComponentArray[0]);
        project.ResetUndo();
        CBuildTestBox* a = k.vertical ? AddBox({3.0, 1.0}, {PortDirection::Bottom}) : AddBox({1.0, 1.0}, {PortDirection::Right});
        CBuildTestBox* b = k.vertical ? AddBox({3.0, 6.0}, {PortDirection::Top}) : AddBox({6.0, 1.0}, {PortDirection::Left});
        CConnector* pipe = k.vertical ? AddPipe(a, 0, b, 0, {{3.0, 1.25}, {3.0, 5.75}})
                                          : AddPipe(a, 0, b, 0, {{1.25, 1.0}, {5.75, 1.0}});
        project.RequestNewUndoStep();
        const int steps = UndoSteps();

        auto* c = new CBuildTestBox(&project, {0.0, 0.0});
        c->AddPort(k.portSide);
        c->m_bInline = k.inLine;
        Drop(c, k.mouse);

        EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
        CComponent* tee = FindTee();
        ASSERT_NE(tee, nullptr);
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 4);
        ASSERT_EQ(project.m_ConnectorArray.GetSize(), 3);
        EXPECT_TRUE(NearPt(tee->GetPosition(), k.tee));
        EXPECT_EQ(tee->GetPortDirection(2), k.teeBranch);
        EXPECT_TRUE(NearPt(c->GetPortPosition(0), k.port));
        EXPECT_EQ(c->GetPortDirection(0), k.portAfter);
        // The pipe runs from A into the tee, its new part from the tee to B, and the branch from
        // the tee's port 2 to the component.
        EXPECT_EQ(pipe->m_pStartComponent, a);
        EXPECT_EQ(pipe->m_pEndComponent, tee);
        auto* second = static_cast<CConnector*>(project.m_ConnectorArray[1]);
        auto* branch = static_cast<CConnector*>(project.m_ConnectorArray[2]);
        EXPECT_EQ(second->m_pStartComponent, tee);
        EXPECT_EQ(second->m_pEndComponent, b);
        EXPECT_EQ(branch->m_pStartComponent, tee);
        EXPECT_EQ(branch->m_nStartPort, 2);
        EXPECT_EQ(branch->m_pEndComponent, c);
        EXPECT_EQ(branch->m_nEndPort, 0);
        EXPECT_EQ(static_cast<CConnector*>(branch)->GetMedium(), ConnectionType::Hydronic);
        EXPECT_EQ(UndoSteps(), steps + 1);

        project.Undo();
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 2);
        ASSERT_EQ(project.m_ConnectorArray.GetSize(), 1);
        EXPECT_EQ(pipe->m_pEndComponent, b);
        project.Redo();
        EXPECT_EQ(project.m_ComponentArray.GetSize(), 4);
        EXPECT_EQ(project.m_ConnectorArray.GetSize(), 3);
    }
}

TEST_F(ViewTeesTest, AThreePortComponentDroppedOnAnAutomaticTeeTakesItsPlace)
{
    // A tee at (3, 1): run from A (left, port 0 facing 1) to B (right, port 1 facing 2), branch
    // down to C (port 2 facing 4); no port faces 3.
    CBuildTestBox* a = AddBox({1.0, 1.0}, {PortDirection::Right});
    CBuildTestBox* b = AddBox({6.0, 1.0}, {PortDirection::Left});
    CBuildTestBox* lower = AddBox({3.0, 3.0}, {PortDirection::Top});
    auto* tee = new CTee(&m_Project, PortDirection::Left, PortDirection::Right, PortDirection::Bottom);
    tee->SetPosition({3.0, 1.0});
    m_Project.InsertComponent(tee, nullptr);
    CConnector* p1 = AddPipe(a, 0, tee, 0, {{1.25, 1.0}, {3.0, 1.0}});
    CConnector* p2 = AddPipe(tee, 1, b, 0, {{3.0, 1.0}, {5.75, 1.0}});
    CConnector* p3 = AddPipe(tee, 2, lower, 0, {{3.0, 1.0}, {3.0, 2.75}});
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    // The valve's ports face 3, 4 and 2: none faces 1, so it turns by operation 3 (1 to 3),
    // after which they face 2, 1 and 4.
    auto* valve = new CBuildTestBox(&m_Project, {0.0, 0.0});
    valve->AddPort(PortDirection::Top);
    valve->AddPort(PortDirection::Bottom);
    valve->AddPort(PortDirection::Right);
    Drop(valve, {3.125, 1.125});

    ASSERT_EQ(valve->m_Operations.size(), 1u);
    EXPECT_EQ(valve->m_Operations[0], 3);
    EXPECT_EQ(FindTee(), nullptr);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 4);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 3);
    // Its branch port (facing 4) lies under the tee point, its run ports on the run's line:
    // the valve sits where the tee was.
    EXPECT_TRUE(NearPt(valve->GetPosition(), {3.0, 1.0}));
    EXPECT_TRUE(NearPt(valve->GetPortPosition(1), {2.75, 1.0}));
    // Each pipe moves to the valve's port of the tee port's direction.
    EXPECT_EQ(p1->m_pEndComponent, valve);
    EXPECT_EQ(p1->m_nEndPort, 1); // facing 1
    EXPECT_EQ(p2->m_pStartComponent, valve);
    EXPECT_EQ(p2->m_nStartPort, 0); // facing 2
    EXPECT_EQ(p3->m_pStartComponent, valve);
    EXPECT_EQ(p3->m_nStartPort, 2); // facing 4
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(FindTee(), tee);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 4); // A, B, the lower box and the tee
    EXPECT_EQ(p1->m_pEndComponent, tee);
    EXPECT_EQ(p1->m_nEndPort, 0);
    EXPECT_EQ(p2->m_pStartComponent, tee);
    EXPECT_EQ(p3->m_pStartComponent, tee);
    EXPECT_EQ(p3->m_nStartPort, 2);
    m_Project.Redo();
    EXPECT_EQ(FindTee(), nullptr);
    EXPECT_EQ(p3->m_pStartComponent, valve);
}

TEST_F(ViewTeesTest, ATeeWithTwoPipesOrAComponentThatIsNotInLineIsNotReplaced)
{
    struct Case {
        const char* name;
        bool branchPipe; // the tee's third pipe exists
        bool inLine;
    };
    const Case cases[] = {
        {"two pipes", false, true},
        {"not in line", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        while (m_Project.m_ComponentArray.GetSize() > 0)
            m_Project.RemoveObject(m_Project.m_ComponentArray[0]);
        CBuildTestBox* a = AddBox({1.0, 1.0}, {PortDirection::Right});
        CBuildTestBox* b = AddBox({6.0, 1.0}, {PortDirection::Left});
        CBuildTestBox* lower = AddBox({3.0, 3.0}, {PortDirection::Top});
        auto* tee = new CTee(&m_Project, PortDirection::Left, PortDirection::Right, PortDirection::Bottom);
        tee->SetPosition({3.0, 1.0});
        m_Project.InsertComponent(tee, nullptr);
        CConnector* p1 = AddPipe(a, 0, tee, 0, {{1.25, 1.0}, {3.0, 1.0}});
        AddPipe(tee, 1, b, 0, {{3.0, 1.0}, {5.75, 1.0}});
        if (k.branchPipe)
            AddPipe(tee, 2, lower, 0, {{3.0, 1.0}, {3.0, 2.75}});
        const INT_PTR connectors = m_Project.m_ConnectorArray.GetSize();

        auto* valve = new CBuildTestBox(&m_Project, {0.0, 0.0});
        valve->AddPort(PortDirection::Top);
        valve->AddPort(PortDirection::Bottom);
        valve->AddPort(PortDirection::Right);
        valve->m_bInline = k.inLine;
        Drop(valve, {3.125, 1.125});

        EXPECT_EQ(FindTee(), tee);
        EXPECT_TRUE(valve->m_Operations.empty());
        EXPECT_EQ(p1->m_pEndComponent, tee);
        EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), connectors);
        EXPECT_TRUE(NearPt(valve->GetPosition(), {3.125, 1.125})); // placed where it was dropped
    }
}

// ---- Hosts

TEST_F(ViewTeesTest, ASectionDroppedOnItsUnitGoesIntoANewPlenumSection)
{
    struct Case {
        const char* name;
        WORD unitType;
        BYTE configuration;
    };
    const Case cases[] = {
        {"air handler", ComponentType::AirHandler, 1},
        {"rooftop unit", ComponentType::RooftopUnit, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        while (m_Project.m_ComponentArray.GetSize() > 0)
            m_Project.RemoveObject(m_Project.m_ComponentArray[0]);
        m_Project.ResetUndo();
        // The unit: known to the view by its type's class tag.
        auto* unit = new CBuildTestBox(&m_Project, {4.0, 3.0}, 1.5);
        unit->m_ClassTag = GetComponentTypeClassTag(k.unitType);
        m_Project.InsertComponent(unit, nullptr);
        m_Project.RequestNewUndoStep();
        const int steps = UndoSteps();

        CMessageBoxRecorder messages;
        auto* section = new CBuildTestBox(&m_Project, {0.0, 0.0});
        section->m_Configuration = k.configuration;
        Drop(section, {4.0, 3.0});

        EXPECT_TRUE(messages.Texts().empty());
        ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
        auto* plenum = DYNAMIC_DOWNCAST(CPlenum, m_Project.m_ComponentArray[1]);
        ASSERT_NE(plenum, nullptr); // inserted before the section
        EXPECT_EQ(m_Project.m_ComponentArray[2], section);
        EXPECT_EQ(plenum->m_Configuration, k.configuration);
        EXPECT_NE(FindConnection(unit, plenum), nullptr);
        EXPECT_NE(FindConnection(plenum, section), nullptr);
        EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 2);
        EXPECT_EQ(UndoSteps(), steps + 1);
        m_Project.Undo();
        EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
        EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
    }
}

TEST_F(ViewTeesTest, ASpaceDeviceDroppedOnAnotherDeviceOfASpaceJoinsThatSpace)
{
    auto* space = new CSpace(&m_Project);
    m_Project.InsertComponent(space, nullptr);
    CBuildTestBox* diffuser = AddBox({4.0, 3.0});
    diffuser->m_Configuration = 4;
    m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, space, diffuser));
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    CMessageBoxRecorder messages;
    auto* grille = new CBuildTestBox(&m_Project, {0.0, 0.0});
    grille->m_Configuration = 4;
    Drop(grille, {4.1, 3.1});
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NE(FindConnection(space, grille), nullptr);
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(FindConnection(space, grille), nullptr);
    EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 1);
}

namespace {

// A pipe that makes a tee but will not be split at it.
class CUnsplitTestPipe : public CBuildTestPipe {
public:
    using CBuildTestPipe::CBuildTestPipe;
    CConnector* SplitAtComponent(int, CComponent*, int, int) override { return nullptr; }
};

} // namespace

TEST_F(ViewTeesTest, APipeThatWillNotSplitLeavesTheDroppedComponentAsItWas)
{
    // An in-line component dropped on a vertical pipe would turn a quarter and move its port
    // beside the line; the pipe refuses the tee, so it is dropped as it is, where the mouse is.
    CBuildTestBox* a = AddBox({3.0, 1.0}, {PortDirection::Bottom});
    CBuildTestBox* b = AddBox({3.0, 6.0}, {PortDirection::Top});
    auto* pipe = new CUnsplitTestPipe(&m_Project);
    pipe->SetEnds(a, 0, b, 0);
    pipe->m_Route.Add(CPointD(3.0, 1.25));
    pipe->m_Route.Add(CPointD(3.0, 5.75));
    m_Project.InsertConnector(pipe);
    m_Project.ResetUndo();
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    auto* c = new CBuildTestBox(&m_Project, {0.0, 0.0});
    c->AddPort(PortDirection::Top);
    c->m_bInline = true;
    Drop(c, {3.25, 3.5});

    EXPECT_EQ(FindTee(), nullptr);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(c->GetPortDirection(0), PortDirection::Top);
    EXPECT_EQ(c->m_Operations, (std::vector<BYTE>{1, 3})); // turned, and back
    EXPECT_TRUE(NearPt(c->GetPosition(), {3.25, 3.5}));
    EXPECT_EQ(pipe->m_pEndComponent, b);
    EXPECT_LE(UndoSteps(), steps + 1);
}
