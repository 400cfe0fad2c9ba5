#include "model/CManualJDataRoom.h"

#include "model/CManualJDataProject.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// A room record with every field distinct and two records in each list.
void FillRoom(CManualJDataRoom& r)
{
    r.m_Occupants = 3;
    r.m_Guests = 2;
    r.m_Plants[0] = 4;
    r.m_Plants[1] = 5;
    r.m_Plants[2] = 6;
    r.m_bPeakFenestration = 1;
    r.m_Scenario[0] = 1;
    r.m_Scenario[3] = 1;
    r.m_Adjustments[1] = 1;
    r.m_Adjustments[4] = 1;
    r.m_AmbientBasis = 5;
    r.m_Ceiling.m_bOverride = 1;
    r.m_Ceiling.m_Category = 6;
    r.m_Ceiling.m_Roof = 8;
    r.m_Ceiling.m_Insulation = 17;
    r.m_Ceiling.m_Angle = 22.5;
    for (int i = 0; i < 2; ++i) {
        auto* appliance = new CManualJDataRoomAppliance;
        appliance->m_Type = static_cast<BYTE>(9 + i);
        appliance->m_Description = i == 0 ? "Dishwasher" : "Light fixture";
        appliance->m_bRatedInWatts = 1;
        appliance->m_Watts = 1200.0 + i;
        appliance->m_SensibleLoad = 4096.0 + i;
        appliance->m_LatentLoad = 1433.0 + i;
        appliance->m_LoadFactor = 0.75;
        appliance->m_UseFactor = 0.25;
        appliance->m_Quantity = static_cast<BYTE>(2 + i);
        r.m_Appliances.Add(appliance);
        auto* piping = new CManualJDataRoomHotWaterPiping(1.5 + i);
        piping->m_PipeType = 2;
        piping->m_Location = i == 0 ? "Crawl space" : "Garage";
        piping->m_Length = 40.0 + i;
        piping->m_WaterTemperature = 140.0;
        piping->m_AmbientTemperature = 35.0;
        r.m_HotWaterPiping.Add(piping);
        auto* duct = new CManualJDataRoomDuct;
        duct->m_Location = static_cast<BYTE>(3 + i);
        duct->m_SystemGeometry = 0;
        duct->m_Insulation = 2;
        duct->m_Leakage = 4;
        duct->m_PortionUnconditioned = 0.6;
        duct->m_SupplyArea = 120.0 + i;
        duct->m_ReturnArea = 60.0 + i;
        duct->m_bRound = 1;
        r.m_Ducts.Add(duct);
    }
}

// Every class of the record at the given room version and the current others.
void FillRoomTable(CQuorvexFile& file, WORD room, WORD duct = 1)
{
    FillTable(file, {{0x720, room}, {0x721, 0}, {0x723, 0}, {0x724, 0}, {0x725, duct}});
}

} // namespace

TEST(CManualJDataRoom, EveryFieldAndListRoundTrips)
{
    CManualJDataRoom record;
    FillRoom(record);
    ASSERT_TRUE(record.Differs(CManualJDataRoom()));
    CQuorvexFile file;
    const Bytes bytes = Store(record, file);
    EXPECT_EQ(file.GetObjectVersion(0x720), 3);
    EXPECT_EQ(file.GetObjectVersion(0x725), 1);
    // 5 counts + 1 + 10 flags + 1 + ceiling 4 + 8 = 29, then per list a count of 4 and two
    // records: appliances 2 x (1 + 1 + 1 + 5 x 8 + 1) + 10 + 13 characters = 111, piping
    // 2 x (8 + 1 + 1 + 3 x 8) + 11 + 6 = 85, ducts 2 x (4 + 3 x 8 + 1) = 58.
    // 29 + 4 + 111 + 4 + 85 + 4 + 58 = 295.
    EXPECT_EQ(bytes.size(), 295u);

    CManualJDataRoom loaded;
    loaded.m_Appliances.Add(new CManualJDataRoomAppliance); // replaced by what the file holds
    EXPECT_EQ(Load(loaded, bytes, file), 0u);
    EXPECT_FALSE(loaded.Differs(record));
    ASSERT_EQ(loaded.m_HotWaterPiping.GetSize(), 2);
    EXPECT_EQ(loaded.m_HotWaterPiping[1]->m_NominalSize, 2.5);
    EXPECT_EQ(loaded.m_Appliances[1]->m_Description, "Light fixture");
}

TEST(CManualJDataRoom, CopiesAreDeepAndListsCompareInOrder)
{
    CManualJDataRoom record;
    FillRoom(record);
    CManualJDataRoom copy = record;
    ASSERT_EQ(copy.m_Appliances.GetSize(), 2);
    EXPECT_NE(copy.m_Appliances[0], record.m_Appliances[0]);
    EXPECT_FALSE(copy.Differs(record));

    struct Case {
        const char* name;
        void (*change)(CManualJDataRoom&);
    };
    const Case cases[] = {
        {"second appliance's description", [](CManualJDataRoom& r) { r.m_Appliances[1]->m_Description = "Toaster"; }},
        {"one appliance fewer",
         [](CManualJDataRoom& r) {
             delete r.m_Appliances[1];
             r.m_Appliances.RemoveAt(1);
         }},
        {"piping location", [](CManualJDataRoom& r) { r.m_HotWaterPiping[0]->m_Location = "Attic"; }},
        {"duct return area", [](CManualJDataRoom& r) { r.m_Ducts[1]->m_ReturnArea = 0.0; }},
        {"ceiling angle", [](CManualJDataRoom& r) { r.m_Ceiling.m_Angle = 0.0; }},
        {"an adjustment", [](CManualJDataRoom& r) { r.m_Adjustments[2] = 1; }},
        {"the ambient basis", [](CManualJDataRoom& r) { r.m_AmbientBasis = 0; }},
    };
    for (const Case& c : cases) {
        CManualJDataRoom changed = record;
        c.change(changed);
        EXPECT_TRUE(changed.Differs(record)) << c.name;
    }
    // The ceiling's U-value is derived: it is not compared.
    CManualJDataRoom derived = record;
    derived.m_Ceiling.m_U = 0.05;
    EXPECT_FALSE(derived.Differs(record));
}

TEST(CManualJDataRoom, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    struct Case {
        WORD room, duct;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.room);
        Bytes b;
        Append(b, {3, 2, 4, 5, 6}); // counts
        if (c.room >= 1)
            Append(b, {1});
        if (c.room >= 2)
            Append(b, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
        Append(b, {1, 6, 8, 17}); // ceiling
        AppendDouble(b, 22.5);
        AppendDword(b, 0); // no appliances
        AppendDword(b, 0); // no piping
        AppendDword(b, 1); // one duct
        Append(b, {3, 0, 2, 4});
        AppendDouble(b, 0.6);
        if (c.duct >= 1) {
            AppendDouble(b, 120.0);
            AppendDouble(b, 60.0);
        }
        Append(b, {1});
        CQuorvexFile file;
        FillRoomTable(file, c.room, c.duct);
        CManualJDataRoom loaded;
        EXPECT_EQ(Load(loaded, b, file), 0u);
        EXPECT_EQ(loaded.m_Plants[2], 6);
        EXPECT_EQ(loaded.m_bPeakFenestration, c.room >= 1 ? 1 : 0);
        EXPECT_EQ(loaded.m_Scenario[3], c.room >= 2 ? 1 : 0);
        EXPECT_EQ(loaded.m_AmbientBasis, 1); // the default: version 3 brought it
        EXPECT_EQ(loaded.m_Ceiling.m_Angle, 22.5);
        ASSERT_EQ(loaded.m_Ducts.GetSize(), 1);
        EXPECT_EQ(loaded.m_Ducts[0]->m_SupplyArea, c.duct >= 1 ? 120.0 : 0.0);
        EXPECT_EQ(loaded.m_Ducts[0]->m_bRound, 1);
    }
}

TEST(CManualJDataRoom, DamagedCountsAndUnknownVersionsAreRefused)
{
    CManualJDataRoom record;
    CQuorvexFile written;
    Bytes bytes = Store(record, written);
    // The appliance count (after 29 bytes) claims four billion records in a few bytes: refused
    // before anything is made.
    bytes[29] = 0xFF;
    bytes[30] = 0xFF;
    bytes[31] = 0xFF;
    bytes[32] = 0xFF;
    CManualJDataRoom loaded;
    EXPECT_THROW(Load(loaded, bytes, written), CArchiveException);

    const Bytes good = Store(record, written);
    CQuorvexFile newer;
    FillTable(newer, {{0x720, 4}, {0x721, 0}, {0x723, 0}, {0x724, 0}, {0x725, 1}});
    EXPECT_TRUE(RefusedAsUnreadable(loaded, good, newer, "CManualJDataRoom (stored version 4, current version 3)"));
    CQuorvexFile newerCeiling;
    FillTable(newerCeiling, {{0x720, 3}, {0x721, 1}, {0x723, 0}, {0x724, 0}, {0x725, 1}});
    EXPECT_TRUE(RefusedAsUnreadable(loaded, good, newerCeiling,
                                    "CManualJDataRoomCeiling (stored version 1, current version 0)"));
}

TEST(CManualJDataRoom, UpdateTakesTheProjectCeilingAndTheWattsOfAppliances)
{
    CManualJDataProject project;
    project.m_Ceilings[0].m_Category = 4;
    project.m_Ceilings[0].m_Roof = 9;
    project.m_Ceilings[0].m_Insulation = 30;
    project.m_Ceilings[0].m_Angle = 15.0;
    project.m_Ceilings[1].m_Category = 7; // the ceiling partition is not the room's default

    CManualJDataRoom room;
    struct Case {
        bool rated;
        double watts, sensible; // W in; Btu/h out
    };
    // 1 W = 1 / 0.293071070172 = 3.41214 Btu/h: 100 W -> 341.2 -> 341; 1200 W -> 4094.57 -> 4095;
    // an appliance not rated in watts keeps its entered load.
    const Case cases[] = {{true, 100.0, 341.0}, {true, 1200.0, 4095.0}, {false, 500.0, 777.0}};
    for (const Case& c : cases) {
        auto* appliance = new CManualJDataRoomAppliance;
        appliance->m_bRatedInWatts = c.rated ? 1 : 0;
        appliance->m_Watts = c.watts;
        appliance->m_SensibleLoad = 777.0;
        room.m_Appliances.Add(appliance);
    }
    room.Update(&project);
    EXPECT_EQ(room.m_Ceiling.m_Category, 4);
    EXPECT_EQ(room.m_Ceiling.m_Roof, 9);
    EXPECT_EQ(room.m_Ceiling.m_Insulation, 30);
    EXPECT_EQ(room.m_Ceiling.m_Angle, 15.0);
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_EQ(room.m_Appliances[i]->m_SensibleLoad, cases[i].sensible) << i;

    // An overriding ceiling keeps its own data.
    CManualJDataRoom own;
    own.m_Ceiling.m_bOverride = 1;
    own.m_Ceiling.m_Insulation = 11;
    own.Update(&project);
    EXPECT_EQ(own.m_Ceiling.m_Insulation, 11);
    EXPECT_EQ(own.m_Ceiling.m_Category, 2);
}
