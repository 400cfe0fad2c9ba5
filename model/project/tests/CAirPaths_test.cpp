// Fan and downstream static-pressure paths on hand-drawn duct networks. Static pressures in
// in. w.c.; an object given no answer answers status 1 and is not summed.
#include "model/CAirSPInfoDownstream.h"
#include "model/CAirSPInfoFan.h"

#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;

namespace AirPathTest {

using namespace PortFlowRole;
constexpr int SP = CAirSPInfoFan::StaticPressureRequest;

// F.1 -d0-> X.0, X.1 -d1-> S1.0, X.2 -d2-> S2.0: a fan whose discharge splits (X) to two spaces
// (supply port 0, return port 1, nothing on the return). Each space path goes on at the room's
// return side and ends there. d0 0.2, X 0.1, d1 0.3, d2 as the case gives; the spaces answer
// nothing. The fan's free inlet gives a suction path of the fan alone (0). No housing unit:
// everything is external.
TEST(FanStaticPressure, TheLargerDischargePathIsSelectedAndTiesKeepTheFirst)
{
    struct Case {
        const char* what;
        double d2;
        int selectedBranch; // 1 through d1, 2 through d2
        double external;
    };
    const Case cases[] = {
        {"d2 larger: 0.2 + 0.1 + 0.4 = 0.7", 0.4, 2, 0.7},
        {"a tie at 0.6 keeps the first", 0.3, 1, 0.6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CKitNetwork net;
        auto* F = net.Insert(new CKitAirOwner(&net.Project(), ClassTag::Fan, true));
        auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet}, ConnectionType::Air);
        X->SetAnswer(SP, -1, 0.1);
        auto* S1 = net.Add(ClassTag::Space, {Inlet, Outlet}, ConnectionType::Air);
        auto* S2 = net.Add(ClassTag::Space, {Inlet, Outlet}, ConnectionType::Air);
        net.Connect(F, 1, X, 0, 0, 0, ClassTag::Duct)->SetAnswer(SP, 0.2);
        CKitPipe* d1 = net.Connect(X, 1, S1, 0, 0, 0, ClassTag::Duct);
        CKitPipe* d2 = net.Connect(X, 2, S2, 0, 0, 0, ClassTag::Duct);
        d1->SetAnswer(SP, 0.3);
        d2->SetAnswer(SP, k.d2);
        net.Rebuild();
        F->InitAir();
        ASSERT_FALSE(net.Project().RunFanStaticPressurePass());

        const CAirSPInfoFan& info = F->m_Fan[0];
        ASSERT_EQ(3, info.m_PathArray.GetSize()); // the fan's inlet alone, and one per space
        EXPECT_NE(-1, info.m_SelectedPath1) << "the suction path";
        ASSERT_NE(-1, info.m_SelectedPath2) << "the discharge path";
        const CAirSPInfoFan::CPath& discharge = *info.m_PathArray[info.m_SelectedPath2];
        EXPECT_EQ(0, info.m_PathArray[info.m_SelectedPath1]->m_StaticPressure);
        EXPECT_EQ(4, discharge.m_SpaceIndex);
        const CProjectDispObj* branch = net.Project().GetConnectInfoObject(discharge.m_NodeArray[3]);
        EXPECT_EQ(k.selectedBranch == 1 ? d1 : d2, branch);
        // The path passes the room and stops at its return side: the last two nodes are the
        // space at its two ports.
        ASSERT_EQ(6, discharge.GetNodeCount());
        EXPECT_EQ(k.selectedBranch == 1 ? S1 : S2, net.Project().GetConnectInfoObject(discharge.m_NodeArray[5]));
        EXPECT_NEAR(k.external, info.GetExternalStaticPressure(), 1e-12);
        EXPECT_DOUBLE_EQ(0.0, info.GetInternalStaticPressure());
    }
}

// U.1 -d-> X.0, X.1 -e-> Sp.0, X.2 -f-> U2.0: a terminal unit's outlet splits to a space and to
// another terminal unit, where that path stops. d 0.2, X 0.1, e 0.3, f 0.5: to the space 0.6,
// to the other unit 0.8, which is selected.
TEST(DownstreamStaticPressure, PathsEndAtSpacesAndOtherTerminals)
{
    CKitNetwork net;
    auto* U = net.Insert(new CKitAirOwner(&net.Project(), ClassTag::TerminalUnitSingleDuct, false));
    auto* U2 = net.Insert(new CKitAirOwner(&net.Project(), ClassTag::TerminalUnitSingleDuct, false));
    auto* X = net.Add(ClassTag::Component, {Inlet, Outlet, Outlet}, ConnectionType::Air);
    X->SetAnswer(SP, -1, 0.1);
    auto* Sp = net.Add(ClassTag::Space, {Inlet, Outlet}, ConnectionType::Air);
    net.Connect(U, 1, X, 0, 0, 0, ClassTag::Duct)->SetAnswer(SP, 0.2);
    net.Connect(X, 1, Sp, 0, 0, 0, ClassTag::Duct)->SetAnswer(SP, 0.3);
    net.Connect(X, 2, U2, 0, 0, 0, ClassTag::Duct)->SetAnswer(SP, 0.5);
    net.Rebuild();
    U->InitAir();
    U2->InitAir();
    ASSERT_FALSE(net.Project().RunDownstreamStaticPressurePass());

    const CAirSPInfoDownstream& info = U->m_Downstream[0];
    ASSERT_EQ(2, info.m_PathArray.GetSize());
    EXPECT_NEAR(0.8, info.GetStaticPressure(), 1e-12);
    const CAirSPInfoDownstream::CPath& selected = *info.m_PathArray[info.m_SelectedPath];
    EXPECT_EQ(U2, net.Project().GetConnectInfoObject(selected.m_NodeArray[selected.GetNodeCount() - 1]));
    EXPECT_EQ(2, info.m_Status);
    // The other unit's outlet is free: one path of itself alone, nothing to sum.
    EXPECT_DOUBLE_EQ(0.0, U2->m_Downstream[0].GetStaticPressure());
}

} // namespace AirPathTest
