#include "model/CConsumptionLoadInfo.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

using namespace NetworkTestKit;
using namespace PortFlowRole;

namespace {

// Loads L1, L2 and passing components P1, P2 (ports: 0 in, 1 out, 2 dual, 3 unknown). The
// components are not in the project's lists; the project only lends them one.
class LoadInfoTest : public ::testing::Test {
protected:
    CProject m_Project;
    CKitComponent L1{&m_Project, ClassTag::Coil, {Inlet, Outlet}};
    CKitComponent L2{&m_Project, ClassTag::Coil, {Inlet, Outlet}};
    CKitComponent P1{&m_Project, ClassTag::Component, {Inlet, Outlet, Both, Unknown}};
    CKitComponent P2{&m_Project, ClassTag::Component, {Inlet, Outlet}};
};

TEST_F(LoadInfoTest, ALoadReachedThroughSeveralBranchesCountsOnceAtItsFirstEntrysValue)
{
    struct Case {
        const char* name;
        double value1, fraction1, value2, fraction2;
        double total; // hand-worked
    };
    const Case cases[] = {
        // 0.7 + 0.6 = 1.3, capped at 1: 1000 x 1.
        {"fractions above one in sum", 1000.0, 0.7, 1000.0, 0.6, 1000.0},
        // 0.4 + 0.4 = 0.8 of the first entry's value: 0.8 x 1000 = 800 (the second's 2000 unused).
        {"first entry's value counts", 1000.0, 0.4, 2000.0, 0.4, 800.0},
    };
    for (const Case& c : cases) {
        CConsumptionLoadInfo info(0);
        info.AddEntry(&P1, 1, &L1, 1, c.value1, 2, c.fraction1, 1, 0, 0, false);
        info.AddEntry(&P2, 1, &L1, 1, c.value2, 4, c.fraction2, 1, 0, 0, false);
        EXPECT_DOUBLE_EQ(info.GetTotalLoad(), c.total) << c.name;
        EXPECT_DOUBLE_EQ(info.GetTotalAt(1), c.total) << c.name;
        EXPECT_DOUBLE_EQ(info.GetTotalAt(0), 0.0) << c.name;
        // The status of the first entry of the one load object only.
        EXPECT_EQ(info.GetStatus(), 2) << c.name;
    }
}

TEST_F(LoadInfoTest, AddEntryReplacesOrAccumulatesTheFractionOfAPairCappedAtOne)
{
    CConsumptionLoadInfo info(0);
    info.AddEntry(&P1, 1, &L1, 1, 500.0, 2, 0.8, 1, 0, 0, false);
    info.AddEntry(&P1, 1, &L1, 1, 600.0, 4, 0.5, 1, 0, 0, true); // 0.8 + 0.5 -> 1.0
    ASSERT_EQ(info.m_EntryArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_Fraction, 1.0);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_Value, 600.0);
    EXPECT_EQ(info.m_EntryArray[0].m_Status, 4);
    info.AddEntry(&P1, 1, &L1, 1, 600.0, 4, 0.3, 1, 0, 0, false); // replaced: 0.3
    EXPECT_DOUBLE_EQ(info.m_EntryArray[0].m_Fraction, 0.3);
    info.AddEntry(&P2, 1, &L1, 1, 600.0, 4, 1.7, 1, 0, 0, false); // a new pair, capped: 1.0
    ASSERT_EQ(info.m_EntryArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(info.m_EntryArray[1].m_Fraction, 1.0);
    EXPECT_EQ(info.FindEntry(&P2, &L1), 1);
    EXPECT_EQ(info.FindEntry(&P2, &L2), -1);
}

TEST_F(LoadInfoTest, TheAlternateLoadIsSummedApartAndTheLargerSumCounts)
{
    CConsumptionLoadInfo alternateOnly(1);
    alternateOnly.AddEntry(nullptr, -1, &L2, 0, 800.0, 2, 0.5, 0, 0, 1, false);
    // Only alternate entries: 0.5 x 800 = 400.
    EXPECT_DOUBLE_EQ(alternateOnly.GetTotalLoad(), 400.0);
    EXPECT_TRUE(alternateOnly.AllAlternate());

    CConsumptionLoadInfo both(alternateOnly);
    both.AddEntry(nullptr, -1, &L1, 0, 500.0, 2, 1.0, 0, 0, 0, false);
    // Regular 500 against alternate 400: 500.
    EXPECT_DOUBLE_EQ(both.GetRegularTotal(), 500.0);
    EXPECT_DOUBLE_EQ(both.GetAlternateTotal(), 400.0);
    EXPECT_DOUBLE_EQ(both.GetTotalLoad(), 500.0);
    EXPECT_FALSE(both.AllAlternate());
}

TEST_F(LoadInfoTest, OwnLoadsAndPassingPortsTakeTheOutletFlagFromThePortsRole)
{
    struct Case {
        const char* name;
        int port;
        int result;  // of AddLoad and SetPassingPort
        BYTE outlet; // when added
    };
    const Case cases[] = {
        {"in", 0, 0, 0},
        {"out", 1, 0, 1},
        {"no port: outlet", -1, 0, 1},
        {"dual: role 3 - 2", 2, 1, 0},
        {"unknown: role 0 - 2", 3, -2, 0},
    };
    for (const Case& c : cases) {
        CConsumptionLoadInfo own(0);
        EXPECT_EQ(own.AddLoad(&P1, c.port, 900.0, 2, 0, 0), c.result) << c.name;
        if (c.result == 0) {
            ASSERT_EQ(own.m_EntryArray.GetSize(), 1) << c.name;
            EXPECT_EQ(own.m_EntryArray[0].m_bOutlet, c.outlet) << c.name;
            EXPECT_EQ(own.m_EntryArray[0].m_pPassing, nullptr) << c.name;
            EXPECT_DOUBLE_EQ(own.m_EntryArray[0].m_Fraction, 1.0) << c.name;
        } else {
            EXPECT_EQ(own.m_EntryArray.GetSize(), 0) << c.name;
        }

        CConsumptionLoadInfo passing(0);
        passing.AddLoad(&L1, 1, 900.0, 2, 0, 0);
        EXPECT_EQ(passing.SetPassingPort(&P1, c.port), c.result) << c.name;
        const auto& e = passing.m_EntryArray[0];
        if (c.result == 0) {
            EXPECT_EQ(e.m_pPassing, &P1) << c.name;
            EXPECT_EQ(e.m_nPassingPort, c.port) << c.name;
            EXPECT_EQ(e.m_bOutlet, c.outlet) << c.name;
        } else {
            // Unchanged: still L1's own out entry.
            EXPECT_EQ(e.m_pPassing, nullptr) << c.name;
            EXPECT_EQ(e.m_bOutlet, 1) << c.name;
        }
    }
}

TEST_F(LoadInfoTest, SumsDifferencesAndMergesKeepEachPairOnce)
{
    CConsumptionLoadInfo a(0), b(0);
    a.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.6, 1, 0, 0, false);
    b.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.7, 1, 0, 0, false); // same pair, same outlet
    b.AddEntry(&P1, 1, &L2, 1, 300.0, 2, 0.5, 1, 0, 0, false);  // a new pair
    const CConsumptionLoadInfo sum = a + b;
    ASSERT_EQ(sum.m_EntryArray.GetSize(), 2);
    EXPECT_DOUBLE_EQ(sum.m_EntryArray[0].m_Fraction, 1.0); // 0.6 + 0.7 capped
    EXPECT_EQ(sum.m_EntryArray[1].m_pLoad, &L2);
    EXPECT_EQ(sum.m_bValid, 1);
    // 1 x 1000 + 0.5 x 300 = 1150.
    EXPECT_DOUBLE_EQ(sum.GetTotalLoad(), 1150.0);
    // Without b's pairs nothing of a is left; b without a keeps L2's.
    EXPECT_EQ((a - b).m_EntryArray.GetSize(), 0);
    const CConsumptionLoadInfo rest = b - a;
    ASSERT_EQ(rest.m_EntryArray.GetSize(), 1);
    EXPECT_EQ(rest.m_EntryArray[0].m_pLoad, &L2);
    // GetTotalAtExcept leaves out the load objects the other holds at that outlet flag: L1.
    EXPECT_DOUBLE_EQ(sum.GetTotalAtExcept(1, a), 150.0);
    // Adding an invalid info gives an invalid one.
    CConsumptionLoadInfo invalid(0);
    invalid.m_bValid = 0;
    EXPECT_EQ((a + invalid).m_bValid, 0);

    // Merge at outlet 1: b's entries with outlet 1 only refresh a's fraction of the same pair.
    CConsumptionLoadInfo merged(a);
    merged.Merge(b, 1);
    ASSERT_EQ(merged.m_EntryArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(merged.m_EntryArray[0].m_Fraction, 0.7);
    // Merge at outlet 0: b's entries (outlet 1) are added or refresh their pair.
    merged.Merge(b, 0);
    EXPECT_EQ(merged.m_EntryArray.GetSize(), 2);
}

TEST_F(LoadInfoTest, ComparisonsOfTwoInfos)
{
    CConsumptionLoadInfo a(0), b(0), empty(0);
    a.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.5, 1, 1, 0, false);
    a.AddEntry(&P1, 1, &L2, 1, 400.0, 2, 0.5, 0, 1, 0, false);
    b.AddEntry(&P2, 1, &L2, 1, 400.0, 2, 0.5, 0, 0, 0, false);
    b.AddEntry(&P2, 1, &L1, 1, 1000.0, 2, 0.5, 1, 0, 0, false);
    EXPECT_TRUE(a.HasSameLoads(b));
    EXPECT_TRUE(a.HasSameLoadsAt(b, 1));
    EXPECT_FALSE(a.HasSameLoads(empty));
    EXPECT_FALSE(a.Contains(b)); // other passing components
    CConsumptionLoadInfo part(0);
    part.AddEntry(&P1, 1, &L2, 1, 400.0005, 2, 0.5, 0, 1, 0, false); // within 0.001
    EXPECT_TRUE(a.Contains(part));
    EXPECT_TRUE(a.AllFlagged());
    EXPECT_TRUE(b.NoneFlagged());
    EXPECT_FALSE(a.NoneFlagged());
}

TEST_F(LoadInfoTest, ThePassingFlowAsksEachPassingComponentForItsFlow)
{
    P1.SetAnswer(0x0600, 1, 10.0, 2); // gpm
    P2.SetAnswer(0x0600, 1, 99.0, 8); // blocked: not counted
    CConsumptionLoadInfo info(1);
    info.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.5, 1, 0, 0, false);
    info.AddEntry(&P2, 1, &L2, 1, 1000.0, 2, 1.0, 1, 0, 0, false);
    double flow = -1.0;
    BYTE status = 0xFF;
    info.GetPassingFlow(flow, status);
    // 10 gpm x 0.5 = 5 gpm; P2's answer has status 8.
    EXPECT_DOUBLE_EQ(flow, 5.0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(P1.PortsAsked(0x0600 << 16 | 1), (std::vector<int>{1}));
}

TEST_F(LoadInfoTest, LoadsAtAPointAreHeatingAndCoolingLoadsThere)
{
    CConsumptionLoadInfo info(0);
    EXPECT_FALSE(info.AreLoadsAt()); // no entry
    info.AddLoad(&L1, 1, 100.0, 2, 0, 0);
    EXPECT_FALSE(info.AreLoadsAt());
    L1.SetTerminal(Terminal::HeatingAndCooling, 1);
    EXPECT_TRUE(info.AreLoadsAt());
}

TEST_F(LoadInfoTest, SummaryRowsByPassingComponentAndByOwnLoad)
{
    CConsumptionLoadInfo info(1);
    info.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.5, 1, 0, 0, false);
    info.AddEntry(&P1, 1, &L2, 1, 400.0, 2, 0.25, 1, 0, 0, false);
    info.AddLoad(&L2, 1, 200.0, 2, 0, 1);
    CDoubleSeasonsStringInfoArray rows;
    info.AddSummaryRows(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    // P1: 1000 x 0.5 + 400 x 0.25 = 600; L2's own alternate load: 200 x 1.
    EXPECT_EQ(rows[0]->m_pObject, &P1);
    EXPECT_DOUBLE_EQ(rows[0]->GetValue(1), 600.0);
    EXPECT_TRUE(rows[0]->HasNoValue(0));
    EXPECT_EQ(rows[1]->m_pObject, &L2);
    EXPECT_DOUBLE_EQ(rows[1]->GetValue(1), 200.0);
    EXPECT_DOUBLE_EQ(rows[1]->GetSecondValue(1), 1.0);
    // An info of no season gives no rows.
    CConsumptionLoadInfo none;
    none.AddLoad(&L1, 1, 100.0, 2, 0, 0);
    none.AddSummaryRows(rows);
    EXPECT_EQ(rows.GetSize(), 2);
}

TEST_F(LoadInfoTest, DiffersComparesSeasonValidityCountAndLoadPorts)
{
    CConsumptionLoadInfo base(1);
    base.AddEntry(&P1, 0, &L1, 1, 1000.0, 2, 0.5, 0, 0, 0, false);
    base.AddEntry(&P1, 0, &L2, 1, 2000.0, 2, 1.0, 0, 0, 0, false);

    struct Case {
        const char* name;
        void (*change)(CConsumptionLoadInfo&, CComponent*, CComponent*, CComponent*);
        bool differs;
    };
    const Case cases[] = {
        {"a copy", [](CConsumptionLoadInfo&, CComponent*, CComponent*, CComponent*) {}, false},
        // Only the load object and its port match entries: value, fraction and passing
        // component do not count.
        {"other values and passing component",
         [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent* p2) {
             i.m_EntryArray[0].m_Value = 5.0;
             i.m_EntryArray[0].m_Fraction = 0.25;
             i.m_EntryArray[1].m_pPassing = p2;
         },
         false},
        {"the same entries in another order",
         [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent*) {
             const CConsumptionLoadInfo::CEntry first = i.m_EntryArray[0];
             i.m_EntryArray[0] = i.m_EntryArray[1];
             i.m_EntryArray[1] = first;
         },
         false},
        {"another season", [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent*) { i.m_Season = 0; },
         true},
        {"invalid", [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent*) { i.m_bValid = 0; }, true},
        {"one entry fewer",
         [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent*) { i.m_EntryArray.RemoveAt(1); }, true},
        {"another load port",
         [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent*) { i.m_EntryArray[1].m_nLoadPort = 0; },
         true},
        {"another load object",
         [](CConsumptionLoadInfo& i, CComponent*, CComponent*, CComponent* p2) { i.m_EntryArray[1].m_pLoad = p2; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConsumptionLoadInfo other = base;
        c.change(other, &L1, &L2, &P2);
        EXPECT_EQ(base.Differs(other), c.differs);
        EXPECT_EQ(other.Differs(base), c.differs);
    }
}

} // namespace

TEST_F(LoadInfoTest, TheOperationsATeeSplitsAndJoinsLoadsWith)
{
    // b: L1 through P1 (outlet, 1000 Btu/h, 0.5) and L2 own (entering, 2000 Btu/h).
    // c: L1 through P1 (outlet, fraction 0.3) and L1 through P2 (entering, 1000 Btu/h).
    CConsumptionLoadInfo b(0), c(0);
    b.AddEntry(&P1, 1, &L1, 1, 1000.0, 2, 0.5, 1, 1, 0, false);
    b.AddEntry(nullptr, -1, &L2, 0, 2000.0, 2, 1.0, 0, 1, 0, false);
    c.AddEntry(&P1, 1, &L1, 1, 1000.0, 4, 0.3, 1, 1, 0, false);
    c.AddEntry(&P2, 0, &L1, 1, 1000.0, 2, 0.4, 0, 1, 0, false);

    // Made afresh from both by outlet flag 1: b's outlet entry finds nothing to refresh yet, its
    // entering entry is added; c's outlet entry refreshes nothing either (the pair P1-L1 is not
    // in), its entering entry is added. So L2 own and L1 through P2: 2000 + 0.4 x 1000 = 2400.
    CConsumptionLoadInfo merged(0);
    merged.AddEntry(&P2, 1, &L2, 1, 99.0, 2, 1.0, 0, 0, 0, false); // replaced, not kept
    merged.MergeTwo(b, c, 1);
    EXPECT_EQ(merged.m_EntryArray.GetSize(), 2);
    EXPECT_NEAR(merged.GetTotalLoad(), 2400.0, 1e-9);
    c.m_bValid = 0;
    merged.MergeTwo(b, c, 1);
    EXPECT_EQ(merged.m_bValid, 0);
    c.m_bValid = 1;

    // The load b holds that c also holds: L1 only, 0.5 x 1000 = 500; c's that b holds: L1 with
    // 0.3 + 0.4 = 0.7 of 1000 = 700.
    EXPECT_NEAR(b.GetSharedLoad(c), 500.0, 1e-9);
    EXPECT_NEAR(c.GetSharedLoad(b), 700.0, 1e-9);
    EXPECT_EQ(b.GetSharedLoad(CConsumptionLoadInfo(0)), 0.0);

    // Appending c's outlet entries at half: the pair P1-L1 takes 0.3 x 0.5 = 0.15 (replacing 0.5).
    CConsumptionLoadInfo appended = b;
    appended.AppendPassingScaled(c, 0.5);
    EXPECT_EQ(appended.m_EntryArray.GetSize(), 2);
    EXPECT_NEAR(appended.m_EntryArray[0].m_Fraction, 0.15, 1e-12);
    // Scaling what b shares with c (the pair P1-L1) by 3: 0.5 x 3 = 1.5, capped at 1; L2 stays.
    CConsumptionLoadInfo scaled = b;
    scaled.ScaleShared(c, 3.0);
    EXPECT_EQ(scaled.m_EntryArray[0].m_Fraction, 1.0);
    EXPECT_EQ(scaled.m_EntryArray[1].m_Fraction, 1.0);
    scaled.ScaleShared(c, 0.25);
    EXPECT_EQ(scaled.m_EntryArray[0].m_Fraction, 0.25);
    EXPECT_EQ(scaled.m_EntryArray[1].m_Fraction, 1.0);

    // A load to work a flow out from: b's total 500 + 2000 = 2500 with the first entries' states.
    double load = -1.0;
    BYTE status = 0;
    EXPECT_TRUE(b.GetLoadForFlow(load, status));
    EXPECT_NEAR(load, 2500.0, 1e-9);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(CConsumptionLoadInfo(0).GetLoadForFlow(load, status));
    EXPECT_EQ(load, 0.0);
}

TEST_F(LoadInfoTest, HeatingCoolingAndAlternateTestsNeedEntries)
{
    const CConsumptionLoadInfo empty(0);
    EXPECT_FALSE(empty.IsAllHeating() || empty.IsAllCooling() || empty.IsAllAlternate());
    EXPECT_TRUE(empty.AllAlternate()); // the plain test holds for no entries

    CConsumptionLoadInfo info(0);
    info.AddLoad(&L1, 1, 1000.0, 2, 1, 1);
    EXPECT_TRUE(info.IsAllHeating());
    EXPECT_FALSE(info.IsAllCooling());
    EXPECT_TRUE(info.IsAllAlternate());
    info.AddLoad(&L2, 1, 1000.0, 2, 0, 0);
    EXPECT_FALSE(info.IsAllHeating() || info.IsAllCooling() || info.IsAllAlternate());
}
