#include "components/pipes/CTeePipeHydronic.h"

#include "components/pipes/tests/PipesTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace NetworkTestKit;
using namespace PipesTestKit;

namespace {

// A coil that answers the consumption-load request with one load of its own: btuh (Btu/h) at
// its ports, with the load record's flag byte.
CKitComponent* LoadCoil(CKitNetwork& net, double btuh, BYTE flag)
{
    CKitComponent* coil = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    coil->SetTerminal(Terminal::HydronicLoad);
    coil->m_AnswerHook = [btuh, flag](TKitAnswering<CComponent>& self, void* result, int code, int port) -> BYTE {
        if ((static_cast<DWORD>(code) >> 16) != 0x0401)
            return 0;
        if (result)
            static_cast<CConsumptionLoadInfo*>(result)->AddLoad(&self, port, btuh, 2, flag, 0);
        return 2;
    };
    return coil;
}

// Two boilers whose supplies merge at tee T and return split at tee R:
//
//   S1.1 -> T.0   S2.1 -> T.1   T.2 -> L.0   L.1 -> R.0   R.1 -> S1.0   R.2 -> S2.0
//
// S1 gives 10 gpm at 180 F, S2 30 gpm at 140 F (in both seasons, unless told otherwise); L is a
// load that answers no flow of its own. With swapped, S1 feeds port 1 of T and S2 port 0.
struct TwoBoilers {
    explicit TwoBoilers(CKitNetwork& net, double flow1 = 10.0, double flow2 = 30.0, double temperature1 = 180.0,
                        double temperature2 = 140.0, bool swapped = false)
    {
        CProject& project = net.Project();
        project.m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
        S1 = Source(net, flow1, temperature1);
        S2 = Source(net, flow2, temperature2);
        L = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        L->SetTerminal(Terminal::HydronicLoad);
        T = Tee(project);
        R = Tee(project);
        s1 = Pipe(project, S1, 1, T, swapped ? 1 : 0);
        s2 = Pipe(project, S2, 1, T, swapped ? 0 : 1);
        supply = Pipe(project, T, 2, L, 0);
        ret = Pipe(project, L, 1, R, 0);
        r1 = Pipe(project, R, 1, S1, 0);
        r2 = Pipe(project, R, 2, S2, 0);
        project.Calculate(false);
        UpdateAsDrawn(project);
    }
    static CKitComponent* Source(CKitNetwork& net, double flow, double temperature)
    {
        CKitComponent* source = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        source->SetTerminal(Terminal::HydronicSource);
        source->SetAnswer(0x0600, -1, flow);
        source->SetAnswer(0x0603, -1, flow);
        source->SetAnswer(0x0501, 1, temperature);
        return source;
    }
    CKitComponent *S1, *S2, *L;
    CTeePipeHydronic *T, *R;
    CPipeHydronic *s1, *s2, *supply, *ret, *r1, *r2;
};

TEST(CTeePipeHydronic, ModelAndTexts)
{
    CProject project;
    const CTeePipeHydronic tee(&project);
    EXPECT_EQ(tee.m_ClassTag, 0x1010);
    EXPECT_EQ(tee.GetConnectPointCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(tee.m_ConnectPointArray[p].m_ConnectionType, ConnectionType::Hydronic);
    CString text;
    tee.GetTypeName(text);
    EXPECT_EQ(text, "Tee, Pipe, Hydronic");
    tee.GetDefaultTagPrefix(text);
    EXPECT_EQ(text, "TEE");
    EXPECT_EQ(tee.GetConnectorClass(), RUNTIME_CLASS(CPipeHydronic));
    EXPECT_FALSE(tee.IsMajorComponent());
    EXPECT_EQ(tee.GetMasterId(&tee), 0xFFFE);
    const std::unique_ptr<CComponent> clone(tee.Clone());
    EXPECT_NE(dynamic_cast<CTeePipeHydronic*>(clone.get()), nullptr);
    // Fresh values: no temperatures, flow factor and share 0, every pair of ports alike.
    EXPECT_EQ(tee.m_Temperature[0][2].m_Value, -999.0);
    EXPECT_TRUE(tee.m_SameLoads[1][0][2]);
}

TEST(CTeePipeHydronic, MergingSuppliesAddFlowsAndMixTemperatures)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    CTeePipeHydronic& T = *loop.T;
    ASSERT_TRUE(T.IsMerging(0));
    EXPECT_DOUBLE_EQ(T.m_Flow[0][0].m_Value, 10.0);
    EXPECT_DOUBLE_EQ(T.m_Flow[0][1].m_Value, 30.0);
    // 10 + 30 = 40 gpm leave at port 2, at (10 x 180 + 30 x 140) / 40 = 150 F.
    EXPECT_DOUBLE_EQ(T.m_Flow[0][2].m_Value, 40.0);
    EXPECT_NEAR(T.m_Temperature[0][2].m_Value, 150.0, 1e-9);
    // The pipe leaving the tee takes the merged flow and temperature and sizes for it: 40 gpm
    // in steel needs 2 in.
    EXPECT_DOUBLE_EQ(loop.supply->m_Flow[0], 40.0);
    EXPECT_NEAR(loop.supply->m_FluidTemperature[0], 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(loop.supply->m_NominalSize, 2.0);
    // 10 gpm: 2 sqrt(10 / 5639.72) x 12 = 1.0106 in, so 1 1/4 in steel (1.38 in).
    EXPECT_DOUBLE_EQ(loop.s1->m_NominalSize, 1.25);
}

// Two supplies merging at a tee leave it at their flow-weighted temperature, whichever inflow's
// answers the calculation meets first, and the pipe leaving the tee carries that temperature.
TEST(CTeePipeHydronic, MergedSuppliesLeaveAtTheFlowWeightedTemperature)
{
    struct Case {
        const char* name;
        double q1, t1; // gpm, F of S1
        double q2, t2; // gpm, F of S2
        double out;    // F leaving T
    };
    const Case cases[] = {
        // (10 x 180 + 30 x 140) / 40 = (1800 + 4200) / 40 = 150 F.
        {"heating supplies", 10.0, 180.0, 30.0, 140.0, 150.0},
        // (20 x 180 + 20 x 140) / 40 = 160 F, the plain mean.
        {"equal flows", 20.0, 180.0, 20.0, 140.0, 160.0},
        // (0.5 x 180 + 99.5 x 140) / 100 = (90 + 13,930) / 100 = 140.2 F.
        {"tiny branch into a large main", 0.5, 180.0, 99.5, 140.0, 140.2},
        // Chilled water: (10 x 44 + 30 x 56) / 40 = (440 + 1680) / 40 = 53 F.
        {"chilled water", 10.0, 44.0, 30.0, 56.0, 53.0},
    };
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", first supply at port 1" : ", first supply at port 0"));
            CKitNetwork net;
            TwoBoilers loop(net, c.q1, c.q2, c.t1, c.t2, swapped);
            CTeePipeHydronic& T = *loop.T;
            for (int s = 0; s < 2; ++s) {
                SCOPED_TRACE(s == 0 ? "heating" : "cooling");
                ASSERT_TRUE(T.IsMerging(s));
                EXPECT_NEAR(T.m_Flow[s][2].m_Value, c.q1 + c.q2, 1e-9);
                EXPECT_NEAR(T.m_Temperature[s][2].m_Value, c.out, 1e-9);
                EXPECT_NEAR(loop.supply->m_Flow[s], c.q1 + c.q2, 1e-9);
                EXPECT_NEAR(loop.supply->m_FluidTemperature[s], c.out, 1e-9);
            }
        }
    }
}

TEST(CTeePipeHydronic, SplittingReturnGivesEachBranchItsFlow)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    CTeePipeHydronic& R = *loop.R;
    ASSERT_TRUE(R.IsSplitting(0));
    EXPECT_DOUBLE_EQ(R.m_Flow[0][1].m_Value, 10.0);
    EXPECT_DOUBLE_EQ(R.m_Flow[0][2].m_Value, 30.0);
    EXPECT_DOUBLE_EQ(loop.r1->m_Flow[0], 10.0);
    EXPECT_DOUBLE_EQ(loop.r2->m_Flow[0], 30.0);
}

// A primary loop and a secondary loop joined by a common pipe between two tees:
//
//   primary:    B.1 -> Ta.0   Ta.1 -common-> Tb.0   Tb.1 -> B.0
//   secondary:  Ta.2 -> P.0   P.1 -> L.0   L.1 -> Tb.2
//
// The boiler B circulates 40 gpm at 180 F; the secondary pump P 15 gpm; the load L returns at
// 150 F.
TEST(CTeePipeHydronic, PrimarySecondaryLoopSplitsAndMerges)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(0x0600, -1, 40.0);
    B->SetAnswer(0x0603, -1, 40.0);
    B->SetAnswer(0x0501, 1, 180.0);
    // No temperature comes back out of the boiler's inlet: the path is closed there.
    B->SetAnswer(0x0501, 0, -999.0, 8);
    CKitComponent* P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    P->SetAnswer(0x0600, -1, 15.0);
    P->SetAnswer(0x0603, -1, 15.0);
    CKitComponent* L = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    L->SetTerminal(Terminal::HydronicLoad);
    L->SetAnswer(0x0501, 1, 150.0);
    CTeePipeHydronic* Ta = Tee(project);
    CTeePipeHydronic* Tb = Tee(project);
    Pipe(project, B, 1, Ta, 0);
    // The common pipe's direction is the user's: from the supply tee to the return tee.
    CPipeHydronic* common = Pipe(project, Ta, 1, Tb, 0, 100.0, 0, FlowDirection::StartToEnd);
    Pipe(project, Tb, 1, B, 0);
    CPipeHydronic* toPump = Pipe(project, Ta, 2, P, 0);
    Pipe(project, P, 1, L, 0);
    CPipeHydronic* fromLoad = Pipe(project, L, 1, Tb, 2);
    project.Calculate(false);

    ASSERT_TRUE(Ta->IsSplitting(0));
    ASSERT_TRUE(Tb->IsMerging(0));
    // At Ta the common pipe's port reaches a source and no load, the secondary port the load,
    // and the inflow a source: the common port is a bridge leg (mark A). At Tb the common
    // port's walk back reaches the boiler, the return the load, the outflow the boiler: mark A
    // on the common port again. Each walk along the common pipe meets the other tee marked
    // alike, so both marks stay.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Ta->m_BranchMarkA[0][p], p == 1) << p;
        EXPECT_EQ(Tb->m_BranchMarkA[0][p], p == 0) << p;
        EXPECT_FALSE(Ta->m_BranchMarkB[0][p]) << p;
        EXPECT_FALSE(Tb->m_BranchMarkB[0][p]) << p;
    }
    // Ta: 40 gpm in, 15 gpm to the secondary pump, so 40 - 15 = 25 gpm through the common pipe.
    EXPECT_DOUBLE_EQ(Ta->m_Flow[0][0].m_Value, 40.0);
    EXPECT_DOUBLE_EQ(Ta->m_Flow[0][2].m_Value, 15.0);
    EXPECT_DOUBLE_EQ(Ta->m_Flow[0][1].m_Value, 25.0);
    EXPECT_DOUBLE_EQ(common->m_Flow[0], 25.0);
    EXPECT_DOUBLE_EQ(toPump->m_Flow[0], 15.0);
    // Both outlets of Ta carry the supply temperature.
    EXPECT_DOUBLE_EQ(Ta->m_Temperature[0][1].m_Value, 180.0);
    EXPECT_DOUBLE_EQ(Ta->m_Temperature[0][2].m_Value, 180.0);
    // Tb: 25 gpm at 180 F and 15 gpm at 150 F leave as 40 gpm at
    // (25 x 180 + 15 x 150) / 40 = (4500 + 2250) / 40 = 168.75 F.
    EXPECT_DOUBLE_EQ(Tb->m_Flow[0][1].m_Value, 40.0);
    EXPECT_NEAR(Tb->m_Temperature[0][1].m_Value, 168.75, 1e-9);
    EXPECT_DOUBLE_EQ(fromLoad->m_Flow[0], 15.0);
}

// Hands the tee the answer to its flow request at the port, as the request passes do.
int AnswerFlow(CTeePipeHydronic& tee, int port, int season = 0)
{
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0600, season), &tee, port);
    request.m_Status = RequestStatus::Addressed;
    // A new result slot starts at the kind's default; the tee's value before the answer stays.
    CTeePipeHydronic::PortValue& flow = tee.m_Flow[season][port];
    const CTeePipeHydronic::PortValue before = flow;
    request.AddResult(false, &flow.m_Value, &flow.m_State);
    flow = before;
    return tee.HandleValueRequest(&request);
}

// Forgets what the tee knows of the season's flows, so that the next answers are taken anew.
void ForgetFlows(CTeePipeHydronic& tee, int season = 0)
{
    for (int p = 0; p < 3; ++p) {
        tee.m_Flow[season][p] = {0.0, 0, false, false};
        tee.m_FlowOrigin[season][p] = 0;
    }
}

TEST(CTeePipeHydronic, FlowBalanceCases)
{
    {
        // Two inflows of 20 gpm whose shares 0.6 and 0.7 add to more than 1 count one
        // circuit's flow twice: the outflow is 40 / 1.3 = 30.769 gpm.
        CKitNetwork net;
        TwoBoilers loop(net, 20.0, 20.0);
        CTeePipeHydronic& T = *loop.T;
        ForgetFlows(T);
        T.m_FlowShare[0][0].m_Value = 0.6;
        T.m_FlowShare[0][1].m_Value = 0.7;
        AnswerFlow(T, 0);
        AnswerFlow(T, 1);
        EXPECT_NEAR(T.m_Flow[0][2].m_Value, 40.0 / 1.3, 1e-9);
    }
    {
        // A split whose outlet takes 0.0000005 gpm less than the inflow leaves exactly 0 for the
        // other outlet.
        CKitNetwork net;
        TwoBoilers loop(net, 30.0, 5.0);
        CTeePipeHydronic& R = *loop.R;
        ForgetFlows(R);
        R.m_Flow[0][0] = {30.0000005, 2, false, false};
        R.m_FlowOrigin[0][0] = 1;
        AnswerFlow(R, 1); // S1 takes 30 gpm
        EXPECT_DOUBLE_EQ(R.m_Flow[0][1].m_Value, 30.0);
        EXPECT_EQ(R.m_Flow[0][2].m_Value, 0.0);
    }
}

TEST(CTeePipeHydronic, AdjacentTeesDoNotFeedEachOtherBack)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(0x0600, -1, 40.0);
    CKitComponent* P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    P->SetAnswer(0x0600, -1, 15.0);
    CKitComponent* L = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    L->SetTerminal(Terminal::HydronicLoad);
    CTeePipeHydronic* Ta = Tee(project);
    CTeePipeHydronic* Tb = Tee(project);
    Pipe(project, B, 1, Ta, 0);
    Pipe(project, Ta, 1, Tb, 0, 100.0, 0, FlowDirection::StartToEnd);
    Pipe(project, Tb, 1, B, 0);
    Pipe(project, Ta, 2, P, 0);
    Pipe(project, P, 1, L, 0);
    Pipe(project, L, 1, Tb, 2);
    project.Calculate(false);
    // Ta holds a flow of its own for the common pipe, taken from a request (origin 1): Tb does
    // not take it back through the pipe between them.
    Ta->m_Flow[0][1].m_Value = 99.0;
    Ta->m_FlowOrigin[0][1] = 1;
    Tb->m_Flow[0][0] = {12.0, 4, false, false};
    Tb->m_FlowOrigin[0][0] = 1;
    EXPECT_EQ(AnswerFlow(*Tb, 0), 0);
    EXPECT_EQ(Tb->m_Flow[0][0].m_Value, 12.0);
    EXPECT_EQ(Tb->m_FlowOrigin[0][0], 0);
    // A value Ta worked out itself (origin 0) is taken.
    Ta->m_FlowOrigin[0][1] = 0;
    AnswerFlow(*Tb, 0);
    EXPECT_EQ(Tb->m_Flow[0][0].m_Value, 99.0);
}

// A boiler supplying two loads in parallel: the supply splits at S and the returns merge at R.
//
//   B.1 -> S.0   S.1 -> L1.0   S.2 -> L2.0   L1.1 -> R.0   L2.1 -> R.1   R.2 -> B.0
//
// B circulates 30 gpm at 180 F. L1 serves 10,000 Btu/h and L2 20,000 Btu/h; neither answers a
// flow of its own.
TEST(CTeePipeHydronic, SplitFollowsTheLoadsServed)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(0x0600, -1, 30.0);
    B->SetAnswer(0x0603, -1, 30.0);
    B->SetAnswer(0x0501, 1, 180.0);
    CKitComponent* loads[2] = {LoadCoil(net, 10000.0, 0), LoadCoil(net, 20000.0, 0)};
    CTeePipeHydronic* S = Tee(project);
    CTeePipeHydronic* R = Tee(project);
    Pipe(project, B, 1, S, 0);
    CPipeHydronic* toFirst = Pipe(project, S, 1, loads[0], 0);
    CPipeHydronic* toSecond = Pipe(project, S, 2, loads[1], 0);
    Pipe(project, loads[0], 1, R, 0);
    Pipe(project, loads[1], 1, R, 1);
    CPipeHydronic* back = Pipe(project, R, 2, B, 0);
    project.Calculate(false);

    ASSERT_TRUE(S->IsSplitting(0));
    ASSERT_TRUE(R->IsMerging(0));
    EXPECT_NEAR(S->m_LoadInfo[0][1].GetTotalLoad(), 10000.0, 1e-9);
    EXPECT_NEAR(S->m_LoadInfo[0][2].GetTotalLoad(), 20000.0, 1e-9);
    // 30 gpm divided as the loads: 30 x 10,000 / 30,000 = 10 gpm and 30 x 20,000 / 30,000 = 20.
    EXPECT_NEAR(S->m_Flow[0][1].m_Value, 10.0, 1e-9);
    EXPECT_NEAR(S->m_Flow[0][2].m_Value, 20.0, 1e-9);
    EXPECT_NEAR(toFirst->m_Flow[0], 10.0, 1e-9);
    EXPECT_NEAR(toSecond->m_Flow[0], 20.0, 1e-9);
    // Both branches carry the supply temperature.
    UpdateAsDrawn(project);
    EXPECT_DOUBLE_EQ(toFirst->m_FluidTemperature[0], 180.0);
    // The returns merge back into 30 gpm.
    EXPECT_NEAR(R->m_Flow[0][2].m_Value, 30.0, 1e-9);
    EXPECT_NEAR(back->m_Flow[0], 30.0, 1e-9);
}

TEST(CTeePipeHydronic, MixingRule)
{
    struct Case {
        const char* name;
        double q[2]; // gpm at the inflows
        double t[2]; // F at the inflows
        double out;  // F
    };
    const Case cases[] = {
        // (10 x 180 + 30 x 140) / 40 = 150.
        {"weighted by flow", {10, 30}, {180, 140}, 150.0},
        // A port whose flow runs backwards takes no part: the other's temperature.
        {"backward flow is left out", {10, -5}, {180, 140}, 180.0},
        {"equal temperatures", {10, 30}, {120, 120}, 120.0},
        {"one unknown", {10, 30}, {-999, 140}, 140.0},
    };
    for (const Case& c : cases) {
        CKitNetwork net;
        TwoBoilers loop(net);
        CTeePipeHydronic& T = *loop.T;
        // The flows are known; port 0's temperature too; port 1's arrives as an answer.
        for (int p = 0; p < 2; ++p) {
            T.m_Flow[0][p].m_Value = c.q[p];
            T.m_FlowOrigin[0][p] = 1;
        }
        T.m_Temperature[0][0] = {c.t[0], 2, true, false};
        T.m_Temperature[0][1] = {-999.0, 0, false, false};
        T.m_Temperature[0][2] = {-999.0, 0, false, false};
        loop.S2->SetAnswer(0x0501, 1, c.t[1]);
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0501, 0), &T, 1);
        request.m_Status = RequestStatus::Addressed;
        request.AddResult(false, &T.m_Temperature[0][1].m_Value, &T.m_Temperature[0][1].m_State);
        T.HandleValueRequest(&request);
        EXPECT_EQ(T.m_Temperature[0][1].m_Value, c.t[1]) << c.name;
        EXPECT_NEAR(T.m_Temperature[0][2].m_Value, c.out, 1e-9) << c.name;
    }
}

TEST(CTeePipeHydronic, PathAnswersPerPort)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    CTeePipeHydronic& T = *loop.T;
    double value = 0.0;
    EXPECT_EQ(T.AnswerPathRequest(&value, 0x0600 << 16, 2), T.m_Flow[0][2].m_State);
    EXPECT_DOUBLE_EQ(value, 40.0);
    T.AnswerPathRequest(&value, 0x0501 << 16, 2);
    EXPECT_NEAR(value, 150.0, 1e-9);
    T.AnswerPathRequest(&value, 0x0603 << 16, 2);
    EXPECT_DOUBLE_EQ(value, T.m_FactoredFlow[0][2]);
    // Head losses, volumes and the like pass: the tee adds nothing to a traced path.
    EXPECT_EQ(T.AnswerPathRequest(&value, 0x060B << 16, 2), 1);

    // A season with one inflow, one outflow and a port without flow passes everything.
    T.m_FlowRole[1][0] = 1;
    T.m_FlowRole[1][1] = 2;
    T.m_FlowRole[1][2] = 0;
    EXPECT_EQ(T.AnswerPathRequest(&value, (0x0600 << 16) | 1, 0), 1);
    EXPECT_EQ(T.AnswerPathRequest(&value, (0x0501 << 16) | 1, 1), 1);
}

TEST(CTeePipeHydronic, PortWithoutFlowIsNeverAsked)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    // In the cooling season the second boiler's supply carries nothing.
    loop.s2->m_FlowDirection[1] = FlowDirection::None;
    net.Project().Calculate(false);
    CTeePipeHydronic& T = *loop.T;
    ASSERT_NE(T.m_FlowRole[1][1], 1);
    ASSERT_NE(T.m_FlowRole[1][1], 2);
    // Port 1 is cleared: 0 gpm with state 2, settled, factor 1, closed for temperature.
    EXPECT_EQ(T.m_Flow[1][1].m_Value, 0.0);
    EXPECT_EQ(T.m_Flow[1][1].m_State, 2);
    EXPECT_TRUE(T.m_Flow[1][1].m_bSettled);
    EXPECT_EQ(T.m_FlowFactor[1][1].m_Value, 1.0);
    EXPECT_TRUE(T.m_TemperatureClosed[1][1]);
    // The season runs through one branch: the tee passes every path request of it, and the
    // first boiler's 10 gpm goes on through port 2.
    double value = -1.0;
    EXPECT_EQ(T.AnswerPathRequest(&value, (0x0600 << 16) | 1, 2), 1);
    EXPECT_DOUBLE_EQ(T.m_Flow[1][2].m_Value, 10.0);
    // The heating season still merges.
    EXPECT_DOUBLE_EQ(T.m_Flow[0][2].m_Value, 40.0);
}

TEST(CTeePipeHydronic, SmallFlowChangesAreIgnored)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    CTeePipeHydronic& T = *loop.T;
    T.m_Flow[0][0].m_bSettled = false;
    T.m_FlowOrigin[0][0] = 1;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0600, 0), &T, 0);
    request.m_Status = RequestStatus::Addressed;
    request.AddResult(false, &T.m_Flow[0][0].m_Value, &T.m_Flow[0][0].m_State);
    // The source now answers 10.0005 gpm with state 4: less than 0.001 away and not state 2.
    loop.S1->SetAnswer(0x0600, -1, 10.0005, 4);
    T.m_Flow[0][0].m_Value = 10.0;
    T.m_Flow[0][0].m_State = 2;
    EXPECT_EQ(T.HandleValueRequest(&request), 0);
    EXPECT_EQ(T.m_Flow[0][0].m_Value, 10.0);
    EXPECT_EQ(T.m_Flow[0][0].m_State, 2);
}

TEST(CTeePipeHydronic, RolesGiveMergingAndSplittingOrders)
{
    CProject project;
    CTeePipeHydronic tee(&project);
    int a = -1, b = -1, c = -1;
    // Roles (1, 2, 1): merging order (0, 2, 1).
    tee.m_FlowRole[0][0] = 1;
    tee.m_FlowRole[0][1] = 2;
    tee.m_FlowRole[0][2] = 1;
    ASSERT_TRUE(tee.GetMergingPortOrder(0, a, b, c));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
    // Roles (2, 1, 2): splitting order (1, 0, 2).
    tee.m_FlowRole[0][0] = 2;
    tee.m_FlowRole[0][1] = 1;
    tee.m_FlowRole[0][2] = 2;
    ASSERT_TRUE(tee.GetSplittingPortOrder(0, a, b, c));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    // Roles (1, 2, 0): neither.
    tee.m_FlowRole[0][2] = 0;
    tee.m_FlowRole[0][0] = 1;
    tee.m_FlowRole[0][1] = 2;
    EXPECT_FALSE(tee.IsMerging(0));
    EXPECT_FALSE(tee.IsSplitting(0));
}

TEST(CTeePipeHydronic, MirroringAndTurningMapPortDirections)
{
    struct Case {
        BYTE operation;
        BYTE before[3];
        BYTE after[3];
    };
    const Case cases[] = {
        // Mirror (4) swaps 1 and 2 and leaves 3 and 4.
        {4, {1, 2, 3}, {2, 1, 3}},
        {4, {4, 0, 3}, {4, 0, 3}},
        // Operation 1 maps 1 -> 4, 2 -> 3, 3 -> 1, 4 -> 2.
        {1, {1, 2, 3}, {4, 3, 1}},
        // Operation 7 maps 1 -> 4, 2 -> 3, 3 -> 2, 4 -> 1.
        {7, {3, 4, 1}, {2, 1, 4}},
    };
    for (const Case& c : cases) {
        CProject project;
        CTeePipeHydronic tee(&project, c.before[0], c.before[1], c.before[2]);
        tee.ChangeOrientation(c.operation);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(tee.GetPortDirection(p), c.after[p]) << int(c.operation) << " port " << p;
    }
}

// A tee at (0, 0) with three kit components at the given points, joined by hydronic pipes
// along the given routes (each from the tee's port to its component).
struct ArrangedTee {
    ArrangedTee(CKitNetwork& net, std::vector<CPointD> routes[3])
    {
        CProject& project = net.Project();
        tee = Tee(project);
        tee->StorePosition(CPointD(0, 0));
        for (int p = 0; p < 3; ++p) {
            ends[p] = net.Add(ClassTag::Coil, {PortFlowRole::Inlet});
            ends[p]->StorePosition(routes[p].back());
            pipes[p] = Pipe(project, tee, p, ends[p], 0);
            for (const CPointD& point : routes[p])
                pipes[p]->m_Route.Add(point);
        }
        project.RebuildNetwork();
    }
    CTeePipeHydronic* tee;
    CKitComponent* ends[3];
    CPipeHydronic* pipes[3];
};

TEST(CTeePipeHydronic, ArrangesItselfFromItsConnectors)
{
    {
        // Left, right and down, every first leg 2 units long (longer than a stub): unmoved.
        CKitNetwork net;
        std::vector<CPointD> routes[3] = {
            {{0, 0}, {-2, 0}, {-2, 1}}, {{0, 0}, {2, 0}, {2, 1}}, {{0, 0}, {0, 2}, {1, 2}}};
        ArrangedTee arranged(net, routes);
        arranged.tee->UpdateFromConnections();
        EXPECT_EQ(arranged.tee->GetPosition().x, 0.0);
        EXPECT_EQ(arranged.tee->GetPosition().y, 0.0);
        EXPECT_EQ(arranged.tee->GetPortDirection(0), PortDirection::Left);
        EXPECT_EQ(arranged.tee->GetPortDirection(1), PortDirection::Right);
        EXPECT_EQ(arranged.tee->GetPortDirection(2), PortDirection::Bottom);
    }
    {
        // Ports 0 and 1 both leave to the right; port 0's connector bends 10 units away, port
        // 1's first leg is longer; port 2 leaves upward. The tee moves onto port 0's bend, port 2
        // turns left and gains a route point, port 0 turns down.
        CKitNetwork net;
        std::vector<CPointD> routes[3] = {{{0, 0}, {10, 0}, {10, 5}}, {{0, 0}, {20, 0}, {20, 5}}, {{0, 0}, {0, -5}}};
        ArrangedTee arranged(net, routes);
        const INT_PTR before = arranged.pipes[2]->m_Route.GetSize();
        // The stages of the step, seen before the re-routing that the move starts.
        CProject& project = net.Project();
        ++project.m_RerouteSuspend;
        arranged.tee->UpdateFromConnections();
        --project.m_RerouteSuspend;
        EXPECT_EQ(arranged.tee->GetPosition().x, 10.0);
        EXPECT_EQ(arranged.tee->GetPosition().y, 0.0);
        EXPECT_EQ(arranged.tee->GetPortDirection(2), PortDirection::Left);
        EXPECT_EQ(arranged.tee->GetPortDirection(0), PortDirection::Bottom);
        EXPECT_EQ(arranged.pipes[2]->m_Route.GetSize(), before + 1);
        EXPECT_EQ(arranged.pipes[0]->m_Route.GetSize(), 2);
    }
    {
        // Ports 0 and 1 both leave to the right and port 0's is a single straight leg to x = 1:
        // the tee jumps one stub past its far end.
        CKitNetwork net;
        std::vector<CPointD> routes[3] = {{{0, 0}, {1, 0}}, {{0, 0}, {3, 0}, {3, 1}}, {{0, 0}, {0, 2}}};
        ArrangedTee arranged(net, routes);
        const double stub = arranged.pipes[0]->GetRouteTolerance();
        CProject& project = net.Project();
        ++project.m_RerouteSuspend;
        arranged.tee->UpdateFromConnections();
        --project.m_RerouteSuspend;
        EXPECT_DOUBLE_EQ(arranged.tee->GetPosition().x, 1.0 + stub);
        EXPECT_EQ(arranged.tee->GetPosition().y, 0.0);
    }
    {
        // The same with the re-routing that the move starts, which arranges the tee again from
        // inside: the cascade ends, and the tee stays past the straight leg's end.
        CKitNetwork net;
        std::vector<CPointD> routes[3] = {{{0, 0}, {1, 0}}, {{0, 0}, {3, 0}, {3, 1}}, {{0, 0}, {0, 2}}};
        ArrangedTee arranged(net, routes);
        arranged.tee->UpdateFromConnections();
        EXPECT_GT(arranged.tee->GetPosition().x, 1.0);
    }
}

TEST(CTeePipeHydronic, FloorPlanTeeCostsFromItsLargestPipe)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* a = net.Add(ClassTag::Boiler, {PortFlowRole::Outlet});
    CKitComponent* b = net.Add(ClassTag::Coil, {PortFlowRole::Inlet});
    CKitComponent* c = net.Add(ClassTag::Coil, {PortFlowRole::Inlet});
    CTeePipeHydronic* tee = Tee(project);
    tee->SetFloorPlan(true);
    CPipeHydronic* pipes[3] = {Pipe(project, a, 0, tee, 0, 10.0, 3), Pipe(project, tee, 1, b, 0, 10.0, 3),
                               Pipe(project, tee, 2, c, 0, 10.0, 3)};
    project.RebuildNetwork();
    // Sizes 1, 3 and 2 in at ports 0, 1 and 2: the cost is that of a 3 in copper tee, and the
    // description lists 3, 2 and 1 in.
    const double sizes[3] = {1.0, 3.0, 2.0};
    for (int p = 0; p < 3; ++p)
        tee->m_PipeSize[p] = sizes[p];
    CCostData pipeLine;
    CCostData fittings[4];
    fittings[2].SetMaterialCost(40.0);
    const BYTE type = project.m_PipeHydronicTable.GetFittingConnectionType(3);
    project.SetPipeHydronicCostData(3, type, 3.0, pipeLine, fittings);
    pipeLine.SetMaterialCost(5.0);
    project.SetPipeHydronicCostData(3, type, 3.0, pipeLine, fittings);
    project.m_PipeHydronicNonStandardTeeCostMultiplier = 1.25;
    tee->Recalculate();
    // 40 x 1.25 = 50 for a tee whose sizes differ.
    EXPECT_DOUBLE_EQ(tee->m_CostData.GetMaterialCost(), 50.0);
    CString in1, in2, in3;
    project.FormatQuantityDual(in3, 800, 3.0, false, true);
    project.FormatQuantityDual(in2, 800, 2.0, false, true);
    project.FormatQuantityDual(in1, 800, 1.0, false, true);
    EXPECT_EQ(tee->m_CostData.GetDescription(),
              "Pipe, Hydronic, " + GetPipeMaterialName(3, false) + ", Tee, " + in3 + " x " + in2 + " x " + in1);
    (void)pipes;

    // A schematic tee builds no cost line.
    CTeePipeHydronic schematic(&project);
    schematic.Recalculate();
    EXPECT_TRUE(schematic.m_CostData.GetDescription().IsEmpty());
}

} // namespace

namespace {

// Hands the tee the answer to its temperature request at the port; the network answers it.
void AnswerTemperature(CTeePipeHydronic& tee, int port, int season = 0)
{
    CTeePipeHydronic::PortValue& t = tee.m_Temperature[season][port];
    t = {-999.0, 0, false, false};
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0501, season), &tee, port);
    request.m_Status = RequestStatus::Addressed;
    request.AddResult(false, &t.m_Value, &t.m_State);
    tee.HandleValueRequest(&request);
}

// A load of the value on the component, heating (flag 1) or cooling, leaving through the port
// (outlet 1) or entering it.
void AddLoadEntry(CConsumptionLoadInfo& info, CComponent* load, double btuh, bool heating, BYTE outlet = 0)
{
    info.AddEntry(nullptr, -1, load, 0, btuh, 2, 1.0, outlet, heating ? 1 : 0, 0, false);
}

} // namespace

// The injection rule. A merging tee whose inflow x is the marked leg of a bridge, with the
// outflow temperature known (state 2) and the loads served by the outflow known, works out the
// outflow from the loads and the temperature rise across x, then shares it between the inflows
// so that their mix gives the outflow temperature.
TEST(CTeePipeHydronic, InjectionRuleSetsFlowsFromTheOutflowTemperature)
{
    struct Case {
        const char* name;
        bool markA;   // the mark on port 0 is A (else B)
        bool heating; // the loads heat
        double t[3];  // F at ports 0 (marked), 1 and 2 (outflow)
        bool flows;   // the rule gives flows
        double q[3];  // gpm
    };
    const Case cases[] = {
        // 50,000 Btu/h over (140 - 120) F x 500 = 5 gpm leave. The inflows mix to 140 F with
        // w = (140 - 180) / (120 - 180) = 2/3 from the 120 F leg: 3.333 gpm from it and
        // 5 / 3 = 1.667 gpm at 180 F.
        {"heating, mark B", false, true, {120, 180, 140}, true, {5.0 * 2 / 3, 5.0 / 3, 5.0}},
        // Cooling: 50,000 / ((50 - 45) x 500) = 20 gpm; w = (45 - 40) / (50 - 40) = 0.5.
        {"cooling, mark B", false, false, {50, 40, 45}, true, {10.0, 10.0, 20.0}},
        // A mark A turns the temperature difference round: -20 F gives no flow.
        {"heating, mark A", true, true, {120, 180, 140}, false, {}},
        // Heating loads with an outflow colder than the marked leg: no flow either.
        {"heating, outflow below the leg", false, true, {150, 180, 140}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        TwoBoilers loop(net);
        CTeePipeHydronic& T = *loop.T;
        ASSERT_TRUE(T.IsMerging(0));
        loop.S1->SetAnswer(0x0501, 1, c.t[0]);
        loop.S2->SetAnswer(0x0501, 1, c.t[1]);
        ForgetFlows(T);
        for (int p = 0; p < 3; ++p)
            T.m_BranchMarkA[0][p] = T.m_BranchMarkB[0][p] = false;
        (c.markA ? T.m_BranchMarkA : T.m_BranchMarkB)[0][0] = true;
        T.m_ReachesLoads[0][2] = true; // the outflow serves the loads
        T.m_HeatFactor[0] = 500.0;
        T.m_LoadInfo[0][2].Reset(0);
        AddLoadEntry(T.m_LoadInfo[0][2], loop.L, 50000.0, c.heating);
        T.m_Loads[0][2] = {0.0, 2, true, false};
        T.m_Temperature[0][2] = {c.t[2], 2, true, true};
        AnswerTemperature(T, 0);
        AnswerTemperature(T, 1);
        ASSERT_EQ(T.m_Temperature[0][1].m_Value, c.t[1]);
        for (int p = 0; p < 3; ++p) {
            if (c.flows)
                EXPECT_NEAR(T.m_Flow[0][p].m_Value, c.q[p], 1e-9) << "port " << p;
            else
                EXPECT_EQ(T.m_Flow[0][p].m_Value, 0.0) << "port " << p;
        }
        if (c.flows) {
            EXPECT_EQ(T.m_FlowOrigin[0][2], 0); // worked out here, so it may still be asked
            EXPECT_NEAR(T.m_FactoredFlow[0][2], T.m_Flow[0][2].m_Value * T.m_FlowFactor[0][2].m_Value, 1e-12);
        }
    }
}

// Two known temperatures meeting without any flow yet: which one the outflow takes depends on
// the loads on each side.
TEST(CTeePipeHydronic, MixingWithoutFlowsFollowsTheLoads)
{
    struct Case {
        const char* name;
        double load[2];  // Btu/h served through ports 0 and 1
        bool heating[2]; // the loads heat
        BYTE outlet;     // the loads leave through their passing port
        double expected; // F at the outflow; port 0 at 180 F, port 1 at 140 F
    };
    const Case cases[] = {
        {"heating loads on both sides take the warmer", {1000, 2000}, {true, true}, 0, 180.0},
        {"heating loads leaving through outlets take the colder", {1000, 2000}, {true, true}, 1, 140.0},
        {"cooling loads take the colder", {1000, 2000}, {false, false}, 0, 140.0},
        {"cooling loads leaving through outlets take the warmer", {1000, 2000}, {false, false}, 1, 180.0},
        {"mixed heating and cooling through outlets take the warmer", {1000, 2000}, {true, false}, 1, 180.0},
        {"only port 1 serves loads", {0, 2000}, {true, true}, 0, 140.0},
        {"only port 0 serves loads", {1000, 0}, {true, true}, 0, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        TwoBoilers loop(net);
        CTeePipeHydronic& T = *loop.T;
        ForgetFlows(T);
        T.m_SameLoads[0][0][1] = T.m_SameLoads[0][1][0] = false;
        CComponent* objects[2] = {loop.S1, loop.S2};
        for (int p = 0; p < 2; ++p) {
            T.m_ReachesLoads[0][p] = true;
            T.m_LoadInfo[0][p].Reset(0);
            if (c.load[p] > 0.0)
                AddLoadEntry(T.m_LoadInfo[0][p], objects[p], c.load[p], c.heating[p], c.outlet);
        }
        T.m_Temperature[0][0] = {180.0, 2, true, false};
        T.m_Temperature[0][2] = {-999.0, 0, false, false};
        loop.S2->SetAnswer(0x0501, 1, 140.0);
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0501, 0), &T, 1);
        request.m_Status = RequestStatus::Addressed;
        request.AddResult(false, &T.m_Temperature[0][1].m_Value, &T.m_Temperature[0][1].m_State);
        T.HandleValueRequest(&request);
        EXPECT_EQ(T.m_Temperature[0][2].m_Value, c.expected);
    }
}

// The loads served through the branches are carried across both tees of a parallel pair: the
// supply tee's inflow and the return tee's outflow serve both loads, 10,000 + 20,000 Btu/h.
TEST(CTeePipeHydronic, LoadsAreCarriedAcrossTheTees)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(0x0600, -1, 30.0);
    B->SetAnswer(0x0501, 1, 180.0);
    CKitComponent* loads[2] = {LoadCoil(net, 10000.0, 1), LoadCoil(net, 20000.0, 1)};
    CTeePipeHydronic* S = Tee(project);
    CTeePipeHydronic* R = Tee(project);
    Pipe(project, B, 1, S, 0);
    Pipe(project, S, 1, loads[0], 0);
    Pipe(project, S, 2, loads[1], 0);
    Pipe(project, loads[0], 1, R, 0);
    Pipe(project, loads[1], 1, R, 1);
    Pipe(project, R, 2, B, 0);
    project.Calculate(false);

    ASSERT_TRUE(S->IsSplitting(0));
    ASSERT_TRUE(R->IsMerging(0));
    CConsumptionLoadInfo both(0);
    AddLoadEntry(both, loads[0], 10000.0, true);
    AddLoadEntry(both, loads[1], 20000.0, true);
    for (const auto& [name, info] : {std::pair{"supply tee inflow", &S->m_LoadInfo[0][0]},
                                     std::pair{"return tee outflow", &R->m_LoadInfo[0][2]}}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(info->GetTotalLoad(), 30000.0, 1e-9);
        EXPECT_TRUE(info->HasSameLoads(both));
        EXPECT_TRUE(info->IsAllHeating());
    }
    // Each branch keeps its own load.
    EXPECT_NEAR(R->m_LoadInfo[0][0].GetTotalLoad(), 10000.0, 1e-9);
    EXPECT_NEAR(R->m_LoadInfo[0][1].GetTotalLoad(), 20000.0, 1e-9);
}

// A splitting tee whose outlet knows the temperature at which its loads return works out that
// outlet's flow from the loads: load / ((supply - return) x heat factor).
TEST(CTeePipeHydronic, OutletFlowFromTheLoadsReturnTemperature)
{
    struct Case {
        const char* name;
        double returnLoad; // Btu/h returning at 150 F; 0 for none
        bool heating;
        double flow;  // gpm at outlet 1; -1 when the rule gives none
        bool settled; // the return temperature is asked no more
    };
    const Case cases[] = {
        // 10,000 / ((180 - 150) x 500) = 0.6667 gpm.
        {"heating loads", 10000.0, true, 10000.0 / (30.0 * 500.0), false},
        // Cooling loads returning at 150 F from a 180 F supply: a negative rise, no flow.
        {"cooling loads", 10000.0, false, -1.0, false},
        // No returned loads: nothing to work from, so the return temperature is settled.
        {"no returned loads", 0.0, true, -1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        TwoBoilers loop(net);
        CTeePipeHydronic& R = *loop.R; // splits the return: 0 in, 1 and 2 out
        ASSERT_TRUE(R.IsSplitting(0));
        ForgetFlows(R);
        R.m_Flow[0][1].m_Value = -1.0; // a marker: untouched unless the rule writes
        // The outlet reaches the same source as the inflow; the outlets reach different ones.
        R.m_ReachesSources[0][0] = R.m_ReachesSources[0][1] = true;
        R.m_SameSources[0][0][1] = R.m_SameSources[0][1][0] = true;
        R.m_SameLoads[0][1][2] = R.m_SameLoads[0][2][1] = false;
        R.m_SameSources[0][1][2] = R.m_SameSources[0][2][1] = false;
        R.m_HeatFactor[0] = 500.0;
        R.m_LoadInfo[0][1].Reset(0);
        AddLoadEntry(R.m_LoadInfo[0][1], loop.L, 10000.0, c.heating);
        R.m_LoadReturnLoads[0][1].Reset(0);
        if (c.returnLoad > 0.0)
            AddLoadEntry(R.m_LoadReturnLoads[0][1], loop.L, c.returnLoad, c.heating);
        R.m_LoadReturnTemperature[0][1] = {150.0, 2, true, false};
        // The outlet's supply temperature is known; the inflow's answer sets the rule off.
        R.m_Temperature[0][1] = {180.0, 2, true, false};
        loop.L->SetAnswer(0x0501, 1, 180.0);
        AnswerTemperature(R, 0);
        ASSERT_EQ(R.m_Temperature[0][0].m_Value, 180.0);
        if (c.flow >= 0.0) {
            EXPECT_NEAR(R.m_Flow[0][1].m_Value, c.flow, 1e-9);
            EXPECT_EQ(R.m_FlowOrigin[0][1], 3);
            EXPECT_TRUE(R.m_Flow[0][1].m_bSettled);
        } else {
            EXPECT_EQ(R.m_Flow[0][1].m_Value, -1.0);
        }
        EXPECT_EQ(R.m_LoadReturnTemperature[0][1].m_bSettled, c.settled);
    }
}

// The temperature at which the loads behind an outlet return counts as changed when it comes back
// the same with other loads behind it, so that the request passes run again.
TEST(CTeePipeHydronic, ReturnTemperatureWithOtherLoadsBehindItIsAChange)
{
    CKitNetwork net;
    TwoBoilers loop(net);
    CTeePipeHydronic& R = *loop.R; // splits the return: 0 in, 1 and 2 out
    ASSERT_TRUE(R.IsSplitting(0));
    // Behind outlet 1 the boiler S1 takes the fluid back at 120 F; the loads between are the
    // ones the outlet itself names.
    loop.S1->SetAnswer(0x0501, 0, 120.0);
    const auto loadsBehind = [&](double btuh) {
        R.m_LoadInfo[0][1].Reset(0);
        AddLoadEntry(R.m_LoadInfo[0][1], loop.L, btuh, true);
        R.m_Loads[0][1].m_State = 2;
    };
    loadsBehind(1000.0);
    const auto ask = [&R] {
        R.m_LoadReturnTemperature[0][1].m_bSettled = false;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0400, 0), &R, 1);
        request.m_Status = RequestStatus::Addressed;
        // New result slots start at the kind's defaults; the tee's values before the answer stay.
        const CTeePipeHydronic::PortValue before = R.m_LoadReturnTemperature[0][1];
        const CConsumptionLoadInfo loadsBefore = R.m_LoadReturnLoads[0][1];
        request.AddResult(false, &R.m_LoadReturnTemperature[0][1].m_Value, &R.m_LoadReturnTemperature[0][1].m_State);
        request.AddArgument(&R.m_Temperature[0][1].m_Value, &R.m_Temperature[0][1].m_State);
        request.AddResult(false, &R.m_LoadReturnLoads[0][1], nullptr);
        R.m_LoadReturnTemperature[0][1] = before;
        R.m_LoadReturnLoads[0][1] = loadsBefore;
        return R.HandleValueRequest(&request);
    };
    R.m_LoadReturnTemperature[0][1] = {-999.0, 0, false, false};
    ASSERT_NE(R.m_Temperature[0][1].m_Value, 120.0);
    EXPECT_EQ(ask(), 1);
    ASSERT_EQ(R.m_LoadReturnTemperature[0][1].m_Value, 120.0);
    ASSERT_NEAR(R.m_LoadReturnLoads[0][1].GetTotalLoad(), 1000.0, 1e-9);
    EXPECT_EQ(ask(), 0); // the same answer again changes nothing
    loadsBehind(2500.0);
    EXPECT_EQ(ask(), 1);
    EXPECT_NEAR(R.m_LoadReturnLoads[0][1].GetTotalLoad(), 2500.0, 1e-9);
}

// A splitting tee whose outlet reaches the same source as its inflow takes that outlet's flow
// from the loads it serves: each load's component is asked its flow, times the load's share.
TEST(CTeePipeHydronic, SplitFlowFromTheOutletsOwnLoads)
{
    struct Case {
        const char* name;
        bool markA; // outlet 1 is the marked leg of a bridge
        int port;   // the port whose flow the loads give
        double flow;
    };
    const Case cases[] = {
        // Outlet 1 serves half of S1's load; S1 answers 12 gpm: 12 x 0.5 = 6 gpm.
        {"outlet's own loads", false, 1, 6.0},
        // With outlet 1 marked, the inflow takes the flow of its own loads: 12 x 1 = 12 gpm.
        {"marked outlet: the inflow's loads", true, 0, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        TwoBoilers loop(net);
        CTeePipeHydronic& R = *loop.R; // 0 in, 1 and 2 out
        ASSERT_TRUE(R.IsSplitting(0));
        ForgetFlows(R);
        loop.S1->SetAnswer(0x0600, 0, 12.0);
        for (int p = 0; p < 3; ++p) {
            R.m_BranchMarkA[0][p] = R.m_BranchMarkB[0][p] = false;
            R.m_SourcesServeBoth[0][p] = false;
            R.m_LoadReturnTemperature[0][p].m_bValid = false;
        }
        R.m_BranchMarkA[0][1] = c.markA;
        // The inflow and outlet 1 reach the same source; the outlets reach different loads.
        R.m_ReachesSources[0][0] = R.m_ReachesSources[0][1] = true;
        R.m_SameSources[0][0][1] = R.m_SameSources[0][1][0] = true;
        R.m_SameLoads[0][1][2] = R.m_SameLoads[0][2][1] = false;
        const double fraction[3] = {1.0, 0.5, 0.0};
        for (int p = 0; p < 2; ++p) {
            R.m_LoadInfo[0][p].Reset(0);
            R.m_LoadInfo[0][p].AddEntry(nullptr, -1, loop.S1, 0, 10000.0, 2, fraction[p], 0, 1, 0, false);
            R.m_Loads[0][p] = {0.0, 2, true, false};
        }
        loop.L->SetAnswer(0x0501, 1, 180.0);
        AnswerTemperature(R, 0);
        EXPECT_NEAR(R.m_Flow[0][c.port].m_Value, c.flow, 1e-9);
        EXPECT_EQ(R.m_FlowOrigin[0][c.port], 2); // from the loads: not asked again
        EXPECT_EQ(R.m_Flow[0][c.port].m_State & 4, 4);
    }
}
