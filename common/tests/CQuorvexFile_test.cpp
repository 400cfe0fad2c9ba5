#include "common/CQuorvexFile.h"

#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Bytes = std::vector<BYTE>;

const char* const kTail =
    "\n\nThis is usually the result of using outdated software. Please make sure you are using the lastest "
    "version of this software.";

} // namespace

TEST(CQuorvexFile, VersionTableKeepsTheFirstEntryPerTag)
{
    CQuorvexFile file;
    EXPECT_EQ(file.GetObjectVersion(0x201), 0xFFFF);
    file.AddObjectVersion(0x201, 10);
    file.AddObjectVersion(0x1000, 9);
    file.AddObjectVersion(0x201, 3); // a second object of the same class changes nothing
    ASSERT_EQ(file.GetVersionTable().GetSize(), 2);
    EXPECT_EQ(file.GetObjectVersion(0x201), 10);
    EXPECT_EQ(file.GetObjectVersion(0x1000), 9);
    EXPECT_EQ(file.GetObjectVersion(0x27), 0xFFFF);
}

TEST(CQuorvexFile, TableAtTheEndBehindA64BitPointer)
{
    CMemFile mem;
    {
        CQuorvexFile file;
        CArchive ar(&mem, CArchive::store);
        ar << ProjectFileMagic << FileTypeData << static_cast<WORD>(3);
        file.SerializeVersionTableHeader(ar);
        file.AddObjectVersion(0x10, 3);
        ar << static_cast<WORD>(0xBEEF);
        file.SerializeVersionTableTrailer(ar);
        EXPECT_EQ(file.GetTablePointerPosition(), 0u); // reset after a complete write
        ar.Close();
    }
    // Header 8 bytes, pointer at 8 (8 bytes), data at 16 (2 bytes), table at 18.
    const Bytes expected = {0x56, 0x55, 0x5A, 0x00, 0x02, 0x00, 0x03, 0x00, 0x12, 0, 0, 0, 0, 0,
                            0,    0,    0xEF, 0xBE, 0x01, 0,    0,    0,    0x10, 0, 0x03, 0};
    const Bytes bytes(mem.GetData(), mem.GetData() + mem.GetLength());
    EXPECT_EQ(bytes, expected);

    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    CQuorvexFile file;
    DWORD magic = 0;
    WORD type = 0, version = 0, data = 0;
    ar >> magic >> type >> version;
    file.SerializeVersionTableHeader(ar);
    EXPECT_EQ(file.GetTableOffset(), 18u);
    EXPECT_EQ(file.GetTableSize(), 8u);
    EXPECT_EQ(file.GetObjectVersion(0x10), 3);
    ar >> data; // the data follows the pointer, not the table
    EXPECT_EQ(data, 0xBEEF);
    file.SerializeVersionTableTrailer(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(file.GetTableSize(), 0u);
}

TEST(CQuorvexFile, Reads32BitTablePointer)
{
    // Equipment data file version 1: pointer at 8 (4 bytes), data at 12, table at 14.
    const Bytes bytes = {0x56, 0x55, 0x5A, 0x00, 0x02, 0x00, 0x01, 0x00, 0x0E, 0, 0, 0,
                         0x07, 0x00, 0x02, 0,    0,    0,    0x10, 0,    1,    0, 0x12, 0, 2, 0};
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    CQuorvexFile file;
    DWORD magic = 0;
    WORD type = 0, version = 0, data = 0;
    ar >> magic >> type >> version;
    file.ReadVersionTableHeader32(ar);
    EXPECT_EQ(file.GetObjectVersion(0x10), 1);
    EXPECT_EQ(file.GetObjectVersion(0x12), 2);
    ar >> data;
    EXPECT_EQ(data, 7);
    file.SkipVersionTableTrailer32(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(CQuorvexFile, DamagedTablesThrowTheArchiveException)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"pointer past the end", {0xFF, 0, 0, 0, 0, 0, 0, 0}},
        {"pointer with the sign bit", {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"count beyond the stream", {8, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 1, 0}},
        {"pointer cut short", {8, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile in(c.bytes.data(), c.bytes.size());
        CArchive ar(&in, CArchive::load);
        CQuorvexFile file;
        EXPECT_THROW(file.SerializeVersionTableHeader(ar), CArchiveException);
    }
}

TEST(CQuorvexFile, InvalidFormatTextsWithAndWithoutFileName)
{
    CMessageBoxRecorder boxes;
    CMemFile mem;
    CArchive memAr(&mem, CArchive::load);
    try {
        ThrowInvalidFileFormat(memAr, 6, 5, "CQuorvexProjectFile");
        FAIL() << "no exception";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic, "CQuorvexProjectFile (stored version 6, current version 5)");
    }
    const TempFolder folder;
    const auto path = folder / "invalid.vantrel";
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    }
    CFile disk(path.c_str(), CFile::modeRead);
    CArchive diskAr(&disk, CArchive::load);
    try {
        ThrowInvalidFileFormat(diskAr, 1, 0, "CX");
        FAIL() << "no exception";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic, "CX (stored version 1, current version 0)");
    }

    ASSERT_EQ(boxes.Entries().size(), 2u);
    EXPECT_EQ(boxes.Entries()[0].text, CString("This cannot be opened because the file format is invalid.") + kTail);
    EXPECT_EQ(boxes.Entries()[1].text,
              CString(path.string()) + "\n\nThe above file cannot be opened because the file format is invalid." + kTail);
    for (const auto& entry : boxes.Entries())
        EXPECT_EQ(entry.type, static_cast<UINT>(MB_ICONEXCLAMATION)); // the warning icon
}
