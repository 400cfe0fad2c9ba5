#include "components/pipes/CPipeHydronic.h"

#include "components/pipes/tests/PipesTestKit.h"
#include "model/CDoubleSeasonsStringInfo.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace NetworkTestKit;
using namespace PipesTestKit;

namespace {

// A boiler B (supply 180 F at port 1, return 160 F at port 0, 40 gpm), a pump P and a coil C on
// one loop of 2 in-class steel pipes:
//
//   B.1 -p0-> P.0   P.1 -p1-> C.0   C.1 -p2-> B.0
struct HeatingLoop {
    explicit HeatingLoop(CKitNetwork& net, double flow = 40.0)
    {
        CProject& project = net.Project();
        B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        B->SetAnswer(0x0600, -1, flow);
        B->SetAnswer(0x0603, -1, flow);
        // The boiler heats only: its cooling-season flow is 0.
        B->m_AnswerHook = [](TKitAnswering<CComponent>&, void* result, int code, int) -> BYTE {
            const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
            if ((code & 0xFFFF) != 1 || (kind != 0x0600 && kind != 0x0603))
                return 0;
            if (result)
                *static_cast<double*>(result) = 0.0;
            return 2;
        };
        B->SetAnswer(0x0501, 1, 180.0);
        B->SetAnswer(0x0501, 0, 160.0);
        P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C->SetTerminal(Terminal::HydronicLoad);
        p0 = Pipe(project, B, 1, P, 0, 50.0);
        p1 = Pipe(project, P, 1, C, 0, 150.0);
        p2 = Pipe(project, C, 1, B, 0, 200.0);
        project.Calculate(false);
    }
    CKitComponent *B, *P, *C;
    CPipeHydronic *p0, *p1, *p2;
};

TEST(CPipeHydronicNetwork, LoopGivesSizesVelocitiesAndLosses)
{
    CKitNetwork net;
    net.Project().m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
    HeatingLoop loop(net);
    for (CPipeHydronic* pipe : {loop.p0, loop.p1, loop.p2}) {
        EXPECT_DOUBLE_EQ(pipe->m_SystemFlow[0], 40.0);
        EXPECT_DOUBLE_EQ(pipe->m_Flow[0], 40.0);
        EXPECT_EQ(pipe->m_FlowStatus[0] & 2, 2);
        // The lowest temperature of the network is the 160 F return: water there weighs
        // 61.0 lb/ft3 and its viscosity is 0.40 cP = 2.69e-4 lb/(ft s).
        EXPECT_DOUBLE_EQ(pipe->m_MinSystemTemperature[0], 160.0);
        EXPECT_NEAR(pipe->m_Density[0], 61.0, 0.1);
        EXPECT_NEAR(pipe->m_Viscosity[0], 2.69e-4, 0.1e-4);
        // 40 gpm: 2 in (2.067 in), 3.8248 ft/s.
        EXPECT_DOUBLE_EQ(pipe->m_NominalSize, 2.0);
        EXPECT_NEAR(pipe->m_Velocity[0], 3.8248, 1e-3);
    }
    // Re = 3.8247 x 0.17225 x 61.0 / 2.69e-4 = 149,395: f = 0.020956 (Colebrook, e/D =
    // 0.00087), so the loss per 100 ft is 0.020956 x (100 / 0.17225) x 3.8247^2 / 64.348 =
    // 2.766 ft; the 200 ft return loses twice that, 5.53 ft.
    EXPECT_NEAR(loop.p2->m_UnitHeadLoss[0], 2.766, 0.01);
    EXPECT_NEAR(loop.p2->m_PipeHeadLoss[0], 2.0 * loop.p2->m_UnitHeadLoss[0], 1e-9);
    EXPECT_NEAR(loop.p2->m_PipeHeadLoss[0], 5.53, 0.02);
    // The supply pipes carry the boiler's supply temperature, as drawn.
    UpdateAsDrawn(net.Project());
    EXPECT_DOUBLE_EQ(loop.p0->m_FluidTemperature[0], 180.0);
    // No cooling flow: nothing sized for it.
    EXPECT_EQ(loop.p0->m_Flow[1], 0.0);
    EXPECT_EQ(loop.p0->m_Velocity[1], 0.0);
}

TEST(CPipeHydronicNetwork, WaterPropertiesAtTheNetworksLowestTemperature)
{
    // Liquid water: density from the steam tables, viscosity interpolated linearly between the
    // international formulation's values at whole 5 C steps (180 F = 82.2 C: 0.3544 - 0.444 x
    // 0.0209 = 0.3451 cP; 120 F = 48.9 C: 0.5960 - 0.778 x 0.0492 = 0.5577 cP; 44 F = 6.67 C:
    // 1.5182 - 0.333 x 0.2123 = 1.4474 cP).
    struct Case {
        double t;         // F: the network's lowest temperature
        double density;   // lb/ft3
        double viscosity; // lb/(ft s) = cP x 6.7197e-4
    };
    const Case cases[] = {
        {180.0, 60.57, 0.3451 * 6.7197e-4},
        {140.0, 61.38, 0.4665 * 6.7197e-4},
        {120.0, 61.71, 0.5577 * 6.7197e-4},
        {44.0, 62.42, 1.4474 * 6.7197e-4},
    };
    for (const Case& c : cases) {
        CKitNetwork net;
        CProject& project = net.Project();
        CKitComponent* b = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        b->SetTerminal(Terminal::HydronicSource);
        b->SetAnswer(0x0600, -1, 10.0);
        b->SetAnswer(0x0603, -1, 10.0);
        b->SetAnswer(0x0501, -1, c.t);
        CKitComponent* l = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        l->SetTerminal(Terminal::HydronicLoad);
        CPipeHydronic* pipe = Pipe(project, b, 1, l, 0);
        Pipe(project, l, 1, b, 0);
        project.Calculate(false);
        EXPECT_EQ(pipe->m_MinSystemTemperature[0], c.t);
        EXPECT_NEAR(pipe->m_Density[0], c.density, 0.005 * c.density) << c.t;
        EXPECT_NEAR(pipe->m_Viscosity[0], c.viscosity, 0.01 * c.viscosity) << c.t;
    }
}

TEST(CPipeHydronicNetwork, GlycolNetworkGivesGlycolProperties)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* b = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    b->SetTerminal(Terminal::HydronicSource);
    b->SetAnswer(0x0600, -1, 10.0);
    b->SetAnswer(0x0603, -1, 10.0);
    b->SetAnswer(0x0501, -1, 44.0);
    // The chiller's network holds 30 % propylene glycol.
    b->m_AnswerHook = [](TKitAnswering<CComponent>&, void* result, int code, int) -> BYTE {
        if ((static_cast<DWORD>(code) >> 16) != 0x0500)
            return 0;
        if (result)
            *static_cast<CFluid*>(result) = CFluid(FluidPropyleneGlycol, 0.3);
        return 2;
    };
    CKitComponent* l = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    l->SetTerminal(Terminal::HydronicLoad);
    CPipeHydronic* pipe = Pipe(project, b, 1, l, 0);
    Pipe(project, l, 1, b, 0);
    project.Calculate(false);
    EXPECT_EQ(pipe->m_Fluid.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(pipe->m_Fluid.GetConcentration(), 0.3);
    // The pipe takes the glycol's properties at 44 F as the fluid gives them; the glycol is
    // denser and several times as viscous as water there (62.42 lb/ft3, 9.73e-4 lb/(ft s)).
    const CFluid glycol(FluidPropyleneGlycol, 0.3);
    EXPECT_DOUBLE_EQ(pipe->m_Density[0], glycol.GetDensity(44.0));
    EXPECT_DOUBLE_EQ(pipe->m_Viscosity[0], glycol.GetViscosity(44.0));
    EXPECT_GT(pipe->m_Density[0], 62.42);
    EXPECT_GT(pipe->m_Viscosity[0], 2.0 * 9.73e-4);
}

TEST(CPipeHydronicNetwork, ConnectedPipesGiveTheirLargestSize)
{
    // B.1 -p0-> V.0   V.1 -p1-> C.0   C.1 -p2-> B.0, with V an in-line valve: p0 has 3 in entered,
    // p1 takes the largest size of the pipes connected to it.
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    B->SetTerminal(Terminal::HydronicSource);
    B->SetAnswer(0x0600, -1, 10.0);
    B->SetAnswer(0x0603, -1, 10.0);
    CKitComponent* V = net.Add(ClassTag::Component, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    CKitComponent* C = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    C->SetTerminal(Terminal::HydronicLoad);
    CPipeHydronic* p0 = Pipe(project, B, 1, V, 0);
    p0->SetEnteredNominalSize(3.0);
    CPipeHydronic* p1 = Pipe(project, V, 1, C, 0);
    p1->m_PipeFlags |= PipeHydronicFlag::UseConnectedDiameter;
    Pipe(project, C, 1, B, 0);
    project.Calculate(false);
    // 10 gpm alone would size 1 1/4 in; the matched size is p0's 3 in (3.068 in inside).
    EXPECT_DOUBLE_EQ(p0->m_NominalSize, 3.0);
    EXPECT_DOUBLE_EQ(p1->m_MatchedNominalSize, 3.0);
    EXPECT_DOUBLE_EQ(p1->m_NominalSize, 3.0);
    EXPECT_DOUBLE_EQ(p1->m_InsideDiameter, 3.068);
}

// The piping test of a network (kind 0x0300): true only while every hydronic pipe the walk
// meets is copper, material 2, 3 or 4 (types K, L and M).
TEST(CPipeHydronicNetwork, TheNetworksPipingIsCopperOnlyWhenEveryPipeIs)
{
    struct Case {
        const char* name;
        BYTE materials[3]; // of p0, p1, p2
        BYTE copper;
    };
    const Case cases[] = {
        {"all standard steel", {0, 0, 0}, 0},
        {"all copper type L", {3, 3, 3}, 1},
        {"types K, L and M", {2, 3, 4}, 1},
        {"one extra-strong steel pipe on the far side", {3, 3, 1}, 0},
        {"one PVC pipe", {5, 3, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        HeatingLoop loop(net);
        CPipeHydronic* pipes[] = {loop.p0, loop.p1, loop.p2};
        for (int i = 0; i < 3; ++i)
            pipes[i]->m_Material = c.materials[i];
        BYTE copper = 0x77;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0300, 0), loop.P, 0);
        request.AddResult(false, &copper, &status);
        net.Project().ResolveRequest(&request);
        EXPECT_EQ(copper, c.copper);
        EXPECT_EQ(status, 2);
    }
}

// The friction factor that the adjacent pipes' flow would have at a given size (kind 0x0608):
// the smallest positive answer of the pipes at the request's ports, with that pipe's density.
TEST(CPipeHydronicNetwork, FrictionAtASizeIsTheSmallestOfTheAdjacentPipes)
{
    CKitNetwork net;
    HeatingLoop loop(net);
    const auto ask = [&](double size, BYTE sizeStatus) {
        double friction = -1.0;
        double density = -1.0;
        BYTE frictionStatus = 0;
        BYTE densityStatus = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0608, 0), loop.P, 0, 1);
        request.AddResult(false, &friction, &frictionStatus);
        request.AddResult(false, &density, &densityStatus);
        request.AddArgument(&size, &sizeStatus);
        net.Project().ResolveRequest(&request);
        return std::tuple{friction, frictionStatus, density, densityStatus};
    };
    // Both pipes at the pump carry 40 gpm of 160 F water in 2 in steel: f = 0.02096 (Re 149,400,
    // e/D 0.00087, as the loop's sizing above), at 61.0 lb/ft3; the pipe's own status comes with
    // the answer (its flow's, density's and viscosity's).
    BYTE own = 0;
    (void)loop.p1->GetFrictionFactorAtSize(0, 2.0, own);
    auto [f, fs, rho, rs] = ask(2.0, 2);
    EXPECT_NEAR(f, 0.02096, 5e-5);
    EXPECT_EQ(fs, own | 2);
    EXPECT_NEAR(rho, 61.0, 0.1);
    EXPECT_EQ(rs, own | 2);
    // The argument's status joins the answer's.
    std::tie(f, fs, rho, rs) = ask(2.0, 4);
    EXPECT_EQ(fs, own | 4);

    // With the supply side in copper type L (smoother, 1.985 in inside at 2 in) the smaller
    // factor is that pipe's.
    loop.p0->m_Material = 3;
    const double copper = loop.p0->GetFrictionFactorAtSize(0, 2.0, own);
    const double steel = loop.p1->GetFrictionFactorAtSize(0, 2.0, own);
    ASSERT_LT(copper, steel);
    std::tie(f, fs, rho, rs) = ask(2.0, 2);
    EXPECT_EQ(f, copper);

    // A size of 0 has no inside diameter and so no factor: no answer above 0, the default stays.
    std::tie(f, fs, rho, rs) = ask(0.0, 2);
    EXPECT_EQ(f, 0.0);
}

TEST(CPipeHydronicNetwork, PathAnswers)
{
    CKitNetwork net;
    net.Project().m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
    HeatingLoop loop(net);
    CPipeHydronic& pipe = *loop.p1;
    double value = -1.0;
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0000 << 16, nullptr, -1), 2);
    EXPECT_EQ(value, 150.0);
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0611 << 16, nullptr, -1), pipe.m_NominalSizeStatus);
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0612 << 16, nullptr, -1), pipe.m_InsideDiameterStatus);
    EXPECT_EQ(value, 2.067);
    // The size before 2 in in the steel table is 1 1/2 in.
    pipe.AnswerPathRequest(&value, 0x0613 << 16, nullptr, -1);
    EXPECT_EQ(value, 1.5);
    pipe.AnswerPathRequest(&value, 0x0614 << 16, nullptr, -1);
    EXPECT_EQ(value, pipe.m_Velocity[0]);
    pipe.AnswerPathRequest(&value, 0x060B << 16, nullptr, -1);
    EXPECT_EQ(value, pipe.m_TotalHeadLoss[0]);
    EXPECT_GT(value, 0.0);
    // pi (2.067/24)^2 x 150 x 7.48 = 26.145 gal.
    pipe.AnswerPathRequest(&value, 0x060D << 16, nullptr, -1);
    EXPECT_NEAR(value, 26.145, 1e-3);
    CDoubleSeasonsStringInfoArray rows;
    pipe.AnswerPathRequest(&rows, 0x060C << 16, nullptr, -1);
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0]->m_Text, "Pipe, Hydronic");
    EXPECT_EQ(rows[0]->GetValue(0), pipe.m_TotalHeadLoss[0]);

    // No cooling flow: the cooling head loss is 0 and no listing row is made, unless dual.
    value = -1.0;
    pipe.AnswerPathRequest(&value, (0x060B << 16) | 1, nullptr, -1);
    EXPECT_EQ(value, 0.0);
    CDoubleSeasonsStringInfoArray none;
    pipe.AnswerPathRequest(&none, (0x060C << 16) | 1, nullptr, -1);
    EXPECT_EQ(none.GetSize(), 0);
    pipe.m_FlowDirection[1] = FlowDirection::Dual;
    pipe.m_TotalHeadLoss[1] = 1.25;
    pipe.AnswerPathRequest(&value, (0x060B << 16) | 1, nullptr, -1);
    EXPECT_EQ(value, 1.25);

    // Callout label and fixed temperatures.
    CString text;
    EXPECT_EQ(pipe.AnswerPathRequest(&text, 0x0618 << 16, nullptr, -1), 1);
    pipe.m_CalloutLabel = "HWS-2";
    EXPECT_EQ(pipe.AnswerPathRequest(&text, 0x0618 << 16, nullptr, -1), 2);
    EXPECT_EQ(text, "HWS-2");
    pipe.m_SeasonFlags[0] = 1;
    pipe.m_FluidTemperature[0] = 175.0;
    pipe.m_FlowDirection[0] = FlowDirection::StartToEnd;
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0501 << 16, nullptr, -1), 2);
    EXPECT_EQ(value, 175.0);
    pipe.m_FlowDirection[0] = FlowDirection::Automatic;
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0501 << 16, nullptr, -1), 1);
    // Kinds the pipe does not answer pass.
    EXPECT_EQ(pipe.AnswerPathRequest(&value, 0x0401 << 16, nullptr, -1), 1);
}

TEST(CPipeHydronicNetwork, DirectionNoneHasNoSeasonFlow)
{
    CKitNetwork net;
    HeatingLoop loop(net);
    CPipeHydronic& pipe = *loop.p0;
    pipe.m_Flow[1] = 12.0;
    pipe.m_FlowDirection[1] = FlowDirection::None;
    pipe.SetModified(false);
    net.Project().ClearRequestQueue();
    EXPECT_EQ(pipe.m_Flow[1], 0.0);
    EXPECT_EQ(pipe.m_SystemFlow[1], 0.0);
    EXPECT_EQ(pipe.m_DesignFlow[1], 0.0);
    EXPECT_EQ(pipe.m_FlowStatus[1], 2);
    pipe.UpdateIfModified();
    EXPECT_EQ(pipe.m_FluidTemperature[1], -999.0);
    // The heating season's 180 F gives the colour: red.
    EXPECT_EQ(pipe.m_FluidTemperature[0], 180.0);
    EXPECT_EQ(pipe.GetDrawColour(), 0x0000FFu);
}

TEST(CPipeHydronicNetwork, ColourFollowsTheTemperature)
{
    struct Case {
        const char* name;
        double flow[2];
        double t[2];
        COLORREF colour;
    };
    const Case cases[] = {
        {"hot heating flow: red", {10, 0}, {180, -999}, 0x0000FF},
        {"warm: light red", {10, 0}, {120, -999}, 0x8080FF},
        {"tepid: light blue", {10, 0}, {60, -999}, 0xFFC0C0},
        {"chilled cooling flow: blue", {0, 10}, {180, 44}, 0xFF0000},
        {"no flows, only cooling known", {0, 0}, {-999, 44}, 0xFF0000},
        // Both flow: (0xFF + 0x00) / 2 = 0x7F per channel of red and blue.
        {"both flowing: average", {10, 10}, {180, 44}, 0x7F007F},
        {"nothing known: black", {0, 0}, {-999, -999}, 0x000000},
    };
    for (const Case& c : cases) {
        CProject project;
        CPipeHydronic pipe(&project);
        pipe.m_bModified = false;
        for (int s = 0; s < 2; ++s) {
            pipe.m_Flow[s] = c.flow[s];
            pipe.m_FluidTemperature[s] = c.t[s];
        }
        EXPECT_EQ(pipe.GetDrawColour(), c.colour) << c.name;
    }
    CProject project;
    CPipeHydronic flagged(&project);
    flagged.m_InFlaggedLoop = 1;
    EXPECT_EQ(flagged.GetDrawColour(), 0x0080FFu);
}

TEST(CPipeHydronicNetwork, MergeAddsLengthsAndFittings)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* a = net.Add(ClassTag::Boiler, {PortFlowRole::Outlet});
    CKitComponent* b = net.Add(ClassTag::Coil, {PortFlowRole::Inlet});
    CTeePipeHydronic* tee = Tee(project);
    CPipeHydronic* first = Pipe(project, a, 0, tee, 0, 50.0);
    CPipeHydronic* second = Pipe(project, tee, 1, b, 0, 30.0);
    first->m_Route.Add(CPointD(0, 0));
    first->m_Route.Add(CPointD(1, 0));
    second->m_Route.Add(CPointD(1, 0));
    second->m_Route.Add(CPointD(2, 0));
    first->m_FittingCount[0] = 3;
    second->m_FittingCount[0] = 2;
    second->m_FittingCount[4] = 1;
    project.RebuildNetwork();
    // The tee lost its branch: the two remaining pipes become one.
    EXPECT_EQ(tee->ReconnectConnectors(), 2);
    EXPECT_EQ(first->m_EnteredLength, 80.0);
    EXPECT_EQ(first->m_FittingCount[0], 5);
    EXPECT_EQ(first->m_FittingCount[4], 1);
    EXPECT_EQ(project.m_ConnectorArray.GetSize(), 1);
}

TEST(CPipeHydronicNetwork, SplitLeavesLengthAndFittingsOnTheFirstPart)
{
    CKitNetwork net;
    CProject& project = net.Project();
    CKitComponent* a = net.Add(ClassTag::Boiler, {PortFlowRole::Outlet});
    CKitComponent* b = net.Add(ClassTag::Coil, {PortFlowRole::Inlet});
    CKitComponent* valve = net.Add(ClassTag::Component, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    CPipeHydronic* pipe = Pipe(project, a, 0, b, 0, 50.0);
    pipe->m_Route.Add(CPointD(0, 0));
    pipe->m_Route.Add(CPointD(4, 0));
    pipe->m_FittingCount[0] = 3;
    pipe->m_MaxVelocity = 6.0;
    const std::unique_ptr<CConnector> second(pipe->SplitAtComponent(1, valve, 0, 1));
    auto* rest = dynamic_cast<CPipeHydronic*>(second.get());
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(pipe->m_EnteredLength, 50.0);
    EXPECT_EQ(pipe->m_FittingCount[0], 3);
    EXPECT_EQ(rest->m_EnteredLength, 0.0);
    EXPECT_EQ(rest->m_FittingCount[0], 0);
    EXPECT_EQ(rest->m_MaxVelocity, 6.0);
    EXPECT_TRUE(pipe->IsEndAt(valve, 0));
    EXPECT_TRUE(rest->IsStartAt(valve, 1));
    EXPECT_TRUE(rest->IsEndAt(b, 0));
    EXPECT_TRUE(pipe->IsStartAt(a, 0));
}

TEST(CPipeHydronicNetwork, SegmentLengthsEndWithTheEnteredLength)
{
    CProject project;
    CPipeHydronic pipe(&project);
    pipe.m_EnteredLength = 12.5;
    CMyArray<double, double> lengths;
    pipe.GetSegmentLengths(lengths);
    ASSERT_GE(lengths.GetSize(), 1);
    EXPECT_EQ(lengths[lengths.GetSize() - 1], 12.5);
}

TEST(CPipeHydronicNetwork, ValuesShowInBothUnitSystems)
{
    CKitNetwork net;
    CProject& project = net.Project();
    project.m_OptionFlags |= ProjectOption::ActualHeadLossPipe;
    HeatingLoop loop(net);
    project.m_UnitSystem.m_PrimarySystem = UnitSystemEnglish;
    project.m_UnitSystem.m_SecondarySystem = UnitSystemMetricLps;
    CString text;
    project.UsePrimaryUnits();
    EXPECT_EQ(project.FormatQuantityString(text, 1101, loop.p1->m_Flow[0], false, true), "40 gpm");
    // 5 ft of head.
    EXPECT_EQ(project.FormatQuantityString(text, 1702, 5.0, false, true), "5 ft");
    project.UseSecondaryUnits();
    // 40 gpm x 0.06309 = 2.52 l/s; head shows as pressure in the metric systems: 5 ft of water x
    // 2.99 kPa/ft = 14.95 kPa: 15 at the normal step of 0.1, 14.95 at the fine one.
    EXPECT_EQ(project.FormatQuantityString(text, 1101, loop.p1->m_Flow[0], false, true), "2.52 l/s");
    EXPECT_EQ(project.FormatQuantityString(text, 1702, 5.0, false, true), "15 kPa");
    EXPECT_EQ(project.FormatQuantityString(text, 1702, 5.0, true, true), "14.95 kPa");
    // The pipe's size, velocity limit, length and unit loss: 2 in is the nominal 50 mm;
    // 4 ft/s x 0.3048 = 1.22 m/s; 150 ft x 0.3048 = 45.72 m; 4 ft per 100 ft of water is
    // 0.04 x 9,810 Pa per m = 392.4 Pa/m.
    EXPECT_EQ(project.FormatQuantityString(text, 800, loop.p1->m_NominalSize, false, true), "50 mm");
    EXPECT_EQ(project.FormatQuantityString(text, 1901, loop.p1->m_MaxVelocity, false, true), "1.22 m/s");
    EXPECT_EQ(project.FormatQuantityString(text, 804, loop.p1->m_Length, false, true), "45.72 m");
    EXPECT_EQ(project.FormatQuantityString(text, 1801, loop.p1->m_MaxUnitHeadLoss, false, true), "392.4 Pa/m");
    project.UsePrimaryUnits();
    EXPECT_EQ(project.FormatQuantityString(text, 800, loop.p1->m_NominalSize, false, true), "2\"");
    EXPECT_EQ(project.FormatQuantityString(text, 1901, loop.p1->m_MaxVelocity, false, true), "4 fps");
    EXPECT_EQ(project.FormatQuantityString(text, 804, loop.p1->m_Length, false, true), "150'");
    EXPECT_EQ(project.FormatQuantityString(text, 1801, loop.p1->m_MaxUnitHeadLoss, false, true), "4 ft/100'");
}

} // namespace

namespace {

// A floor-plan pipe of 45 ft (entered, no drawn route) and the same pipe on the schematic, both
// of material 0 at 2 in, listed at 20 ft stock lengths.
TEST(CPipeHydronicNetwork, FloorPlanPipesTakeTheirCouplingsFromTheJointPass)
{
    CKitNetwork net;
    CProject& project = net.Project();
    project.m_PipeHydronicTable.ClearMaterial(0);
    CPipeDiameterData row;
    row.m_NominalSize = 2.0;
    row.m_UnitLength = 20.0;
    row.m_MinimumLength = 4.0;
    project.m_PipeHydronicTable.DiameterData(0).Add(row);
    CKitComponent* planUnit = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    planUnit->m_bFloorPlan = true;
    CKitComponent* schematicUnit = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    CPipeHydronic* plan = Pipe(project, planUnit, 1, nullptr, -1, 45.0);
    CPipeHydronic* schematic = Pipe(project, schematicUnit, 1, nullptr, -1, 45.0);
    for (CPipeHydronic* pipe : {plan, schematic}) {
        pipe->SetEnteredNominalSize(2.0);
        pipe->m_FittingCount[PipeHydronicFitting::Coupling] = 1; // the user's own coupling
    }
    net.Rebuild();

    BYTE material = 9;
    double size = 0.0;
    ASSERT_TRUE(plan->GetStockLengthKey(material, size));
    EXPECT_EQ(material, 0);
    EXPECT_EQ(size, 2.0);

    // Only the floor-plan pipe asks for its couplings to be counted again.
    project.m_CircuitFlags = 0;
    schematic->SetModified(false);
    EXPECT_EQ(project.m_CircuitFlags & CircuitFlag::HydronicPipeQuantity, 0u);
    plan->SetModified(false);
    EXPECT_NE(project.m_CircuitFlags & CircuitFlag::HydronicPipeQuantity, 0u);

    // 45 ft: two whole stock lengths joined (two couplings) and a third for the 5 ft rest.
    EXPECT_FALSE(project.UpdateHydronicPipeJoints());
    EXPECT_EQ(plan->GetJointCount(), 2);
    EXPECT_EQ(plan->m_AutoFittingCount[PipeHydronicFitting::Coupling], 2);
    EXPECT_EQ(plan->m_TotalFittingCount[PipeHydronicFitting::Coupling], 3);
    EXPECT_EQ(schematic->GetJointCount(), 0);
}

} // namespace
