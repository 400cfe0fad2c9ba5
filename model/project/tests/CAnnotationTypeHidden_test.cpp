#include "model/project/CAnnotationTypeHidden.h"

#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RecordArchive;

namespace {

CAnnotationTypeHidden Record(WORD type, std::initializer_list<WORD> items)
{
    CAnnotationTypeHidden record(type);
    for (WORD item : items)
        record.m_HiddenItemArray.Add(item);
    return record;
}

std::vector<WORD> Items(const CAnnotationTypeHidden& record)
{
    return std::vector<WORD>(record.m_HiddenItemArray.begin(), record.m_HiddenItemArray.end());
}

std::vector<WORD> Types(const CAnnotationTypeHiddenArray& array)
{
    std::vector<WORD> types;
    for (const CAnnotationTypeHidden& record : array)
        types.push_back(record.m_TypeId);
    return types;
}

} // namespace

TEST(CAnnotationTypeHidden, NewRecordHasItsTypeAndNoItems)
{
    const CAnnotationTypeHidden record(76);
    EXPECT_EQ(record.m_ClassTag, 23);
    EXPECT_EQ(record.m_TypeId, 76);
    EXPECT_TRUE(record.m_HiddenItemArray.IsEmpty());
    EXPECT_FALSE(record.IsItemHidden(0));
}

TEST(CAnnotationTypeHidden, StoredFormAndRoundTrip)
{
    // An empty record: WORD type 7, DWORD count 0 -> 2 + 4 bytes.
    {
        CQuorvexFile out;
        CAnnotationTypeHidden empty(7);
        const Bytes bytes = Store(empty, out);
        EXPECT_EQ(bytes, (Bytes{0x07, 0x00, 0x00, 0x00, 0x00, 0x00}));
        EXPECT_EQ(out.GetObjectVersion(23), 0);
    }
    // Three items: 2 + 4 + 3 x 2 = 12 bytes, little-endian.
    CQuorvexFile out;
    CAnnotationTypeHidden record = Record(0x0102, {5, 0x0300, 0xFFFE});
    const Bytes bytes = Store(record, out);
    EXPECT_EQ(bytes, (Bytes{0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x03, 0xFE, 0xFF}));

    CQuorvexFile in;
    FillTable(in, {{23, 0}});
    CAnnotationTypeHidden loaded(99);
    loaded.m_HiddenItemArray.Add(42); // replaced, not added to
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_TypeId, 0x0102);
    EXPECT_EQ(Items(loaded), (std::vector<WORD>{5, 0x0300, 0xFFFE}));
    EXPECT_FALSE(loaded != record);
}

TEST(CAnnotationTypeHidden, UnreadableRecordsAreRefused)
{
    CQuorvexFile out;
    CAnnotationTypeHidden record = Record(14, {1, 2});
    const Bytes bytes = Store(record, out);

    // Version 1 in the table, or the class missing from it (0xFFFF): the invalid-format
    // message and nothing read.
    struct Case {
        const char* name;
        bool listed;
        WORD version;
    };
    const Case cases[] = {{"version 1", true, 1}, {"not listed", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{23, c.version}});
        CAnnotationTypeHidden loaded(3);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CAnnotationTypeHidden"), 0);
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_EQ(boxes.Entries()[0].text,
                  "This cannot be opened because the file format is invalid.\n\nThis is usually the result of "
                  "using outdated software. Please make sure you are using the lastest version of this software.");
        EXPECT_EQ(loaded.m_TypeId, 3);
        EXPECT_TRUE(loaded.m_HiddenItemArray.IsEmpty());
    }

    // Every truncation ends in the archive exception and leaves the record as it was.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{23, 0}});
        CAnnotationTypeHidden loaded = Record(3, {9});
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in),
                     CArchiveException);
        EXPECT_EQ(loaded.m_TypeId, 3);
        EXPECT_EQ(Items(loaded), (std::vector<WORD>{9}));
    }

    // A count far beyond the bytes left is refused before anything is sized.
    CQuorvexFile in;
    FillTable(in, {{23, 0}});
    CAnnotationTypeHidden loaded(3);
    EXPECT_THROW(Load(loaded, Bytes{0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00}, in), CArchiveException);
    EXPECT_TRUE(loaded.m_HiddenItemArray.IsEmpty());
}

TEST(CAnnotationTypeHidden, HideAndShowItems)
{
    CAnnotationTypeHidden record(2);
    record.SetItemHidden(4, true);
    record.SetItemHidden(1, true);
    record.SetItemHidden(4, true); // already hidden: not added twice
    EXPECT_EQ(Items(record), (std::vector<WORD>{4, 1}));
    EXPECT_TRUE(record.IsItemHidden(1));
    EXPECT_FALSE(record.IsItemHidden(2));

    record.SetItemHidden(2, false); // not hidden: nothing happens
    record.SetItemHidden(4, false);
    EXPECT_EQ(Items(record), (std::vector<WORD>{1}));
}

TEST(CAnnotationTypeHidden, RecordsDifferByTypeCountAndItemOrder)
{
    const CAnnotationTypeHidden base = Record(5, {1, 2});
    struct Case {
        const char* name;
        CAnnotationTypeHidden other;
        bool differs;
    };
    const Case cases[] = {
        {"same", Record(5, {1, 2}), false},
        {"type", Record(6, {1, 2}), true},
        {"count", Record(5, {1, 2, 3}), true},
        {"order", Record(5, {2, 1}), true},
        {"item", Record(5, {1, 3}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base != c.other, c.differs);
        EXPECT_EQ(c.other != base, c.differs);
    }
}

TEST(CAnnotationTypeHiddenArray, HidingByTypeKeepsOneRecordPerType)
{
    CAnnotationTypeHiddenArray array;
    array.SetItemHidden(76, 3, false); // nothing to show: no record made
    EXPECT_TRUE(array.IsEmpty());

    array.SetItemHidden(76, 3, true);
    array.SetItemHidden(7, 1, true);
    array.SetItemHidden(76, 5, true);
    EXPECT_EQ(Types(array), (std::vector<WORD>{76, 7}));
    EXPECT_EQ(Items(array[0]), (std::vector<WORD>{3, 5}));
    EXPECT_TRUE(array.IsItemHidden(76, 5));
    EXPECT_FALSE(array.IsItemHidden(7, 5));
    EXPECT_FALSE(array.IsItemHidden(8, 1)); // no record of the type

    // Showing the last item of a type removes its record.
    array.SetItemHidden(7, 1, false);
    EXPECT_EQ(Types(array), (std::vector<WORD>{76}));
    array.SetItemHidden(76, 3, false);
    EXPECT_EQ(Types(array), (std::vector<WORD>{76}));
    array.SetItemHidden(76, 5, false);
    EXPECT_TRUE(array.IsEmpty());
}

TEST(CAnnotationTypeHiddenArray, ArraysDifferByCountAndRecordAtEachIndex)
{
    CAnnotationTypeHiddenArray a;
    a.Add(Record(1, {2}));
    a.Add(Record(3, {4}));
    CAnnotationTypeHiddenArray same(a);
    EXPECT_FALSE(a != same);

    CAnnotationTypeHiddenArray reordered;
    reordered.Add(Record(3, {4}));
    reordered.Add(Record(1, {2}));
    EXPECT_TRUE(a != reordered);

    CAnnotationTypeHiddenArray shorter;
    shorter.Add(Record(1, {2}));
    EXPECT_TRUE(a != shorter);
    EXPECT_TRUE(shorter != a);
}
