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

} // namespace
