#include "model/CControlsConnectPointsMaster.h"

#include "model/tests/PrimitiveRecords.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CControlsConnectPointsMaster, DefaultsUseAShorterStub)
{
    const CControlsConnectPointsMaster area;
    EXPECT_EQ(area.m_ClassTag, 0x16);
    EXPECT_TRUE(SameRect(area.m_Area, CRectD(0.0, 0.0, 0.0, 0.0)));
    EXPECT_DOUBLE_EQ(area.m_DisplayData.m_StubLength, 0.1);
    EXPECT_EQ(area.m_DisplayData.m_Flags, 1);
    EXPECT_EQ(area.m_DisplayData.m_Direction, 0);
}

TEST(CControlsConnectPointsMaster, RecordRoundTrips)
{
    CControlsConnectPointsMaster area;
    area.m_Area = CRectD(-0.5, 0.25, 0.75, 1.5);
    area.m_DisplayData.m_Flags = 0;
    area.m_DisplayData.m_Direction = 2;
    area.m_DisplayData.m_StubLength = 0.125;
    area.m_DisplayData.m_Offset = CPointD(0.375, -0.625);
    CQuorvexFile out;
    const Bytes bytes = Store(area, out);
    Bytes expected;
    AppendPoint(expected, -0.5, 0.25);
    AppendPoint(expected, 0.75, 1.5);
    Append(expected, {0x00, 0x02});
    AppendDouble(expected, 0.125);
    AppendPoint(expected, 0.375, -0.625);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x16), 0);
    EXPECT_EQ(out.GetObjectVersion(0x14), 1);

    CQuorvexFile in;
    FillTable(in, {{0x16, 0}, {0x14, 1}});
    CControlsConnectPointsMaster loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_TRUE(SameRect(loaded.m_Area, CRectD(-0.5, 0.25, 0.75, 1.5)));
    EXPECT_EQ(loaded.m_DisplayData.m_Flags, 0);
    EXPECT_EQ(loaded.m_DisplayData.m_Direction, 2);
    EXPECT_DOUBLE_EQ(loaded.m_DisplayData.m_StubLength, 0.125);
    EXPECT_TRUE(SamePoint(loaded.m_DisplayData.m_Offset, CPointD(0.375, -0.625)));

    const CControlsConnectPointsMaster copy(loaded);
    EXPECT_TRUE(SameRect(copy.m_Area, loaded.m_Area));
    EXPECT_DOUBLE_EQ(copy.m_DisplayData.m_StubLength, 0.125);
}

TEST(CControlsConnectPointsMaster, OnlyVersion0Reads)
{
    struct Case {
        WORD stored;
        const char* diagnostic;
    };
    const Case cases[] = {
        {1, "CControlsConnectPointsMaster (stored version 1, current version 0)"},
        {AbsentObjectVersion, "CControlsConnectPointsMaster (stored version 65535, current version 0)"}, // not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CQuorvexFile in;
        if (c.stored != AbsentObjectVersion)
            in.AddObjectVersion(0x16, c.stored);
        in.AddObjectVersion(0x14, 1);
        CControlsConnectPointsMaster loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, Bytes(64, 0), in, c.diagnostic));
    }
}
