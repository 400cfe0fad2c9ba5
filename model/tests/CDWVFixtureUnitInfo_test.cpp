#include "model/CDWVFixtureUnitInfo.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;
using namespace PortFlowRole;

namespace {

class DrainageUnitTest : public ::testing::Test {
protected:
    CProject m_Project;
    CKitComponent F1{&m_Project, ClassTag::Component, {Inlet, Inlet}};
    CKitComponent F2{&m_Project, ClassTag::Component, {Inlet}};
    CKitComponent P{&m_Project, ClassTag::Component, {Inlet}};
};

TEST_F(DrainageUnitTest, DrainageUnitsCountEachFixtureOnceWithoutFractions)
{
    CDWVFixtureUnitInfo info(1);
    info.AddEntry(&F1, 0, 4.0, 2, 0);
    info.AddEntry(&F2, 0, 2.0, 4, 0);
    info.AddEntry(&F1, 1, 6.0, 2, 1); // F1 again: its entry takes the new units
    ASSERT_EQ(info.m_EntryArray.GetSize(), 2);
    // 6 + 2 = 8.
    EXPECT_DOUBLE_EQ(info.GetTotal(), 8.0);
    EXPECT_EQ(info.GetStatus(), 2 | 4);
    CDWVFixtureUnitInfo part(1);
    part.AddEntry(&F2, 0, 2.05, 4, 0);
    EXPECT_TRUE(info.Contains(part)); // within 0.1
    part.AddEntry(&P, 0, 1.0, 2, 0);
    EXPECT_FALSE(info.Contains(part));
    CDoubleSeasonsStringInfoArray rows;
    info.AddSummaryRows(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    // F1: 6 of 8 = 0.75; F2: 2 of 8 = 0.25.
    EXPECT_DOUBLE_EQ(rows[0]->GetValue(1), 6.0);
    EXPECT_DOUBLE_EQ(rows[0]->GetSecondValue(1), 0.75);
    EXPECT_DOUBLE_EQ(rows[1]->GetSecondValue(1), 0.25);
    // An empty total gives shares of 0.
    CDWVFixtureUnitInfo zero(0);
    zero.AddEntry(&F1, 0, 0.0, 2, 0);
    CDoubleSeasonsStringInfoArray zeroRows;
    zero.AddSummaryRows(zeroRows);
    ASSERT_EQ(zeroRows.GetSize(), 1);
    EXPECT_DOUBLE_EQ(zeroRows[0]->GetSecondValue(0), 0.0);
}

TEST_F(DrainageUnitTest, OwnUnitsResetAndDiffers)
{
    // A port of role 3 (dual) adds nothing and answers 3 - 2.
    CKitComponent dual{&m_Project, ClassTag::Component, {Both}};
    CDWVFixtureUnitInfo info(1);
    EXPECT_EQ(info.AddFixture(&dual, 0, 4.0, 2, 0), 1);
    EXPECT_FALSE(info.HasEntries());
    EXPECT_EQ(info.AddFixture(&F1, 1, 4.0, 2, 1), 0);
    EXPECT_EQ(info.AddFixture(&F2, 0, 2.0, 4, 0), 0);
    ASSERT_EQ(info.m_EntryArray.GetSize(), 2);
    EXPECT_EQ(info.m_EntryArray[0].m_pFixture, &F1);
    EXPECT_EQ(info.m_EntryArray[0].m_nPort, 1);
    EXPECT_EQ(info.m_EntryArray[0].m_Flag, 1);
    // 4 + 2 = 6.
    EXPECT_DOUBLE_EQ(info.GetTotal(), 6.0);

    CDWVFixtureUnitInfo other = info;
    other.m_EntryArray[1].m_Units = 7.0; // units do not key an entry
    EXPECT_FALSE(info.Differs(other));
    other.m_EntryArray[0].m_nPort = 0; // F1 at another port
    EXPECT_TRUE(info.Differs(other));

    CDWVFixtureUnitInfo reset = info;
    reset.Reset(0);
    EXPECT_EQ(reset.m_Season, 0);
    EXPECT_FALSE(reset.HasEntries());
    EXPECT_TRUE(info.Differs(reset));
    EXPECT_TRUE(CDWVFixtureUnitInfo(1).Differs(CDWVFixtureUnitInfo(0)));
}

} // namespace
