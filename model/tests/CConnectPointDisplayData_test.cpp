#include "model/CConnectPointDisplayData.h"

#include "model/tests/PrimitiveRecords.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CConnectPointDisplayData, Defaults)
{
    const CConnectPointDisplayData data;
    EXPECT_EQ(data.m_ClassTag, 0x14);
    EXPECT_EQ(data.m_Flags, 1);
    EXPECT_EQ(data.m_Direction, 0);
    EXPECT_DOUBLE_EQ(data.m_StubLength, 0.2);
    EXPECT_TRUE(SamePoint(data.m_Offset, CPointD(0.0, 0.0)));
}

TEST(CConnectPointDisplayData, CurrentRecordRoundTrips)
{
    CConnectPointDisplayData data;
    data.m_Flags = 0;
    data.m_Direction = 3;
    data.m_StubLength = 0.35;
    data.m_Offset = CPointD(-1.25, 0.75);
    CQuorvexFile out;
    const Bytes bytes = Store(data, out);
    Bytes expected = {0x00, 0x03};
    AppendDouble(expected, 0.35);
    AppendPoint(expected, -1.25, 0.75);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x14), 1);

    CQuorvexFile in;
    FillTable(in, {{0x14, 1}});
    CConnectPointDisplayData loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Flags, 0);
    EXPECT_EQ(loaded.m_Direction, 3);
    EXPECT_DOUBLE_EQ(loaded.m_StubLength, 0.35);
    EXPECT_TRUE(SamePoint(loaded.m_Offset, CPointD(-1.25, 0.75)));
}

TEST(CConnectPointDisplayData, Version0StoredHundredths)
{
    // Flags, direction, length byte 20, offset (150, -75): length 0.2, offset (1.5, -0.75).
    Bytes bytes = {0x01, 0x02, 20};
    AppendInt(bytes, 150);
    AppendInt(bytes, -75);
    CQuorvexFile in;
    FillTable(in, {{0x14, 0}});
    CConnectPointDisplayData loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Flags, 1);
    EXPECT_EQ(loaded.m_Direction, 2);
    EXPECT_DOUBLE_EQ(loaded.m_StubLength, 0.2);
    EXPECT_TRUE(SamePoint(loaded.m_Offset, CPointD(1.5, -0.75)));
}

TEST(CConnectPointDisplayData, UnknownVersionsAreRefused)
{
    struct Case {
        WORD stored;
        const char* diagnostic;
    };
    const Case cases[] = {
        {2, "CConnectPointDisplayData (stored version 2, current version 1)"},
        {AbsentObjectVersion, "CConnectPointDisplayData (stored version 65535, current version 1)"}, // not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CQuorvexFile in;
        if (c.stored != AbsentObjectVersion)
            in.AddObjectVersion(0x14, c.stored);
        Bytes bytes = {0x01, 0x01};
        AppendDouble(bytes, 0.2);
        AppendPoint(bytes, 0.0, 0.0);
        CConnectPointDisplayData loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
    }
    // A short record: the archive's end-of-file exception.
    CQuorvexFile in;
    FillTable(in, {{0x14, 1}});
    CConnectPointDisplayData loaded;
    EXPECT_THROW(Load(loaded, Bytes{0x01, 0x01, 0x00}, in), CArchiveException);
}

TEST(CConnectPointDisplayData, ReorientTurnsOffsetAndDirection)
{
    // Box (0, 0, 4, 2), offset (1, 0.5).
    struct Case {
        int operation;
        BYTE directions[4]; // what 1, 2, 3, 4 become
        CPointD offset;
    };
    const Case cases[] = {
        {1, {4, 3, 1, 2}, {0.5, 3.0}}, // (y, 4 - x)
        {2, {2, 1, 4, 3}, {3.0, 1.5}}, // (4 - x, 2 - y)
        {3, {3, 4, 2, 1}, {1.5, 1.0}}, // (2 - y, x)
        {4, {2, 1, 3, 4}, {3.0, 0.5}}, // (4 - x, y)
        {5, {3, 4, 1, 2}, {0.5, 1.0}}, // (y, x)
        {6, {1, 2, 4, 3}, {1.0, 1.5}}, // (x, 2 - y)
        {7, {4, 3, 2, 1}, {1.5, 3.0}}, // (2 - y, 4 - x)
        {0, {1, 2, 3, 4}, {1.0, 0.5}},
        {8, {1, 2, 3, 4}, {1.0, 0.5}},
        {-1, {1, 2, 3, 4}, {1.0, 0.5}},
    };
    for (const Case& c : cases) {
        for (BYTE direction = 1; direction <= 4; ++direction) {
            SCOPED_TRACE(testing::Message() << "op " << c.operation << " direction " << int(direction));
            CConnectPointDisplayData data;
            data.m_Direction = direction;
            data.m_Offset = CPointD(1.0, 0.5);
            data.m_StubLength = 0.3;
            data.Reorient(c.operation, CRectD(0.0, 0.0, 4.0, 2.0));
            EXPECT_EQ(data.m_Direction, c.directions[direction - 1]);
            EXPECT_TRUE(SamePoint(data.m_Offset, c.offset));
            EXPECT_DOUBLE_EQ(data.m_StubLength, 0.3);
        }
    }

    // Directions 0 and outside 1-4 stay, while the offset still turns.
    for (const BYTE direction : {BYTE(0), BYTE(5), BYTE(15)}) {
        CConnectPointDisplayData data;
        data.m_Direction = direction;
        data.m_Offset = CPointD(1.0, 0.5);
        data.Reorient(1, CRectD(0.0, 0.0, 4.0, 2.0));
        EXPECT_EQ(data.m_Direction, direction);
        EXPECT_TRUE(SamePoint(data.m_Offset, CPointD(0.5, 3.0)));
    }
}

TEST(CConnectPointDisplayData, TwoHalfTurnsRestoreThePort)
{
    CConnectPointDisplayData data;
    data.m_Direction = 3;
    data.m_Offset = CPointD(0.7, 0.2);
    const CRectD box(-1.0, -0.5, 1.0, 0.5);
    data.Reorient(2, box);
    EXPECT_EQ(data.m_Direction, 4);
    data.Reorient(2, box);
    EXPECT_EQ(data.m_Direction, 3);
    EXPECT_TRUE(SamePoint(data.m_Offset, CPointD(0.7, 0.2)));
}

TEST(CConnectPointDisplayData, ScaleOffsetLeavesTheStubLength)
{
    CConnectPointDisplayData data;
    data.m_Offset = CPointD(1.5, -2.0);
    data.ScaleOffset(2.0, 0.25);
    EXPECT_TRUE(SamePoint(data.m_Offset, CPointD(3.0, -0.5)));
    EXPECT_DOUBLE_EQ(data.m_StubLength, 0.2);
}
