#include "model/CConnectPointMaster.h"

#include "model/tests/PrimitiveRecords.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace PrimitiveRecords;

TEST(CConnectPointMaster, CurrentRecordRoundTrips)
{
    CConnectPointMaster master;
    EXPECT_EQ(master.m_ClassTag, 0x12);
    EXPECT_EQ(master.m_PortIndex, 0);
    master.m_PortIndex = static_cast<int>(0x80000002u); // control port 2
    master.m_DisplayData.m_Flags = 0;
    master.m_DisplayData.m_Direction = 4;
    master.m_DisplayData.m_StubLength = 0.15;
    master.m_DisplayData.m_Offset = CPointD(0.5, 1.25);
    CQuorvexFile out;
    const Bytes bytes = Store(master, out);
    Bytes expected = {0x02, 0x00, 0x00, 0x80, 0x00, 0x04};
    AppendDouble(expected, 0.15);
    AppendPoint(expected, 0.5, 1.25);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x12), 1);
    EXPECT_EQ(out.GetObjectVersion(0x14), 1);

    CQuorvexFile in;
    FillTable(in, {{0x12, 1}, {0x14, 1}});
    CConnectPointMaster loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(static_cast<DWORD>(loaded.m_PortIndex), 0x80000002u);
    EXPECT_EQ(loaded.m_DisplayData.m_Flags, 0);
    EXPECT_EQ(loaded.m_DisplayData.m_Direction, 4);
    EXPECT_DOUBLE_EQ(loaded.m_DisplayData.m_StubLength, 0.15);
    EXPECT_TRUE(SamePoint(loaded.m_DisplayData.m_Offset, CPointD(0.5, 1.25)));

    // Copies are whole.
    const CConnectPointMaster copy(loaded);
    EXPECT_EQ(copy.m_PortIndex, loaded.m_PortIndex);
    EXPECT_EQ(copy.m_DisplayData.m_Direction, 4);
    CConnectPointMaster assigned;
    assigned = loaded;
    EXPECT_TRUE(SamePoint(assigned.m_DisplayData.m_Offset, CPointD(0.5, 1.25)));
}

// Version 0 packed the port index (bits 12-15), the stub size (bits 26-27) and the direction
// (bits 28-31) into one word. Its stub sizes 20, 15, 10, 5 and its offset were hundredths of a
// drawing unit like all old geometry, so they are read as drawing units.
TEST(CConnectPointMaster, Version0MastersAreReadInDrawingUnits)
{
    struct Case {
        DWORD sizeBits;
        double stubLength; // size code in hundredths / 100
    };
    const Case cases[] = {{0, 0.20}, {1, 0.15}, {2, 0.10}, {3, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeBits);
        // index 5, direction 3, and noise in the unused bits 0-11 and 16-25
        const DWORD packed = (5u << 12) | (c.sizeBits << 26) | (3u << 28) | 0x00120ABCu;
        Bytes bytes;
        AppendDword(bytes, packed);
        AppendInt(bytes, 250);
        AppendInt(bytes, -100);
        CQuorvexFile in;
        FillTable(in, {{0x12, 0}}); // no display-data record follows
        CConnectPointMaster loaded;
        loaded.m_DisplayData.m_Flags = 0x80;
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_PortIndex, 5);
        EXPECT_EQ(loaded.m_DisplayData.m_Direction, 3);
        EXPECT_DOUBLE_EQ(loaded.m_DisplayData.m_StubLength, c.stubLength);
        EXPECT_EQ(loaded.m_DisplayData.m_Flags, 1);
        // (250, -100) hundredths -> (2.5, -1.0)
        EXPECT_TRUE(SamePoint(loaded.m_DisplayData.m_Offset, CPointD(2.5, -1.0)));
    }
}

TEST(CConnectPointMaster, UnknownVersionsAreRefused)
{
    struct Case {
        std::initializer_list<CObjectVersion> table;
        const char* diagnostic;
    };
    const Case cases[] = {
        {{{0x12, 2}, {0x14, 1}}, "CConnectPointMaster (stored version 2, current version 1)"},
        {{{0x14, 1}}, "CConnectPointMaster (stored version 65535, current version 1)"},
        // The display data is a record of its own with its own version.
        {{{0x12, 1}}, "CConnectPointDisplayData (stored version 65535, current version 1)"},
    };
    Bytes bytes = {0x01, 0x00, 0x00, 0x00, 0x01, 0x01};
    AppendDouble(bytes, 0.2);
    AppendPoint(bytes, 0.0, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        CQuorvexFile in;
        FillTable(in, c.table);
        CConnectPointMaster loaded;
        EXPECT_TRUE(RefusedAsUnreadable(loaded, bytes, in, c.diagnostic));
    }

    // A record cut short anywhere: the archive's end-of-file exception.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x12, 1}, {0x14, 1}});
        CConnectPointMaster loaded;
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }
}

TEST(CConnectPointMaster, ArrayDoesNotOwnItsMasters)
{
    CConnectPointMaster master;
    {
        CConnectPointMasterArray array;
        array.Add(&master);
        EXPECT_EQ(array.Find(&master), 0);
    }
    master.m_PortIndex = 3; // still alive after the array went
    EXPECT_EQ(master.m_PortIndex, 3);
}
