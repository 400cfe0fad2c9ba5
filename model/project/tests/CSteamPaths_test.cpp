// Steam back-pressure and drip-trap flow paths on hand-drawn networks. Back pressures in psi,
// condensate flows in lb/h; an object given no answer answers status 1 and is not summed.
#include "model/CSteamBackPressureInfo.h"
#include "model/CSteamDripTrapFlowInfo.h"

#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;

namespace SteamPathTest {

using namespace PortFlowRole;

// Tr.1 -c1-> X.0, X.1 -c2-> K.0, X.2 -c3-> G.0: a trap whose condensate line splits (X) to a
// receiver K that owns its own back-pressure info, and to a steam source's port G.0.
// The path into K is cut to the trap alone (0); the path to G is summed from its end back to
// node 1: G 2.0 + c3 0.5 + c1 0.3 (X answers nothing) = 2.8, and is selected.
TEST(SteamBackPressure, TheWorstPathIsSelectedAndAnotherOwnerEndsAPath)
{
    CKitNetwork net;
    auto* Tr = net.Insert(new CKitSteamOwner(&net.Project(), ClassTag::SteamTrap, true));
    auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet}, ConnectionType::Steam);
    auto* K = net.Insert(new CKitSteamOwner(&net.Project(), ClassTag::Component, false));
    auto* G = net.Add(ClassTag::Component, {Inlet, Outlet}, ConnectionType::Steam);
    G->SetTerminal(Terminal::SteamSource, 0);
    G->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0, 2.0);
    CKitPipe* c1 = net.Connect(Tr, 1, X, 0, 0, 0, ClassTag::PipeSteam);
    CKitPipe* c2 = net.Connect(X, 1, K, 0, 0, 0, ClassTag::PipeSteam);
    CKitPipe* c3 = net.Connect(X, 2, G, 0, 0, 0, ClassTag::PipeSteam);
    c1->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0.3);
    c2->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0.4);
    c3->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0.5);
    net.Rebuild();
    Tr->InitSteam();
    K->InitSteam();
    ASSERT_FALSE(net.Project().RunSteamBackPressurePass());

    const CSteamBackPressureInfo& info = Tr->m_BackPressure[0];
    ASSERT_EQ(2, info.m_PathArray.GetSize());
    int oneNode = 0;
    for (const CSteamBackPressureInfo::CPath* path : info.m_PathArray)
        oneNode += path->GetNodeCount() == 1;
    EXPECT_EQ(1, oneNode) << "the path into the receiver keeps the trap only";
    EXPECT_NEAR(2.8, info.GetBackPressure(), 1e-12);
    EXPECT_EQ(2, info.m_Status);
    EXPECT_EQ(1, info.m_bTraced);
    // The receiver's own outlet has nothing connected: no path beyond its own node.
    EXPECT_DOUBLE_EQ(0.0, K->m_BackPressure[0].GetBackPressure());
}

// In stop-at-component mode the first component that answers ends the sum and marks the info;
// nothing is selected.
TEST(SteamBackPressure, StopAtComponentReportsTheComponentReached)
{
    CKitNetwork net;
    auto* Tr = net.Insert(new CKitSteamOwner(&net.Project(), ClassTag::SteamTrap, true));
    auto* G = net.Add(ClassTag::Component, {Inlet, Outlet}, ConnectionType::Steam);
    G->SetTerminal(Terminal::SteamSource, 0);
    G->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0, 2.0);
    net.Connect(Tr, 1, G, 0, 0, 0, ClassTag::PipeSteam)->SetAnswer(CSteamBackPressureInfo::BackPressureRequest, 0.5);
    net.Rebuild();
    Tr->InitSteam();
    CSteamBackPressureInfo& info = Tr->m_BackPressure[0];
    info.m_bStopAtComponent = 1;
    info.TracePaths();
    EXPECT_EQ(1, info.m_bReachedComponent);
    EXPECT_EQ(-1, info.m_SelectedPath);
    EXPECT_DOUBLE_EQ(0.0, info.GetBackPressure());
}

// One steam main with two drip traps and a trap after a load:
//
//   G.1 -s1-> X.0   X.1 -s2-> Y.0   X.2 -d1-> A.0   Y.1 -s3-> H.0   Y.2 -d2-> B.0   H.1 -d3-> C.0
//
// G a steam source (outlet port 1), X and Y splitters, A, B and C traps, H a steam load; s1-s3
// mains (service 1), d1-d3 drip legs (service 0). Walking up from its inlet, A reaches s1 and G;
// B reaches s2, X, s1 and G. Trimmed to the first steam main: A = [s1, G], B = [s2, X, s1, G].
// A's path is the tail of B's, which ends at G's outlet (flow leaves there), so B is cut to
// [s2, X]: each main is drained once, A 10 (s1), B 6 (s2). C reaches the load H: emptied, flow 0.
TEST(SteamDripTrapFlow, TwoTrapsOnOneMainShareNoTail)
{
    CKitNetwork net;
    CProject& project = net.Project();
    auto* G = net.Add(ClassTag::Component, {Inlet, Outlet}, ConnectionType::Steam);
    G->SetTerminal(Terminal::SteamSource);
    auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet}, ConnectionType::Steam);
    auto* Y = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet}, ConnectionType::Steam);
    auto* H = net.Add(ClassTag::Coil, {Inlet, Outlet}, ConnectionType::Steam);
    H->SetTerminal(Terminal::SteamLoad);
    CKitSteamOwner* traps[3];
    for (auto*& trap : traps)
        trap = net.Insert(new CKitSteamOwner(&project, ClassTag::SteamTrap, true));
    const auto main = [&](CComponent* from, int fromPort, CComponent* to, int toPort, double flow) {
        CKitPipe* pipe = net.Connect(from, fromPort, to, toPort, 0, 0, ClassTag::PipeSteam);
        pipe->m_ServiceCode = 1;
        pipe->SetAnswer(CSteamDripTrapFlowInfo::FlowRequest, flow);
        return pipe;
    };
    CKitPipe* s1 = main(G, 1, X, 0, 10.0);
    CKitPipe* s2 = main(X, 1, Y, 0, 6.0);
    main(Y, 1, H, 0, 3.0);
    CKitPipe* d[3] = {net.Connect(X, 2, traps[0], 0, 0, 0, ClassTag::PipeSteam),
                      net.Connect(Y, 2, traps[1], 0, 0, 0, ClassTag::PipeSteam),
                      net.Connect(H, 1, traps[2], 0, 0, 0, ClassTag::PipeSteam)};
    for (CKitPipe* leg : d)
        leg->SetAnswer(CSteamDripTrapFlowInfo::FlowRequest, 1.0);
    net.Rebuild();
    for (CKitSteamOwner* trap : traps)
        trap->InitSteam();
    ASSERT_FALSE(project.RunDripTrapFlowPass());

    const CSteamDripTrapFlowInfo& a = traps[0]->m_Drip[0];
    const CSteamDripTrapFlowInfo& b = traps[1]->m_Drip[0];
    const CSteamDripTrapFlowInfo& c = traps[2]->m_Drip[0];
    ASSERT_EQ(1, a.m_PathArray.GetSize());
    ASSERT_EQ(1, b.m_PathArray.GetSize());
    EXPECT_EQ(2, a.m_PathArray[0]->GetNodeCount());
    EXPECT_EQ(2, b.m_PathArray[0]->GetNodeCount());
    EXPECT_EQ(s1, project.GetConnectInfoObject(a.m_PathArray[0]->m_NodeArray[0]));
    EXPECT_EQ(s2, project.GetConnectInfoObject(b.m_PathArray[0]->m_NodeArray[0]));
    EXPECT_EQ(X, project.GetConnectInfoObject(b.m_PathArray[0]->m_NodeArray[1]));
    EXPECT_DOUBLE_EQ(10.0, a.GetFlow());
    EXPECT_DOUBLE_EQ(6.0, b.GetFlow());
    EXPECT_EQ(2, a.m_Status);
    EXPECT_EQ(0, c.m_PathArray.GetSize());
    EXPECT_DOUBLE_EQ(0.0, c.GetFlow());
    EXPECT_EQ(2, c.m_Status) << "traced: a calculated nothing";
    EXPECT_FALSE(project.m_CircuitFlags & CircuitFlag::DripTrapFlow);
}

// A trap never traced keeps flow 0 with status 4; a copy of a traced info is deep.
TEST(SteamDripTrapFlow, AnUntracedTrapHasNoFlowAndCopiesAreDeep)
{
    CKitNetwork net;
    auto* G = net.Add(ClassTag::Component, {Inlet, Outlet}, ConnectionType::Steam);
    G->SetTerminal(Terminal::SteamSource);
    auto* trap = net.Insert(new CKitSteamOwner(&net.Project(), ClassTag::SteamTrap, true));
    CKitPipe* s = net.Connect(G, 1, trap, 0, 0, 0, ClassTag::PipeSteam);
    s->m_ServiceCode = 2;
    s->SetAnswer(CSteamDripTrapFlowInfo::FlowRequest, 4.0);
    net.Rebuild();
    trap->InitSteam();
    CSteamDripTrapFlowInfo& info = trap->m_Drip[0];
    info.CalculateFlow();
    EXPECT_DOUBLE_EQ(0.0, info.GetFlow());
    EXPECT_EQ(4, info.m_Status);

    info.TracePaths();
    info.TrimToSteamPipe();
    info.CalculateFlow();
    EXPECT_DOUBLE_EQ(4.0, info.GetFlow());
    const CSteamDripTrapFlowInfo copy = info;
    ASSERT_EQ(1, copy.m_PathArray.GetSize());
    EXPECT_NE(info.m_PathArray[0], copy.m_PathArray[0]);
    EXPECT_DOUBLE_EQ(4.0, copy.GetFlow());
}

} // namespace SteamPathTest
