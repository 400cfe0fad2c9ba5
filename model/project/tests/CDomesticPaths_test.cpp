// Domestic-water pressure-drop paths of a circulating pump on hand-drawn networks. Pressure
// drops in psi; an object given no answer answers status 1 and is not summed.
#include "model/CDomesticPressureDropInfo.h"

#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;

namespace DomesticPathTest {

using namespace PortFlowRole;
constexpr int Drop = CDomesticPressureDropInfo::PressureDropRequest;
constexpr int Compare = CDomesticPressureDropInfo::CompareRequest;

class DomesticPathTest : public ::testing::Test {
protected:
    CKitComponent* Add(WORD tag, double drop)
    {
        CKitComponent* component = net.Add(tag, {Inlet, Outlet}, ConnectionType::Domestic);
        component->SetAnswer(Drop, -1, drop);
        return component;
    }
    CKitPipe* Pipe(CComponent* from, int fromPort, CComponent* to, int toPort, double drop)
    {
        CKitPipe* pipe = net.Connect(from, fromPort, to, toPort, 0, 0, ClassTag::PipeDomestic);
        pipe->SetAnswer(Drop, drop);
        return pipe;
    }
    const CDomesticPressureDropInfo& Run(CKitDomesticOwner* pump)
    {
        pump->InitDomestic();
        EXPECT_FALSE(net.Project().RunDomesticPressureDropPass());
        return pump->m_Domestic[0];
    }
    CKitNetwork net;
};

// P.1 -a-> F.0, F.1 -b-> H.0, H.1 -c-> P.0: a circulating loop through a fixture F (5) and a
// heater H (8), pipes 1, 2, 3. The trace from the suction side is the loop reversed and goes;
// the loop holds the pump at both ends (suction and discharge): class "both", selected.
// Summed from its last node down to node 1: P (nothing), c 3, H 8, b 2, F 5, a 1: major 13,
// piping 6.
TEST_F(DomesticPathTest, ACirculatingLoopIsOneClosedLoop)
{
    auto* P = net.Insert(new CKitDomesticOwner(&net.Project()));
    CKitComponent* F = Add(ClassTag::Component, 5.0);
    CKitComponent* H = Add(ClassTag::Component, 8.0);
    Pipe(P, 1, F, 0, 1.0);
    Pipe(F, 1, H, 0, 2.0);
    Pipe(H, 1, P, 0, 3.0);
    net.Rebuild();
    const CDomesticPressureDropInfo& info = Run(P);
    ASSERT_EQ(1, info.m_PathArray.GetSize());
    EXPECT_TRUE(info.m_PathArray[0]->IsClosedLoop());
    EXPECT_EQ(1, info.m_bHasClosedLoop);
    EXPECT_EQ(0, info.m_SelectedPath1);
    EXPECT_EQ(-1, info.m_SelectedPath2);
    EXPECT_DOUBLE_EQ(13.0, info.GetMajorPressureDrop());
    EXPECT_DOUBLE_EQ(0.0, info.GetMinorPressureDrop());
    EXPECT_DOUBLE_EQ(6.0, info.GetPipingPressureDrop());
}

// T.1 -s-> P.0, P.1 -d-> F.0: the suction side runs back to a tank whose other port is free; it
// never returns to the pump, so it goes in the suction pass. The discharge path alone is
// selected: F 5 + d 2.
TEST_F(DomesticPathTest, ASuctionBranchOffTheLoopIsDeleted)
{
    CKitComponent* T = Add(ClassTag::Component, 4.0);
    auto* P = net.Insert(new CKitDomesticOwner(&net.Project()));
    CKitComponent* F = Add(ClassTag::Component, 5.0);
    Pipe(T, 1, P, 0, 1.0);
    Pipe(P, 1, F, 0, 2.0);
    net.Rebuild();
    const CDomesticPressureDropInfo& info = Run(P);
    ASSERT_EQ(1, info.m_PathArray.GetSize());
    EXPECT_FALSE(info.m_PathArray[0]->StartsAtInlet());
    EXPECT_DOUBLE_EQ(5.0, info.GetMajorPressureDrop());
    EXPECT_DOUBLE_EQ(2.0, info.GetPipingPressureDrop());
}

// P.1 -d1-> J.0, J.1 -d2-> F.0: the pump's compared value is 10, d2's 15 (beyond what the pump
// serves) and d1's 8. Scanning back from the end: F is passed, d2 exceeds 10 and is cut off with
// what follows it, J is passed, d1 does not exceed: the scan ends. Summed: J 2, d1 1.
TEST_F(DomesticPathTest, TrailingPipesBeyondThePumpAreCutBeforeTheSums)
{
    auto* P = net.Insert(new CKitDomesticOwner(&net.Project()));
    P->SetAnswer(Compare, 1, 10.0);
    CKitComponent* J = Add(ClassTag::Component, 2.0);
    CKitComponent* F = Add(ClassTag::Component, 5.0);
    CKitPipe* d1 = Pipe(P, 1, J, 0, 1.0);
    CKitPipe* d2 = Pipe(J, 1, F, 0, 3.0);
    d1->SetAnswer(Compare, 8.0);
    d2->SetAnswer(Compare, 15.0);
    net.Rebuild();
    const CDomesticPressureDropInfo& info = Run(P);
    ASSERT_EQ(1, info.m_PathArray.GetSize());
    EXPECT_EQ(3, info.m_PathArray[0]->GetNodeCount());
    EXPECT_DOUBLE_EQ(2.0, info.GetMajorPressureDrop());
    EXPECT_DOUBLE_EQ(1.0, info.GetPipingPressureDrop());
    CObArray objects;
    info.GetPathObjects(objects);
    ASSERT_EQ(2, objects.GetSize());
    EXPECT_EQ(J, objects[0]);
    EXPECT_EQ(d1, objects[1]);
}

TEST_F(DomesticPathTest, APumpWithoutPathsHasNoPressureDrop)
{
    auto* P = net.Insert(new CKitDomesticOwner(&net.Project()));
    net.Rebuild();
    const CDomesticPressureDropInfo& info = Run(P);
    EXPECT_EQ(0, info.m_PathArray.GetSize());
    EXPECT_EQ(-1, info.m_SelectedPath1);
    EXPECT_DOUBLE_EQ(0.0, info.GetMajorPressureDrop());
    EXPECT_DOUBLE_EQ(0.0, info.GetMinorPressureDrop());
    EXPECT_DOUBLE_EQ(0.0, info.GetPipingPressureDrop());
}

} // namespace DomesticPathTest
