#include "model/CManualJDataDoor.h"
#include "model/CManualJDataWindow.h"

#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// The fields from the category on, as both records write them with every field distinct.
void AppendGlazing(Bytes& b, bool nfrc)
{
    Append(b, {7, 9, 3}); // category, type, frame
    if (nfrc)
        Append(b, {1});
    AppendDouble(b, 0.31); // U
    AppendDouble(b, 0.27); // SHGC
    Append(b, {5, 3, 4});  // internal shade, coverage, insect screen
    AppendDouble(b, 30.0); // overhang width
    AppendDouble(b, 18.0); // overhang to opening height
    Append(b, {2, 3});     // sun screen, slat angle
    AppendDouble(b, 0.66); // SC
    Append(b, {6});        // foreground
}

template <class R> void FillGlazing(R& r)
{
    r.m_Category = 7;
    r.m_Type = 9;
    r.m_Frame = 3;
    r.m_bNFRCRated = 1;
    r.m_U = 0.31;
    r.m_SHGC = 0.27;
    r.m_InternalShade = 5;
    r.m_ShadeCoverage = 3;
    r.m_InsectScreen = 4;
    r.m_OverhangWidth = 30.0;
    r.m_OverhangHeight = 18.0;
    r.m_SunScreen = 2;
    r.m_SlatAngle = 3;
    r.m_SC = 0.66;
    r.m_Foreground = 6;
}

} // namespace

TEST(CManualJDataWindow, DefaultsOfDoorsAndWindows)
{
    // A window is a privacy window: internal shade 2 with coverage 1.
    const CManualJDataWindow window;
    EXPECT_EQ(window.m_bDaylight, 0);
    EXPECT_EQ(window.m_Category, 0);
    EXPECT_EQ(window.m_Type, 3);
    EXPECT_EQ(window.m_Frame, 4);
    EXPECT_EQ(window.m_InternalShade, 2);
    EXPECT_EQ(window.m_ShadeCoverage, 1);
    EXPECT_EQ(window.m_SlatAngle, 4);
    const CManualJDataDoor door;
    EXPECT_EQ(door.m_Category, 2);
    EXPECT_EQ(door.m_Type, 20);
    EXPECT_EQ(door.m_Frame, 255);
    EXPECT_EQ(door.m_InternalShade, 0);
    EXPECT_EQ(door.m_ShadeCoverage, 255);
    EXPECT_EQ(door.m_SlatAngle, 4);
}

TEST(CManualJDataWindow, BothRecordsRoundTripFieldByField)
{
    CManualJDataWindow window;
    window.m_bDaylight = 1;
    window.m_Assembly = 2;
    FillGlazing(window);
    CQuorvexFile windowFile;
    const Bytes windowBytes = Store(window, windowFile);
    EXPECT_EQ(windowFile.GetObjectVersion(0x750), 1);
    Bytes expected;
    Append(expected, {1, 2});
    AppendGlazing(expected, true);
    EXPECT_EQ(windowBytes, expected);
    CManualJDataWindow loadedWindow;
    EXPECT_EQ(Load(loadedWindow, windowBytes, windowFile), 0u);
    EXPECT_FALSE(loadedWindow.Differs(window));

    CManualJDataDoor door;
    FillGlazing(door);
    CQuorvexFile doorFile;
    const Bytes doorBytes = Store(door, doorFile);
    EXPECT_EQ(doorFile.GetObjectVersion(0x710), 1);
    expected.clear();
    AppendGlazing(expected, true);
    EXPECT_EQ(doorBytes, expected);
    CManualJDataDoor loadedDoor;
    EXPECT_EQ(Load(loadedDoor, doorBytes, doorFile), 0u);
    EXPECT_FALSE(loadedDoor.Differs(door));

    // Every field counts in the comparison, the derived ones too.
    CManualJDataWindow changed = window;
    changed.m_SC = 0.65;
    EXPECT_TRUE(changed.Differs(window));
    changed = window;
    changed.m_Assembly = 1;
    EXPECT_TRUE(changed.Differs(window));
    CManualJDataDoor changedDoor = door;
    changedDoor.m_Foreground = 0;
    EXPECT_TRUE(changedDoor.Differs(door));
}

TEST(CManualJDataWindow, Version0HasNoNFRCFlagAndNewerVersionsAreRefused)
{
    Bytes windowBytes;
    Append(windowBytes, {0, 1});
    AppendGlazing(windowBytes, false);
    CQuorvexFile old;
    FillTable(old, {{0x750, 0}, {0x710, 0}});
    CManualJDataWindow window;
    window.m_bNFRCRated = 1; // not in the file: keeps what it holds
    EXPECT_EQ(Load(window, windowBytes, old), 0u);
    EXPECT_EQ(window.m_Assembly, 1);
    EXPECT_EQ(window.m_Category, 7);
    EXPECT_EQ(window.m_bNFRCRated, 1);
    EXPECT_EQ(window.m_U, 0.31);
    EXPECT_EQ(window.m_Foreground, 6);

    Bytes doorBytes;
    AppendGlazing(doorBytes, false);
    CManualJDataDoor door;
    EXPECT_EQ(Load(door, doorBytes, old), 0u);
    EXPECT_EQ(door.m_bNFRCRated, 0);
    EXPECT_EQ(door.m_SHGC, 0.27);
    EXPECT_EQ(door.m_SC, 0.66);

    CQuorvexFile newer;
    FillTable(newer, {{0x750, 2}, {0x710, 2}});
    EXPECT_TRUE(
        RefusedAsUnreadable(window, windowBytes, newer, "CManualJDataWindow (stored version 2, current version 1)"));
    EXPECT_TRUE(RefusedAsUnreadable(door, doorBytes, newer, "CManualJDataDoor (stored version 2, current version 1)"));
    CQuorvexFile absent;
    EXPECT_TRUE(
        RefusedAsUnreadable(door, doorBytes, absent, "CManualJDataDoor (stored version 65535, current version 1)"));
}

TEST(CManualJDataWindow, ShadesAndOverhangs)
{
    CManualJDataWindow window;
    window.m_bDaylight = 1;
    window.SetDefaultShades();
    EXPECT_EQ(window.m_InternalShade, 0);
    EXPECT_EQ(window.m_ShadeCoverage, 255);

    struct Case {
        const char* name;
        bool overhang;
        double width, height;                 // before
        double expectedWidth, expectedHeight; // in
    };
    const Case cases[] = {
        {"unset overhang on the top floor", true, 0.0, -3.0, 24.0, 12.0},
        {"entered overhang kept", true, 36.0, 6.0, 36.0, 6.0},
        {"only the unset part filled", true, 40.0, 0.0, 40.0, 12.0},
        {"no overhang below the top floor", false, 36.0, 6.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        window.m_OverhangWidth = c.width;
        window.m_OverhangHeight = c.height;
        window.SetOverhang(c.overhang);
        EXPECT_EQ(window.m_OverhangWidth, c.expectedWidth) << c.name;
        EXPECT_EQ(window.m_OverhangHeight, c.expectedHeight) << c.name;
    }
}
