// The open-branch marks of hydronic pipes: loops from sources' and loads' outlets, reduced
// against each other at every network rebuild.
#include "model/CHydronicLoopInfo.h"

#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;

namespace HydronicLoopTest {

using namespace PortFlowRole;

// A source loop and a load loop joined by a supply and a return branch:
//
//   B.1 -a-> X.0   X.1 -b-> M.0   M.2 -f-> B.0        (the boiler's loop through the bypass b)
//   X.2 -c-> N.0   N.2 -c2-> L.0  L.1 -d-> Y.0   Y.2 -g-> N.1   (the load's recirculation loop)
//   Y.1 -e-> M.1                                      (the load's return to the boiler loop)
//
// B a source, L a load, X and Y splitters (in, out, out), M and N mergers (in, in, out).
// The boiler's trace: the loop B a X b M f B, and the branch a X c N c2 L ending at the load.
// The load's trace: the loop L d Y g N c2 L, and the branch d Y e M f ending at B.0.
// Each info strips its own loop's objects from its open branch: [c N c2 L] and [e M f B]. The
// boiler's loop ends at B.0, where the load's branch ends: that branch is open and keeps [e];
// the load's loop ends at L.0, where the boiler's branch ends: open, [c]. So c and e are marked.
TEST(HydronicLoops, TheBranchesBetweenTwoLoopsAreMarkedOpen)
{
    CKitNetwork net;
    auto* B = net.Add(ClassTag::Boiler, {Inlet, Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    auto* L = net.Add(ClassTag::Coil, {Inlet, Outlet});
    L->SetTerminal(Terminal::HydronicLoad);
    auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet});
    auto* Y = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet});
    auto* M = net.Add(ClassTag::Component, {Inlet, Inlet, Outlet});
    auto* N = net.Add(ClassTag::Component, {Inlet, Inlet, Outlet});
    CKitPipe* a = net.Connect(B, 1, X, 0);
    CKitPipe* b = net.Connect(X, 1, M, 0);
    CKitPipe* f = net.Connect(M, 2, B, 0);
    CKitPipe* c = net.Connect(X, 2, N, 0);
    CKitPipe* c2 = net.Connect(N, 2, L, 0);
    CKitPipe* d = net.Connect(L, 1, Y, 0);
    CKitPipe* g = net.Connect(Y, 2, N, 1);
    CKitPipe* e = net.Connect(Y, 1, M, 1);
    a->m_bOpenBranch = true; // a mark of an earlier rebuild
    // Only ports a symbol shows start loops.
    B->ActivateAllPorts();
    L->ActivateAllPorts();
    net.Rebuild();

    struct Case {
        const char* name;
        const CKitPipe* pipe;
        bool open;
    };
    const Case cases[] = {{"a", a, false},   {"b", b, false}, {"f", f, false}, {"c", c, true},
                          {"c2", c2, false}, {"d", d, false}, {"g", g, false}, {"e", e, true}};
    for (const Case& k : cases)
        EXPECT_EQ(k.open, k.pipe->m_bOpenBranch) << k.name;
}

// A single loop whose source's and load's branches all end at each other: no info keeps a
// closed loop, and no pipe is marked.
TEST(HydronicLoops, BranchesEndingAtCounterpartsMarkNothing)
{
    CKitNetwork net;
    SingleLoop loop(net);
    for (const CKitPipe* pipe : {loop.p0, loop.p1, loop.p2})
        EXPECT_FALSE(pipe->m_bOpenBranch);

    CHydronicLoopInfo source;
    source.Init(1, 0, loop.B, 1, 0);
    source.TraceLoops();
    EXPECT_FALSE(source.HasClosedLoop());
    // From port 1 forward to the coil's inlet, and from port 0 (always traced too) back to the
    // coil's outlet: both end at the counterpart.
    ASSERT_EQ(2, source.m_PathArray.GetSize());
    for (const CHydronicLoopInfo::CPath* path : source.m_PathArray) {
        EXPECT_TRUE(path->IsClosed());
        EXPECT_EQ(loop.C, net.Project().GetConnectInfoObject(path->m_NodeArray[path->GetNodeCount() - 1]));
    }
}

// An info's own loops taken out of its open paths: a path left empty is deleted.
TEST(HydronicLoops, AnInfoRemovesItsOwnLoopsFromItsOpenPaths)
{
    CKitNetwork net;
    auto* B = net.Add(ClassTag::Boiler, {Inlet, Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet});
    auto* M = net.Add(ClassTag::Component, {Inlet, Inlet, Outlet});
    auto* L = net.Add(ClassTag::Coil, {Inlet, Outlet});
    L->SetTerminal(Terminal::HydronicLoad);
    net.Connect(B, 1, X, 0);
    net.Connect(X, 1, M, 0);
    net.Connect(M, 2, B, 0);
    net.Connect(X, 2, L, 0);
    net.Connect(L, 1, M, 1);
    net.Rebuild();

    CHydronicLoopInfo info;
    info.Init(1, 0, B, 1, 0);
    info.TraceLoops();
    ASSERT_TRUE(info.HasClosedLoop());
    // The loop (its reverse, traced from port 0, is a duplicate), the branch forward to L's
    // inlet and the branch back to L's outlet.
    ASSERT_EQ(3, info.m_PathArray.GetSize());
    info.RemoveOverlapFrom(info);
    // Each branch keeps only its pipe at L and L itself.
    ASSERT_EQ(3, info.m_PathArray.GetSize());
    int open = 0;
    for (const CHydronicLoopInfo::CPath* path : info.m_PathArray) {
        if (!path->IsClosedLoop()) {
            ++open;
            EXPECT_EQ(2, path->GetNodeCount());
            EXPECT_FALSE(path->IsOpenBranch()) << "the same side marks nothing";
        }
    }
    EXPECT_EQ(2, open);
}

} // namespace HydronicLoopTest
