#include "model/project/CProject.h"

#include "data/DWVSizingTables.h"
#include "data/PipeTableDefaults.h"
#include "data/ProjectTableDefaults.h"
#include "model/CCostData.h"

#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace ProjectPipeLookupsTest {

// A cost line whose material cost tells it apart.
CCostData Line(double materialCost)
{
    CCostData line;
    line.SetMaterialCost(materialCost);
    return line;
}

} // namespace ProjectPipeLookupsTest

using namespace ProjectPipeLookupsTest;

// ---- Fixture units to flow

TEST(CProjectPipeLookups, NewProjectConvertsFixtureUnitsThroughTheBuiltInPipeTable)
{
    CProject project;
    struct Case {
        const char* name;
        double units;
        bool flushometer;
        double gpm;
    };
    const Case cases[] = {
        {"10 wsfu, flush tanks: the row's value", 10, false, 14.6},
        {"10 wsfu, flushometer valves", 10, true, 27.0},
        {"5000 wsfu, flush tanks: last row", 5000, false, 593.0},
        {"5000 wsfu, flushometer valves", 5000, true, 593.0},
        {"no load", 0, false, 0.0},
        {"negative load", -3, true, 0.0},
        {"0.5 below the first row: the first row's flush-tank flow", 0.5, false, 3.0},
        {"0.5 below the first row: the first row's flushometer flow", 0.5, true, 15.0},
        // 2.5 between 2 (5.0) and 3 (6.5): 5 + 0.5 x 1.5 = 5.75
        {"2.5 interpolated, flush tanks", 2.5, false, 5.75},
        // 7.5 between 7 (19.8) and 8 (22.2): 19.8 + 0.5 x 2.4 = 21.0
        {"7.5 interpolated, flushometer valves", 7.5, true, 21.0},
        // 10.05 lies within 0.1 of the row 10
        {"within 0.1 of a row takes the row", 10.05, false, 14.6},
        {"past the last row", 6000, false, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.gpm, project.GetDomesticPipeFlow(c.units, c.flushometer), 1e-9) << c.name;
}

TEST(CProjectPipeLookups, WaterHeaterFlowFollowsTheProjectSystemType)
{
    CProject project;
    EXPECT_EQ(3, project.m_WaterHeaterSystemType); // offices and schools by default
    EXPECT_DOUBLE_EQ(4.0, project.GetDomesticWaterHeaterFlow(1));

    struct Case {
        const char* name;
        BYTE type;
        double units;
        double gpm;
    };
    const Case cases[] = {
        {"restaurants: the row at 252 (not 250)", 0, 252, 100.0},
        // restaurants 250 between 225 (96) and 252 (100): 96 + 25/27 x 4 = 99.7037
        {"restaurants: 250 interpolated up to the 252 row", 0, 250, 96.0 + 25.0 / 27.0 * 4.0},
        // hospitals 30 between 25 (18) and 50 (25): 18 + 5/25 x 7 = 19.4
        {"hospitals: interpolated", 1, 30, 19.4},
        {"apartments: last row", 2, 3000, 165.0},
        {"offices: past the last row", 3, 3100, 0.0},
        {"a type outside the four tables", 4, 100, 0.0},
    };
    for (const Case& c : cases) {
        project.m_WaterHeaterSystemType = c.type;
        EXPECT_NEAR(c.gpm, project.GetDomesticWaterHeaterFlow(c.units), 1e-9) << c.name;
    }
}

TEST(CProjectPipeLookups, FixtureTablesLoadSortAndCopy)
{
    CDomesticWaterHeaterFixtureUnitsToFlowArray heater;
    heater.LoadDefaults(3);
    ASSERT_EQ(9, heater.GetSize());
    heater.LoadDefaults(7); // no such type: unchanged
    EXPECT_EQ(9, heater.GetSize());

    CDomesticPipeFixtureUnitsToFlowArray pipe;
    pipe.LoadDefaults();
    ASSERT_EQ(52, pipe.GetSize());
    // The row of 12 wsfu edited to 33: sorting puts it between 30 and 35.
    pipe[11]->m_FixtureUnits = 33;
    pipe.SortByFixtureUnits();
    for (INT_PTR i = 1; i < pipe.GetSize(); ++i)
        EXPECT_LT(pipe[i - 1]->m_FixtureUnits, pipe[i]->m_FixtureUnits) << "row " << i;
    EXPECT_EQ(33.0, pipe[21]->m_FixtureUnits); // ..., 25, 30, 33, 35: after the 20 rows 1-20 less 12

    CDomesticPipeFixtureUnitsToFlowArray copy(pipe);
    EXPECT_FALSE(copy.Differs(pipe));
    EXPECT_NE(copy[0], pipe[0]); // rows of its own
    copy[51]->m_FlowFlushometer = 594.0;
    EXPECT_TRUE(copy.Differs(pipe));
}

// ---- The default tables of a new project

TEST(CProjectPipeLookups, NewProjectTakesTheBuiltInPipeTables)
{
    CProject project;
    const std::vector<double> only35 = {3.5};
    for (int m : {0, 6, 29})
        EXPECT_EQ(only35, ProjectTestKit::Values(project.m_PipeDomesticTable.ExcludedSizes(m))) << "domestic " << m;
    for (int m : {0, 20})
        EXPECT_EQ(only35, ProjectTestKit::Values(project.m_PipeDWVTable.ExcludedSizes(m))) << "DWV " << m;
    for (int m : {0, 25})
        EXPECT_EQ(only35, ProjectTestKit::Values(project.m_PipeHydronicTable.ExcludedSizes(m))) << "hydronic " << m;
    for (int m : {0, 1})
        EXPECT_EQ((std::vector<double>{0.5, 3.5}), ProjectTestKit::Values(project.m_PipeSteamTable.ExcludedSizes(m)))
            << "steam " << m;

    // Default connection types: the first each material offers.
    EXPECT_EQ(0, project.m_PipeHydronicTable.GetFittingConnectionType(2)); // copper: 0, 2, 3
    EXPECT_EQ(1, project.m_PipeHydronicTable.GetFittingConnectionType(8)); // fusion-welded only
    EXPECT_EQ(5, project.m_PipeHydronicTable.GetFittingConnectionType(18));
    EXPECT_EQ(4, project.m_PipeDomesticTable.GetFittingConnectionType(15));
    EXPECT_EQ(3, project.m_PipeDomesticTable.GetFittingConnectionType(17));
    EXPECT_EQ(2, project.m_PipeDWVTable.GetFittingConnectionType(11));
    EXPECT_EQ(3, project.m_PipeDWVTable.GetFittingConnectionType(20));

    // Size rows: one per standard size with the default lengths; no cost data.
    const CPipeDiameterDataArray& steel = project.m_PipeHydronicTable.DiameterData(0);
    ASSERT_EQ(43, steel.GetSize());
    EXPECT_EQ(0.5, steel[0].m_NominalSize);
    EXPECT_EQ(21.0, steel[0].m_UnitLength);
    EXPECT_EQ(3.0, steel[0].m_MinimumLength);
    EXPECT_EQ(144.0, steel[42].m_NominalSize);
    EXPECT_EQ(15, project.m_PipeDomesticTable.DiameterData(0).GetSize()); // copper K 1/2 to 12 in
    EXPECT_EQ(18, project.m_PipeDWVTable.DiameterData(15).GetSize());     // ductile iron 3 to 64 in
    EXPECT_TRUE(project.m_PipeHydronicTable.CostSizes(0).IsEmpty());
    EXPECT_TRUE(project.m_PipeHydronicTable.CostData(0).IsEmpty());
}

TEST(CProjectPipeLookups, UnitLengthsMatchRowsExactlyAndFallBackOnTheDefaults)
{
    CProject project;
    struct Case {
        const char* name;
        double (CProject::*get)(BYTE, double) const;
        BYTE material;
        double size;
        double feet;
    };
    const Case cases[] = {
        {"domestic PEX line A at 1/2 in", &CProject::GetPipeDomesticUnitLength, 15, 0.5, 250.0},
        {"domestic PEX line A at 3/4 in", &CProject::GetPipeDomesticUnitLength, 15, 0.75, 150.0},
        {"domestic PEX line A at 1 1/4 in", &CProject::GetPipeDomesticUnitLength, 15, 1.25, 100.0},
        {"domestic PEX line A minimum", &CProject::GetPipeDomesticMinimumLength, 15, 0.5, 6.0},
        {"domestic SDR 7.4 at 4 in", &CProject::GetPipeDomesticUnitLength, 26, 4.0, 13.0},
        {"domestic SDR 7.4 at 6 in", &CProject::GetPipeDomesticUnitLength, 26, 6.0, 19.0},
        {"DWV glass", &CProject::GetPipeDWVUnitLength, 16, 2.0, 5.0},
        {"DWV glass minimum", &CProject::GetPipeDWVMinimumLength, 16, 2.0, 1.0},
        {"DWV cast iron minimum", &CProject::GetPipeDWVMinimumLength, 0, 4.0, 2.0},
        {"hydronic PEX", &CProject::GetPipeHydronicUnitLength, 9, 1.0, 100.0},
        {"hydronic PEX minimum", &CProject::GetPipeHydronicMinimumLength, 9, 1.0, 6.0},
        // a size without a row: the default function (hydronic material 8 above 4 in: 19)
        {"hydronic size without a row", &CProject::GetPipeHydronicUnitLength, 8, 4.5, 19.0},
        {"hydronic material without a table", &CProject::GetPipeHydronicUnitLength, 40, 2.0, 10.0},
        {"steam extra strong", &CProject::GetPipeSteamUnitLength, 1, 2.0, 21.0},
        {"steam material without a table", &CProject::GetPipeSteamUnitLength, 2, 2.0, 10.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.feet, (project.*c.get)(c.material, c.size)) << c.name;

    // A row's own length wins, but only for its exact size; the cost look-up is tolerant.
    CPipeDiameterDataArray& copperK = project.m_PipeDomesticTable.DiameterData(0);
    ASSERT_EQ(0.75, copperK[1].m_NominalSize);
    copperK[1].m_UnitLength = 12.0;
    EXPECT_EQ(12.0, project.GetPipeDomesticUnitLength(0, 0.75));
    EXPECT_EQ(20.0, project.GetPipeDomesticUnitLength(0, 0.7499999));

    CCostData pipe = Line(4.5);
    CCostData fittings[4] = {Line(1), Line(2), Line(3), Line(4)};
    project.SetPipeDomesticCostData(0, 0, 0.75, pipe, fittings);
    CCostData found;
    CCostData foundFittings[4];
    project.GetPipeDomesticCostData(0, 0, 0.7499999, found, foundFittings);
    EXPECT_EQ(4.5, found.GetMaterialCost());
    EXPECT_EQ(3.0, foundFittings[2].GetMaterialCost());
}

TEST(CProjectPipeLookups, DefaultLengthFunctions)
{
    // Hydronic materials 8 and 23: 13 ft up to 4 in (within 0.001), 19 above.
    EXPECT_EQ(13.0, GetDefaultPipeHydronicUnitLength(23, 4.0009));
    EXPECT_EQ(19.0, GetDefaultPipeHydronicUnitLength(23, 4.002));
    EXPECT_EQ(10.0, GetDefaultPipeHydronicUnitLength(26, 1.0));
    EXPECT_EQ(20.0, GetDefaultPipeHydronicUnitLength(5, 1.0));
    // Domestic material 15 by size band; codes above 29 get 10.
    EXPECT_EQ(300.0, GetDefaultPipeDomesticUnitLength(15, 0.375));
    EXPECT_EQ(500.0, GetDefaultPipeDomesticUnitLength(15, 0.625));
    EXPECT_EQ(21.0, GetDefaultPipeDomesticUnitLength(21, 2.0));
    EXPECT_EQ(10.0, GetDefaultPipeDomesticUnitLength(30, 2.0));
    EXPECT_EQ(6.0, GetDefaultPipeDomesticMinimumLength(16, 1.0));
    EXPECT_EQ(21.0, GetDefaultPipeDWVUnitLength(14, 2.0));
    EXPECT_EQ(10.0, GetDefaultPipeDWVUnitLength(21, 2.0));
    EXPECT_EQ(3.0, GetDefaultPipeSteamMinimumLength(0, 2.0));
}

// ---- Costs

TEST(CProjectPipeLookups, CostLookUpResetsWhatTheTableDoesNotList)
{
    CProject project;
    CPipeTable& table = project.m_PipeHydronicTable;
    table.CostSizes(3).Add(1.0);
    table.CostSizes(3).Add(2.0);
    table.CostData(3).Add(new CCostData(Line(10)));
    table.CostData(3).Add(new CCostData(Line(20)));
    // Elbows of connection type 2 listed for 1 in only: the list is shorter than the sizes.
    table.FittingCostData(3, 0, 2).Add(new CCostData(Line(1.5)));

    CCostData pipe = Line(99);
    CCostData fittings[4] = {Line(99), Line(99), Line(99), Line(99)};
    project.GetPipeHydronicCostData(3, 2, 1.0, pipe, fittings);
    EXPECT_EQ(10.0, pipe.GetMaterialCost());
    EXPECT_EQ(1.5, fittings[0].GetMaterialCost());
    EXPECT_EQ(0.0, fittings[1].GetMaterialCost()); // empty list: reset

    project.GetPipeHydronicCostData(3, 2, 2.0, pipe, fittings);
    EXPECT_EQ(20.0, pipe.GetMaterialCost()) << "the pipe line is filled";
    EXPECT_EQ(0.0, fittings[0].GetMaterialCost()) << "the fitting list is too short: reset";

    project.GetPipeHydronicCostData(3, 2, 3.0, pipe, fittings);
    EXPECT_EQ(0.0, pipe.GetMaterialCost()) << "size not listed";

    CCostData one = Line(99);
    project.GetPipeHydronicFittingCostData(3, 0, 2, 1.0005, one);
    EXPECT_EQ(1.5, one.GetMaterialCost());
    project.GetPipeHydronicFittingCostData(3, 0, 1, 1.0, one);
    EXPECT_EQ(0.0, one.GetMaterialCost()) << "another connection type";
    one = Line(99);
    project.GetPipeHydronicFittingCostData(3, 0, 9, 1.0, one);
    EXPECT_EQ(0.0, one.GetMaterialCost()) << "a connection type outside the table";
}

TEST(CProjectPipeLookups, SettingCostsKeepsSizesAscendingAndListsParallel)
{
    CProject project;
    const CPipeTable& table = project.m_PipeDomesticTable;
    const auto set = [&](BYTE type, double size, double pipeCost, double fittingBase) {
        CCostData pipe = Line(pipeCost);
        CCostData fittings[4] = {Line(fittingBase + 1), Line(fittingBase + 2), Line(fittingBase + 3), Line(0)};
        project.SetPipeDomesticCostData(1, type, size, pipe, fittings);
    };

    set(1, 2.0, 20, 200);
    set(1, 1.0, 10, 100); // inserted before 2
    set(1, 3.0, 30, 300); // appended
    set(1, 1.5, 0, 900);  // an empty pipe line adds nothing
    EXPECT_EQ((std::vector<double>{1, 2, 3}), ProjectTestKit::Values(table.CostSizes(1)));
    EXPECT_EQ((std::vector<double>{10, 20, 30}), ProjectTestKit::MaterialCosts(table.CostData(1)));
    EXPECT_EQ((std::vector<double>{101, 201, 301}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 1)));
    EXPECT_EQ((std::vector<double>{0, 0, 0}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 3, 1)))
        << "an empty coupling line is kept";

    // Another connection type at an existing size: its empty lists are filled with empty lines
    // first; type 1's lines stay.
    set(2, 2.0, 22, 500);
    EXPECT_EQ((std::vector<double>{10, 22, 30}), ProjectTestKit::MaterialCosts(table.CostData(1)));
    EXPECT_EQ((std::vector<double>{0, 501, 0}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 2)));
    EXPECT_EQ((std::vector<double>{101, 201, 301}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 1)));

    // A new size through type 2 keeps type 1's lines at their sizes.
    set(2, 2.5, 25, 600);
    EXPECT_EQ((std::vector<double>{1, 2, 2.5, 3}), ProjectTestKit::Values(table.CostSizes(1)));
    EXPECT_EQ((std::vector<double>{0, 501, 601, 0}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 2)));
    EXPECT_EQ((std::vector<double>{101, 201, 0, 301}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 1)));
    CCostData line;
    project.GetPipeDomesticFittingCostData(1, 0, 1, 3.0, line);
    EXPECT_EQ(301.0, line.GetMaterialCost());

    // An empty pipe line removes the size from every list of the material.
    set(1, 2.0, 0, 0);
    EXPECT_EQ((std::vector<double>{1, 2.5, 3}), ProjectTestKit::Values(table.CostSizes(1)));
    EXPECT_EQ((std::vector<double>{10, 25, 30}), ProjectTestKit::MaterialCosts(table.CostData(1)));
    EXPECT_EQ((std::vector<double>{101, 0, 301}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 1)));
    EXPECT_EQ((std::vector<double>{0, 601, 0}), ProjectTestKit::MaterialCosts(table.FittingCostData(1, 0, 2)));
    // Other materials are untouched.
    EXPECT_TRUE(table.CostSizes(0).IsEmpty());
}

TEST(CProjectPipeLookups, SteamCostsHaveNoConnectionType)
{
    CProject project;
    CCostData pipe = Line(7);
    CCostData fittings[4] = {Line(1), Line(2), Line(3), Line(4)};
    project.SetPipeSteamCostData(1, 2.0, pipe, fittings);
    CCostData found;
    CCostData foundFittings[4];
    project.GetPipeSteamCostData(1, 2.0, found, foundFittings);
    EXPECT_EQ(7.0, found.GetMaterialCost());
    EXPECT_EQ(4.0, foundFittings[3].GetMaterialCost());
    project.GetPipeSteamCostData(0, 2.0, found, foundFittings);
    EXPECT_EQ(0.0, found.GetMaterialCost());
}

// ---- Drain-waste-vent sizing

TEST(CProjectPipeLookups, DrainWasteVentSizing)
{
    struct Case {
        const char* name;
        double got;
        double size;
    };
    const Case cases[] = {
        {"branch: 3.05 dfu is within 0.1 of 3", GetDWVHorizontalBranchSize(3.05), 1.5},
        {"branch: 3.2 dfu", GetDWVHorizontalBranchSize(3.2), 2.0},
        {"branch: no load", GetDWVHorizontalBranchSize(0), 0.0},
        {"branch: last row", GetDWVHorizontalBranchSize(7000), 15.0},
        {"branch: past the last row", GetDWVHorizontalBranchSize(7000.2), 0.0},
        {"stack, 1 interval: 20 dfu", GetDWVStackSize(20, 1), 3.0},
        {"stack, 0 intervals count as 1", GetDWVStackSize(20, 0), 3.0},
        {"stack, 3 intervals: 20 dfu", GetDWVStackSize(20, 3), 2.5},
        {"stack, 4 intervals: 20 dfu", GetDWVStackSize(20, 4), 2.0},
        {"stack, 9 intervals: 8400 dfu", GetDWVStackSize(8400, 9), 12.0},
        {"stack: past the last row", GetDWVStackSize(1600, 1), 0.0},
        // The (2.5, 42) row allows 300 ft at most; the (3, 53) row gives 3 in at 680 ft.
        {"vent: 2.5 in stack, 42 dfu, 350 ft", GetDWVVentStackSize(42, 2.5, 350), 3.0},
        {"vent: 2.5 in stack, 42 dfu, 250 ft", GetDWVVentStackSize(42, 2.5, 250), 2.5},
        {"vent: 4 in stack, 100 dfu, 20 ft", GetDWVVentStackSize(100, 4, 20), 2.0},
        {"vent: beyond every row", GetDWVVentStackSize(60000, 15, 10), 0.0},
        {"drain 1/16 in per ft: 1400 dfu", GetDWVBuildingDrainSizeAtSlope(1400, 0), 8.0},
        {"drain 1/8 in per ft: 37 dfu", GetDWVBuildingDrainSizeAtSlope(37, 1), 4.0},
        {"drain 1/4 in per ft: 1 dfu", GetDWVBuildingDrainSizeAtSlope(1, 2), 1.25},
        {"drain 1/2 in per ft: 12000 dfu", GetDWVBuildingDrainSizeAtSlope(12000, 3), 15.0},
        {"drain: a slope outside the four", GetDWVBuildingDrainSizeAtSlope(10, 4), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.got) << c.name;

    CProject project;
    EXPECT_EQ(1, project.m_SewerSlope);
    EXPECT_EQ(3.0, project.GetDWVBuildingDrainSize(36)); // 1/8 in per ft
    project.m_SewerSlope = 2;
    EXPECT_EQ(3.0, project.GetDWVBuildingDrainSize(42)); // 1/4 in per ft
}

// ---- Defaults, comparison and lifecycle

TEST(CProjectPipeLookups, TablesTakePartInTheSettingsComparison)
{
    CProject a;
    CProject b;
    EXPECT_FALSE(a.SettingsDiffer(b));
    b.m_PipeSteamTable.DiameterData(1)[3].m_MinimumLength = 4.0;
    EXPECT_TRUE(a.SettingsDiffer(b));
    b.m_PipeSteamTable.DiameterData(1)[3].m_MinimumLength = 3.0;
    EXPECT_FALSE(a.SettingsDiffer(b));
    b.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2][0]->m_Flow = 7.5;
    EXPECT_TRUE(a.SettingsDiffer(b));
}

TEST(CProjectPipeLookups, StoredDefaultsLastUntilTheLastProjectCloses)
{
    ASSERT_EQ(0, CProject::s_InstanceCount);
    {
        CProject first;
        first.m_DomesticPipeFixtureUnitsToFlowArray[9]->m_FlowFlushTank = 15.0;
        CCostData pipe = Line(8);
        CCostData fittings[4];
        first.SetPipeHydronicCostData(4, 0, 1.0, pipe, fittings);
        first.StoreTablesAsDefaults();

        CProject second; // while the first lives, new projects take the stored tables
        EXPECT_DOUBLE_EQ(15.0, second.GetDomesticPipeFlow(10, false));
        EXPECT_EQ(1, second.m_PipeHydronicTable.CostData(4).GetSize());
        EXPECT_NE(second.m_PipeHydronicTable.CostData(4)[0], first.m_PipeHydronicTable.CostData(4)[0]);
        EXPECT_FALSE(first.TablesDiffer(second));
    }
    CProject fresh; // the built-in tables again
    EXPECT_DOUBLE_EQ(14.6, fresh.GetDomesticPipeFlow(10, false));
    EXPECT_TRUE(fresh.m_PipeHydronicTable.CostData(4).IsEmpty());
}

TEST(CProjectPipeLookups, StoredRowsUpdateTheRowOfTheirSize)
{
    struct Case {
        const char* name;
        CPipeDiameterData given;
        double unitLength, minimumLength; // of the 1 in row afterwards
    };
    const Case cases[] = {
        {"both lengths given", {1.0, 18.0, 4.0}, 18.0, 4.0},
        {"a unit length of 0.1 is not given (more than 0.1 is)", {1.0, 0.1, 4.0}, 20.0, 4.0},
        {"no lengths", {1.0, 0.0, 0.0}, 20.0, 3.0},
        {"a size without a row changes nothing", {1.1, 18.0, 4.0}, 20.0, 3.0},
        {"sizes must be equal exactly", {1.0000001, 18.0, 4.0}, 20.0, 3.0},
    };
    for (const Case& c : cases) {
        CPipeDiameterDataArray rows;
        rows.Add({0.75, 20.0, 3.0});
        rows.Add({1.0, 20.0, 3.0});
        UpdatePipeDiameterData(rows, c.given);
        EXPECT_EQ(c.unitLength, rows[1].m_UnitLength) << c.name;
        EXPECT_EQ(c.minimumLength, rows[1].m_MinimumLength) << c.name;
        EXPECT_EQ(20.0, rows[0].m_UnitLength) << c.name;
    }
}
