// Flow-role resolution: the phases of local rules on small networks, the common pipe between two
// hydronic tees, the connectors' flow states, and the bound on a component that keeps reporting
// changes.
#include "model/project/CProject.h"

#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;
using namespace PortFlowRole;

namespace {

class FlowRoleTest : public ::testing::Test {
protected:
    CKitNetwork net;
    CProject& project = net.Project();
};

TEST_F(FlowRoleTest, AnAutomaticPipeCarriesTheRoleAcrossInPhaseZero)
{
    const SingleLoop loop(net);
    // p1 runs from the pump outlet (2) to the coil inlet, which has no role of its own: in (1).
    // p2 runs from the coil outlet to the boiler inlet (1): the coil outlet is out (2).
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(net.RoleAt(loop.C, 0, s), ConnectFlow::Enters) << s;
        EXPECT_EQ(net.RoleAt(loop.C, 1, s), ConnectFlow::Leaves) << s;
        // Roles (2, 1) at the ends give every connector the flow from its first end to its second.
        EXPECT_EQ(loop.p1->m_ComputedFlow[s], FlowDirection::StartToEnd) << s;
        EXPECT_EQ(loop.p2->m_ComputedFlow[s], FlowDirection::StartToEnd) << s;
    }
    EXPECT_FALSE(project.m_bNetworkUnsettled);
}

TEST_F(FlowRoleTest, ATwoPortComponentPassesTheFlowThroughInPhaseOne)
{
    // A.0 (out) -> X.0; X.1 -> Y.0; X and Y have no roles of their own.
    CKitComponent* A = net.Add(ClassTag::Component, {Outlet});
    CKitComponent* X = net.Add(ClassTag::Component, {Unknown, Unknown});
    CKitComponent* Y = net.Add(ClassTag::Component, {Unknown});
    net.Connect(A, 0, X, 0);
    net.Connect(X, 1, Y, 0);
    net.Rebuild();
    // Phase 0: X.0 in. Phase 1: X.1 out through its one link; Y.0 has no link and asks Y to
    // propagate (nothing). Phase 0 again: Y.0 in across the pipe.
    EXPECT_EQ(net.RoleAt(X, 0, 0), ConnectFlow::Enters);
    EXPECT_EQ(net.RoleAt(X, 1, 0), ConnectFlow::Leaves);
    EXPECT_EQ(net.RoleAt(Y, 0, 0), ConnectFlow::Enters);
    EXPECT_EQ(Y->m_PropagateCalls, (std::vector<int>{0, 1}));
    EXPECT_TRUE(X->m_PropagateCalls.empty());
}

TEST_F(FlowRoleTest, AComponentWithThreeLinksOrMoreSettlesItsOwnPorts)
{
    // W has four ports on one circuit: each record has three links, so phase 1 asks W. W's
    // answer sets its ports 1-3 out; the pipes then carry that to Y1-Y3.
    CKitComponent* A = net.Add(ClassTag::Component, {Outlet});
    CKitComponent* W = net.Add(ClassTag::Component, {Unknown, Unknown, Unknown, Unknown});
    CKitComponent* Y[3];
    net.Connect(A, 0, W, 0);
    for (int i = 0; i < 3; ++i) {
        Y[i] = net.Add(ClassTag::Component, {Unknown});
        net.Connect(W, i + 1, Y[i], 0);
    }
    W->m_PropagateHook = [&](CKitComponent& w, int season) {
        int set = 0;
        for (int p = 1; p < 4; ++p) {
            CConnectInfo* info = project.GetConnectInfo(project.FindConnectInfo(&w, p));
            if (info->m_FlowRole[season] == 0) {
                info->m_FlowRole[season] = ConnectFlow::Leaves;
                ++set;
            }
        }
        return set;
    };
    net.Rebuild();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(net.RoleAt(Y[i], 0, 1), ConnectFlow::Enters) << i;
    EXPECT_EQ(net.RoleAt(W, 0, 1), ConnectFlow::Enters);
    // Asked once in each season, by the first of its records that phase 1 met.
    EXPECT_EQ(W->m_PropagateCalls, (std::vector<int>{0, 1}));
}

TEST_F(FlowRoleTest, TheComponentRuleWinsOverThePipeWhenBothOtherPortsAgree)
{
    struct Case {
        const char* name;
        BYTE partner;  // the far component's own role at its port
        BYTE others;   // X's own role at its ports 1 and 2
        BYTE expected; // X.0
    };
    const Case cases[] = {
        {"partner in, others out: in", Inlet, Outlet, ConnectFlow::Enters},
        {"partner out, others in: out", Outlet, Inlet, ConnectFlow::Leaves},
        {"partner in, others in: out", Inlet, Inlet, ConnectFlow::Leaves},
    };
    for (const Case& c : cases) {
        CKitNetwork local;
        CKitComponent* A = local.Add(ClassTag::Component, {c.partner});
        CKitComponent* X = local.Add(ClassTag::Component, {Unknown, c.others, c.others});
        local.Connect(X, 0, A, 0);
        local.Rebuild();
        EXPECT_EQ(local.RoleAt(X, 0, 0), c.expected) << c.name;
    }
}

TEST_F(FlowRoleTest, TieBreaksOfATwoLinkRecordLookAtTheDirectionsOfTheOtherPipes)
{
    // X.0 has no role and an automatic pipe to A.0 (no role either); its links are X.1 (in) and
    // X.2 (out). Which of the two pipes at X.1 and X.2 has a direction decides X.0.
    struct Case {
        const char* name;
        BYTE d1, d2; // directions of the pipes W.0 -> X.1 and X.2 -> Z.0
        BYTE expected;
    };
    const Case cases[] = {
        {"only the outlet's pipe directed: out", 0, FlowDirection::StartToEnd, ConnectFlow::Leaves},
        {"only the inlet's pipe directed: in", FlowDirection::StartToEnd, 0, ConnectFlow::Enters},
        {"both automatic: undetermined", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CKitNetwork local;
        CKitComponent* A = local.Add(ClassTag::Component, {Unknown});
        CKitComponent* X = local.Add(ClassTag::Component, {Unknown, Inlet, Outlet});
        CKitComponent* W = local.Add(ClassTag::Component, {Outlet});
        CKitComponent* Z = local.Add(ClassTag::Component, {Inlet});
        local.Connect(A, 0, X, 0);
        local.Connect(W, 0, X, 1, c.d1, c.d1);
        local.Connect(X, 2, Z, 0, c.d2, c.d2);
        local.Rebuild();
        EXPECT_EQ(local.RoleAt(X, 0, 0), c.expected) << c.name;
    }
}

TEST_F(FlowRoleTest, NoFlowAndDualSpreadToTheUndeterminedPortsInPhaseFour)
{
    for (const BYTE role : {BYTE{None}, BYTE{Both}}) {
        // X's port 1 has its own role; its ports 0 and 2 have none and lead to components
        // without roles. Every pipe is automatic.
        CKitNetwork local;
        CKitComponent* A = local.Add(ClassTag::Component, {Unknown});
        CKitComponent* X = local.Add(ClassTag::Component, {Unknown, role, Unknown});
        CKitComponent* Y = local.Add(ClassTag::Component, {Unknown});
        CKitComponent* Z = local.Add(ClassTag::Component, {Unknown});
        local.Connect(A, 0, X, 0);
        local.Connect(X, 1, Y, 0);
        local.Connect(X, 2, Z, 0);
        local.Rebuild();
        for (const auto& [component, port] : {std::pair<CComponent*, int>{A, 0}, {X, 0}, {X, 2}, {Y, 0}, {Z, 0}})
            EXPECT_EQ(local.RoleAt(component, port, 0), role) << int(role);
    }
}

TEST_F(FlowRoleTest, TheCommonPipeOfAPrimarySecondaryPairRunsFromThePumpTeeToTheLoadTee)
{
    // Built without the design flag: the common pipe stays undetermined.
    PrimarySecondary pair(net, false);
    EXPECT_EQ(pair.common->m_FlowDirection[0], FlowDirection::Automatic);
    EXPECT_EQ(net.RoleAt(pair.Ta, 1, 0), 0);
    EXPECT_EQ(pair.common->m_ComputedFlow[0], 0);

    // With "Pellimar Strelline Design": the load L returns to Tb, the pump P on Ta's leg feeds L,
    // so the pipe's direction becomes Ta -> Tb (its first end to its second: 1) in both seasons,
    // written with the automatic-direction mark, and the roles follow from it.
    project.m_OptionFlags |= ProjectOption::PrimarySecondaryDesign;
    project.RequestNewUndoStep();
    net.Rebuild();
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(pair.common->m_FlowDirection[s], FlowDirection::StartToEnd) << s;
        EXPECT_EQ(net.RoleAt(pair.Ta, 1, s), ConnectFlow::Leaves) << s;
        EXPECT_EQ(net.RoleAt(pair.Tb, 0, s), ConnectFlow::Enters) << s;
        EXPECT_EQ(pair.common->m_ComputedFlow[s], FlowDirection::StartToEnd) << s;
    }
    EXPECT_EQ(pair.common->m_EquipmentFlags & 0x04, 0x04);
    // The write is one undoable change of the connector. Undo recalculates the project, whose
    // network rebuild would write the direction again while the design flag is set.
    project.m_OptionFlags &= ~ProjectOption::PrimarySecondaryDesign;
    project.Undo();
    EXPECT_EQ(pair.common->m_FlowDirection[0], FlowDirection::Automatic);
    EXPECT_EQ(pair.common->m_FlowDirection[1], FlowDirection::Automatic);
}

TEST_F(FlowRoleTest, TheCommonPipeRuleNeedsThePumpToFeedTheLoad)
{
    // The same pair, but the secondary pump feeds another coil, not the load that returns to Tb.
    project.m_OptionFlags |= ProjectOption::PrimarySecondaryDesign;
    CKitComponent* B = net.Add(ClassTag::Boiler, {Inlet, Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    CKitTee* Ta = net.AddTee();
    CKitTee* Tb = net.AddTee();
    CKitComponent* P = net.Add(ClassTag::Pump, {Inlet, Outlet});
    CKitComponent* L = net.Add(ClassTag::Coil, {Inlet, Outlet});
    L->SetTerminal(Terminal::HydronicLoad);
    CKitComponent* O = net.Add(ClassTag::Coil, {Inlet, Outlet});
    net.Connect(B, 1, Ta, 0);
    CKitPipe* common = net.Connect(Ta, 1, Tb, 0);
    net.Connect(Tb, 1, B, 0);
    net.Connect(Ta, 2, P, 0);
    net.Connect(P, 1, O, 0);
    net.Connect(L, 1, Tb, 2);
    net.Rebuild();
    EXPECT_EQ(common->m_FlowDirection[0], FlowDirection::Automatic);
}

TEST_F(FlowRoleTest, ReverseReturnTeesAreSettledThroughTheirBranches)
{
    const ReverseReturn branch(net);
    // S1.2 -> S2.0 joins two tees: no design flag decides it, S2.0 becomes in from its two out
    // branches (phase 1), then S1.2 out across the pipe.
    struct Case {
        const char* name;
        const CComponent* component;
        int port;
        BYTE role;
    };
    const Case cases[] = {
        {"S1.0", branch.S1, 0, 1}, {"S1.1", branch.S1, 1, 2}, {"S1.2", branch.S1, 2, 2}, {"S2.0", branch.S2, 0, 1},
        {"S2.1", branch.S2, 1, 2}, {"S2.2", branch.S2, 2, 2}, {"R1.0", branch.R1, 0, 1}, {"R1.1", branch.R1, 1, 1},
        {"R1.2", branch.R1, 2, 2}, {"R2.0", branch.R2, 0, 1}, {"R2.1", branch.R2, 1, 1}, {"R2.2", branch.R2, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(net.RoleAt(c.component, c.port, 0), c.role) << c.name;
        EXPECT_EQ(net.RoleAt(c.component, c.port, 1), c.role) << c.name;
    }
    // One network: every record of the branch is numbered 0.
    EXPECT_EQ(project.m_NetworkCount, 1);
}

TEST_F(FlowRoleTest, TheTeeRuleSendsTheFlowTowardTheBranchThatDoesNotReturnToTheSource)
{
    // S.1 -> T.0 (in); T.1 -> L.0, a load whose ports have no role; T.2 -> X.0, X.1 -> back to
    // a source's inlet. X has four ports on one circuit, so it settles nothing by itself and T.2
    // stays undetermined. Phase 2 for T.1: out of T.0 the walk meets S at its outlet (a source
    // of side 2); out of T.1 it meets only L, whose port has no side (false); out of T.2,
    // through X, it meets the source's inlet (side 1): true when that is the same source S.
    for (const bool sameSource : {true, false}) {
        CKitNetwork local;
        CKitComponent* S = local.Add(ClassTag::Boiler, {Inlet, Outlet});
        S->SetTerminal(Terminal::HydronicSource);
        CKitComponent* S2 = local.Add(ClassTag::Boiler, {Inlet, Outlet});
        S2->SetTerminal(Terminal::HydronicSource);
        CKitTee* T = local.AddTee();
        CKitComponent* L = local.Add(ClassTag::Coil, {Unknown, Unknown});
        L->SetTerminal(Terminal::HydronicLoad);
        CKitComponent* X = local.Add(ClassTag::Component, {Unknown, Unknown, Unknown, Unknown});
        local.Connect(S, 1, T, 0);
        local.Connect(T, 1, L, 0);
        local.Connect(T, 2, X, 0);
        local.Connect(X, 1, sameSource ? S : S2, 0);
        local.Rebuild();
        const BYTE out = sameSource ? ConnectFlow::Leaves : BYTE{0};
        const BYTE in = sameSource ? ConnectFlow::Enters : BYTE{0};
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(local.RoleAt(T, 0, s), ConnectFlow::Enters) << sameSource;
            EXPECT_EQ(local.RoleAt(T, 1, s), out) << sameSource;
            EXPECT_EQ(local.RoleAt(L, 0, s), in) << sameSource;
            EXPECT_EQ(local.RoleAt(T, 2, s), 0) << sameSource;
        }
    }
}

TEST_F(FlowRoleTest, AComponentThatKeepsReportingChangesIsBoundedAndReported)
{
    // Y has no link at its one port: phase 1 asks it, and it answers one change every time
    // without setting anything. The phases would cycle for ever; the resolution stops at its
    // bound and the rebuild reports the network unsettled.
    CKitComponent* A = net.Add(ClassTag::Component, {Unknown});
    CKitComponent* Y = net.Add(ClassTag::Component, {Unknown});
    net.Connect(A, 0, Y, 0);
    Y->m_PropagateHook = [](CKitComponent&, int) { return 1; };
    net.Rebuild();
    EXPECT_TRUE(project.m_bNetworkUnsettled);
    EXPECT_EQ(net.RoleAt(Y, 0, 0), 0);
}

} // namespace
