#include "model/CManualJDataSkylight.h"

#include "model/CFloorPlanSkylight.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// A record with every field distinct from its default and from the others.
void FillSkylight(CManualJDataSkylight& r)
{
    r.m_Category = 0;
    r.m_Type = 5;
    r.m_Frame = 3;
    r.m_bCustomAssembly = 1;
    r.m_bCustomCurbAndShaft = 1;
    r.m_bNFRCRated = 1;
    r.m_U = 0.48;
    r.m_SHGC = 0.39;
    r.m_Curb = 2;
    r.m_CurbHeight = 6.5;
    r.m_LightShaft = 3;
    r.m_LightShaftHeight = 7.5;
    r.m_CurbU = 0.15;
    r.m_LightShaftU = 0.09;
    r.m_InternalShade = 4;
    r.m_ShadeCoverage = 2;
    r.m_Orientation = 6;
    r.m_TiltAngle = 45.0;
}

} // namespace

TEST(CManualJDataSkylight, Version2RoundTripsInItsOrder)
{
    CManualJDataSkylight record;
    FillSkylight(record);
    CQuorvexFile file;
    const Bytes bytes = Store(record, file);
    EXPECT_EQ(file.GetObjectVersion(0x730), 2);
    Bytes expected;
    Append(expected, {0, 5, 3, 1, 1}); // category, type, frame, custom assembly, NFRC rated
    AppendDouble(expected, 0.48);
    AppendDouble(expected, 0.39);
    Append(expected, {2});
    AppendDouble(expected, 6.5);
    Append(expected, {3});
    AppendDouble(expected, 7.5);
    Append(expected, {1}); // custom curb and light shaft
    AppendDouble(expected, 0.15);
    AppendDouble(expected, 0.09);
    Append(expected, {4, 2, 6});
    AppendDouble(expected, 45.0);
    EXPECT_EQ(bytes, expected);

    CManualJDataSkylight loaded;
    EXPECT_EQ(Load(loaded, bytes, file), 0u);
    EXPECT_FALSE(loaded.Differs(record));
    CManualJDataSkylight changed = record;
    changed.m_LightShaftU = 0.1;
    EXPECT_TRUE(changed.Differs(record));
}

TEST(CManualJDataSkylight, OlderVersionsReadTheirOwnOrder)
{
    // Versions 0 and 1: curb height, category, type, frame, curb, light shaft, U, SHGC, (from 1)
    // internal shade and coverage, orientation, tilt, custom curb flag, curb U, shaft U, shaft
    // height. Custom assembly and NFRC rated keep their defaults.
    for (WORD version : {WORD(0), WORD(1)}) {
        SCOPED_TRACE(version);
        Bytes b;
        AppendDouble(b, 6.5);
        Append(b, {0, 5, 3, 2, 3});
        AppendDouble(b, 0.48);
        AppendDouble(b, 0.39);
        if (version >= 1)
            Append(b, {4, 2});
        Append(b, {6});
        AppendDouble(b, 45.0);
        Append(b, {1});
        AppendDouble(b, 0.15);
        AppendDouble(b, 0.09);
        AppendDouble(b, 7.5);
        CQuorvexFile file;
        FillTable(file, {{0x730, version}});
        CManualJDataSkylight loaded;
        EXPECT_EQ(Load(loaded, b, file), 0u);
        CManualJDataSkylight expected;
        FillSkylight(expected);
        expected.m_bCustomAssembly = 0;
        expected.m_bNFRCRated = 0;
        if (version == 0) {
            expected.m_InternalShade = 0;
            expected.m_ShadeCoverage = 255;
        }
        EXPECT_FALSE(loaded.Differs(expected));
    }

    CManualJDataSkylight record;
    CQuorvexFile written;
    const Bytes bytes = Store(record, written);
    CQuorvexFile newer;
    FillTable(newer, {{0x730, 3}});
    EXPECT_TRUE(
        RefusedAsUnreadable(record, bytes, newer, "CManualJDataSkylight (stored version 3, current version 2)"));
}

TEST(CManualJDataSkylight, TiltShaftAndCurbLimits)
{
    CManualJDataSkylight record;
    EXPECT_TRUE(record.IsHorizontal());
    EXPECT_EQ(record.m_TiltAngle, 0.0);
    record.m_Orientation = 2;
    record.SetDefaultTilt();
    EXPECT_EQ(record.m_TiltAngle, 30.0);
    EXPECT_FALSE(record.HasLightShaft());
    record.m_LightShaft = 3;
    EXPECT_TRUE(record.HasLightShaft());
    record.m_LightShaft = 4;
    EXPECT_FALSE(record.HasLightShaft());

    // The area comes from the skylight: width x length / 144.
    struct Case {
        const char* name;
        double curbHeight, width, length;
        bool within;
    };
    const Case cases[] = {
        {"4 in at any area", 4.0, 12.0, 12.0, true},           {"7 in on 30 ft² (72 x 60)", 7.0, 72.0, 60.0, false},
        {"7 in on 32 ft² (72 x 64)", 7.0, 72.0, 64.0, true},   {"6 in on 20 ft² (48 x 60)", 6.0, 48.0, 60.0, true},
        {"10 in on 44 ft² (88 x 72)", 10.0, 88.0, 72.0, true}, {"11 in on 44 ft²", 11.0, 88.0, 72.0, false},
    };
    for (const Case& c : cases) {
        CFloorPlanSkylight skylight(nullptr);
        skylight.m_Width = c.width;
        skylight.m_Length = c.length;
        skylight.m_ManualJData.m_CurbHeight = c.curbHeight;
        EXPECT_EQ(skylight.m_ManualJData.IsCurbWithinTableLimits(), c.within) << c.name;
    }
}
