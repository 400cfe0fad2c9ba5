#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

using ProjectTestKit::TestDocument;

namespace {

// A component with one port at its position, leaving in the given direction; it answers the
// reconnection with the scripted answers in turn (0 once they run out) and notes in a log
// shared by the test's components each time it is asked.
class CReroutedComponent : public CComponent {
public:
    CReroutedComponent(CProject* project, const CPointD& at, BYTE direction, std::string name,
                       std::vector<std::string>* log = nullptr)
        : CComponent(project), m_Name(std::move(name)), m_pLog(log)
    {
        m_Position = at;
        m_ConnectPointArray.SetSize(1);
        CConnectPointDisplayData& display = m_ConnectPointArray[0].m_DisplayData;
        display.m_Offset = CPointD(0.0, 0.0);
        display.m_Direction = direction;
        display.m_StubLength = 0.0;
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    int ReconnectConnectors() override
    {
        if (m_pLog)
            m_pLog->push_back(m_Name);
        if (m_bAlwaysChanges)
            return 1;
        if (m_Answers.empty())
            return 0;
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }

    std::string m_Name;
    std::vector<std::string>* m_pLog;
    std::deque<int> m_Answers;
    bool m_bAlwaysChanges = false; // a faulty class that never settles
};

::testing::AssertionResult RouteEquals(const CConnector& c, std::initializer_list<CPointD> expected)
{
    bool same = c.m_Route.GetSize() == static_cast<INT_PTR>(expected.size());
    INT_PTR i = 0;
    for (const CPointD& p : expected) {
        if (!same)
            break;
        same = std::abs(c.m_Route[i].x - p.x) < 1e-9 && std::abs(c.m_Route[i].y - p.y) < 1e-9;
        ++i;
    }
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "route:";
    for (const CPointD& p : c.m_Route)
        failure << " (" << p.x << ", " << p.y << ")";
    return failure;
}

// The project of a document (it records undo, so what it removes is kept by the undo items);
// schematic scale 1, so a connector's crossing gap is 4 x 0.02 = 0.08.
class RerouteTest : public ::testing::Test {
protected:
    RerouteTest() : m_Project(TestDocument()) { m_Project.m_SchematicScale = 1.0; }

    CReroutedComponent* Add(const CPointD& at, BYTE direction, const char* name)
    {
        auto* component = new CReroutedComponent(&m_Project, at, direction, name, &m_Log);
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    CConnector* Connect(CComponent* start, CComponent* end)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(start, 0, end, 0);
        connector->m_Route.Add(start->GetPortPosition(0));
        connector->m_Route.Add(end->GetPortPosition(0));
        m_Project.InsertConnector(connector);
        return connector;
    }
    std::vector<double> Crossings(const CPointD& from, const CPointD& to) const
    {
        CMyArray<double, double> out;
        m_Project.FindCrossings(from, to, out);
        return ProjectTestKit::Values(out);
    }

    std::vector<std::string> m_Log;
    CProject m_Project;
};

TEST_F(RerouteTest, OnlyTheMovedComponentsConnectorsFollowItAndNullMeansEveryConnector)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    CReroutedComponent* c = Add({0.0, 20.0}, PortDirection::Right, "C");
    CReroutedComponent* d = Add({10.0, 20.0}, PortDirection::Left, "D");
    CConnector* ab = Connect(a, b);
    CConnector* cd = Connect(c, d);

    // A moves 4 down, C 2 down; only A is rerouted. The start takes A's port, the end stays on
    // B's; ports out of line with a sideways finish port give a Z jogging midway:
    // (0,4) (5,4) (5,0) (10,0).
    a->m_Position = CPointD(0.0, 4.0);
    c->m_Position = CPointD(0.0, 22.0);
    m_Project.RerouteConnectors(a, false);
    EXPECT_TRUE(RouteEquals(*ab, {{0.0, 4.0}, {5.0, 4.0}, {5.0, 0.0}, {10.0, 0.0}}));
    EXPECT_TRUE(RouteEquals(*cd, {{0.0, 20.0}, {10.0, 20.0}}));

    // A component no connector ends at changes nothing.
    CReroutedComponent* loose = Add({50.0, 50.0}, PortDirection::Left, "E");
    m_Project.RerouteConnectors(loose, false);
    EXPECT_TRUE(RouteEquals(*cd, {{0.0, 20.0}, {10.0, 20.0}}));

    // Null: every connector; C's connector now jogs from y 22 to 20 midway.
    m_Project.RerouteConnectors(nullptr, false);
    EXPECT_TRUE(RouteEquals(*cd, {{0.0, 22.0}, {5.0, 22.0}, {5.0, 20.0}, {10.0, 20.0}}));
    EXPECT_TRUE(RouteEquals(*ab, {{0.0, 4.0}, {5.0, 4.0}, {5.0, 0.0}, {10.0, 0.0}}));
}

TEST_F(RerouteTest, NothingIsReroutedWhileSuspendedHoweverOftenAsked)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    CConnector* ab = Connect(a, b);
    a->m_Position = CPointD(0.0, 4.0);
    ++m_Project.m_RerouteSuspend;
    ++m_Project.m_RerouteSuspend; // nested
    for (int i = 0; i < 3; ++i) {
        m_Project.RerouteConnectors(a, true);
        m_Project.RerouteConnectors(nullptr, false);
    }
    EXPECT_TRUE(RouteEquals(*ab, {{0.0, 0.0}, {10.0, 0.0}}));
    --m_Project.m_RerouteSuspend;
    m_Project.RerouteConnectors(a, false);
    EXPECT_TRUE(RouteEquals(*ab, {{0.0, 0.0}, {10.0, 0.0}})); // still raised once
    --m_Project.m_RerouteSuspend;
    m_Project.RerouteConnectors(a, false);
    EXPECT_TRUE(RouteEquals(*ab, {{0.0, 4.0}, {5.0, 4.0}, {5.0, 0.0}, {10.0, 0.0}}));
}

// A horizontal pipe from (0,0) to (10,0) and two vertical ones through it at x = 5: the
// drawing breaks the horizontal one at each crossing, both kept although equal. After the
// vertical ones' components move to x = 7 and are rerouted, the hops move with them.
TEST_F(RerouteTest, HopsAppearWhereConnectorsCrossAndFollowARerouting)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    CReroutedComponent* top1 = Add({5.0, -5.0}, PortDirection::Bottom, "T1");
    CReroutedComponent* bottom1 = Add({5.0, 5.0}, PortDirection::Top, "B1");
    CReroutedComponent* top2 = Add({5.0, -3.0}, PortDirection::Bottom, "T2");
    CReroutedComponent* bottom2 = Add({5.0, 3.0}, PortDirection::Top, "B2");
    CConnector* main = Connect(a, b);
    Connect(top1, bottom1);
    Connect(top2, bottom2);

    CPointDArray drawn;
    main->GetRouteWithCrossings(drawn);
    ASSERT_EQ(drawn.GetSize(), 4);
    EXPECT_EQ(drawn[1].x, 5.0);
    EXPECT_EQ(drawn[2].x, 5.0);
    EXPECT_EQ(Crossings({0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{5.0, 5.0}));

    for (CReroutedComponent* moved : {top1, bottom1, top2, bottom2})
        moved->m_Position.x = 7.0;
    m_Project.RerouteConnectors(nullptr, false);
    EXPECT_EQ(Crossings({0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{7.0, 7.0}));
    // From the other end the same crossings, nearest to x = 10 first; a query that ends within
    // the gap (0.08) of x = 7 reports nothing.
    EXPECT_EQ(Crossings({10.0, 0.0}, {0.0, 0.0}), (std::vector<double>{7.0, 7.0}));
    EXPECT_TRUE(Crossings({0.0, 0.0}, {7.05, 0.0}).empty());
    EXPECT_EQ(Crossings({0.0, 0.0}, {7.1, 0.0}), (std::vector<double>{7.0, 7.0}));
}

// Components A, B, C in list order; the scan asks from the end. B answers 1 once (a restart from
// the end), A answers 2 once (removed with its connector, then a restart).
TEST_F(RerouteTest, ReconnectionScansFromTheEndRestartingOnChangesAndRemovals)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    CReroutedComponent* c = Add({20.0, 0.0}, PortDirection::Left, "C");
    Connect(a, b);
    b->m_Answers = {1};
    a->m_Answers = {2};
    m_Project.RequestNewUndoStep();
    m_Project.ReconnectAllComponents();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"C", "B", "C", "B", "A", "C", "B"}));
    EXPECT_EQ(ProjectTestKit::Elements<CComponent>(m_Project.m_ComponentArray), (std::vector<CComponent*>{b, c}));
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0); // A's connector went with it
    // The removal is one undo step: undoing it brings A and its connector back.
    m_Project.Undo();
    EXPECT_EQ(ProjectTestKit::Elements<CComponent>(m_Project.m_ComponentArray), (std::vector<CComponent*>{a, b, c}));
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
}

TEST_F(RerouteTest, ReconnectionEndsEvenWhenAComponentNeverSettles)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    b->m_bAlwaysChanges = true;
    m_Project.ReconnectAllComponents(); // must return
    // After the bounded restarts the scan goes on past B to A and ends.
    ASSERT_FALSE(m_Log.empty());
    EXPECT_EQ(m_Log.back(), "A");
    EXPECT_EQ(ProjectTestKit::Elements<CComponent>(m_Project.m_ComponentArray), (std::vector<CComponent*>{a, b}));

    // An empty project asks nobody.
    CProject empty(TestDocument());
    empty.ReconnectAllComponents();
    EXPECT_EQ(empty.m_ComponentArray.GetSize(), 0);
}

} // namespace

TEST_F(RerouteTest, ConnectorsAtComponentsComeOnceEachInListOrder)
{
    CReroutedComponent* a = Add({0.0, 0.0}, PortDirection::Right, "A");
    CReroutedComponent* b = Add({10.0, 0.0}, PortDirection::Left, "B");
    CReroutedComponent* c = Add({0.0, 20.0}, PortDirection::Right, "C");
    CReroutedComponent* d = Add({10.0, 20.0}, PortDirection::Left, "D");
    CConnector* cd = Connect(c, d);
    CConnector* ab = Connect(a, b);
    CConnector* bc = Connect(b, c);
    CConnector* da = Connect(d, a);

    const auto at = [&](std::initializer_list<CComponent*> components) {
        CComponentArray array;
        for (CComponent* component : components)
            array.Add(component);
        return m_Project.GetConnectorsAtComponents(array);
    };
    // B and C share bc; it comes once, and the list order holds whatever order they are asked in.
    EXPECT_EQ(at({c, b}), (std::vector<CConnector*>{cd, ab, bc}));
    EXPECT_EQ(at({b, c}), (std::vector<CConnector*>{cd, ab, bc}));
    EXPECT_EQ(at({a}), (std::vector<CConnector*>{ab, da}));
    EXPECT_TRUE(at({}).empty());
    // A connector put at the front of the list comes first.
    auto* front = new CConnector(&m_Project);
    front->SetEnds(d, 0, a, 0);
    front->m_Route.Add(d->GetPortPosition(0));
    front->m_Route.Add(a->GetPortPosition(0));
    m_Project.InsertConnectorAt(front, 0);
    EXPECT_EQ(at({a, d}), (std::vector<CConnector*>{front, cd, ab, da}));
}
