// Hydronic head paths on hand-drawn networks: the loop sums, pumps in series sharing the head,
// forks, a cut at status 8 and an owner without flow. Every loss is in ft of head; a kit
// component or pipe that is given no loss answers status 1 and is not summed.
#include "model/CHydronicHeadInfo.h"

#include "model/CConnectInfo.h"
#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <set>

using namespace NetworkTestKit;

namespace HydronicHeadTest {

constexpr int HeadLoss = CHydronicHeadInfo::HeadLossRequest;

// The objects of the selected paths' sums.
std::set<const CObject*> PathObjects(const CHydronicHeadInfo& info)
{
    CObArray objects;
    info.GetPathObjects(objects);
    std::set<const CObject*> out;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        out.insert(objects.GetAt(i));
    return out;
}

class HeadPathTest : public ::testing::Test {
protected:
    CProject& project() { return net.Project(); }
    CKitHeadOwner* AddOwner(double flow = 10.0) { return net.Insert(new CKitHeadOwner(&project(), flow)); }
    CKitComponent* AddLoss(WORD tag, double loss, bool major = true)
    {
        CKitComponent* component = net.Add(tag, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        component->SetAnswer(HeadLoss, -1, loss);
        component->m_bMajor = major;
        return component;
    }
    CKitPipe* Pipe(CComponent* from, int fromPort, CComponent* to, int toPort, double loss)
    {
        CKitPipe* pipe = net.Connect(from, fromPort, to, toPort);
        pipe->SetAnswer(HeadLoss, loss);
        return pipe;
    }
    // Every owner starts afresh, then the project's head pass runs.
    void RunPass(std::initializer_list<CKitHeadOwner*> owners)
    {
        for (CKitHeadOwner* owner : owners)
            owner->InitHeads();
        ASSERT_FALSE(project().RunHydronicHeadPass());
    }

    CKitNetwork net;
};

// P.1 -a-> V.0, V.1 -b-> C.0, C.1 -c-> B.0, B.1 -d-> P.0 with V a minor valve (2), C a coil (5),
// B a boiler (10), pipes a-d 1, 2, 3, 4. Both traces close the loop; the one traced from the
// suction side is the other reversed and starts at an inlet, so the one from the discharge stays:
// P (not summed: it answers nothing), a 1, V 2 (minor), b 2, C 5, c 3, B 10, d 4, then P again
// (a loop's last node is not visited). Major 5 + 10 = 15, minor 2, piping 1 + 2 + 3 + 4 = 10.
TEST_F(HeadPathTest, ALoopSumsEveryObjectOnce)
{
    CKitHeadOwner* P = AddOwner();
    CKitComponent* V = AddLoss(ClassTag::ValveBalancing, 2.0, false);
    CKitComponent* C = AddLoss(ClassTag::Coil, 5.0);
    CKitComponent* B = AddLoss(ClassTag::Boiler, 10.0);
    CKitPipe* a = Pipe(P, 1, V, 0, 1.0);
    CKitPipe* b = Pipe(V, 1, C, 0, 2.0);
    CKitPipe* c = Pipe(C, 1, B, 0, 3.0);
    CKitPipe* d = Pipe(B, 1, P, 0, 4.0);
    net.Rebuild();
    RunPass({P});

    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        const CHydronicHeadInfo& head = P->m_Head[season];
        ASSERT_EQ(1, head.m_PathArray.GetSize());
        const CHydronicHeadInfo::CPath& path = *head.m_PathArray[0];
        EXPECT_TRUE(path.IsClosedLoop());
        EXPECT_FALSE(path.StartsAtInlet());
        EXPECT_EQ(1, head.m_bHasClosedLoop);
        EXPECT_EQ(0, head.m_SelectedPath1);
        EXPECT_EQ(-1, head.m_SelectedPath2);
        EXPECT_DOUBLE_EQ(15.0, head.GetMajorComponentHeadLoss());
        EXPECT_DOUBLE_EQ(2.0, head.GetMinorComponentHeadLoss());
        EXPECT_DOUBLE_EQ(10.0, head.GetPipingHeadLoss());
        EXPECT_EQ(2, head.m_MajorStatus);
        EXPECT_EQ(2, head.m_PipingStatus);
        EXPECT_EQ((std::set<const CObject*>{V, C, B, a, b, c, d}), PathObjects(head));
    }
    EXPECT_FALSE(project().m_CircuitFlags & CircuitFlag::HydronicHead);
}

// P1.1 -a-> P2.0, P2.1 -b-> C.0, C.1 -c-> B.0, B.1 -d-> P1.0: two pumps of 10 gpm in one circuit,
// C 5, B 10, pipes 1, 2, 3, 4 (the circuit's whole loss 25: major 15, piping 10).
// Without the stop option each pump's path runs through the other back to itself and counts two
// pumps: each gets half, major 7.5 and piping 5.
// With "Stop series pump head loss path at the next pump" on P1, every path holding P1 counts one
// pump and stops its sums at the next pump: P1 sums a only (piping 1); P2 sums b, C, c, B, d and
// stops at P1 (major 15, piping 2 + 3 + 4 = 9). The two still share the circuit's 25.
TEST_F(HeadPathTest, TwoPumpsInSeriesShareTheHead)
{
    struct Case {
        const char* what;
        bool stopOnFirst;
        double major1, piping1, major2, piping2;
    };
    const Case cases[] = {
        {"shared", false, 7.5, 5.0, 7.5, 5.0},
        {"stop at the next pump", true, 0.0, 1.0, 15.0, 9.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CKitNetwork local;
        auto* P1 = local.Insert(new CKitHeadOwner(&local.Project()));
        auto* P2 = local.Insert(new CKitHeadOwner(&local.Project()));
        P1->m_bStopAtNextPump = k.stopOnFirst;
        CKitComponent* C = local.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C->SetAnswer(HeadLoss, -1, 5.0);
        CKitComponent* B = local.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetAnswer(HeadLoss, -1, 10.0);
        const double losses[] = {1.0, 2.0, 3.0, 4.0};
        CKitPipe* pipes[] = {local.Connect(P1, 1, P2, 0), local.Connect(P2, 1, C, 0), local.Connect(C, 1, B, 0),
                             local.Connect(B, 1, P1, 0)};
        for (int i = 0; i < 4; ++i)
            pipes[i]->SetAnswer(HeadLoss, losses[i]);
        local.Rebuild();
        P1->InitHeads();
        P2->InitHeads();
        ASSERT_FALSE(local.Project().RunHydronicHeadPass());

        const CHydronicHeadInfo& h1 = P1->m_Head[0];
        const CHydronicHeadInfo& h2 = P2->m_Head[0];
        ASSERT_EQ(1, h1.m_PathArray.GetSize());
        ASSERT_EQ(1, h2.m_PathArray.GetSize());
        EXPECT_TRUE(h1.m_PathArray[0]->IsClosedLoop());
        EXPECT_EQ(k.stopOnFirst ? 1 : 2, h1.m_PathArray[0]->GetSeriesPumpCount());
        EXPECT_DOUBLE_EQ(k.major1, h1.GetMajorComponentHeadLoss());
        EXPECT_DOUBLE_EQ(k.piping1, h1.GetPipingHeadLoss());
        EXPECT_DOUBLE_EQ(k.major2, h2.GetMajorComponentHeadLoss());
        EXPECT_DOUBLE_EQ(k.piping2, h2.GetPipingHeadLoss());
        EXPECT_DOUBLE_EQ(25.0, h1.GetMajorComponentHeadLoss() + h1.GetPipingHeadLoss() +
                                   h2.GetMajorComponentHeadLoss() + h2.GetPipingHeadLoss());
    }
}

// The reverse-return branch of the kit (B.1 -> P.0, P.1 -> S1, S1 -> L1 and S2, S2 -> L2 and L3,
// returns through R1 and R2 to B.0) with P an owner, B 10, L1 3, L2 5, L3 4, pipes without loss.
// The tees fork the trace into one loop per load: totals 13, 15 and 14; the loop through L2 wins.
TEST_F(HeadPathTest, AForkGivesOneLoopPerBranchAndTheLargestWins)
{
    auto* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(HeadLoss, -1, 10.0);
    CKitHeadOwner* P = AddOwner();
    CKitComponent* L[3];
    const double loads[3] = {3.0, 5.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        L[i] = AddLoss(ClassTag::Coil, loads[i]);
        L[i]->SetTerminal(Terminal::HydronicLoad);
    }
    CKitTee* S1 = net.AddTee();
    CKitTee* S2 = net.AddTee();
    CKitTee* R1 = net.AddTee();
    CKitTee* R2 = net.AddTee();
    net.Connect(B, 1, P, 0);
    net.Connect(P, 1, S1, 0);
    net.Connect(S1, 1, L[0], 0);
    net.Connect(S1, 2, S2, 0);
    net.Connect(S2, 1, L[1], 0);
    net.Connect(S2, 2, L[2], 0);
    net.Connect(L[0], 1, R1, 0);
    net.Connect(L[1], 1, R1, 1);
    net.Connect(R1, 2, R2, 0);
    net.Connect(L[2], 1, R2, 1);
    net.Connect(R2, 2, B, 0);
    net.Rebuild();
    RunPass({P});

    const CHydronicHeadInfo& head = P->m_Head[0];
    ASSERT_EQ(3, head.m_PathArray.GetSize());
    std::multiset<double> totals;
    for (const CHydronicHeadInfo::CPath* path : head.m_PathArray) {
        EXPECT_TRUE(path->IsClosedLoop());
        totals.insert(path->GetTotalHeadLoss());
    }
    EXPECT_EQ((std::multiset<double>{13.0, 14.0, 15.0}), totals);
    EXPECT_DOUBLE_EQ(15.0, head.GetMajorComponentHeadLoss());
    EXPECT_DOUBLE_EQ(0.0, head.GetPipingHeadLoss());
    const std::set<const CObject*> objects = PathObjects(head);
    EXPECT_TRUE(objects.count(L[1]));
    EXPECT_FALSE(objects.count(L[0]));
    EXPECT_FALSE(objects.count(L[2]));
}

// P.1 -a-> V.0, V.1 -b-> C.0, C.1 -c-> B.0, B.1 -d-> P.0 with V closed (status 8): the discharge
// trace stops before a (a path of P alone, a prefix of the other, dropped); the suction trace
// runs P.0, d, B, c, C and stops before b. It starts at an inlet, so P is not summed: d 4, B 10,
// c 3, C 5: major 15, piping 7. Neither V nor a nor b is on it.
TEST_F(HeadPathTest, AClosedValveCutsThePathBeforeIt)
{
    CKitHeadOwner* P = AddOwner();
    CKitComponent* V = AddLoss(ClassTag::ValveBalancing, 2.0, false);
    V->SetAnswer(HeadLoss, -1, 2.0, 8);
    CKitComponent* C = AddLoss(ClassTag::Coil, 5.0);
    CKitComponent* B = AddLoss(ClassTag::Boiler, 10.0);
    CKitPipe* a = Pipe(P, 1, V, 0, 1.0);
    CKitPipe* b = Pipe(V, 1, C, 0, 2.0);
    CKitPipe* c = Pipe(C, 1, B, 0, 3.0);
    CKitPipe* d = Pipe(B, 1, P, 0, 4.0);
    net.Rebuild();
    RunPass({P});

    const CHydronicHeadInfo& head = P->m_Head[0];
    ASSERT_EQ(1, head.m_PathArray.GetSize());
    const CHydronicHeadInfo::CPath& path = *head.m_PathArray[0];
    EXPECT_FALSE(path.IsClosedLoop());
    EXPECT_TRUE(path.StartsAtInlet());
    EXPECT_EQ(0, head.m_bHasClosedLoop);
    EXPECT_EQ(0, head.m_SelectedPath1);
    EXPECT_DOUBLE_EQ(15.0, head.GetMajorComponentHeadLoss());
    EXPECT_DOUBLE_EQ(0.0, head.GetMinorComponentHeadLoss());
    EXPECT_DOUBLE_EQ(7.0, head.GetPipingHeadLoss());
    EXPECT_EQ((std::set<const CObject*>{C, B, c, d}), PathObjects(head));
    EXPECT_FALSE(PathObjects(head).count(V));
    EXPECT_FALSE(PathObjects(head).count(a));
    EXPECT_FALSE(PathObjects(head).count(b));
}

// An owner without flow traces nothing unless its flow answer says to go on (status 8).
TEST_F(HeadPathTest, AnOwnerWithoutFlowTracesOnlyWhenToldToGoOn)
{
    struct Case {
        BYTE flowStatus;
        int paths;
    };
    for (const Case k : {Case{2, 0}, Case{8, 1}}) {
        CKitNetwork local;
        auto* P = local.Insert(new CKitHeadOwner(&local.Project(), 0.0));
        P->SetAnswer(CHydronicHeadInfo::FlowRequest, 1, 0.0, k.flowStatus);
        CKitComponent* C = local.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C->SetAnswer(HeadLoss, -1, 5.0);
        local.Connect(P, 1, C, 0);
        local.Connect(C, 1, P, 0);
        local.Rebuild();
        P->InitHeads();
        ASSERT_FALSE(local.Project().RunHydronicHeadPass());
        const CHydronicHeadInfo& head = P->m_Head[0];
        EXPECT_EQ(k.paths, head.m_PathArray.GetSize()) << int(k.flowStatus);
        EXPECT_EQ(1, head.m_bTraced);
        EXPECT_DOUBLE_EQ(k.paths ? 5.0 : 0.0, head.GetMajorComponentHeadLoss());
        EXPECT_EQ(k.paths ? 0 : -1, head.m_SelectedPath1);
    }
}

// The copy of an info is deep: its paths are its own.
TEST_F(HeadPathTest, ACopyOwnsItsPaths)
{
    CKitHeadOwner* P = AddOwner();
    CKitComponent* C = AddLoss(ClassTag::Coil, 5.0);
    net.Connect(P, 1, C, 0);
    net.Connect(C, 1, P, 0);
    net.Rebuild();
    RunPass({P});
    CHydronicHeadInfo copy = P->m_Head[0];
    ASSERT_EQ(1, copy.m_PathArray.GetSize());
    EXPECT_NE(P->m_Head[0].m_PathArray[0], copy.m_PathArray[0]);
    EXPECT_EQ(0, copy.m_PathArray[0]->m_bClosed) << "the closed flag is not copied";
    EXPECT_DOUBLE_EQ(5.0, copy.GetMajorComponentHeadLoss());
    P->InitHeads();
    EXPECT_EQ(0, P->m_Head[0].m_PathArray.GetSize());
    EXPECT_DOUBLE_EQ(5.0, copy.GetMajorComponentHeadLoss());
}

} // namespace HydronicHeadTest
