#include "model/CConnectPointMaster.h"

#include "model/CComponentMaster.h"
#include "model/CDispObjLine.h"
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
// (bits 28-31) into one word. Its stub sizes 20, 15, 10, 5 and its offset were hundredths like
// all old geometry, so they are read in symbol units.
TEST(CConnectPointMaster, Version0MastersAreReadInSymbolUnits)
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

// A whole symbol of that age: its bounds, its outline and its port were all kept in hundredths.
// The port must land where the outline puts it, at the end of the line that leads to it, with a
// stub of the usual 0.2 beside a symbol 2.5 wide, not 100 times farther out.
TEST(CConnectPointMaster, Version0PortSitsOnItsVersion0Symbol)
{
    Bytes bytes;
    AppendWord(bytes, 40);  // master id
    AppendInt(bytes, 250);  // bounds 250 x 100 hundredths -> 2.5 x 1.0
    AppendInt(bytes, 100);
    AppendDword(bytes, 1);  // one primitive
    AppendWord(bytes, 0x141); // a line: pen colour, width byte 1, brush colour, two points
    AppendDword(bytes, 0);
    Append(bytes, {1});
    AppendDword(bytes, 0);
    AppendInt(bytes, 0);
    AppendInt(bytes, 50);
    AppendInt(bytes, 250);
    AppendInt(bytes, 50);
    AppendDword(bytes, 1); // one port master
    AppendWord(bytes, 0x12);
    AppendDword(bytes, (1u << 12) | (0u << 26) | (2u << 28)); // port 1, stub size 0, right
    AppendInt(bytes, 250);
    AppendInt(bytes, 50);
    AppendDword(bytes, 0); // no annotation points
    CQuorvexFile in;
    FillTable(in, {{0x10, 0}, {0x140, 0}, {0x141, 0}, {0x12, 0}});
    CComponentMaster symbol;
    EXPECT_EQ(Load(symbol, bytes, in), 0u);

    // Bounds (0, 0, 2.5, 1.0); the line (0, 0.5) to (2.5, 0.5) ends on the right edge.
    EXPECT_TRUE(SameRect(symbol.m_Bounds, CRectD(0.0, 0.0, 2.5, 1.0)));
    ASSERT_EQ(symbol.m_DispObjArray.GetSize(), 1);
    const auto* line = dynamic_cast<const CDispObjLine*>(symbol.m_DispObjArray[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(SamePoint(line->m_End, CPointD(2.5, 0.5)));
    ASSERT_EQ(symbol.m_ConnectPointMasterArray.GetSize(), 1);
    const CConnectPointMaster& port = *symbol.m_ConnectPointMasterArray[0];
    EXPECT_EQ(port.m_PortIndex, 1);
    EXPECT_EQ(port.m_DisplayData.m_Direction, 2);
    // (250, 50) hundredths -> (2.5, 0.5): the line's end; size 0 = 20 hundredths -> 0.2.
    EXPECT_TRUE(SamePoint(port.m_DisplayData.m_Offset, line->m_End));
    EXPECT_DOUBLE_EQ(port.m_DisplayData.m_StubLength, 0.2);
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
