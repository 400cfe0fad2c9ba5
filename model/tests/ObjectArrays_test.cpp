#include "model/ObjectArrays.h"

#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<BYTE>;

int g_live = 0;

// A small persistent record in the shape every record of the model has: a class tag, the
// version step, then its fields.
class CSampleRecord : public CObject {
public:
    static constexpr WORD Tag = 0x2B;
    static constexpr WORD Version = 2;
    CSampleRecord() { ++g_live; }
    explicit CSampleRecord(int value) : m_Value(value) { ++g_live; }
    ~CSampleRecord() override { --g_live; }
    void Serialize(CArchive& ar, CQuorvexFile* file)
    {
        if (ar.IsStoring()) {
            file->AddObjectVersion(Tag, Version);
            ar << m_Value;
        } else {
            const WORD v = file->GetObjectVersion(Tag);
            if (v > Version)
                ThrowInvalidFileFormat(ar, v, Version, "CSampleRecord");
            ar >> m_Value;
        }
    }
    WORD m_ClassTag = Tag;
    int m_Value = 0;
};

// A record that is not a CObject, held in a CMyPtrArray.
struct CPlainRecord {
    static constexpr WORD Tag = 0x2C;
    CPlainRecord() { ++g_live; }
    ~CPlainRecord() { --g_live; }
    void Serialize(CArchive& ar, CQuorvexFile* file)
    {
        if (ar.IsStoring()) {
            file->AddObjectVersion(Tag, 0);
            ar << m_Code;
        } else {
            ar >> m_Code;
        }
    }
    WORD m_ClassTag = Tag;
    BYTE m_Code = 0;
};

class CSampleArray : public CMyObArray<CSampleRecord> {};
class CPlainArray : public CMyPtrArray<CPlainRecord> {};

const ArrayOwner kOwner{3, 10, "CEquipment", "m_CostDataArray"};

void LoadSamples(const Bytes& bytes, CQuorvexFile& file, CSampleArray& array)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    LoadObjectArrayOf(ar, &file, array, CSampleRecord::Tag, kOwner);
}

} // namespace

TEST(ObjectArrays, StoreWritesCountThenTagAndRecordPerElement)
{
    CSampleArray array;
    CSampleRecord a(1), b(0x01020304);
    array.Add(&a);
    array.Add(&b);
    CQuorvexFile file;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        StoreObjectArray(ar, &file, array);
        ar.Close();
    }
    const Bytes expected = {0x02, 0, 0, 0, 0x2B, 0x00, 0x01, 0, 0, 0, 0x2B, 0x00, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(Bytes(mem.GetData(), mem.GetData() + mem.GetLength()), expected);
    EXPECT_EQ(file.GetObjectVersion(CSampleRecord::Tag), 2);
    array.RemoveAll(); // the array never owned them
}

TEST(ObjectArrays, LoadReplacesTheOldElements)
{
    const int before = g_live;
    CSampleArray array;
    array.Add(new CSampleRecord(7));
    array.Add(new CSampleRecord(8));
    CQuorvexFile file;
    file.AddObjectVersion(CSampleRecord::Tag, 1);
    LoadSamples({0x01, 0, 0, 0, 0x2B, 0x00, 0x2A, 0, 0, 0}, file, array);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array[0]->m_Value, 42);
    EXPECT_EQ(g_live, before + 1); // the two old ones were deleted

    // Count 0: only the count is stored, and loading leaves an empty array.
    LoadSamples({0, 0, 0, 0}, file, array);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(g_live, before);
}

TEST(ObjectArrays, UnknownTagNamesOwnerAndMember)
{
    CMessageBoxRecorder boxes;
    CSampleArray array;
    CQuorvexFile file;
    file.AddObjectVersion(CSampleRecord::Tag, 2);
    const int before = g_live;
    try {
        // First element fine, second has the tag of another class.
        LoadSamples({0x02, 0, 0, 0, 0x2B, 0x00, 5, 0, 0, 0, 0x27, 0x00, 9, 0, 0, 0}, file, array);
        FAIL();
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic,
                  "CEquipment: m_CostDataArray: Unsupported Object Type (stored version 3, current version 10)");
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);
    // What was read stays in the array for its owner to delete; nothing leaks.
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0]->m_Value, 5);
    EXPECT_EQ(array[1], nullptr);
    DeleteArrayElements(array);
    EXPECT_EQ(g_live, before);
}

TEST(ObjectArrays, ClassMissingFromTheTableIsRejected)
{
    CMessageBoxRecorder boxes;
    CSampleArray array;
    CQuorvexFile file; // lists no CSampleRecord: version 0xFFFF
    EXPECT_THROW(LoadSamples({0x01, 0, 0, 0, 0x2B, 0x00, 1, 0, 0, 0}, file, array), CUserException);
    DeleteArrayElements(array);
}

TEST(ObjectArrays, HostileCountThrowsBeforeSizing)
{
    CSampleArray array;
    CQuorvexFile file;
    file.AddObjectVersion(CSampleRecord::Tag, 2);
    try {
        LoadSamples({0xFF, 0xFF, 0xFF, 0x7F, 0x2B, 0x00}, file, array);
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(ObjectArrays, PointerArraysNeverOwnAndFindByPointer)
{
    const int before = g_live;
    {
        CSampleArray array;
        auto* a = new CSampleRecord(1);
        auto* b = new CSampleRecord(2);
        array.Add(a);
        array.Add(b);
        array.Add(a);
        EXPECT_EQ(array.Find(a), 0);
        EXPECT_EQ(array.Find(b), 1);
        EXPECT_EQ(array.Find(nullptr), -1);
        CSampleRecord other;
        EXPECT_EQ(array.Find(&other), -1);
        CSampleArray copy;
        copy.Copy(array);
        copy.RemoveAll();
        EXPECT_EQ(g_live, before + 3);
        array.RemoveAt(2);
        DeleteArrayElements(array);
    }
    EXPECT_EQ(g_live, before);

    CPlainArray plain;
    plain.Add(new CPlainRecord);
    plain[0]->m_Code = 9;
    CQuorvexFile file;
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        StoreObjectArray(ar, &file, plain);
        ar.Close();
    }
    EXPECT_EQ(Bytes(mem.GetData(), mem.GetData() + mem.GetLength()), (Bytes{1, 0, 0, 0, 0x2C, 0, 9}));
    mem.SeekToBegin();
    CArchive ar(&mem, CArchive::load);
    LoadObjectArrayOf(ar, &file, plain, CPlainRecord::Tag, kOwner);
    ASSERT_EQ(plain.GetSize(), 1);
    EXPECT_EQ(plain[0]->m_Code, 9);
    DeleteArrayElements(plain);
}

TEST(ObjectArrays, TypedArraysHaveRunTimeClasses)
{
    CSampleArray array;
    EXPECT_TRUE(array.IsKindOf(RUNTIME_CLASS(CObArray)));
    EXPECT_STREQ(CMyObArray<CSampleRecord>::RuntimeClassInfo()->m_lpszClassName, "CMyObArray");
    CMyArray<double, double> values;
    EXPECT_TRUE(values.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(values.IsKindOf(RUNTIME_CLASS(CObArray)));
}
