#include "model/CManufacturerPreferred.h"
#include "model/ManufacturerNames.h"

#include "model/ObjectArrays.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <set>

using namespace RecordArchive;

namespace {

// The project's list, as the project's record holds it.
Bytes StoreList(const CManufacturerPreferredArray& list, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        StoreObjectArray(ar, &file, list);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

void LoadList(CManufacturerPreferredArray& list, const Bytes& bytes, CQuorvexFile& file)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    LoadObjectArrayOf(ar, &file, list, 0x29, ArrayOwner{20, 20, "CProject", "manufacturerPreferredArray"});
}

} // namespace

TEST(ManufacturerNames, NamesByCode)
{
    struct Case {
        WORD code;
        const char* name;
    };
    const Case cases[] = {
        {0, "(None)"},
        {1, "Pellimar"},
        // Code 10 names no maker: "%4x" of 0xA is three spaces and "a".
        {10, "Unnamed manufacturer (   a)"},
        {50, "Unnamed manufacturer (  32)"},
        {0x1234, "Unnamed manufacturer (1234)"},
        {0xFFFF, "Unnamed manufacturer (ffff)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetManufacturerName(c.code), c.name);
    }

    // Codes 2-9 and 11-49 each name a maker of their own.
    std::set<std::string> names;
    for (WORD code = 2; code <= 49; ++code) {
        if (code == 10)
            continue;
        SCOPED_TRACE(code);
        const CString name = GetManufacturerName(code);
        EXPECT_FALSE(name.IsEmpty());
        EXPECT_EQ(name.Find("Unnamed"), -1);
        EXPECT_NE(name, "Pellimar");
        names.insert(name.str());
    }
    EXPECT_EQ(names.size(), 47u);
}

TEST(CManufacturerPreferred, ConstructionCopyAndComparison)
{
    const CManufacturerPreferred fresh;
    EXPECT_EQ(fresh.m_ClassTag, 0x29);
    EXPECT_EQ(fresh.m_EquipmentKey, -1);
    EXPECT_EQ(fresh.m_Manufacturer, 0);

    const CManufacturerPreferred boiler(0x10000, 7);
    const CManufacturerPreferred copy(boiler);
    EXPECT_EQ(copy.m_EquipmentKey, 0x10000);
    EXPECT_EQ(copy.m_Manufacturer, 7);
    EXPECT_FALSE(copy != boiler);
    EXPECT_TRUE(CManufacturerPreferred(0x10000, 8) != boiler);
    EXPECT_TRUE(CManufacturerPreferred(0x10001, 7) != boiler);

    CManufacturerPreferred assigned;
    assigned = boiler;
    EXPECT_FALSE(assigned != boiler);
}

TEST(CManufacturerPreferred, RecordAndListRoundTrip)
{
    CManufacturerPreferredArray list;
    list.Add(new CManufacturerPreferred(0xF0000, 12));
    list.Add(new CManufacturerPreferred(-1, 0x0102));

    CQuorvexFile out;
    const Bytes bytes = StoreList(list, out);
    // DWORD count 2; WORD 0x29, int32 0x000F0000, WORD 12; WORD 0x29, int32 -1, WORD 0x0102.
    const Bytes expected = {0x02, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x0C, 0x00,
                            0x29, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(out.GetObjectVersion(0x29), 0);

    CQuorvexFile in;
    FillTable(in, {{0x29, 0}});
    CManufacturerPreferredArray loaded;
    loaded.Add(new CManufacturerPreferred(5, 5)); // replaced by the load
    LoadList(loaded, bytes, in);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[0]->m_EquipmentKey, 0xF0000);
    EXPECT_EQ(loaded[0]->m_Manufacturer, 12);
    EXPECT_EQ(loaded[1]->m_EquipmentKey, -1);
    EXPECT_EQ(loaded[1]->m_Manufacturer, 0x0102);

    // An empty list is its count alone and loads empty.
    const CManufacturerPreferredArray none;
    const Bytes empty = StoreList(none, out);
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0}));
    LoadList(loaded, empty, in);
    EXPECT_EQ(loaded.GetSize(), 0);
}

TEST(CManufacturerPreferred, ArrayOwnsAndCopiesItsRecords)
{
    CManufacturerPreferredArray list;
    list.Add(new CManufacturerPreferred(9, 3));
    list.Add(new CManufacturerPreferred(10, 4));

    CManufacturerPreferredArray copy(list);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_NE(copy[0], list[0]);
    EXPECT_FALSE(*copy[1] != *list[1]);
    copy[0]->m_Manufacturer = 30;
    EXPECT_EQ(list[0]->m_Manufacturer, 3);

    CManufacturerPreferredArray assigned;
    assigned.Add(new CManufacturerPreferred(1, 1));
    assigned = list;
    ASSERT_EQ(assigned.GetSize(), 2);
    EXPECT_EQ(assigned[0]->m_EquipmentKey, 9);
    const CManufacturerPreferredArray& same = assigned;
    assigned = same; // assigned to itself: keeps its records
    ASSERT_EQ(assigned.GetSize(), 2);
    EXPECT_EQ(assigned[0]->m_EquipmentKey, 9);
    // The arrays delete their records; the leak checker of the sanitizer build sees any left.
}

TEST(CManufacturerPreferred, UnreadableListsAreRefused)
{
    struct Case {
        const char* name;
        bool listed;
        WORD version;
        Bytes bytes;
        const char* diagnostic;
    };
    const Bytes record = {0x01, 0x00, 0x00, 0x00, 0x29, 0x00, 0x09, 0x00, 0x00, 0x00, 0x03, 0x00};
    const Case cases[] = {
        {"foreign tag", true, 0, {0x01, 0x00, 0x00, 0x00, 0x28, 0x00, 0x09, 0x00, 0x00, 0x00, 0x03, 0x00},
         "CProject: manufacturerPreferredArray: Unsupported Object Type (stored version 20, current version 20)"},
        {"version 1", true, 1, record, "CManufacturerPreferred (stored version 1, current version 0)"},
        {"not listed", false, 0, record, "CManufacturerPreferred (stored version 65535, current version 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x29, c.version}});
        CManufacturerPreferredArray loaded;
        EXPECT_TRUE(RefusedAsUnreadable([&] { LoadList(loaded, c.bytes, in); }, c.diagnostic));
    }

    // A count far beyond the bytes, and a record cut short.
    CQuorvexFile in;
    FillTable(in, {{0x29, 0}});
    CManufacturerPreferredArray loaded;
    EXPECT_THROW(LoadList(loaded, Bytes{0xFF, 0xFF, 0xFF, 0x0F, 0x29, 0x00}, in), CArchiveException);
    EXPECT_THROW(LoadList(loaded, Bytes(record.begin(), record.end() - 1), in), CArchiveException);
}
