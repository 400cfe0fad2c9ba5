#include "model/CASHRAE170System.h"

#include "data/ASHRAE170Tables.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(ASHRAE170Tables, MinimumsAndGroupsOfSpaceTypes)
{
    const struct {
        int code;
        double outdoor; // air changes per hour
        double total;
        int group;
    } cases[] = {
        {0, 0.0, 0.0, 0},  // "other": its own group, a row of zeros
        {1, 4.0, 20.0, 1}, // first of group 1
        {4, 2.0, 6.0, 1},  // inside the range 4-10
        {12, 0.0, 8.0, 1}, // no outdoor minimum, but a total one
        {19, 2.0, 6.0, 1}, // last of group 1
        {20, 2.0, 4.0, 2}, // first of group 2
        {33, 2.0, 2.0, 3},      {34, 4.0, 4.0, 3},  {39, 2.0, 6.0, 4},  {41, 2.0, 10.0, 4},
        {42, 2.0, 12.0, 5},     {68, 2.0, 6.0, 5},  {69, 0.0, 10.0, 6}, // a group of one
        {72, 2.0, 4.0, 7},      {73, 2.0, 10.0, 8}, {82, 0.0, 10.0, 8}, {83, 2.0, 10.0, 9},
        {85, 2.0, 10.0, 9},   // the last code
        {86, 0.0, 0.0, 0xFF}, // no row, no group
        {0xFF, 0.0, 0.0, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const BYTE code = static_cast<BYTE>(c.code);
        EXPECT_EQ(GetASHRAE170MinOutdoorAch(code), c.outdoor);
        EXPECT_EQ(GetASHRAE170MinTotalAch(code), c.total);
        EXPECT_EQ(GetASHRAE170SpaceGroup(code), c.group);
    }
}

TEST(ASHRAE170Tables, GroupLists)
{
    const BYTE* groups = GetASHRAE170GroupCodes();
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(groups[g], g);
    EXPECT_EQ(groups[10], 0xFF);

    const BYTE* group4 = GetASHRAE170GroupCategories(4);
    ASSERT_NE(group4, nullptr);
    EXPECT_EQ(group4[0], 39);
    EXPECT_EQ(group4[1], 40);
    EXPECT_EQ(group4[2], 41);
    EXPECT_EQ(group4[3], 0xFF);
    ASSERT_NE(GetASHRAE170GroupCategories(0xFF), nullptr);
    EXPECT_EQ(GetASHRAE170GroupCategories(0xFF)[0], 0xFF);
    EXPECT_EQ(GetASHRAE170GroupCategories(10), nullptr);

    // Every space type 0-85 lies in exactly one group and has a row.
    std::vector<int> seen(86, 0);
    for (int g = 0; g < 10; ++g)
        for (const BYTE* c = GetASHRAE170GroupCategories(static_cast<BYTE>(g)); *c != 0xFF; ++c)
            ++seen.at(*c);
    for (int code = 0; code < 86; ++code)
        EXPECT_EQ(seen[code], 1) << code;
    int rows = 0;
    for (const ASHRAE170SpaceTypeMinimum* row = ASHRAE170SpaceTypeMinimums; row->m_Code != 0xFF; ++row)
        ++rows;
    EXPECT_EQ(rows, 86);
}

namespace {

// One system of two zones: zone 1 an operating room (type 1: 4 outdoor air changes, 3,000 ft³)
// and a recovery room (type 5: 2, 6,000 ft³); zone 2 a room of type 12 (table: 0 outdoor air
// changes) whose rate the user entered as 1.5, 3,000 ft³.
class ASHRAE170SystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Spaces.push_back(MakeSpace(1, 3000.0));
        m_Spaces.push_back(MakeSpace(5, 6000.0));
        m_Spaces.push_back(MakeSpace(12, 3000.0));
        m_Spaces[2]->m_ASHRAE170Data.m_bUseVentilationAirChangeRate = true;
        m_Spaces[2]->m_ASHRAE170Data.m_VentilationAirChangeRate = 1.5;
        for (auto& space : m_Spaces)
            m_Records.push_back(std::make_unique<CASHRAE170Space>(space.get()));
        m_Zone1.m_Spaces.Add(m_Records[0].get());
        m_Zone1.m_Spaces.Add(m_Records[1].get());
        m_Zone2.m_Spaces.Add(m_Records[2].get());
        m_System.m_Zones.Add(&m_Zone1);
        m_System.m_Zones.Add(&m_Zone2);
    }

    std::unique_ptr<CSpace> MakeSpace(BYTE type, double volume)
    {
        auto space = std::make_unique<CSpace>(&m_Project, 0xFF, type);
        space->m_Volume = volume;
        // Left from an earlier calculation: each season must overwrite it.
        space->m_VentilationAirflow[0] = space->m_VentilationAirflow[1] = 999.0;
        return space;
    }

    void Calculate()
    {
        m_System.Refresh();
        for (int season = 0; season < 2; ++season) {
            m_System.SumSeason(season);
            m_System.Distribute(season);
        }
    }

    CProject m_Project;
    std::vector<std::unique_ptr<CSpace>> m_Spaces;
    std::vector<std::unique_ptr<CASHRAE170Space>> m_Records;
    CASHRAE170Zone m_Zone1, m_Zone2;
    CASHRAE170System m_System;
};

} // namespace

TEST_F(ASHRAE170SystemTest, SharesTheSystemOutdoorAirBySupplyAirflow)
{
    // Cooling season supply: 600 + 900 cfm in zone 1, 500 cfm in zone 2; heating season none.
    m_Spaces[0]->m_SupplyAirflow[1] = 600.0;
    m_Spaces[1]->m_SupplyAirflow[1] = 900.0;
    m_Spaces[2]->m_SupplyAirflow[1] = 500.0;
    Calculate();

    // Minimums: the table's for types 1 and 5, the user's 1.5 kept for type 12.
    EXPECT_EQ(m_Spaces[0]->m_ASHRAE170Data.m_VentilationAirChangeRate, 4.0);
    EXPECT_EQ(m_Spaces[1]->m_ASHRAE170Data.m_VentilationAirChangeRate, 2.0);
    EXPECT_EQ(m_Spaces[2]->m_ASHRAE170Data.m_VentilationAirChangeRate, 1.5);
    for (int season = 0; season < 2; ++season) {
        EXPECT_EQ(m_Spaces[0]->m_VentilationAirChangeRate[season], 4.0);
        EXPECT_EQ(m_Spaces[2]->m_VentilationAirChangeRate[season], 1.5);
    }

    // Volumes 3,000 + 6,000 = 9,000 and 3,000; the system 12,000 ft³ at the largest minimum 4:
    // 12,000 x 4 / 60 = 800 cfm of outdoor air.
    EXPECT_EQ(m_Zone1.m_Volume, 9000.0);
    EXPECT_EQ(m_Zone1.m_MaxMinOutdoorAch, 4.0);
    EXPECT_EQ(m_Zone2.m_MaxMinOutdoorAch, 1.5);
    EXPECT_EQ(m_System.m_Volume, 12000.0);
    EXPECT_EQ(m_System.m_MaxMinOutdoorAch, 4.0);
    EXPECT_EQ(m_System.m_OutdoorAir[1], 800.0);
    EXPECT_EQ(m_System.m_OutdoorAir[0], 800.0); // required whatever the airflow

    // Cooling: system 2,000 cfm. Zone 2 carries 500 / 2,000 = a quarter: 200 cfm; zone 1 three
    // quarters: 600 cfm, of which the operating room gets 600 / 1,500 = 0.4: 240 cfm and the
    // recovery room 0.6: 360 cfm.
    EXPECT_EQ(m_System.m_SupplyAirflow[1], 2000.0);
    EXPECT_EQ(m_Zone1.m_SupplyAirflow[1], 1500.0);
    EXPECT_DOUBLE_EQ(m_Zone2.m_Fraction[1], 0.25);
    EXPECT_DOUBLE_EQ(m_Zone1.m_Fraction[1], 0.75);
    EXPECT_DOUBLE_EQ(m_Records[0]->m_Fraction[1], 0.4);
    EXPECT_DOUBLE_EQ(m_Spaces[0]->m_VentilationAirflow[1], 240.0);
    EXPECT_DOUBLE_EQ(m_Spaces[1]->m_VentilationAirflow[1], 360.0);
    EXPECT_DOUBLE_EQ(m_Spaces[2]->m_VentilationAirflow[1], 200.0);

    // Heating: no supply anywhere, so every fraction stays 0 and every space is given 0.
    EXPECT_EQ(m_System.m_SupplyAirflow[0], 0.0);
    EXPECT_EQ(m_Zone1.m_Fraction[0], 0.0);
    for (const auto& space : m_Spaces)
        EXPECT_EQ(space->m_VentilationAirflow[0], 0.0);
}

TEST_F(ASHRAE170SystemTest, SpaceWithoutSupplyGetsNoOutdoorAirAndLookupsFindTheRecords)
{
    // Only the recovery room has supply: it takes all of zone 1's share (zone 1 has all the
    // system's airflow), 800 cfm; the operating room has none and gets none.
    m_Spaces[1]->m_SupplyAirflow[1] = 900.0;
    Calculate();
    EXPECT_DOUBLE_EQ(m_Spaces[1]->m_VentilationAirflow[1], 800.0);
    EXPECT_EQ(m_Spaces[0]->m_VentilationAirflow[1], 0.0);
    EXPECT_EQ(m_Spaces[2]->m_VentilationAirflow[1], 0.0);

    EXPECT_EQ(m_System.FindSpace(m_Spaces[2].get()), m_Records[2].get());
    EXPECT_EQ(m_System.FindZone(m_Spaces[2].get()), &m_Zone2);
    EXPECT_TRUE(m_Zone1.ContainsSpace(m_Spaces[0].get()));
    EXPECT_FALSE(m_Zone1.ContainsSpace(m_Spaces[2].get()));
    CSpace stranger(&m_Project);
    EXPECT_FALSE(m_System.ContainsSpace(&stranger));
    EXPECT_EQ(m_System.FindZone(&stranger), nullptr);
}

TEST(ASHRAE170Space, NewRecordAndSpaceWithoutType)
{
    CProject project;
    CSpace space(&project);
    space.m_Volume = 500.0;
    CASHRAE170Space record(&space);
    EXPECT_EQ(record.m_SpaceType, 0xFF);
    EXPECT_EQ(record.m_MinOutdoorAch, 0.0);
    EXPECT_EQ(record.m_SupplyAirflow[0], 0.0);
    EXPECT_EQ(record.m_OutdoorAir[1], 0.0);
    // A space without a type (0xFF) takes no minimum from the table.
    space.m_ASHRAE170Data.m_VentilationAirChangeRate = 3.0;
    record.Refresh();
    EXPECT_EQ(record.m_SpaceType, 0xFF);
    EXPECT_EQ(record.m_MinOutdoorAch, 0.0);
    EXPECT_EQ(record.m_Volume, 500.0);
}
