// The connection table: its layout, links and host records, node handles, network numbers and
// caches, the duct and steam-trap marks, the path circuits, the network solve and the medium
// change, on small networks of the network test kit.
#include "model/project/CProject.h"

#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/tests/NetworkTestKit.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NetworkTestKit;

namespace {

struct Row {
    const CComponent* component;
    int port;
    const CConnector* connector;
    std::vector<int> links;
    int host;
    int network;
};

// Compares the whole table with the rows, record by record.
void ExpectTable(CProject& project, const std::vector<Row>& rows)
{
    ASSERT_EQ(project.m_ConnectInfoArray.GetSize(), static_cast<INT_PTR>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CConnectInfo& info = project.m_ConnectInfoArray[static_cast<INT_PTR>(r)];
        EXPECT_EQ(info.m_pComponent, rows[r].component) << "record " << r;
        EXPECT_EQ(info.m_nPort, rows[r].port) << "record " << r;
        EXPECT_EQ(info.m_pConnector, rows[r].connector) << "record " << r;
        EXPECT_EQ(std::vector<int>(info.m_LinkArray.begin(), info.m_LinkArray.end()), rows[r].links) << "record " << r;
        EXPECT_EQ(info.m_nHostRecord, rows[r].host) << "record " << r;
        EXPECT_EQ(info.m_nNetwork, rows[r].network) << "record " << r;
    }
}

class NetworkTest : public ::testing::Test {
protected:
    CKitNetwork net;
    CProject& project = net.Project();
};

TEST_F(NetworkTest, AnEmptyProjectHasNoRecordsNoNetworksAndEmptyCaches)
{
    net.Rebuild();
    EXPECT_EQ(project.m_ConnectInfoArray.GetSize(), 0);
    EXPECT_EQ(project.m_NetworkCount, 0);
    EXPECT_EQ(project.m_NetworkFluidArray.GetSize(), 0);
    EXPECT_EQ(project.m_NetworkHighTemp.GetSize(), 0);
    EXPECT_EQ(project.m_NetworkLowTempKnown.GetSize(), 0);
    EXPECT_EQ(project.m_CircuitFlags, 0u);
}

TEST_F(NetworkTest, ASingleLoopLaysOutConnectorEndsThenLinksThePortsOfEachComponent)
{
    const SingleLoop loop(net);
    // p0 = B.1 -> P.0 gives records 0, 1; p1 = P.1 -> C.0 gives 2, 3; p2 = C.1 -> B.0 gives 4, 5.
    // Every port has a connector, so no free-port record follows. Each component's two records
    // link to each other (one circuit); the flood from record 0 reaches all six: network 0.
    ExpectTable(project, {
                             {loop.B, 1, loop.p0, {5}, -1, 0},
                             {loop.P, 0, loop.p0, {2}, -1, 0},
                             {loop.P, 1, loop.p1, {1}, -1, 0},
                             {loop.C, 0, loop.p1, {4}, -1, 0},
                             {loop.C, 1, loop.p2, {3}, -1, 0},
                             {loop.B, 0, loop.p2, {0}, -1, 0},
                         });
    EXPECT_EQ(project.m_NetworkCount, 1);
    // Caches: one fluid per network, two temperatures per network, all unknown.
    ASSERT_EQ(project.m_NetworkFluidKnown.GetSize(), 1);
    EXPECT_EQ(project.m_NetworkFluidKnown[0], 0);
    ASSERT_EQ(project.m_NetworkHighTemp.GetSize(), 2);
    EXPECT_EQ(project.m_NetworkHighTemp[1], -999.0);
    EXPECT_EQ(project.m_NetworkLowTemp[0], -999.0);
    EXPECT_EQ(project.m_NetworkHighTempKnown[0], 0);
    // Every object was recalculated once by the rebuild.
    EXPECT_EQ(loop.B->m_RecalculateCount, 1);
    EXPECT_EQ(loop.p2->m_RecalculateCount, 1);
}

TEST_F(NetworkTest, LookUpsOfTheTable)
{
    const SingleLoop loop(net);
    CMyArray<int, int> found;
    found.Add(99); // not emptied first
    project.FindConnectInfos(found, loop.B, 0);
    project.FindConnectInfos(found, loop.B, 1);
    project.FindConnectInfos(found, nullptr, 0);
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()), (std::vector<int>{99, 5, 0}));
    EXPECT_EQ(project.FindConnectInfo(loop.C, 1), 4);
    EXPECT_EQ(project.FindConnectInfo(loop.C, 2), -1); // no such port
    EXPECT_EQ(project.FindConnectInfo(nullptr, 0), -1);
    EXPECT_EQ(project.GetPortNetwork(loop.P, 1), 0);
    EXPECT_EQ(project.GetPortNetwork(nullptr, 1), -1);
}

TEST_F(NetworkTest, NodeHandlesNameTheComponentSideOrTheConnectorSideOfARecord)
{
    const SingleLoop loop(net);
    const int plain = 3;                            // C.0 with p1
    const int component = NodeHandle::Component(3); // bit 31
    const int connector = NodeHandle::Connector(3); // bit 30
    const int both = component | NodeHandle::Connector(0);
    const int outside = NodeHandle::Component(6); // past the six records
    struct Case {
        const char* name;
        int handle;
        const CProjectDispObj* object;
        const CComponent* componentOf;
        const CConnector* connectorOf;
        int port;
    };
    const Case cases[] = {
        {"plain index", plain, nullptr, nullptr, nullptr, 0},
        {"component side", component, loop.C, loop.C, nullptr, 0},
        {"connector side", connector, loop.p1, nullptr, loop.p1, 0},
        // Bit 31 wins for the object; the connector look-up reads bit 30 alone.
        {"both bits", both, loop.C, loop.C, loop.p1, 0},
        {"outside the table", outside, nullptr, nullptr, nullptr, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(project.GetConnectInfoObject(c.handle), c.object) << c.name;
        EXPECT_EQ(project.GetConnectInfoComponent(c.handle), c.componentOf) << c.name;
        EXPECT_EQ(project.GetConnectInfoConnector(c.handle), c.connectorOf) << c.name;
        EXPECT_EQ(project.GetConnectInfoPort(c.handle), c.port) << c.name;
    }
    EXPECT_EQ(project.GetConnectInfo(component), &project.m_ConnectInfoArray[3]);
    EXPECT_EQ(project.GetConnectInfo(outside), nullptr);
    // Handles with bit 31 are negative, apart from the walks' results -1 and -2.
    EXPECT_LT(component, -2);
}

TEST_F(NetworkTest, FreePortsDanglingEndsAndTheirNetworks)
{
    // c0: X.0 -> nothing; c1: A.0 -> B.0. Then the free ports: F.0 (record 4, even) and G.0
    // (record 5, odd); E's two ports on one circuit (records 6, 7), linked to each other.
    CKitComponent* X = net.Add(ClassTag::Component, {0});
    CKitComponent* A = net.Add(ClassTag::Component, {2});
    CKitComponent* B = net.Add(ClassTag::Component, {1});
    CKitComponent* F = net.Add(ClassTag::Component, {0});
    CKitComponent* G = net.Add(ClassTag::Component, {0});
    CKitComponent* E = net.Add(ClassTag::Component, {0, 0});
    CKitPipe* c0 = net.Connect(X, 0, nullptr, -1);
    CKitPipe* c1 = net.Connect(A, 0, B, 0);
    net.Rebuild();
    // Networks: record 0 starts 0 and floods its partner, the dangling end; record 2 starts 1;
    // record 4 (F) starts 2 alone; record 5 (G, odd) is never a start and nothing reaches it;
    // record 6 (E.0) starts 3 and floods its link 7.
    ExpectTable(project, {
                             {X, 0, c0, {}, -1, 0},
                             {nullptr, -1, c0, {}, -1, 0},
                             {A, 0, c1, {}, -1, 1},
                             {B, 0, c1, {}, -1, 1},
                             {F, 0, nullptr, {}, -1, 2},
                             {G, 0, nullptr, {}, -1, -1},
                             {E, 0, nullptr, {7}, -1, 3},
                             {E, 1, nullptr, {6}, -1, 3},
                         });
    EXPECT_EQ(project.m_NetworkCount, 4);
    // The dangling automatic end: phase 5 gives its first end "none".
    EXPECT_EQ(net.RoleAt(X, 0, 0), ConnectFlow::NoFlow);
    EXPECT_EQ(net.RoleAt(X, 0, 1), ConnectFlow::NoFlow);
    // A free port has no network by GetPortNetwork (it asks for a record with a connector).
    EXPECT_EQ(project.GetPortNetwork(F, 0), -1);
}

TEST_F(NetworkTest, PortsOfDifferentCircuitsAreNotLinked)
{
    // A chiller-like component: ports 0, 1 on circuit 0 (evaporator), 2, 3 on circuit 1.
    CKitComponent* H = net.Add(ClassTag::Component, {1, 2, 1, 2});
    H->SetCircuit(2, 1);
    H->SetCircuit(3, 1);
    net.Rebuild();
    ExpectTable(project, {
                             {H, 0, nullptr, {1}, -1, 0},
                             {H, 1, nullptr, {0}, -1, 0},
                             {H, 2, nullptr, {3}, -1, 1},
                             {H, 3, nullptr, {2}, -1, 1},
                         });
}

TEST_F(NetworkTest, ContainersAndHostsGetWholeComponentRecords)
{
    // K contains M1 and M2 (two physical connections); N is attached to host Q. None has ports.
    CKitComponent* K = net.Add(ClassTag::Component, {});
    CKitComponent* M1 = net.Add(ClassTag::Component, {});
    CKitComponent* M2 = net.Add(ClassTag::Component, {});
    CKitComponent* Q = net.Add(ClassTag::Component, {});
    auto* N = net.Insert(new CKitComponent(&project, ClassTag::Component, {}));
    N->AttachToHost(Q);
    net.Contain(K, M1);
    net.Contain(K, M2);
    net.Rebuild();
    // Step 4 appends the host's record (Q, -1) when it meets N. The physical connections are
    // taken from the last: (K, M2) appends K's record and M2's, pointing at K's; (K, M1) finds
    // K's record and appends M1's.
    ExpectTable(project, {
                             {Q, -1, nullptr, {}, -1, -1},
                             {K, -1, nullptr, {}, -1, -1},
                             {M2, -1, nullptr, {}, 1, -1},
                             {M1, -1, nullptr, {}, 1, -1},
                         });
    EXPECT_EQ(project.m_NetworkCount, 0);
}

TEST_F(NetworkTest, ConnectorDirectionsGiveTheInitialRolesOfBothEnds)
{
    // The connector's direction overrides the ports' own roles, per season.
    struct Case {
        const char* name;
        BYTE direction0, direction1;
        BYTE first0, second0, first1, second1;
    };
    const Case cases[] = {
        {"1 then 2", FlowDirection::StartToEnd, FlowDirection::EndToStart, 2, 1, 1, 2},
        {"dual, none", FlowDirection::Dual, FlowDirection::None, 3, 3, 4, 4},
    };
    for (const Case& c : cases) {
        CKitNetwork local;
        CKitComponent* A = local.Add(ClassTag::Component, {1});
        CKitComponent* B = local.Add(ClassTag::Component, {1});
        local.Connect(A, 0, B, 0, c.direction0, c.direction1);
        local.Rebuild();
        EXPECT_EQ(local.RoleAt(A, 0, 0), c.first0) << c.name;
        EXPECT_EQ(local.RoleAt(B, 0, 0), c.second0) << c.name;
        EXPECT_EQ(local.RoleAt(A, 0, 1), c.first1) << c.name;
        EXPECT_EQ(local.RoleAt(B, 0, 1), c.second1) << c.name;
    }
}

TEST_F(NetworkTest, AConnectorFromAComponentBackToItselfTakesTheFirstEndsRoleAtBothEnds)
{
    CKitComponent* A = net.Add(ClassTag::Component, {0, 0});
    net.Connect(A, 0, A, 1, FlowDirection::StartToEnd, FlowDirection::EndToStart);
    net.Rebuild();
    // Both records are A's: each is compared with the first end first.
    EXPECT_EQ(project.m_ConnectInfoArray[0].m_FlowRole[0], 2);
    EXPECT_EQ(project.m_ConnectInfoArray[1].m_FlowRole[0], 2);
    EXPECT_EQ(project.m_ConnectInfoArray[0].m_FlowRole[1], 1);
    EXPECT_EQ(project.m_ConnectInfoArray[1].m_FlowRole[1], 1);
}

TEST_F(NetworkTest, WhileSuspendedTheOldTableStaysAndEachRebuildCountsAGeneration)
{
    const SingleLoop loop(net);
    const DWORD generation = project.m_NetworkGeneration;
    ++project.m_NetworkRebuildSuspend;
    net.Connect(loop.C, 1, nullptr, -1);
    project.RebuildNetwork();
    EXPECT_EQ(project.m_ConnectInfoArray.GetSize(), 6);
    EXPECT_EQ(project.m_NetworkGeneration, generation);
    --project.m_NetworkRebuildSuspend;
    project.RebuildNetwork();
    EXPECT_EQ(project.m_ConnectInfoArray.GetSize(), 8);
    EXPECT_EQ(project.m_NetworkGeneration, generation + 1);
}

TEST_F(NetworkTest, InsertsRebuildTheNetworkUnlessSuspended)
{
    // A project without a document never rebuilds.
    CProject alone;
    auto* A = new CKitComponent(&alone, ClassTag::Component, {1});
    alone.InsertComponent(A, nullptr);
    EXPECT_EQ(alone.m_ConnectInfoArray.GetSize(), 0);
    // A project with one rebuilds at each insert.
    auto* B = new CKitComponent(&project, ClassTag::Component, {1});
    project.InsertComponent(B, nullptr);
    EXPECT_EQ(project.m_ConnectInfoArray.GetSize(), 1);
}

// ---- Marks of the rebuild

TEST_F(NetworkTest, DuctClassesAndSteamTrapMarks)
{
    const AirAndTrap air(net);
    // From U's primary-air inlet (port 2) upstream: d1 (class 1), the duct tee passes, d0 (class
    // 1), then the air handler ends the walk. d2 leads to the diffuser and is not on that walk.
    // From the space inlet: d3 joins list A, then U ends the walk; A moves to B, B to C: class 3.
    EXPECT_EQ(project.GetDuctPositionClass(air.d0), 1);
    EXPECT_EQ(project.GetDuctPositionClass(air.d1), 1);
    EXPECT_EQ(project.GetDuctPositionClass(air.d2), 0);
    EXPECT_EQ(project.GetDuctPositionClass(air.d3), 3);
    EXPECT_EQ(project.GetDuctPositionClass(air.s0), 0); // not a duct
    // Tr's inlet side reaches G, a steam source: marked. Tr2's reaches H, a steam load: not.
    EXPECT_TRUE(project.IsTrapDownstreamMarked(air.Tr));
    EXPECT_FALSE(project.IsTrapDownstreamMarked(air.Tr2));
    EXPECT_FALSE(project.IsTrapDownstreamMarked(air.K));
}

TEST_F(NetworkTest, DuctsUpstreamOfASpacePassingTeesAndADamper)
{
    // Sp.0 <-e0- Tb <-e1- Dm <-e2- Ta <-e3- A.1, with the tees each feeding a side outlet, so that
    // both tees split in both seasons:
    //   A.1 -e3-> Ta.0   Ta.1 -e2-> Dm.0   Dm.1 -e1-> Tb.0   Tb.1 -e0-> Sp.0
    //   Ta.2 -x0-> O1.0   Tb.2 -x1-> O2.0
    using namespace PortFlowRole;
    CKitComponent* A = net.Add(ClassTag::AirHandler, {Inlet, Outlet}, ConnectionType::Air);
    CKitTee* Ta = net.AddTee(ClassTag::TeeDuct, ConnectionType::Air);
    CKitComponent* Dm = net.Add(ClassTag::Damper, {Inlet, Outlet}, ConnectionType::Air);
    CKitTee* Tb = net.AddTee(ClassTag::TeeDuct, ConnectionType::Air);
    CKitComponent* Sp = net.Add(ClassTag::Space, {Inlet}, ConnectionType::Air);
    CKitComponent* O1 = net.Add(ClassTag::Component, {Inlet}, ConnectionType::Air);
    CKitComponent* O2 = net.Add(ClassTag::Component, {Inlet}, ConnectionType::Air);
    CKitPipe* e3 = net.Connect(A, 1, Ta, 0, 0, 0, ClassTag::Duct);
    CKitPipe* e2 = net.Connect(Ta, 1, Dm, 0, 0, 0, ClassTag::Duct);
    CKitPipe* e1 = net.Connect(Dm, 1, Tb, 0, 0, 0, ClassTag::Duct);
    CKitPipe* e0 = net.Connect(Tb, 1, Sp, 0, 0, 0, ClassTag::Duct);
    CKitPipe* x0 = net.Connect(Ta, 2, O1, 0, 0, 0, ClassTag::Duct);
    net.Connect(Tb, 2, O2, 0, 0, 0, ClassTag::Duct);
    net.Rebuild();
    // Walking upstream from Sp: e0 into A; Tb splits in both seasons: current B; e1 into B; the
    // damper makes C current; e2 into C; Ta splits: current D; e3 into D; A ends the walk.
    // A (e0) is not empty, so nothing moves. D class 2, C 3, B 4, A 5.
    EXPECT_EQ(project.GetDuctPositionClass(e0), 5);
    EXPECT_EQ(project.GetDuctPositionClass(e1), 4);
    EXPECT_EQ(project.GetDuctPositionClass(e2), 3);
    EXPECT_EQ(project.GetDuctPositionClass(e3), 2);
    EXPECT_EQ(project.GetDuctPositionClass(x0), 0);
}

TEST_F(NetworkTest, PathCircuitsAreThoseSomeComponentAnswers)
{
    using namespace PortFlowRole;
    CKitComponent* A = net.Add(ClassTag::Component, {Inlet, Outlet});
    CKitComponent* B = net.Add(ClassTag::Component, {Inlet});
    A->m_CircuitKinds = {0x0615, 0x0818};
    B->m_CircuitKinds = {0x0615, 0x0236};
    net.Rebuild();
    EXPECT_EQ(project.m_CircuitFlags,
              CircuitFlag::HydronicHead | CircuitFlag::DripTrapFlow | CircuitFlag::FanStaticPressure);
    // A is asked every circuit at both ports; its answer at port 0 in season 0 skips season 1 of
    // that port, but port 1 is still asked.
    EXPECT_EQ(A->PortsAsked(0x0615 << 16), (std::vector<int>{0, 1}));
    EXPECT_TRUE(A->PortsAsked(0x0615 << 16 | 1).empty());
    EXPECT_EQ(A->PortsAsked(0x0B17 << 16 | 1), (std::vector<int>{0, 1}));
    // B is not asked circuits already found.
    EXPECT_TRUE(B->PortsAsked(0x0615 << 16).empty());
    EXPECT_EQ(B->PortsAsked(0x0236 << 16), (std::vector<int>{0}));
    EXPECT_EQ(A->m_PrepareCount, 1);
    EXPECT_EQ(B->m_PrepareCount, 1);
}

// ---- The network solve

TEST_F(NetworkTest, TheSolveRunsPassesUntilNothingChangesAndEndsWithAnEmptyQueue)
{
    const SingleLoop loop(net);
    CKitTee* T = net.AddTee(ClassTag::TeePipeDomestic, ConnectionType::Domestic);
    int queued = 0;
    T->m_QueueHook = [&](CKitTee& tee) {
        ++queued;
        tee.m_pProject->QueueUpdateInfo(new CUpdateInfo(CUpdateInfo::MakeCode(0x0900, 0), &tee, 0));
    };
    net.Rebuild();
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(project.m_UpdateInfoQueue.GetSize(), 0);
    EXPECT_FALSE(project.m_bNetworkUnsettled);
}

// A tee that files one request addressed to itself and answers it "changed" a given number of
// times (never final, so it stays queued): each answer is one pass of the solve.
class CSettlingTee : public CKitTee {
public:
    CSettlingTee(CProject* project, int changes)
        : CKitTee(project, ClassTag::TeePipeDomestic, ConnectionType::Domestic), m_Changes(changes)
    {
    }
    void QueueNetworkRequests() override
    {
        auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(0x0900, 0), this, 0);
        request->m_Status |= RequestStatus::Addressed;
        m_pProject->QueueUpdateInfo(request);
    }
    int HandleValueRequest(CUpdateInfo*) override { return ++m_Answers <= m_Changes ? 1 : 0; }
    int m_Changes;
    int m_Answers = 0;
};

TEST_F(NetworkTest, TheSolvePassesOverTheQueueUntilAPassChangesNothing)
{
    struct Case {
        const char* name;
        int changes;
        int passes; // answers asked: one per pass
        bool unsettled;
    };
    const Case cases[] = {
        // Three passes change the answer, the fourth changes nothing and ends the solve.
        {"settles", 3, 4, false},
        // Still changing after the 51st pass: the solve stops there and says so.
        {"never settles", 1000, 51, true},
    };
    for (const Case& c : cases) {
        CKitNetwork local;
        auto* tee = local.Insert(new CSettlingTee(&local.Project(), c.changes));
        local.Rebuild();
        EXPECT_EQ(tee->m_Answers, c.passes) << c.name;
        EXPECT_EQ(local.Project().m_bNetworkUnsettled, c.unsettled) << c.name;
        EXPECT_EQ(local.Project().m_UpdateInfoQueue.GetSize(), 0) << c.name;
    }
}

TEST_F(NetworkTest, ATeeThatKeepsChangingItsRolesIsBoundedAndReported)
{
    // A tee that sets a port role at every round makes the solve start again each time; the
    // solve stops after its bound of rounds and reports the network unsettled.
    using namespace PortFlowRole;
    CKitTee* T = net.AddTee(ClassTag::TeePipeDomestic, ConnectionType::Domestic);
    CKitComponent* A = net.Add(ClassTag::Component, {Outlet}, ConnectionType::Domestic);
    net.Connect(A, 0, T, 0);
    T->m_QueueHook = [](CKitTee& tee) { tee.SetPortRole(0, ConnectFlow::Enters); };
    net.Rebuild();
    EXPECT_EQ(T->m_QueueCalls, 51);
    EXPECT_TRUE(project.m_bNetworkUnsettled);
    EXPECT_FALSE(CProject::s_bPortRolesChanged);
}

TEST_F(NetworkTest, ATeeSettingAPortRoleWritesBothEndsAndTheSolveRunsOnceMore)
{
    using namespace PortFlowRole;
    CKitTee* T = net.AddTee(ClassTag::TeePipeDomestic, ConnectionType::Domestic);
    CKitComponent* A = net.Add(ClassTag::Component, {Both}, ConnectionType::Domestic);
    CKitPipe* pipe = net.Connect(T, 0, A, 0);
    T->m_QueueHook = [](CKitTee& tee) {
        if (tee.m_QueueCalls == 1)
            tee.SetPortRole(0, ConnectFlow::Leaves);
    };
    net.Rebuild();
    EXPECT_EQ(T->m_QueueCalls, 2);
    EXPECT_FALSE(project.m_bNetworkUnsettled);
    // The tee's record (0) leaves, the far end (1) enters, in both seasons; the tee keeps the
    // role and the connector shows the flow from its first end to its second.
    EXPECT_EQ(project.m_ConnectInfoArray[0].m_FlowRole[1], ConnectFlow::Leaves);
    EXPECT_EQ(project.m_ConnectInfoArray[1].m_FlowRole[0], ConnectFlow::Enters);
    EXPECT_EQ(T->m_FlowRole[1][0], ConnectFlow::Leaves);
    EXPECT_EQ(pipe->m_ComputedFlow[0], FlowDirection::StartToEnd);
}

// ---- The medium change

TEST_F(NetworkTest, ChangingAMediumRemovesWhatRefusesItWithItsConnectors)
{
    SingleLoop loop(net);
    loop.C->m_bAcceptsMedium = false;
    project.ChangeNetworkMedium(ConnectionType::Steam, loop.P, 0, -1);
    // Every port of the network was offered the medium, in table order.
    EXPECT_EQ(loop.B->m_AdoptCalls,
              (std::vector<std::pair<BYTE, int>>{{ConnectionType::Steam, 1}, {ConnectionType::Steam, 0}}));
    EXPECT_EQ(loop.C->m_AdoptCalls.size(), 2u);
    // C refused: it goes, with the connectors at its ports (p1, p2); p0 stays.
    EXPECT_EQ(project.FindListPosition(loop.C, ProjectList::Component), -1);
    EXPECT_EQ(project.FindListPosition(loop.p1, ProjectList::Connector), -1);
    EXPECT_EQ(project.FindListPosition(loop.p2, ProjectList::Connector), -1);
    EXPECT_EQ(project.FindListPosition(loop.p0, ProjectList::Connector), 0);
    EXPECT_EQ(project.FindListPosition(loop.B, ProjectList::Component), 0);
}

TEST_F(NetworkTest, ChangingTheMediumOfAPortWithoutNetworkChangesNothing)
{
    CKitComponent* F = net.Add(ClassTag::Component, {1});
    net.Rebuild();
    project.ChangeNetworkMedium(ConnectionType::Steam, F, 0, -1);
    EXPECT_TRUE(F->m_AdoptCalls.empty());
    EXPECT_EQ(project.FindListPosition(F, ProjectList::Component), 0);
}

} // namespace
