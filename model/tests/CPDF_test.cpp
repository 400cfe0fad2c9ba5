#include "model/CPDF.h"

#include "model/project/CProject.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

Bytes StoreAt(CPDF& pdf, CQuorvexFile& file, const char* archivePath)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        ar.m_strFileName = archivePath;
        pdf.Serialize(ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

ULONGLONG LoadAt(CPDF& pdf, const Bytes& bytes, CQuorvexFile& file, const char* archivePath)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    ar.m_strFileName = archivePath;
    pdf.Serialize(ar, &file);
    return ar.GetRemaining();
}

CPDF TwoPages()
{
    CPDF pdf;
    CPDFFile file;
    file.m_Path = "C:\\Jobs\\Plant\\Plans\\Level 1.pdf";
    pdf.m_fileArray.Add(file);
    file.m_Path = "D:\\Library\\Roof.pdf";
    pdf.m_fileArray.Add(file);
    CPDFMapping first;
    first.m_Column = 2;
    first.m_Row = 3;
    first.m_Page = 4;
    first.SetOffsetX(-1.25);
    first.SetOffsetY(0.5);
    first.m_Scale = 0.75;
    first.m_Rotation = 3;
    pdf.m_mappingArray.Add(first);
    CPDFMapping second;
    second.m_bVisible = 0;
    second.m_FileIndex = 1;
    second.SetOffsetY(-2.0);
    pdf.m_mappingArray.Add(second);
    return pdf;
}

// A version-1 file as stored in the list: tag, relative flag, path.
void AppendFile(Bytes& b, BYTE relative, const char* path)
{
    AppendWord(b, 0x501);
    Append(b, {relative});
    AppendShortString(b, path);
}

// A version-1 mapping: visible, column, row, file index, page, the two shifts as a sign byte and
// a magnitude, scale; then the rotation byte.
void AppendMapping(Bytes& b, BYTE rotation, bool withRotation)
{
    AppendWord(b, 0x502);
    Append(b, {1});
    AppendInt(b, 1);
    AppendInt(b, 2);
    AppendInt(b, 0);
    AppendInt(b, 5);
    Append(b, {1});
    AppendDouble(b, 0.25);
    Append(b, {0});
    AppendDouble(b, 0.5);
    AppendDouble(b, 2.0);
    if (withRotation)
        Append(b, {rotation});
}

} // namespace

TEST(CPDF, FilesAndMappingsAreWrittenAndReadBack)
{
    CPDF pdf = TwoPages();
    EXPECT_EQ(-1.25, pdf.m_mappingArray[0].GetOffsetX());
    EXPECT_EQ(1.25, pdf.m_mappingArray[0].m_OffsetX); // the magnitude is stored
    CQuorvexFile file;
    const Bytes bytes = Store(pdf, file);
    CPDF loaded;
    EXPECT_EQ(0u, Load(loaded, bytes, file));
    EXPECT_FALSE(loaded != pdf);
    EXPECT_EQ(-2.0, loaded.m_mappingArray[1].GetOffsetY());

    // Each field counts in the comparison: a path (with case), a mapping field, a count.
    CPDF other = loaded;
    other.m_fileArray[1].m_Path = "D:\\Library\\roof.pdf";
    EXPECT_TRUE(other != pdf);
    other = loaded;
    other.m_mappingArray[0].m_Rotation = 2;
    EXPECT_TRUE(other != pdf);
    other = loaded;
    other.m_mappingArray.RemoveAt(1);
    EXPECT_TRUE(other != pdf);
}

TEST(CPDF, PathsTravelRelativeToTheProjectWhenItAsks)
{
    CProject project;
    project.m_OptionFlags |= ProjectOption::RelativePaths;
    CPDF pdf = TwoPages();
    RecordArchive::CProjectFile out(&project);
    const Bytes bytes = StoreAt(pdf, out, "C:\\Jobs\\Plant\\plant.vtp");
    // The first path below the project's folder: relative flag 1 and "Plans\Level 1.pdf"; the
    // second on another drive stays full with flag 0.
    Bytes expected;
    AppendDword(expected, 2);
    AppendFile(expected, 1, "Plans\\Level 1.pdf");
    AppendFile(expected, 0, "D:\\Library\\Roof.pdf");
    EXPECT_TRUE(StartsWith(bytes, expected));

    // The project moved with its plans: the path follows it.
    RecordArchive::CProjectFile in(&project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);
    CPDF loaded;
    EXPECT_EQ(0u, LoadAt(loaded, bytes, in, "E:\\Archive\\Plant\\plant.vtp"));
    EXPECT_EQ(CString("E:\\Archive\\Plant\\Plans\\Level 1.pdf"), loaded.m_fileArray[0].m_Path);
    EXPECT_EQ(CString("D:\\Library\\Roof.pdf"), loaded.m_fileArray[1].m_Path);

    // A project that keeps full paths writes them as they are.
    project.m_OptionFlags &= ~ProjectOption::RelativePaths;
    RecordArchive::CProjectFile full(&project);
    const Bytes fullBytes = StoreAt(pdf, full, "C:\\Jobs\\Plant\\plant.vtp");
    Bytes fullStart;
    AppendDword(fullStart, 2);
    AppendFile(fullStart, 0, "C:\\Jobs\\Plant\\Plans\\Level 1.pdf");
    EXPECT_TRUE(StartsWith(fullBytes, fullStart));
}

TEST(CPDF, OlderRecordsReadTheirFields)
{
    // File version 0: the path alone; mapping version 0: no rotation byte (rotation 0).
    Bytes b;
    AppendDword(b, 1);
    AppendWord(b, 0x501);
    AppendShortString(b, "C:\\Plans\\old.pdf");
    AppendDword(b, 1);
    AppendMapping(b, 0, false);
    CQuorvexFile file;
    FillTable(file, {{0x500, 0}, {0x501, 0}, {0x502, 0}});
    CPDF loaded;
    loaded.m_mappingArray.Add(CPDFMapping());
    loaded.m_mappingArray[0].m_Rotation = 2;
    EXPECT_EQ(0u, Load(loaded, b, file));
    ASSERT_EQ(1, loaded.m_fileArray.GetSize());
    EXPECT_EQ(CString("C:\\Plans\\old.pdf"), loaded.m_fileArray[0].m_Path);
    ASSERT_EQ(1, loaded.m_mappingArray.GetSize());
    const CPDFMapping& m = loaded.m_mappingArray[0];
    EXPECT_EQ(2, m.m_Row);
    EXPECT_EQ(5, m.m_Page);
    EXPECT_EQ(-0.25, m.GetOffsetY());
    EXPECT_EQ(0.5, m.GetOffsetX());
    EXPECT_EQ(2.0, m.m_Scale);
    EXPECT_EQ(0, m.m_Rotation);
}

TEST(CPDF, UnreadableRecordsAreRefusedAndLeaveTheSetAlone)
{
    const CPDF original = TwoPages();
    CPDF pdf = original;
    CQuorvexFile written;
    const Bytes good = Store(pdf, written);
    const auto table = [](WORD set, WORD file, WORD mapping) {
        auto result = std::make_unique<CQuorvexFile>();
        FillTable(*result, {{0x500, set}, {0x501, file}, {0x502, mapping}});
        return result;
    };
    EXPECT_TRUE(RefusedAsUnreadable(pdf, good, *table(1, 1, 1), "CPDF (stored version 1, current version 0)"));
    EXPECT_TRUE(RefusedAsUnreadable(pdf, good, *table(0, 2, 1), "CPDFFile (stored version 2, current version 1)"));
    EXPECT_TRUE(RefusedAsUnreadable(pdf, good, *table(0, 1, 2), "CPDFMapping (stored version 2, current version 1)"));

    // Another element tag in either list.
    Bytes wrongFile;
    AppendDword(wrongFile, 1);
    AppendWord(wrongFile, 0x502);
    wrongFile.resize(wrongFile.size() + 8); // room for an element, so that the count passes
    EXPECT_TRUE(RefusedAsUnreadable(pdf, wrongFile, *table(0, 1, 1),
                                    "CPDF: m_fileArray: Unsupported Object Type (stored version 0, current "
                                    "version 0)"));
    Bytes wrongMapping;
    AppendDword(wrongMapping, 0);
    AppendDword(wrongMapping, 1);
    AppendWord(wrongMapping, 0x501);
    wrongMapping.resize(wrongMapping.size() + 48);
    EXPECT_TRUE(RefusedAsUnreadable(pdf, wrongMapping, *table(0, 1, 1),
                                    "CPDF: m_mappingArray: Unsupported Object Type (stored version 0, current "
                                    "version 0)"));
    EXPECT_FALSE(pdf != original);

    // A count that the bytes left cannot hold ends the load before anything is sized.
    Bytes huge;
    AppendDword(huge, 0);
    AppendDword(huge, 0x10000000);
    AppendMapping(huge, 1, true);
    try {
        Load(pdf, huge, *table(0, 1, 1));
        ADD_FAILURE() << "a count beyond the bytes left was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
    EXPECT_FALSE(pdf != original);
}
