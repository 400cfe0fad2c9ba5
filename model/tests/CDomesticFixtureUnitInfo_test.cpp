#include "model/CDomesticFixtureUnitInfo.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;
using namespace PortFlowRole;

namespace {

class FixtureUnitTest : public ::testing::Test {
protected:
    CProject m_Project;
    CKitComponent F1{&m_Project, ClassTag::Component, {Inlet, Inlet}};
    CKitComponent F2{&m_Project, ClassTag::Component, {Inlet}};
    CKitComponent P{&m_Project, ClassTag::Component, {Inlet, Outlet, Both}};
};

TEST_F(FixtureUnitTest, TotalsOfOneKindOrOfBoth)
{
    struct Case {
        const char* name;
        bool secondKind; // F1 also has an entry of kind 1
        double total;    // hand-worked
    };
    const Case cases[] = {
        // Kind 0 only: F1 1.5 x (0.5 + 0.25) + F2 2.0 x 1 = 1.125 + 2.0 = 3.125.
        {"one kind", false, 3.125},
        // Both kinds: combined units per fixture: F1 2.5 x min(1, 0.5 + 0.25 + 1) + F2 3.0 x 1 = 5.5.
        {"both kinds", true, 5.5},
    };
    for (const Case& c : cases) {
        CDomesticFixtureUnitInfo info(0);
        info.AddEntry(&P, 1, &F1, 0, 1.5, 2.5, 0, 2, 0.5, 0.0, 1, 0, false);
        info.AddEntry(nullptr, -1, &F1, 0, 1.5, 2.5, 0, 2, 0.25, 0.0, 1, 0, false);
        info.AddEntry(nullptr, -1, &F2, 0, 2.0, 3.0, 0, 4, 1.0, 0.0, 1, 0, false);
        if (c.secondKind)
            info.AddEntry(nullptr, -1, &F1, 1, 1.5, 2.5, 0, 2, 1.0, 0.0, 1, 1, false);
        EXPECT_DOUBLE_EQ(info.GetTotalFixtureUnits(), c.total) << c.name;
        EXPECT_EQ(info.GetStatus(), 2 | 4) << c.name;
    }
}

TEST_F(FixtureUnitTest, AFixtureWithItsOwnFlowIgnoresTheTable)
{
    CDomesticFixtureUnitInfo info(0);
    info.AddEntry(nullptr, -1, &F1, 0, 1.5, 1.5, 1, 2, 1.0, 4.5, 1, 0, false);
    EXPECT_TRUE(info.HasFlushValves());
    EXPECT_DOUBLE_EQ(info.GetFlow(m_Project), 4.5);
}

TEST_F(FixtureUnitTest, KeysFractionsAndPassingPorts)
{
    CDomesticFixtureUnitInfo info(0);
    info.AddEntry(&P, 1, &F1, 0, 1.0, 1.0, 0, 2, 0.8, 0.0, 1, 0, false);
    info.AddEntry(&P, 1, &F1, 0, 1.0, 1.0, 0, 2, 0.5, 0.0, 1, 0, true); // 0.8 + 0.5 -> 1
    info.AddEntry(&P, 1, &F1, 0, 1.0, 1.0, 0, 2, 0.5, 0.0, 1, 1, true); // other kind: new
    ASSERT_EQ(info.m_EntryArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_Fraction, 1.0);
    info.ScaleFractions(0.5);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_Fraction, 0.5);
    EXPECT_EQ(info.SetPassingPort(&P, 2), 1); // dual: unchanged
    EXPECT_EQ(info.m_EntryArray[0].m_nPassingPort, 1);
    EXPECT_EQ(info.SetPassingPort(&P, 0), 0);
    EXPECT_EQ(info.m_EntryArray[1].m_bOutlet, 0);
    const CDomesticFixtureUnitInfo sum = info + info;
    EXPECT_DOUBLE_EQ(sum.m_EntryArray[0].m_Fraction, 1.0);
    EXPECT_EQ((sum - info).m_EntryArray.GetSize(), 0);
    EXPECT_TRUE(sum.Contains(sum));
    EXPECT_FALSE(info.Contains(sum));
}

TEST_F(FixtureUnitTest, AFixturesOwnUnitsNeedAnInletOrOutletPort)
{
    struct Case {
        const char* name;
        int port;    // of P: 0 in, 1 out, 2 dual
        int result;  // 0 added, else role - 2
        BYTE outlet; // of the added entry
    };
    const Case cases[] = {
        {"in", 0, 0, 0},
        {"out", 1, 0, 1},
        {"no port counts as out", -1, 0, 1},
        {"dual: role 3 - 2", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDomesticFixtureUnitInfo info(0);
        EXPECT_EQ(info.AddFixture(&P, c.port, 2.5, 4.0, 1, 2, 0.0, 1), c.result);
        if (c.result != 0) {
            EXPECT_FALSE(info.HasEntries());
            continue;
        }
        ASSERT_EQ(info.m_EntryArray.GetSize(), 1);
        const CDomesticFixtureUnitInfo::CEntry& e = info.m_EntryArray[0];
        EXPECT_EQ(e.m_pPassing, nullptr);
        EXPECT_EQ(e.m_pFixture, &P);
        EXPECT_EQ(e.m_nFixturePort, c.port);
        EXPECT_DOUBLE_EQ(e.m_FixtureUnits, 2.5);
        EXPECT_DOUBLE_EQ(e.m_CombinedUnits, 4.0);
        EXPECT_DOUBLE_EQ(e.m_Fraction, 1.0);
        EXPECT_EQ(e.m_bFlushValve, 1);
        EXPECT_EQ(e.m_Status, 2);
        EXPECT_EQ(e.m_bOutlet, c.outlet);
        EXPECT_EQ(e.m_Kind, 1);
    }
}

TEST_F(FixtureUnitTest, ResetAndDiffersMatchEntriesByTheirKeys)
{
    CDomesticFixtureUnitInfo base(1);
    base.AddEntry(&P, 0, &F1, 0, 2.0, 2.0, 0, 2, 1.0, 0.0, 0, 0, false);
    base.AddEntry(&P, 0, &F2, 0, 3.0, 3.0, 0, 2, 1.0, 0.0, 0, 1, false);

    CDomesticFixtureUnitInfo same = base;
    same.m_EntryArray[0].m_FixtureUnits = 9.0; // units do not key an entry
    EXPECT_FALSE(base.Differs(same));

    CDomesticFixtureUnitInfo kind = base;
    kind.m_EntryArray[1].m_Kind = 0; // (P, F2, 0) is not in base
    EXPECT_TRUE(base.Differs(kind));

    CDomesticFixtureUnitInfo passing = base;
    passing.m_EntryArray[0].m_pPassing = nullptr;
    EXPECT_TRUE(base.Differs(passing));

    CDomesticFixtureUnitInfo season = base;
    season.m_Season = 0;
    EXPECT_TRUE(base.Differs(season));

    CDomesticFixtureUnitInfo reset = base;
    reset.Reset(0);
    EXPECT_EQ(reset.m_Season, 0);
    EXPECT_FALSE(reset.HasEntries());
    EXPECT_TRUE(base.Differs(reset));
    EXPECT_FALSE(reset.Differs(CDomesticFixtureUnitInfo(0)));
}

} // namespace
