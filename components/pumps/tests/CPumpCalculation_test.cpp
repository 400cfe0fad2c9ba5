// The pump's flow, head, pressures and brake horsepower, worked by hand; and its head on a
// hand-built loop of real hydronic pipes, taken from the loop's critical path.
#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "components/pipes/tests/PipesTestKit.h"
#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/ProjectSharedSettings.h"

#include <cmath>

using namespace NetworkTestKit;

namespace {

constexpr int Season = 0x10000; // one request kind step in a code

// Gives the season's head info one selected path with the three sums (ft), as the project's
// head pass leaves it.
void SetPathSums(CPump& p, int s, double major, double minor, double piping)
{
    CHydronicHeadInfo& head = p.m_HeadInfo[s];
    head.Init(s, &p, 0, 1);
    auto* path = new CHydronicHeadInfo::CPath(s, p.m_pProject);
    path->m_MajorHeadLoss = major;
    path->m_MinorHeadLoss = minor;
    path->m_PipingHeadLoss = piping;
    head.m_PathArray.Add(path);
    head.m_SelectedPath1 = 0;
}

} // namespace

TEST_F(PumpTest, PumpFlowIsTheSystemFlowTimesItsPortion)
{
    CPump p(&m_Project, 0, 6);
    p.m_SystemFlow[0] = p.m_SystemFlow[1] = 100.0;
    p.m_SystemFlowStatus[0] = p.m_SystemFlowStatus[1] = 1;
    p.m_FlowPortion[0] = 0.5;
    p.m_FlowPortion[1] = 0.0;
    p.Recalculate();
    EXPECT_EQ(p.m_Flow[0], 50.0); // 100 x 0.5
    EXPECT_EQ(p.m_FlowStatus[0], 3);
    EXPECT_EQ(p.m_Flow[1], 0.0); // portion 0: no flow, state 2
    EXPECT_EQ(p.m_FlowStatus[1], 2);

    // A domestic recirculation pump moves its entered flow.
    CPump r(&m_Project, 18, 6);
    r.m_Recirculation = true;
    r.m_EnteredFlow[1] = 12.0;
    r.Recalculate();
    EXPECT_EQ(r.m_SystemFlow[1], 12.0);
    EXPECT_EQ(r.m_Flow[1], 12.0);
}

TEST_F(PumpTest, HeadIsTheTracedLossesWithTheFluidFactor)
{
    // Major 20, minor 3, piping 7 ft at 40 gpm.
    struct Case {
        const char* name;
        BYTE fluidType;
        double concentration;
        double minTemperature; // deg F
        bool disabled;         // the project's "Disable Fluid Head Factor"
        double factor;
        double head; // ft
    };
    const Case cases[] = {
        {"water", 0, 0.0, 40.0, false, 1.0, 30.0},          // 20 + 3 + 7
        {"glycol cold", 3, 0.3, 40.0, false, 1.45, 39.0},   // 20 x 1.45 + 3 + 7
        {"glycol at 100", 3, 0.3, 100.0, false, 1.1, 32.0}, // 20 x 1.1 + 10
        {"glycol at 101", 3, 0.3, 101.0, false, 1.0, 30.0}, // no factor from 101 up
        {"glycol unset temperature", 3, 0.3, -999.0, false, 1.0, 30.0},
        {"glycol factor disabled", 3, 0.3, 40.0, true, 1.0, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.disabled)
            m_Project.m_OptionFlags |= ProjectOption::DisableFluidHeadFactor;
        else
            m_Project.m_OptionFlags &= ~ProjectOption::DisableFluidHeadFactor;
        CPump p(&m_Project, 0, 6);
        p.m_Fluid = CFluid(c.fluidType, c.concentration);
        p.m_SystemFlow[0] = 40.0;
        p.m_MinSystemTemperature[0] = c.minTemperature;
        SetPathSums(p, 0, 20.0, 3.0, 7.0);
        p.Recalculate();
        EXPECT_DOUBLE_EQ(p.m_FluidHeadLossFactor[0], c.factor);
        EXPECT_DOUBLE_EQ(p.m_ColdStartFactor[0], 1.0);
        EXPECT_DOUBLE_EQ(p.m_TotalHeadLoss[0], c.head);
        // Vertical inline, no diffuser: the local items are the 4.0 ft of miscellaneous valves.
        EXPECT_DOUBLE_EQ(p.m_LocalHeadLoss[0], 4.0);
    }
}

TEST_F(PumpTest, WithoutFlowThereIsNoHeadAndNoLocalLossAnswered)
{
    CPump p(&m_Project, 0, 6);
    SetPathSums(p, 0, 20.0, 3.0, 7.0);
    p.Recalculate();
    // No flow: (0 x factor + 0 + 0) x factor = 0, though the local items are 4.0 ft.
    EXPECT_EQ(p.m_TotalHeadLoss[0], 0.0);
    EXPECT_EQ(p.m_LocalHeadLoss[0], 4.0);
    double answer = -1.0;
    p.AnswerPathRequest(&answer, 0x060B * Season, 0);
    EXPECT_EQ(answer, 0.0);
    CDoubleSeasonsStringInfoArray items;
    p.AnswerPathRequest(&items, 0x060C * Season, 0);
    EXPECT_EQ(items.GetSize(), 0);
    // No flow and no efficiency: the estimate stays 0, never infinite.
    p.m_Efficiency = 0.0;
    p.Recalculate();
    EXPECT_EQ(p.m_EstimatedBrakeHorsepower, 0.0);
    EXPECT_TRUE(std::isfinite(p.m_EstimatedBrakeHorsepower));
}

TEST_F(PumpTest, ColdStartFactorAppliesOnlyBelowTheDesignTemperature)
{
    CPump p(&m_Project, 0, 6);
    p.m_Fluid = CFluid(FluidPropyleneGlycol, 0.3);
    p.m_SystemFlow[0] = 40.0;
    p.m_SuctionPipeSize = 2.0;
    p.m_DischargePipeSize = 1.5;
    SetPathSums(p, 0, 0.0, 0.0, 10.0);
    p.m_PumpOptions |= PumpOption::ColdStart;

    // Cold start 50 with a minimum system temperature of 40: not below it, factor 1.0.
    p.m_MinSystemTemperature[0] = 40.0;
    p.m_ColdStartTemperature[0] = 50.0;
    p.Recalculate();
    EXPECT_EQ(p.m_ColdStartFactor[0], 1.0);

    // Cold start 20 under a 180 deg F loop: the glycol's friction ratio between the two
    // temperatures in the larger (2 in) pipe, to 0.01; the head is the piping times it.
    p.m_MinSystemTemperature[0] = 180.0;
    p.m_ColdStartTemperature[0] = 20.0;
    p.Recalculate();
    const double ratio = std::round(p.m_Fluid.GetFrictionRatio(180.0, 20.0, 2.0) * 100.0) / 100.0;
    EXPECT_GT(ratio, 1.0);
    EXPECT_DOUBLE_EQ(p.m_ColdStartFactor[0], ratio);
    EXPECT_DOUBLE_EQ(p.m_TotalHeadLoss[0], 10.0 * ratio);

    // The option off: no factor.
    p.m_PumpOptions &= ~PumpOption::ColdStart;
    p.Recalculate();
    EXPECT_EQ(p.m_ColdStartFactor[0], 1.0);
}

TEST_F(PumpTest, DefaultColdStartTemperatureFollowsTheOutdoorDesign)
{
    struct Case {
        const char* name;
        double outdoor; // deg F, heating design dry bulb
        BYTE fluid;
        double concentration;
        double expected; // deg F
    };
    const Case cases[] = {
        {"mild", 60.0, 0, 0.0, 50.0},         // above 50: 50
        {"water", 20.0, 0, 0.0, 35.0},        // water's floor 35
        {"35 % glycol", 20.0, 1, 0.35, 20.0}, // floor -15, 20 is above it
        {"35 % glycol cold", -20.0, 1, 0.35, -15.0},
        {"45 % glycol", -20.0, 1, 0.45, -20.0}, // no floor at 0.4 and above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_OutsideAir[0].SetDryBulb(c.outdoor);
        CPump p(&m_Project, 0, 6);
        p.m_PumpOptions |= PumpOption::StatesFluid; // keeps the fluid set here
        p.m_Fluid = CFluid(c.fluid, c.concentration);
        p.RequestFluidAndColdStartDefaults();
        EXPECT_EQ(p.m_ColdStartTemperature[0], c.expected);
    }
}

TEST_F(PumpTest, BoosterNeedsThePressureDifference)
{
    struct Case {
        const char* name;
        double suction, required; // psi
        double deficiency, minor, total;
        double discharge, requiredSuction; // psi
    };
    const Case cases[] = {
        // 65 - 40 - 3 = 22 psi short; 22 + 3 = 25 psi; 40 + 25 = 65 out; 65 - 25 = 40 in.
        {"short", 40.0, 65.0, 22.0, 3.0, 25.0, 65.0, 40.0},
        // Enough pressure already: only the 3 psi of the local items.
        {"enough", 70.0, 65.0, 0.0, 3.0, 3.0, 73.0, 62.0},
        // Nothing known: no deficiency, and the pressures stay unknown.
        {"unknown", -998.0, -998.0, 0.0, 3.0, 3.0, -998.0, -998.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 18, 6);
        p.m_SystemFlow[0] = 20.0;
        for (int s = 0; s < 2; ++s)
            p.m_MiscValvesPressureDrop[s] = 3.0;
        p.m_SuctionPressure[0] = c.suction;
        p.m_RequiredDischargePressure[0] = c.required;
        p.Recalculate();
        EXPECT_DOUBLE_EQ(p.m_LocalPressureDrop[0], 3.0);
        EXPECT_DOUBLE_EQ(p.m_PressureDeficiency[0], c.deficiency);
        EXPECT_DOUBLE_EQ(p.m_MinorPressureDrop[0], c.minor);
        EXPECT_DOUBLE_EQ(p.m_TotalPressureDrop[0], c.total);
        // 1 psi = 2.3067 ft.
        EXPECT_NEAR(p.m_TotalHeadLoss[0], c.total * 2.3067, 1e-9);
        EXPECT_DOUBLE_EQ(p.m_DischargePressure[0], c.discharge);
        EXPECT_DOUBLE_EQ(p.m_RequiredSuctionPressure[0], c.requiredSuction);

        // The network reads them at the right side only.
        double answer = 0.0;
        EXPECT_EQ(p.AnswerPathRequest(&answer, 0x0A03 * Season, 0), 8);
        EXPECT_EQ(p.AnswerPathRequest(&answer, 0x0A04 * Season, 1), 8);
        p.AnswerPathRequest(&answer, 0x0A03 * Season, 1);
        EXPECT_EQ(answer, c.discharge);
        p.AnswerPathRequest(&answer, 0x0A04 * Season, 0);
        EXPECT_EQ(answer, c.requiredSuction);
    }
}

TEST_F(PumpTest, EstimatedBrakeHorsepower)
{
    struct Case {
        const char* name;
        double efficiency;
        double expected; // hp
    };
    const Case cases[] = {
        // 50 ft x 100 gpm x 1.0 / (3960 x 0.7) = 5000 / 2772 = 1.8038 hp.
        {"0.7", 0.7, 1.804},
        // No efficiency: 0, never infinite.
        {"0", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, 6);
        p.m_Efficiency = c.efficiency;
        p.m_SystemFlow[0] = 100.0;
        p.m_SpecificGravity[0] = 1.0;
        SetPathSums(p, 0, 50.0, 0.0, 0.0);
        p.Recalculate();
        EXPECT_EQ(p.m_TotalHeadLoss[0], 50.0);
        EXPECT_NEAR(p.m_EstimatedBrakeHorsepower, c.expected, 0.0005);
        // The cost line names the pump at its governing flow and head.
        EXPECT_EQ(p.m_CostData.GetDescription(), "Pump, Vertical Inline, Hydronic, 100 gpm, 50 ft");
    }

    // The season with the larger flow stands for the pump: cooling 120 gpm at 20 ft against
    // heating 100 gpm at 50 ft gives 20 x 120 / (3960 x 0.7) = 2400 / 2772 = 0.8658 hp.
    CPump p(&m_Project, 0, 6);
    p.m_SystemFlow[0] = 100.0;
    p.m_SystemFlow[1] = 120.0;
    p.m_SpecificGravity[0] = p.m_SpecificGravity[1] = 1.0;
    SetPathSums(p, 0, 50.0, 0.0, 0.0);
    SetPathSums(p, 1, 20.0, 0.0, 0.0);
    p.Recalculate();
    EXPECT_EQ(p.GetGoverningSeason(), 1);
    EXPECT_NEAR(p.m_EstimatedBrakeHorsepower, 0.8658, 0.0001);
}

TEST_F(PumpTest, HeadItemsAndPathAnswers)
{
    CPump p(&m_Project, 0, 6);
    p.m_SystemFlow[1] = 30.0;
    p.m_BalancingValveHeadLoss[1] = 2.0;
    p.m_OtherHeadLoss[1] = 1.5;
    p.m_OtherHeadLossName = "Strainer";
    p.m_PumpOptions |= PumpOption::SuctionDiffuser;
    p.UpdateSuctionDiffuserLosses();
    p.Recalculate();
    CDoubleSeasonsStringInfoArray items;
    EXPECT_EQ(p.AnswerPathRequest(&items, 0x060C * Season + 1, 0), 2);
    ASSERT_EQ(items.GetSize(), 6);
    const char* names[] = {"Balancing Valve",      "Control Valve",    "Venturi",
                           "Miscellaneous Valves", "Suction Diffuser", "Strainer"};
    const double values[] = {2.0, 0.0, 0.0, 4.0, 3.0, 1.5};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(items[i]->m_Text, names[i]);
        EXPECT_EQ(items[i]->GetValue(1), values[i]);
    }

    // 2 + 4 + 3 + 1.5 = 10.5 ft of own items.
    double answer = 0.0;
    p.AnswerPathRequest(&answer, 0x060B * Season + 1, 0);
    EXPECT_EQ(answer, 10.5);
    p.AnswerPathRequest(&answer, 0x060D * Season, 0);
    EXPECT_EQ(answer, 5.0);
    CHydronicHeadInfo* head = nullptr;
    EXPECT_EQ(p.AnswerPathRequest(&head, 0x0615 * Season + 1, 1), 2);
    EXPECT_EQ(head, &p.m_HeadInfo[1]);
}
