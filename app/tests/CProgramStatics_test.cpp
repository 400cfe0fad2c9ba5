#include "app/CProgramStatics.h"

#include "app/CMainFrame.h"
#include "app/CMyTimer.h"
#include "app/CQuorvexApp.h"
#include "app/CTimerService.h"
#include "data/SchematicSpacing.h"
#include "data/StaticTexts.h"
#include "model/CComponent.h"
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

// The checks of the starting state, shared by the first and the second start-up of a process.
void ExpectStartingState(CProgramStatics& s)
{
    // Program-wide objects.
    EXPECT_EQ(s.m_ProjectClipboardFormat, RegisterClipboardFormat("Quorvex Project"));
    EXPECT_GE(s.m_ProjectClipboardFormat, 0xC000);
    const CUnitSystem fresh;
    EXPECT_EQ(s.m_FallbackUnitSystem.m_PrimarySystem, fresh.m_PrimarySystem);
    EXPECT_EQ(s.m_FallbackUnitSystem.m_SecondarySystem, fresh.m_SecondarySystem);
    EXPECT_EQ(s.m_FallbackUnitSystem.m_bShowBoth, fresh.m_bShowBoth);
    EXPECT_EQ(s.m_DefaultFluid.GetType(), FluidWater);
    EXPECT_EQ(s.m_DefaultFluid.GetConcentration(), 0.0);
    EXPECT_EQ(s.m_HighlightedComponents.GetSize(), 0);
    // Manufacturer 36 is the one whose neutralizers (3-8) hold type 3 and whose glycol feed
    // systems (2-14) hold type 2.
    EXPECT_EQ(s.m_CondensateNeutralizerChoice.m_Type, 3);
    EXPECT_EQ(s.m_CondensateNeutralizerChoice.m_Manufacturer, 36);
    EXPECT_EQ(s.m_GlycolFeedSystemChoice.m_Type, 2);
    EXPECT_EQ(s.m_GlycolFeedSystemChoice.m_Manufacturer, 36);
    // Two pages side by side: two widths + 0.1 in; the frames use half of it, 0.05 in.
    EXPECT_EQ(CProgramStatics::PageGap, 0.1);
    EXPECT_EQ(s.m_HalfPageGap, 0.05);
    EXPECT_TRUE(s.m_EmptyText.IsEmpty());
    EXPECT_EQ(CMyTimer::GetTimers().GetSize(), 0);

    // Sort states: 207 pages of the first group, 72 of the second, 9 dialogs.
    EXPECT_EQ(s.m_ListSortStates.GetCount(), 288);
    const struct {
        const char* owner;
        int columns;
        int sortColumn;
    } sorts[] = {
        {"CPPBoilerSelection", 5, 2},      // manufacturer selections start on column 2
        {"CPPChillerACSummaryLoad", 4, 0}, // per-season summaries start on column 0
        {"CPPWaterHeaterSummaryFixtureUnits", 6, 0},
        {"CPPAutomaticPumpTrapSteamBackPressure", 4, 2}, // the one summary of its group on column 2
        {"CPPBoilerSelectionElectricalVSD", 2, 1},       // drive selections: two columns, column 1
        {"CPPFanSelection", 9, 2},
        {"CPPFilterType", 4, 0},
        {"CPPControlPoints", 6, 0},
        {"CPPPumpSelection", 7, 2},
        {"CPPPumpSummaryHeadLossPiping", 4, 2},
        {"CPPProjectExaminerPump", 1, 0},
        {"CPPWizardPellimarLoadImportRoom", 2, 0},
        {"CDlgFindEquipment", 2, 1},
        {"CDlgLinkedFileDidid", 5, 0},
        {"CDlgManageShortcuts", 3, 0},
    };
    for (const auto& sort : sorts) {
        SCOPED_TRACE(sort.owner);
        const CListSortOrder* state = s.m_ListSortStates.Find(sort.owner);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->columnCount, sort.columns);
        EXPECT_EQ(state->sortColumn, sort.sortColumn);
        for (int entry : state->valueMap)
            EXPECT_EQ(entry, 0); // the summaries' per-column table is empty until the page builds its columns
    }
    EXPECT_EQ(s.m_ListSortStates.Find("CPPNoSuchPage"), nullptr);

    // Remembered inputs of the tool dialogs.
    const struct {
        const char* name;
        const CPsychrometricData& air;
        double dryBulb; // °F
        double relativeHumidity;
    } airs[] = {
        {"air properties minimum", s.m_ToolDialogInputs.m_AirPropertiesMinimum, 0.0, 0.4},
        {"air properties maximum", s.m_ToolDialogInputs.m_AirPropertiesMaximum, 100.0, 0.4},
        {"mixed air A", s.m_ToolDialogInputs.m_MixedAirA, 0.0, 0.4},
        {"mixed air B", s.m_ToolDialogInputs.m_MixedAirB, 72.0, 0.3},
    };
    for (const auto& air : airs) {
        SCOPED_TRACE(air.name);
        EXPECT_EQ(air.air.GetDryBulb(), air.dryBulb);
        EXPECT_EQ(air.air.GetRelativeHumidity(), air.relativeHumidity);
        EXPECT_EQ(air.air.GetGivenProperties(),
                  CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity);
    }
    EXPECT_EQ(s.m_ToolDialogInputs.m_FluidPropertiesFluid.GetType(), FluidWater);

    // The two hydronic-system descriptions: nothing chosen, horizontal loops, mechanical room top
    // left, the three inlet valves, a 180 °F / 150 °F building loop pair, no loops.
    for (const CSystemHydronic* system : {&s.m_WizardSystemHydronicData, &s.m_WizardSubloopHydronicData}) {
        EXPECT_EQ(system->m_pProject, nullptr);
        EXPECT_EQ(system->m_PipingDistribution, 0xFF);
        EXPECT_EQ(system->m_SystemUsage, 0xFF);
        EXPECT_EQ(system->m_HeatingSource, 0xFF);
        EXPECT_EQ(system->m_CoolingSource, 0xFF);
        EXPECT_EQ(system->m_HeatingPumpConfiguration, 0xFF);
        EXPECT_EQ(system->m_CoolingPumpConfiguration, 0xFF);
        EXPECT_EQ(system->m_CondenserPumpConfiguration, 0xFF);
        EXPECT_TRUE(system->m_HorizontalLoops);
        EXPECT_TRUE(system->m_UseLoopDataForRemainder);
        EXPECT_EQ(system->m_MechanicalRoomLocation, 0);
        EXPECT_TRUE(system->m_InletMultiplePurposeValve && system->m_InletBalancingValve &&
                    system->m_InletControlValve);
        EXPECT_TRUE(system->m_BoilerDefaultsPending);
        EXPECT_EQ(system->m_BuildingLoopsSupplyTemperature, 180.0);
        EXPECT_EQ(system->m_BuildingLoopsReturnTemperature, 150.0);
        EXPECT_TRUE(system->m_GlycolFeed);
        EXPECT_EQ(system->m_LoopArray.GetSize(), 0);
        EXPECT_EQ(system->m_LoopCount, 0u);
        EXPECT_EQ(system->m_CurrentLoop, -1);
        EXPECT_EQ(system->m_LoopTemplate, -1);
        EXPECT_EQ(system->m_pLinkedFile, nullptr);
    }

    // Fluid separation: heating only, two heat exchangers of 30 % propylene glycol, two pumps a
    // side (the source pumps not included), the inlet valves and a glycol feed system.
    const CSubsystemFluidSeparationHydronic& separation = s.m_WizardFluidSeparationData;
    EXPECT_EQ(separation.m_SubsystemUsage, 0);
    EXPECT_FALSE(separation.m_BuildForPrimaryLoop);
    EXPECT_EQ(separation.m_HeatExchanger.m_Quantity, 2u);
    EXPECT_EQ(separation.m_HeatExchanger.m_Type, 1);
    EXPECT_EQ(separation.m_HeatExchanger.m_Fluid.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(separation.m_HeatExchanger.m_Fluid.GetConcentration(), 0.3);
    EXPECT_EQ(separation.m_HeatExchanger.m_HeatingEnteringTemperature, 100.0);
    EXPECT_EQ(separation.m_HeatExchanger.m_HeatingLeavingTemperature, 140.0);
    EXPECT_EQ(separation.m_HeatExchanger.m_CoolingEnteringTemperature, 58.0);
    EXPECT_EQ(separation.m_HeatExchanger.m_CoolingLeavingTemperature, 48.0);
    EXPECT_EQ(separation.m_HeatExchanger.m_HeatingSourceTemperatureChange, -30.0);
    EXPECT_EQ(separation.m_HeatExchanger.m_CoolingSourceTemperatureChange, 10.0);
    EXPECT_FALSE(separation.m_IncludeSourcePump);
    EXPECT_EQ(separation.m_SourcePumps.m_Count, 2u);
    EXPECT_EQ(separation.m_TransferPumps.m_Count, 2u);
    EXPECT_TRUE(separation.m_IncludeGlycolFeed);
    EXPECT_TRUE(separation.m_InletMultiplePurposeValve && separation.m_InletBalancingValve &&
                separation.m_InletControlValve);

    // Boiler floor plan: boiler type 21 and neutralizer type 3 of manufacturer 36; the boiler
    // catalogue lists no manufacturer yet, so neither a boiler manufacturer nor a condensing type.
    const CWizardBoilerFloorPlanData& floorPlan = s.m_WizardBoilerFloorPlanData;
    EXPECT_EQ(floorPlan.m_BoilerType, 21);
    EXPECT_EQ(floorPlan.m_NeutralizerType, 3);
    EXPECT_EQ(floorPlan.m_NeutralizerManufacturer, 36);
    EXPECT_EQ(floorPlan.m_BoilerManufacturer, 0xFFFF);
    EXPECT_EQ(floorPlan.m_IncludeCondensateNeutralizer, 0);
    EXPECT_EQ(floorPlan.m_ZoneNames.GetSize(), 0);

    // Hydronic generation: flow to the left, nothing chosen, inlet valves, 150 / 180 °F.
    const CGenerationHydronic& generation = s.m_WizardGenerationHydronicData;
    EXPECT_EQ(generation.m_MechanicalRoomFlowDirection, 1);
    EXPECT_EQ(generation.m_SystemUsage, -1);
    EXPECT_EQ(generation.m_HeatingSource, -1);
    EXPECT_EQ(generation.m_CoolingSource, -1);
    EXPECT_EQ(generation.m_HeatingPumpConfiguration, -1);
    EXPECT_EQ(generation.m_CoolingPumpConfiguration, -1);
    EXPECT_EQ(generation.m_CondenserPumpConfiguration, -1);
    EXPECT_FALSE(generation.m_InjectionLoop);
    EXPECT_TRUE(generation.m_BoilerReturnTemperatureEnabled);
    EXPECT_EQ(generation.m_BuildingLoopsReturnTemperature, 150.0);
    EXPECT_EQ(generation.m_BuildingLoopsSupplyTemperature, 180.0);

    // The air-handler and rooftop-unit descriptions differ only in the cabinet type a first
    // system gets; neither has systems yet, and neither needs a hydronic plant.
    const struct {
        const char* name;
        const CSystemCabinet& cabinet;
        BYTE cabinetType;
    } cabinets[] = {
        {"air handler", s.m_WizardAirHandlerData, 1},
        {"rooftop unit", s.m_WizardRooftopUnitData, 7},
    };
    for (const auto& c : cabinets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cabinet.m_pProject, nullptr);
        EXPECT_EQ(c.cabinet.m_DefaultCabinetType, c.cabinetType);
        EXPECT_EQ(c.cabinet.m_DefaultUseForRemainder, 1);
        EXPECT_EQ(c.cabinet.m_NamingScheme, 0);
        EXPECT_EQ(c.cabinet.m_DetailLevel, 0);
        EXPECT_EQ(c.cabinet.m_Level1Count, 1);
        EXPECT_EQ(c.cabinet.m_CurrentLevel1, -1);
        EXPECT_EQ(c.cabinet.m_Level1Array.GetSize(), 0);
        EXPECT_EQ(c.cabinet.m_Imported, 0);
        EXPECT_FALSE(c.cabinet.m_PlantOptions.m_HeatingLoop || c.cabinet.m_PlantOptions.m_CoolingLoop ||
                     c.cabinet.m_PlantOptions.m_HeatPumpLoop);
        EXPECT_EQ(c.cabinet.m_PlantOptions.m_CoolingPlant, 2);
    }

    // Steam generation: the codes the plant's own description gives (boiler manufacturer 11,
    // pressure-reducing valve 4, control valve 9, flowmeter code 2 of manufacturer 15, condensate
    // pump 6, deaerator 9, boiler feed 6, condensate return 2); no steam catalogue lists types
    // yet, so every first type is none.
    const CGenerationSteam& steam = s.m_WizardGenerationSteamData;
    EXPECT_EQ(steam.m_pProject, nullptr);
    EXPECT_EQ(steam.m_Boiler.m_Quantity, 1);
    EXPECT_EQ(steam.m_Boiler.m_Manufacturer, 11);
    EXPECT_EQ(steam.m_Boiler.m_Type, 0xFFFF);
    EXPECT_EQ(steam.m_Boiler.m_LoadPortion, 1.0);
    EXPECT_EQ(steam.m_Boiler.m_OperatingPressure, 80.0);
    EXPECT_EQ(steam.m_Boiler.m_BlowdownSeparator, 0);
    EXPECT_EQ(steam.m_Boiler.m_GateValveOnOutlet, 1);
    EXPECT_EQ(steam.m_Boiler.m_ControlValveOnOutlet, 1);
    EXPECT_EQ(steam.m_PressureReducingValve, 1);
    EXPECT_EQ(steam.m_ControlValve2Way, 0);
    EXPECT_EQ(steam.m_PressureReducingValveData.m_Arrangement, -1);
    EXPECT_EQ(steam.m_PressureReducingValveData.m_Manufacturer, 4);
    EXPECT_EQ(steam.m_PressureReducingValveData.m_IntermediateLeavingPressure, 50.0);
    EXPECT_EQ(steam.m_PressureReducingValveData.m_FinalLeavingPressure, 15.0);
    EXPECT_EQ(steam.m_ControlValve2WayData.m_Selection, -1);
    EXPECT_EQ(steam.m_ControlValve2WayData.m_Manufacturer, 9);
    EXPECT_EQ(steam.m_GateValveOnBoilerOutlets, 1);
    EXPECT_EQ(steam.m_ControlValveOnBoilerOutlets, 1);
    EXPECT_EQ(steam.m_Flowmeter, 0);
    EXPECT_EQ(steam.m_FlowmeterData.m_Code, 2);
    EXPECT_EQ(steam.m_FlowmeterData.m_Manufacturer, 15);
    EXPECT_EQ(steam.m_MechanicalCondensatePump, 0);
    EXPECT_EQ(steam.m_MechanicalCondensatePumpData.m_Quantity, 1);
    EXPECT_EQ(steam.m_MechanicalCondensatePumpData.m_Manufacturer, 6);
    EXPECT_EQ(steam.m_MechanicalCondensatePumpData.m_LoadPortion, 1.0);
    EXPECT_EQ(steam.m_MechanicalCondensatePumpData.m_VerticalLift, 0.0);
    EXPECT_EQ(steam.m_CondensateReturnOption, -1);
    const struct {
        const char* name;
        const CGenerationSteam::CReturnUnit& unit;
        WORD manufacturer;
    } units[] = {
        {"deaerator", steam.m_DeaeratorData, 9},
        {"boiler feed", steam.m_BoilerFeedData, 6},
        {"condensate return", steam.m_CondensateReturnData, 2},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.name);
        EXPECT_EQ(u.unit.m_Quantity, 1);
        EXPECT_EQ(u.unit.m_Manufacturer, u.manufacturer);
        EXPECT_EQ(u.unit.m_Type, 0xFFFF);
        EXPECT_EQ(u.unit.m_FlowPortion, 1.0);
        EXPECT_EQ(u.unit.m_VerticalLift, 0.0);
    }
    EXPECT_EQ(steam.m_DeaeratorData.m_Further, 0.0);

    // The pump wizard: one pump, the whole flow, no suction diffusers, a butterfly valve on the
    // inlet and a multiple-purpose valve on the outlet.
    const CDataPump& pump = s.m_WizardHydronicPumpData;
    EXPECT_EQ(pump.m_Count, 1u);
    EXPECT_EQ(pump.m_Type, 6);
    EXPECT_EQ(pump.m_FlowPortion, 1.0);
    EXPECT_FALSE(pump.m_SuctionDiffuserSuction || pump.m_SuctionDiffuserDischarge);
    EXPECT_TRUE(pump.m_InletIsolationValve && pump.m_OutletMultiplePurposeValve);

    // The terminal wizard: one system to describe, none made, nothing chosen.
    const CSystemTerminal& terminal = s.m_WizardTerminalData;
    EXPECT_EQ(terminal.m_Kind, 0);
    EXPECT_EQ(terminal.m_SystemCount, 1);
    EXPECT_EQ(terminal.m_CurrentSystem, -1);
    EXPECT_EQ(terminal.m_Systems.GetSize(), 0);
    EXPECT_EQ(terminal.m_SystemUsage, -1);
    EXPECT_EQ(terminal.m_TerminalType, -1);
    EXPECT_EQ(terminal.m_FanCoil.m_Type, 2);
    EXPECT_EQ(terminal.m_DualDuct.m_Type, 2);
    EXPECT_EQ(terminal.m_UnitHeater.m_Type, 1);
    EXPECT_EQ(terminal.m_HeatingValveAtOutlet, 1);
}

// What a run leaves behind: a page sorted by another column, a dialog's new inputs, a wizard's
// choices, a highlighted component, a cached prototype and a running timer.
void UseDuringARun(CProgramStatics& s, CComponent& highlighted)
{
    s.m_ListSortStates.Find("CPPBoilerSelection")->SetSortColumn(4);
    s.m_ListSortStates.Find("CPPChillerACSummaryLoad")->valueMap[2] = 5;
    s.m_ToolDialogInputs.m_AirPropertiesMinimum.SetDryBulb(20.0);
    s.m_ToolDialogInputs.m_FluidPropertiesFluid = CFluid(FluidPropyleneGlycol, 0.4);
    s.m_WizardSystemHydronicData.m_PipingDistribution = 1;
    s.m_WizardSystemHydronicData.m_LoopArray.SetSize(3);
    s.m_WizardFluidSeparationData.m_SubsystemUsage = 2;
    s.m_WizardBoilerFloorPlanData.m_ZoneNames.Add("Zone 1");
    s.m_WizardHydronicPumpData.m_Count = 3;
    s.m_WizardAirHandlerData.m_Level1Array.SetSize(2); // each system with its zones to come
    s.m_WizardAirHandlerData.m_Level1Array[0].m_Level2Array.SetSize(1);
    s.m_WizardAirHandlerData.m_Level1Array[0].m_Level2Array[0].m_Level3Array.SetSize(2);
    s.m_WizardRooftopUnitData.m_DetailLevel = 2;
    s.m_WizardGenerationSteamData.m_CondensateReturnOption = 2;
    s.m_WizardTerminalData.m_Systems.SetSize(2); // each with a space of its own
    s.m_WizardTerminalData.m_TerminalType = 3;
    s.m_CondensateNeutralizerChoice = {5, 36};
    s.m_HighlightedComponents.Add(&highlighted);
    s.m_EmptyText = "x";
}

class TickingTimer : public CMyTimer {
public:
    TickingTimer() : CMyTimer(1000) {}
    void OnTimer() override { ++m_Ticks; }
    int m_Ticks = 0;
};

class ProgramStaticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTimerService::Install(&m_Service);
        // Another test may have left the state started; each case starts from nothing.
        CProgramStatics::TearDown();
    }
    void TearDown() override
    {
        CProgramStatics::TearDown();
        CTimerService::Install(nullptr);
    }
    CHeadlessTimerService m_Service;
};

} // namespace

TEST_F(ProgramStaticsTest, SharedTextsAndFixedValues)
{
    EXPECT_STREQ(StaticText::NotApplicable, "n/a");
    EXPECT_STREQ(StaticText::SeeNote, "See note");
    EXPECT_STREQ(StaticText::ListSeparator, ", "); // a comma and one blank
    EXPECT_STREQ(StaticText::ExistingEquipment, "EXISTING EQUIPMENT");
    EXPECT_STREQ(StaticText::FutureEquipment, "FUTURE EQUIPMENT");
    EXPECT_STREQ(StaticText::AsmeCertified, "ASME CERTIFIED");
    EXPECT_EQ(SchematicSpacing::Shift, 0.2);
    EXPECT_EQ(SchematicSpacing::Leg, 0.8);
    EXPECT_EQ(SchematicSpacing::LongLeg, 1.6);
}

TEST_F(ProgramStaticsTest, NothingIsUsableBeforeStartUp)
{
    EXPECT_FALSE(CProgramStatics::IsStarted());
    EXPECT_THROW(CProgramStatics::Get(), std::logic_error);
    EXPECT_TRUE(CProgramStatics::StartUp());
    EXPECT_FALSE(CProgramStatics::StartUp()); // already built: nothing is built twice
    EXPECT_TRUE(CProgramStatics::IsStarted());
}

TEST_F(ProgramStaticsTest, StartsAndStopsTwiceInOneProcessWithTheSameResult)
{
    CComponent highlighted(nullptr);
    WORD firstFormat = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start-up" : "second start-up");
        ASSERT_TRUE(CProgramStatics::StartUp());
        CProgramStatics& s = CProgramStatics::Get();
        ExpectStartingState(s);
        // The pump button starts each run with its hydronic circulator, whatever the last run
        // inserted through it.
        ASSERT_NE(GetToolbarDropDownChoice(34722), nullptr);
        EXPECT_EQ(*GetToolbarDropDownChoice(34722), 37158u);
        *GetToolbarDropDownChoice(34722) = 37152;
        if (run == 0)
            firstFormat = s.m_ProjectClipboardFormat;
        else
            EXPECT_EQ(s.m_ProjectClipboardFormat, firstFormat); // the same name gives the same id again

        UseDuringARun(s, highlighted);
        TickingTimer timer;
        timer.Start();
        ASSERT_TRUE(timer.IsRunning());

        // During the run every later use sees what the last one left.
        CProgramStatics& again = CProgramStatics::Get();
        EXPECT_EQ(again.m_ListSortStates.Find("CPPBoilerSelection")->sortColumn, 4);
        EXPECT_EQ(again.m_ToolDialogInputs.m_AirPropertiesMinimum.GetDryBulb(), 20.0);
        EXPECT_EQ(again.m_WizardSystemHydronicData.m_LoopArray.GetSize(), 3);
        EXPECT_EQ(again.m_WizardSubloopHydronicData.m_PipingDistribution, 0xFF); // the other wizard's own
        EXPECT_EQ(again.m_CondensateNeutralizerChoice.m_Type, 5);
        EXPECT_EQ(again.m_WizardAirHandlerData.m_Level1Array.GetSize(), 2);
        EXPECT_EQ(again.m_WizardAirHandlerData.m_DetailLevel, 0); // the rooftop unit's choices are its own
        EXPECT_EQ(again.m_WizardRooftopUnitData.m_DetailLevel, 2);
        EXPECT_EQ(again.m_WizardGenerationSteamData.m_CondensateReturnOption, 2);

        // Tear-down stops the running timer and empties every list; the cached prototype is
        // deleted with the cache (a leak checker would report it otherwise).
        CProgramStatics::TearDown();
        EXPECT_FALSE(CProgramStatics::IsStarted());
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_EQ(CMyTimer::GetTimers().GetSize(), 0);
        EXPECT_EQ(m_Service.GetRunningCount(), 0);
        m_Service.Advance(5000);
        EXPECT_EQ(timer.m_Ticks, 0);
        EXPECT_THROW(CProgramStatics::Get(), std::logic_error);
    }
}

TEST_F(ProgramStaticsTest, TheApplicationObjectStartsAndEndsTheSharedState)
{
    {
        CQuorvexApp app;
        EXPECT_TRUE(CProgramStatics::IsStarted());
        ExpectStartingState(CProgramStatics::Get());
        CProgramStatics::Get().m_WizardHydronicPumpData.m_Count = 4;
        {
            // A second application object finds the state built and leaves it to the first.
            CQuorvexApp second;
        }
        ASSERT_TRUE(CProgramStatics::IsStarted());
        EXPECT_EQ(CProgramStatics::Get().m_WizardHydronicPumpData.m_Count, 4u);
    }
    EXPECT_FALSE(CProgramStatics::IsStarted());

    // State started before the application object is not the application's to end.
    CProgramStatics::StartUp();
    {
        CQuorvexApp app;
    }
    EXPECT_TRUE(CProgramStatics::IsStarted());
}
