#include "app/CSystemCabinet.h"

#include "model/project/CProject.h"

#include <gtest/gtest.h>

namespace {

using CLevel1 = CSystemCabinet::CLevel1;
using CLevel2 = CSystemCabinet::CLevel2;
using CLevel3 = CSystemCabinet::CLevel3;

// The fields that the cabinet type decides, as one tuple to compare.
struct CabinetChoices {
    BYTE terminal, supplyFan, reliefFans, returnReliefFans, returnFan, heatingCoil, heatingMedium, coolingCoil,
        coolingMedium, evaporativeCooler;
    bool operator==(const CabinetChoices&) const = default;
};

CabinetChoices ChoicesOf(const CLevel1& s)
{
    return {s.m_IncludeTerminal,   s.m_SupplyFanType,           s.m_IncludeReliefFans, s.m_IncludeReturnReliefFans,
            s.m_ReturnFanType,     s.m_IncludeHeatingCoil,      s.m_HeatingCoilMedium, s.m_IncludeCoolingCoil,
            s.m_CoolingCoilMedium, s.m_IncludeEvaporativeCooler};
}

void LockAllTypeGroups(CLevel1& s, BYTE lock)
{
    s.m_LockIncludeTerminal = lock;
    s.m_LockSupplyFans = lock;
    s.m_LockReturnFans = lock;
    s.m_LockHeatingCoil = lock;
    s.m_LockCoolingCoil = lock;
}

} // namespace

TEST(CSystemCabinetTest, ANewSystemHasTheAirHandlersChoices)
{
    const CLevel1 s;
    EXPECT_EQ(s.m_UseForRemainder, 1);
    EXPECT_EQ(s.m_CabinetType, 1);
    EXPECT_TRUE(s.m_ID.IsEmpty());
    EXPECT_EQ(s.m_Usage, 2);
    EXPECT_EQ(s.m_TerminalType, 0);
    EXPECT_EQ(s.m_SingleDuctType, 1);
    EXPECT_EQ(s.m_DualDuctType, 2);
    EXPECT_EQ(s.m_FanCoilType, 2);
    EXPECT_EQ(s.m_BlowThroughFan, 1);
    EXPECT_EQ(s.m_SupplyFanQuantity, 1);
    EXPECT_EQ(s.m_IncludeDuctedRelief, 1);
    EXPECT_EQ(s.m_ReliefInCabinet, 1);
    EXPECT_EQ(s.m_ReturnFanQuantity, 1);
    EXPECT_EQ(s.m_IncludePreFilter, 1);
    EXPECT_EQ(s.m_PreFilterFiltration, 8);
    EXPECT_EQ(s.m_PreFilterType, 4);
    EXPECT_EQ(s.m_IncludeFinalFilter, 0);
    EXPECT_EQ(s.m_FinalFilterFiltration, 14);
    EXPECT_EQ(s.m_FinalFilterType, 6);
    EXPECT_EQ(s.m_Level2Count, 1);
    EXPECT_EQ(s.m_CurrentLevel2, -1);
    EXPECT_EQ(s.m_Level2Array.GetSize(), 0);
    EXPECT_EQ(ChoicesOf(s), (CabinetChoices{1, 45, 0, 1, 45, 1, 0, 1, 0, 0}));

    const CLevel3 space;
    EXPECT_EQ(space.m_UseForRemainder, 1);
    EXPECT_EQ(space.m_ExhaustFanQuantity, 1);
    EXPECT_EQ(space.m_ExhaustFanType, 53);
    EXPECT_EQ(space.m_IncludeExhaustFans, 0);
    EXPECT_EQ(space.m_Space.m_pProject, nullptr);
}

TEST(CSystemCabinetTest, SwitchingTheCabinetTypeAppliesThatTypesChoicesAndFreesTheirLocks)
{
    CLevel1 s;
    LockAllTypeGroups(s, 1);
    s.m_LockUsage = 2;

    // Air handler to rooftop unit: no terminal, fan types 48 with relief fans, gas heating and
    // DX cooling.
    s.SetCabinetType(7);
    EXPECT_EQ(s.m_CabinetType, 7);
    EXPECT_EQ(ChoicesOf(s), (CabinetChoices{0, 48, 1, 0, 48, 1, 3, 1, 8, 0}));
    EXPECT_EQ(s.m_LockIncludeTerminal + s.m_LockSupplyFans + s.m_LockReturnFans + s.m_LockHeatingCoil +
                  s.m_LockCoolingCoil,
              0);
    EXPECT_EQ(s.m_LockUsage, 2); // other groups keep their locks

    // The same type again changes nothing, even fields the user edited since.
    s.m_CoolingCoilMedium = 0;
    s.m_SupplyFanType = 50;
    LockAllTypeGroups(s, 1);
    s.SetCabinetType(7);
    EXPECT_EQ(s.m_CoolingCoilMedium, 0);
    EXPECT_EQ(s.m_SupplyFanType, 50);
    EXPECT_EQ(s.m_LockSupplyFans, 1);

    // Back to an air handler.
    s.SetCabinetType(1);
    EXPECT_EQ(ChoicesOf(s), (CabinetChoices{1, 45, 0, 1, 45, 1, 0, 1, 0, 0}));

    // A type that is neither stores the type and leaves the choices.
    s.SetCabinetType(4);
    EXPECT_EQ(s.m_CabinetType, 4);
    EXPECT_EQ(ChoicesOf(s), (CabinetChoices{1, 45, 0, 1, 45, 1, 0, 1, 0, 0}));
}

TEST(CSystemCabinetTest, SystemPredicates)
{
    // Each case starts from a new system (heating and cooling, single-duct terminal, hydronic
    // coils) and changes what it names.
    struct Case {
        const char* name;
        void (*setup)(CLevel1&);
        bool (CLevel1::*test)() const;
        bool expected;
    };
    const Case cases[] = {
        {"usage unset", [](CLevel1& s) { s.m_Usage = -1; }, &CLevel1::IsUsageSet, false},
        {"heating only has heating", [](CLevel1& s) { s.m_Usage = 0; }, &CLevel1::HasHeating, true},
        {"heating only has no cooling", [](CLevel1& s) { s.m_Usage = 0; }, &CLevel1::HasCooling, false},
        {"cooling only has no heating", [](CLevel1& s) { s.m_Usage = 1; }, &CLevel1::HasHeating, false},
        {"type 1 is not a rooftop unit", [](CLevel1&) {}, &CLevel1::IsRooftopUnit, false},
        {"type 7 is a rooftop unit", [](CLevel1& s) { s.m_CabinetType = 7; }, &CLevel1::IsRooftopUnit, true},
        {"terminal included but unchosen", [](CLevel1& s) { s.m_TerminalType = -1; }, &CLevel1::IsTerminalChosen,
         false},
        {"no terminal counts as chosen",
         [](CLevel1& s) {
             s.m_IncludeTerminal = 0;
             s.m_TerminalType = -1;
         },
         &CLevel1::IsTerminalChosen, true},
        {"unchosen terminal counts as duct mounted", [](CLevel1& s) { s.m_TerminalType = -1; },
         &CLevel1::IsDuctMountedTerminal, true},
        {"out-of-range terminal counts as duct mounted", [](CLevel1& s) { s.m_TerminalType = 12; },
         &CLevel1::IsDuctMountedTerminal, true},
        {"unit heater is space mounted", [](CLevel1& s) { s.m_TerminalType = 5; }, &CLevel1::IsDuctMountedTerminal,
         false},
        {"space heat pump is space mounted", [](CLevel1& s) { s.m_TerminalType = 9; }, &CLevel1::IsDuctMountedTerminal,
         false},
        {"fan-powered is a terminal unit", [](CLevel1& s) { s.m_TerminalType = 2; }, &CLevel1::IsTerminalUnit, true},
        {"unchosen is no terminal unit", [](CLevel1& s) { s.m_TerminalType = -1; }, &CLevel1::IsTerminalUnit, false},
        {"fan coil is no terminal unit", [](CLevel1& s) { s.m_TerminalType = 3; }, &CLevel1::IsTerminalUnitOrNone,
         false},
        {"no terminal at all",
         [](CLevel1& s) {
             s.m_IncludeTerminal = 0;
             s.m_TerminalType = 3;
         },
         &CLevel1::IsTerminalUnitOrNone, true},
        {"dual duct", [](CLevel1& s) { s.m_TerminalType = 1; }, &CLevel1::IsDualDuct, true},
        {"dual duct not included",
         [](CLevel1& s) {
             s.m_TerminalType = 1;
             s.m_IncludeTerminal = 0;
         },
         &CLevel1::IsDualDuct, false},
        {"duct heat pump", [](CLevel1& s) { s.m_TerminalType = 4; }, &CLevel1::IsDuctHeatPump, true},
        // Fan-powered types 0, 2, 4, 6, 8, 9, 11, 13 have the fan in series; 1 has it in parallel.
        {"series fan-powered is a fan terminal", [](CLevel1& s) { s.m_TerminalType = 2, s.m_FanPoweredType = 9; },
         &CLevel1::IsFanTerminal, true},
        {"parallel fan-powered is not", [](CLevel1& s) { s.m_TerminalType = 2, s.m_FanPoweredType = 1; },
         &CLevel1::IsFanTerminal, false},
        {"duct fan coil is a fan terminal", [](CLevel1& s) { s.m_TerminalType = 3; }, &CLevel1::IsFanTerminal, true},
        {"space fan coil is not", [](CLevel1& s) { s.m_TerminalType = 8; }, &CLevel1::IsFanTerminal, false},
        {"DX heat-pump coil serves both seasons", [](CLevel1& s) { s.m_HeatingCoilMedium = 9; },
         &CLevel1::IsHeatPumpCoilOnly, true},
        {"not with an evaporative cooler",
         [](CLevel1& s) {
             s.m_HeatingCoilMedium = 9;
             s.m_IncludeEvaporativeCooler = 1;
         },
         &CLevel1::IsHeatPumpCoilOnly, false},
        {"not for heating only",
         [](CLevel1& s) {
             s.m_HeatingCoilMedium = 9;
             s.m_Usage = 0;
         },
         &CLevel1::IsHeatPumpCoilOnly, false},
        {"100% outside air", [](CLevel1& s) { s.m_OutsideAir100 = 1; }, &CLevel1::SupplyFanHandlesOutsideAir, true},
        {"no terminal, no outside-air fan", [](CLevel1& s) { s.m_IncludeTerminal = 0; },
         &CLevel1::SupplyFanHandlesOutsideAir, false},
        {"space-mounted terminal", [](CLevel1& s) { s.m_TerminalType = 6; }, &CLevel1::SupplyFanHandlesOutsideAir,
         true},
        {"single-duct terminal has no fan", [](CLevel1&) {}, &CLevel1::SupplyFanHandlesOutsideAir, false},
        {"hydronic heating coil", [](CLevel1&) {}, &CLevel1::NeedsHeatingWater, true},
        {"gas coil, steam terminal",
         [](CLevel1& s) {
             s.m_HeatingCoilMedium = 3;
             s.m_SingleDuctMedium = 2;
         },
         &CLevel1::NeedsHeatingWater, false},
        {"gas coil, hydronic panel radiator",
         [](CLevel1& s) {
             s.m_HeatingCoilMedium = 3;
             s.m_TerminalType = 6;
         },
         &CLevel1::NeedsHeatingWater, true},
        {"dual duct has no coil", [](CLevel1& s) { s.m_TerminalType = 1; }, &CLevel1::NeedsHeatingWaterForTerminal,
         false},
        {"cooling only needs no heating water", [](CLevel1& s) { s.m_Usage = 1; }, &CLevel1::NeedsHeatingWater, false},
        // A cooling-only DX system still needs chilled water when its single-duct terminal's
        // coil medium byte is hydronic.
        {"DX coil, hydronic single-duct terminal",
         [](CLevel1& s) {
             s.m_Usage = 1;
             s.m_CoolingCoilMedium = 8;
         },
         &CLevel1::NeedsChilledWater, true},
        {"DX coil, no terminal",
         [](CLevel1& s) {
             s.m_Usage = 1;
             s.m_CoolingCoilMedium = 8;
             s.m_IncludeTerminal = 0;
         },
         &CLevel1::NeedsChilledWater, false},
        {"hydronic coil but evaporative cooler",
         [](CLevel1& s) {
             s.m_IncludeEvaporativeCooler = 1;
             s.m_IncludeTerminal = 0;
         },
         &CLevel1::NeedsChilledWater, false},
        {"fan coil cooling medium counts",
         [](CLevel1& s) {
             s.m_CoolingCoilMedium = 8;
             s.m_TerminalType = 8;
             s.m_FanCoilHeatingMedium = 7;
         },
         &CLevel1::NeedsChilledWater, true},
        {"heat pump terminal heats from the loop", [](CLevel1& s) { s.m_TerminalType = 9; },
         &CLevel1::NeedsHeatPumpLoopHeating, true},
        {"and cools from it", [](CLevel1& s) { s.m_TerminalType = 4; }, &CLevel1::NeedsHeatPumpLoopCooling, true},
        {"not when heating only", [](CLevel1& s) { s.m_TerminalType = 4, s.m_Usage = 0; },
         &CLevel1::NeedsHeatPumpLoopCooling, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLevel1 s;
        c.setup(s);
        EXPECT_EQ((s.*c.test)(), c.expected);
    }

    const CLevel1 s;
    EXPECT_TRUE(s.HasSeason(0));
    EXPECT_TRUE(s.HasSeason(1));
    EXPECT_FALSE(s.HasSeason(2));
    EXPECT_FALSE(s.HasSeason(-1));
}

TEST(CSystemCabinetTest, HydronicNeedsLookOnlyUpToTheFirstSystemThatFillsTheRest)
{
    CSystemCabinet cabinet(1, 1, 0);
    cabinet.m_Level1Array.SetSize(3);
    // The first: gas heating, DX cooling, no terminal; it fills the two that follow.
    CLevel1& first = cabinet.m_Level1Array[0];
    first.m_HeatingCoilMedium = 3;
    first.m_CoolingCoilMedium = 8;
    first.m_IncludeTerminal = 0;
    // The other two would need every loop, and hold a hydronic terminal.
    cabinet.m_Level1Array[1].m_TerminalType = 4;
    cabinet.m_Level1Array[2].m_TerminalType = 0;
    cabinet.m_PlantOptions.m_HeatPumpLoopServesCooling = true; // stale, cleared first

    EXPECT_FALSE(cabinet.NeedsHydronicPlant());
    EXPECT_FALSE(cabinet.m_PlantOptions.m_HeatPumpLoopServesCooling);
    EXPECT_TRUE(cabinet.HasHydronicTerminal()); // this test looks at every system

    // Once the first no longer fills the rest, the second and third count too.
    first.m_UseForRemainder = 0;
    cabinet.m_Level1Array[1].m_UseForRemainder = 0;
    EXPECT_TRUE(cabinet.NeedsHydronicPlant());
    const CSystemCabinet::CHydronicPlant& plant = cabinet.m_PlantOptions;
    EXPECT_TRUE(plant.m_HeatingLoop);  // the third's hydronic coil
    EXPECT_TRUE(plant.m_CoolingLoop);  // and its chilled-water coil
    EXPECT_TRUE(plant.m_HeatPumpLoop); // the second's duct heat pump, both seasons
    EXPECT_TRUE(plant.m_HeatPumpLoopServesHeating);
    EXPECT_TRUE(plant.m_HeatPumpLoopServesCooling);

    // Heating only, heat pumps only: the loop serves heating alone.
    CSystemCabinet heatPumps(1, 1, 0);
    heatPumps.m_Level1Array.SetSize(1);
    CLevel1& only = heatPumps.m_Level1Array[0];
    only.m_Usage = 0;
    only.m_TerminalType = 9;
    only.m_HeatingCoilMedium = 7;
    EXPECT_TRUE(heatPumps.NeedsHydronicPlant());
    EXPECT_FALSE(heatPumps.m_PlantOptions.m_HeatingLoop);
    EXPECT_TRUE(heatPumps.m_PlantOptions.m_HeatPumpLoopServesHeating);
    EXPECT_FALSE(heatPumps.m_PlantOptions.m_HeatPumpLoopServesCooling);
    EXPECT_FALSE(heatPumps.HasHydronicTerminal());
}

TEST(CSystemCabinetTest, CurrentEntriesAndTheProjectReachEverySpace)
{
    CSystemCabinet cabinet(7, 1, 3);
    EXPECT_EQ(cabinet.GetCurrentSystem(), nullptr);
    EXPECT_EQ(cabinet.GetCurrentSpace(), nullptr);

    cabinet.m_Level1Array.SetSize(2);
    cabinet.m_Level1Array[1].m_Level2Array.SetSize(2);
    CLevel2& zone = cabinet.m_Level1Array[1].m_Level2Array[1];
    zone.m_Level3Array.SetSize(3);
    cabinet.m_Level1Array[0].m_Level2Array.SetSize(1);
    cabinet.m_Level1Array[0].m_Level2Array[0].m_Level3Array.SetSize(1);

    cabinet.m_CurrentLevel1 = 2; // out of range
    EXPECT_EQ(cabinet.GetCurrentSystem(), nullptr);
    cabinet.m_CurrentLevel1 = 1;
    EXPECT_EQ(cabinet.GetCurrentSystem(), &cabinet.m_Level1Array[1]);
    EXPECT_EQ(cabinet.GetCurrentZone(), nullptr); // the system's zone index is still -1
    cabinet.m_Level1Array[1].m_CurrentLevel2 = 1;
    EXPECT_EQ(cabinet.GetCurrentZone(), &zone);
    zone.m_CurrentLevel3 = 3;
    EXPECT_EQ(cabinet.GetCurrentSpace(), nullptr);
    zone.m_CurrentLevel3 = 2;
    EXPECT_EQ(cabinet.GetCurrentSpace(), &zone.m_Level3Array[2]);

    CProject project;
    cabinet.SetProject(&project);
    EXPECT_EQ(cabinet.m_pProject, &project);
    EXPECT_EQ(cabinet.m_Level1Array[0].m_Level2Array[0].m_Level3Array[0].m_Space.m_pProject, &project);
    for (INT_PTR k = 0; k < zone.m_Level3Array.GetSize(); ++k)
        EXPECT_EQ(zone.m_Level3Array[k].m_Space.m_pProject, &project);
    EXPECT_EQ(cabinet.m_Level1Array[1].m_Level2Array[0].m_Level3Array.GetSize(), 0);
}

TEST(CSystemCabinetTest, LevelsCopyWholeAndResetToTheirDefaults)
{
    CLevel1 system;
    system.m_ID = "AHU-1";
    system.m_LockID = 2;
    system.m_SupplyFanQuantity = 3;
    system.m_Level2Array.SetSize(1);
    system.m_Level2Array[0].m_ID = "Z1";
    system.m_Level2Array[0].m_Level3Array.SetSize(1);
    system.m_Level2Array[0].m_Level3Array[0].m_ID = "Office";
    system.m_Level2Array[0].m_Level3Array[0].m_LockSpace = 1;

    CLevel1 copy = system;
    system.m_Level2Array[0].m_Level3Array[0].m_ID = "changed after the copy";
    EXPECT_EQ(copy.m_ID, "AHU-1");
    EXPECT_EQ(copy.m_LockID, 2);
    EXPECT_EQ(copy.m_SupplyFanQuantity, 3);
    ASSERT_EQ(copy.m_Level2Array.GetSize(), 1);
    EXPECT_EQ(copy.m_Level2Array[0].m_ID, "Z1");
    ASSERT_EQ(copy.m_Level2Array[0].m_Level3Array.GetSize(), 1);
    EXPECT_EQ(copy.m_Level2Array[0].m_Level3Array[0].m_ID, "Office");
    EXPECT_EQ(copy.m_Level2Array[0].m_Level3Array[0].m_LockSpace, 1);

    copy.SetDefaults();
    EXPECT_TRUE(copy.m_ID.IsEmpty());
    EXPECT_EQ(copy.m_LockID, 0);
    EXPECT_EQ(copy.m_SupplyFanQuantity, 1);
    EXPECT_EQ(copy.m_Level2Array.GetSize(), 0);

    CLevel3& space = system.m_Level2Array[0].m_Level3Array[0];
    space.m_ExhaustFanType = 60;
    space.SetDefaults();
    EXPECT_EQ(space.m_ExhaustFanType, 53);
    EXPECT_TRUE(space.m_ID.IsEmpty());
}

TEST(CSystemCabinetTest, PlantFluidTestsFollowTheChosenPlantRecord)
{
    const CFluid glycol(FluidPropyleneGlycol, 0.3);
    struct Case {
        const char* name;
        void (*setup)(CSystemCabinet::CHydronicPlant&, const CFluid&);
        bool (CSystemCabinet::CHydronicPlant::*test)() const;
        bool expected;
    };
    const Case cases[] = {
        {"boilers of glycol",
         [](auto& p, const CFluid& g) {
             p.m_HeatingLoop = true;
             p.m_Boilers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsHeatingFluidGlycol, true},
        {"no heating loop", [](auto& p, const CFluid& g) { p.m_Boilers.m_Fluid = g; },
         &CSystemCabinet::CHydronicPlant::IsHeatingFluidGlycol, false},
        {"heat pumps chosen, boilers of glycol",
         [](auto& p, const CFluid& g) {
             p.m_HeatingLoop = true;
             p.m_HeatingPlant = 1;
             p.m_Boilers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsHeatingFluidGlycol, false},
        {"heating plant unchosen",
         [](auto& p, const CFluid& g) {
             p.m_HeatingLoop = true;
             p.m_HeatingPlant = -1;
             p.m_Boilers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsHeatingFluidGlycol, false},
        {"air-cooled chillers of glycol (the default plant)",
         [](auto& p, const CFluid& g) {
             p.m_CoolingLoop = true;
             p.m_ChillersAC.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsCoolingFluidGlycol, true},
        {"stand-alone towers of glycol",
         [](auto& p, const CFluid& g) {
             p.m_CoolingLoop = true;
             p.m_CoolingPlant = 4;
             p.m_CoolingTowers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsCoolingFluidGlycol, true},
        {"towers attached to water-cooled chillers",
         [](auto& p, const CFluid& g) {
             p.m_CoolingLoop = true;
             p.m_CoolingPlant = 3;
             p.m_ChillerCoolingTowers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsCondenserFluidGlycol, true},
        {"attached towers count only for plant 3",
         [](auto& p, const CFluid& g) {
             p.m_CoolingLoop = true;
             p.m_ChillerCoolingTowers.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsCondenserFluidGlycol, false},
        {"heat sources/sinks of glycol",
         [](auto& p, const CFluid& g) {
             p.m_HeatPumpLoop = true;
             p.m_HeatSourcesSinks.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsHeatPumpFluidGlycol, true},
        {"heat pump loop plant unchosen",
         [](auto& p, const CFluid& g) {
             p.m_HeatPumpLoop = true;
             p.m_HeatPumpLoopPlant = -1;
             p.m_HeatSourcesSinks.m_Fluid = g;
         },
         &CSystemCabinet::CHydronicPlant::IsHeatPumpFluidGlycol, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSystemCabinet::CHydronicPlant plant;
        c.setup(plant, glycol);
        EXPECT_EQ((plant.*c.test)(), c.expected);
    }
}

TEST(CSystemCabinetTest, PlantDefaultsAndPreparation)
{
    CSystemCabinet::CHydronicPlant plant;
    EXPECT_EQ(plant.m_HeatingPlant, 0);
    EXPECT_EQ(plant.m_CoolingPlant, 2);
    EXPECT_EQ(plant.m_HeatPumpLoopPlant, 5);
    EXPECT_EQ(plant.m_HeatingPumpConfiguration, 2);
    EXPECT_EQ(plant.m_CoolingPumpConfiguration, 0);
    EXPECT_TRUE(plant.m_AirHandlerHeatingValveAtOutlet && plant.m_TerminalCoolingValveAtOutlet &&
                plant.m_HeatPumpValveAtOutlet);
    EXPECT_TRUE(plant.m_InletMultiplePurposeValve && plant.m_InletBalancingValve && plant.m_InletControlValve);
    EXPECT_TRUE(plant.m_BuildingLoop);
    EXPECT_EQ(plant.m_BuildingLoopsReturnTemperature, 150.0);
    EXPECT_EQ(plant.m_BuildingLoopsSupplyTemperature, 180.0);
    EXPECT_TRUE(plant.m_ManifoldedCoolingTowers && plant.m_TowerGlycolFeed && plant.m_HeatingGlycolFeed &&
                plant.m_CoolingGlycolFeed && plant.m_HeatPumpGlycolFeed);
    for (const CDataPump& pump : plant.m_Pumps)
        EXPECT_EQ(pump.m_Count, 1u);

    // Every record passes on its entering temperatures until the preparation; then only the
    // boilers do, with an injection loop, and the towers attached to the chillers keep theirs.
    plant.m_InjectionLoop = true;
    plant.PrepareEnteringFlags();
    EXPECT_TRUE(plant.m_Boilers.m_HeatingEnteringGiven);
    EXPECT_FALSE(plant.m_BuildingLoop);
    EXPECT_FALSE(plant.m_HeatPumpsAF.m_HeatingEnteringGiven || plant.m_HeatPumpsAF.m_CoolingEnteringGiven);
    EXPECT_FALSE(plant.m_ChillersAC.m_CoolingEnteringGiven);
    EXPECT_FALSE(plant.m_ChillersWC.m_CoolingEnteringGiven);
    EXPECT_FALSE(plant.m_CoolingTowers.m_HeatingEnteringGiven || plant.m_CoolingTowers.m_CoolingEnteringGiven);
    EXPECT_FALSE(plant.m_HeatSourcesSinks.m_HeatingEnteringGiven || plant.m_HeatSourcesSinks.m_CoolingEnteringGiven);
    EXPECT_TRUE(plant.m_ChillerCoolingTowers.m_HeatingEnteringGiven &&
                plant.m_ChillerCoolingTowers.m_CoolingEnteringGiven);
    plant.m_InjectionLoop = false;
    plant.PrepareEnteringFlags();
    EXPECT_FALSE(plant.m_Boilers.m_HeatingEnteringGiven);
}

TEST(CSystemCabinetTest, LoadControlTypeNames)
{
    const struct {
        BYTE code;
        const char* name;
    } names[] = {
        {0, "2-Way Control Valve"},           {1, "Pump"}, {2, "3-Way Control Valve"},
        {3, "3-Way Control Valve with Pump"}, {4, ""},     {255, ""},
    };
    for (const auto& n : names)
        EXPECT_EQ(GetLoadControlTypeName(n.code), n.name) << int(n.code);
}
