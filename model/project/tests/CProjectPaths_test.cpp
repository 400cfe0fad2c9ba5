// Flow-path walking over the connection table: AppendPathNode's repeat test, ExtendPath's steps
// and options, the adjacent components of a port and the flow-boundary test.
#include "model/project/CProject.h"

#include "model/CConnectInfo.h"
#include "model/project/tests/NetworkTestKit.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NetworkTestKit;

namespace {

constexpr int C(int record)
{
    return NodeHandle::Component(record);
}
constexpr int K(int record)
{
    return NodeHandle::Connector(record);
}

std::vector<int> Nodes(const CMyArray<int, int>& path)
{
    return std::vector<int>(path.begin(), path.end());
}

class PathTest : public ::testing::Test {
protected:
    // The walk every caller makes: the start, one step out of its port, then every later node
    // extended in turn. The result of each ExtendPath after the first, in order.
    std::vector<int> Walk(CMyArray<int, int>& path, int startRecord, int season, int options, int teeMode)
    {
        std::vector<int> results;
        path.RemoveAll();
        project.AppendPathNode(path, C(startRecord));
        results.push_back(project.ExtendPath(season, path, 0, true, options, teeMode));
        for (INT_PTR i = 1; i < path.GetSize(); ++i)
            results.push_back(project.ExtendPath(season, path, static_cast<int>(i), false, options, teeMode));
        return results;
    }

    CKitNetwork net;
    CProject& project = net.Project();
};

// SingleLoop's records: 0 B.1, 1 P.0 (p0); 2 P.1, 3 C.0 (p1); 4 C.1, 5 B.0 (p2).

TEST_F(PathTest, AWalkFromAPumpOutletFollowsTheFlowRoundTheLoopBackToThePump)
{
    const SingleLoop loop(net);
    CMyArray<int, int> path;
    const std::vector<int> results = Walk(path, 2, 0, 3, 0);
    // P.1 -> p1 -> C.0, in at C.0 and out at C.1 -> p2 -> B.0, in, out at B.1 -> p0 -> P.0: P is
    // the start's object, so the last step answers the start node instead of appending.
    EXPECT_EQ(Nodes(path), (std::vector<int>{C(2), K(2), C(3), K(4), C(5), K(0)}));
    EXPECT_EQ(results, (std::vector<int>{-1, -1, -1, -1, -1, C(2)}));
}

TEST_F(PathTest, AWalkFromAnInletRunsUpstream)
{
    const SingleLoop loop(net);
    CMyArray<int, int> path;
    Walk(path, 3, 1, 0, 0);
    // C.0 (in) -> p1 -> P.1 (out), whose linked port P.0 is in: upstream to p0 -> B.1 -> B.0 -> p2.
    EXPECT_EQ(Nodes(path), (std::vector<int>{C(3), K(3), C(2), K(1), C(0), K(5)}));
}

TEST_F(PathTest, ManifoldsMayRecurOnAPathOtherComponentsMayNot)
{
    // B.1 -> M.0, M.1 -> L.0, L.1 -> M.2, M.3 -> B.0; M's ports 0, 1 on circuit 0, 2, 3 on 1.
    for (const WORD tag : {ClassTag::ManifoldHydronic, ClassTag::Component}) {
        CKitNetwork local;
        using namespace PortFlowRole;
        CKitComponent* B = local.Add(ClassTag::Boiler, {Inlet, Outlet});
        CKitComponent* M = local.Add(tag, {Inlet, Outlet, Inlet, Outlet});
        M->SetCircuit(2, 1);
        M->SetCircuit(3, 1);
        CKitComponent* L = local.Add(ClassTag::Coil, {Inlet, Outlet});
        local.Connect(B, 1, M, 0);
        local.Connect(M, 1, L, 0);
        local.Connect(L, 1, M, 2);
        local.Connect(M, 3, B, 0);
        local.Rebuild();
        CMyArray<int, int> path;
        path.Add(C(0));
        CProject& p = local.Project();
        p.ExtendPath(0, path, 0, true, 0, 0);
        std::vector<int> results;
        for (INT_PTR i = 1; i < path.GetSize(); ++i)
            results.push_back(p.ExtendPath(0, path, static_cast<int>(i), false, 0, 0));
        // Records: 0 B.1, 1 M.0, 2 M.1, 3 L.0, 4 L.1, 5 M.2, 6 M.3, 7 B.0.
        if (tag == ClassTag::ManifoldHydronic) {
            EXPECT_EQ(Nodes(path), (std::vector<int>{C(0), K(0), C(1), K(2), C(3), K(4), C(5), K(6)}));
            EXPECT_EQ(results.back(), C(0)); // from p3's node back to B
        } else {
            // The second visit of M answers its first node and ends the walk there.
            EXPECT_EQ(Nodes(path), (std::vector<int>{C(0), K(0), C(1), K(2), C(3), K(4)}));
            EXPECT_EQ(results.back(), C(1));
        }
    }
}

TEST_F(PathTest, AContainedComponentPassesOnToItsContainerAfterItsLinks)
{
    using namespace PortFlowRole;
    CKitComponent* A = net.Add(ClassTag::Component, {Outlet});
    CKitComponent* X = net.Add(ClassTag::Component, {Inlet, Outlet});
    CKitComponent* Z = net.Add(ClassTag::Component, {Inlet});
    CKitComponent* Box = net.Add(ClassTag::Component, {});
    net.Connect(A, 0, X, 0);
    net.Connect(X, 1, Z, 0);
    net.Contain(Box, X);
    net.Rebuild();
    // Records: 0 A.0, 1 X.0, 2 X.1, 3 Z.0, 4 the container's (Box, -1), 5 X's own (X, -1).
    ASSERT_EQ(project.m_ConnectInfoArray[4].m_pComponent, Box);
    CMyArray<int, int> path;
    path.Add(C(1));
    EXPECT_EQ(project.ExtendPath(0, path, 0, false, 0, 0), -1);
    EXPECT_EQ(Nodes(path), (std::vector<int>{C(1), K(2), C(4)}));
}

TEST_F(PathTest, LeavingThroughAPortWithoutConnectorAddsNothing)
{
    CKitComponent* F = net.Add(ClassTag::Component, {PortFlowRole::Outlet});
    net.Rebuild();
    CMyArray<int, int> path;
    path.Add(C(0));
    EXPECT_EQ(project.ExtendPath(0, path, 0, true, 3, 0), -2);
    EXPECT_EQ(path.GetSize(), 1);
    EXPECT_EQ(project.GetConnectInfoComponent(path[0]), F);
}

TEST_F(PathTest, AppendPathNodeRefusesHandlesThatDesignateNothing)
{
    const SingleLoop loop(net);
    CMyArray<int, int> path;
    EXPECT_EQ(project.AppendPathNode(path, 3), -2);      // a plain index designates nothing
    EXPECT_EQ(project.AppendPathNode(path, C(6)), -2);   // outside the table
    EXPECT_EQ(project.AppendPathNode(path, K(3)), -1);   // p1
    EXPECT_EQ(project.AppendPathNode(path, K(2)), K(3)); // p1 again, by its other end
    EXPECT_EQ(Nodes(path), (std::vector<int>{K(3)}));
}

TEST_F(PathTest, ExtendingOutsideThePathOrTheTableIsAnInvalidArgument)
{
    const SingleLoop loop(net);
    CMyArray<int, int> path;
    path.Add(C(0));
    EXPECT_THROW(project.ExtendPath(0, path, 1, false, 0, 0), CInvalidArgException);
    EXPECT_THROW(project.ExtendPath(0, path, -1, false, 0, 0), CInvalidArgException);
    path.Add(C(40));
    EXPECT_THROW(project.ExtendPath(0, path, 1, false, 0, 0), CInvalidArgException);
}

TEST_F(PathTest, WhichLinksAStepFollows)
{
    // A.0 -> X.0 and X.1 -> Y.0: X.0 is record 1, its linked port X.1 record 2. The roles of the
    // two records are written into the table for each case.
    CKitComponent* A = net.Add(ClassTag::Component, {PortFlowRole::Outlet});
    CKitComponent* X = net.Add(ClassTag::Component, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    CKitComponent* Y = net.Add(ClassTag::Component, {PortFlowRole::Inlet});
    net.Connect(A, 0, X, 0);
    net.Connect(X, 1, Y, 0);
    net.Rebuild();
    struct Case {
        const char* name;
        BYTE e, g;
        int options, teeMode;
        WORD tag;
        bool follows;
    };
    const Case cases[] = {
        {"in, out", 1, 2, 0, 0, ClassTag::Component, true},
        {"out, in (upstream)", 2, 1, 0, 0, ClassTag::Component, true},
        {"in, in", 1, 1, 0, 0, ClassTag::Component, false},
        {"dual without option 1", 3, 1, 0, 0, ClassTag::Component, false},
        {"dual with option 1", 3, 1, 1, 0, ClassTag::Component, true},
        {"linked dual with option 1", 1, 3, 1, 0, ClassTag::Component, true},
        {"none with option 2", 1, 4, 2, 0, ClassTag::Component, true},
        {"none with option 1 only", 1, 4, 1, 0, ClassTag::Component, false},
        {"none to out with option 4", 4, 2, 4, 0, ClassTag::Component, true},
        {"in to dual with option 4", 1, 3, 4, 0, ClassTag::Component, false},
        {"undetermined with options 3", 0, 0, 3, 0, ClassTag::Component, false},
        {"tee mode, any component", 1, 1, 0, 1, ClassTag::Component, true},
        {"tee mode, hydronic tee, determined", 1, 1, 0, 1, ClassTag::TeePipeHydronic, true},
        {"tee mode, domestic tee, undetermined", 1, 0, 0, 1, ClassTag::TeePipeDomestic, false},
        {"tee mode, hydronic tee, undetermined, option 1", 3, 0, 1, 1, ClassTag::TeePipeHydronic, true},
    };
    for (const Case& c : cases) {
        X->m_ClassTag = c.tag;
        project.m_ConnectInfoArray[1].m_FlowRole[1] = c.e;
        project.m_ConnectInfoArray[2].m_FlowRole[1] = c.g;
        CMyArray<int, int> path;
        path.Add(C(1));
        const int result = project.ExtendPath(1, path, 0, false, c.options, c.teeMode);
        EXPECT_EQ(result, c.follows ? -1 : -2) << c.name;
        EXPECT_EQ(path.GetSize(), c.follows ? 2 : 1) << c.name;
    }
}

TEST_F(PathTest, AdjacentComponentsLieBeyondConnectorsAndTees)
{
    const ReverseReturn branch(net);
    CComponentArray components;
    CMyArray<int, int> ports;
    components.Add(branch.B); // emptied first
    project.GetAdjacentComponents(0, components, ports, branch.P, 1);
    // Out of P.1 into S1, which passes to L1 and S2; S2 passes to L2 and L3.
    EXPECT_EQ(std::vector<CComponent*>(components.begin(), components.end()),
              (std::vector<CComponent*>{branch.L[0], branch.L[1], branch.L[2]}));
    EXPECT_EQ(std::vector<int>(ports.begin(), ports.end()), (std::vector<int>{0, 0, 0}));
    // From L1's outlet through R1 and R2 to the boiler's inlet.
    project.FindComponentsThrough(0, components, ports, branch.L[0], 1);
    EXPECT_EQ(std::vector<CComponent*>(components.begin(), components.end()), (std::vector<CComponent*>{branch.B}));
    EXPECT_EQ(std::vector<int>(ports.begin(), ports.end()), (std::vector<int>{0}));
}

TEST_F(PathTest, AFlowBoundaryAnswersTheHeatingFlowWithNeitherOneNorEight)
{
    CKitComponent* A = net.Add(ClassTag::Component, {PortFlowRole::Outlet, PortFlowRole::Inlet, PortFlowRole::Inlet});
    A->SetAnswer(0x0600, 0, 12.0, 2);
    A->SetAnswer(0x0600, 1, 0.0, 8);
    EXPECT_TRUE(project.IsFlowBoundaryAt(A, 0));
    EXPECT_FALSE(project.IsFlowBoundaryAt(A, 1));
    EXPECT_FALSE(project.IsFlowBoundaryAt(A, 2)); // unanswered: 1
    EXPECT_FALSE(project.IsFlowBoundaryAt(nullptr, 0));
    EXPECT_EQ(A->PortsAsked(0x0600 << 16), (std::vector<int>{0, 1, 2}));
}

} // namespace
