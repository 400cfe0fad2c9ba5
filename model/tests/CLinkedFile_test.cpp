#include "model/CLinkedFile.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CLinkedData.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>

#include <sys/time.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

// Sets the file's last-write time (seconds since 1970).
void SetWriteTime(const std::filesystem::path& path, long seconds)
{
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

void ExpectRefused(const Bytes& bytes, CQuorvexFile& in, const char* text)
{
    CMessageBoxRecorder boxes;
    CLinkedFile loaded;
    try {
        Load(loaded, bytes, in);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find(text), 0) << e.m_Diagnostic.GetString();
    }
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

} // namespace

TEST(CLinkedFile, NewLinksTakeThePresentTimeOrTheFilesTime)
{
    const LONGLONG before = std::time(nullptr);
    const CLinkedFile file;
    const LONGLONG after = std::time(nullptr);
    EXPECT_EQ(file.m_ClassTag, 0x3000);
    EXPECT_TRUE(file.m_FileName.IsEmpty());
    EXPECT_GE(file.m_FileTime, before);
    EXPECT_LE(file.m_FileTime, after);
    EXPECT_EQ(file.m_LinkedDataArray.GetSize(), 0);
    EXPECT_TRUE(file.m_UpdateLinkedData);

    TempFolder temp;
    const std::filesystem::path path = temp / "loads.xml";
    std::ofstream(path) << "x";
    SetWriteTime(path, 1600000000);
    const CLinkedFile linked(path.string().c_str());
    EXPECT_EQ(linked.m_FileName, path.string().c_str());
    EXPECT_EQ(linked.m_FileTime, 1600000000);
    EXPECT_EQ(linked.GetFileTime(), 1600000000);
}

TEST(CLinkedFile, FilesThatCannotBeExaminedGiveThePresentTime)
{
    TempFolder temp;
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", (temp / "none.xml").string()},
        {"a folder", temp.Path().string()},
        {"260 characters", temp.Path().string() + "/" + std::string(260, 'a')},
    };
    for (const auto& c : cases) {
        CLinkedFile file;
        file.m_FileName = c.path.c_str();
        const LONGLONG before = std::time(nullptr);
        const LONGLONG answer = file.GetFileTime();
        EXPECT_GE(answer, before) << c.name;
        EXPECT_LE(answer, static_cast<LONGLONG>(std::time(nullptr))) << c.name;
    }
}

TEST(CLinkedFile, CopiesTakeTheLinkButNoRecords)
{
    CLinkedFile original;
    original.m_ClassTag = 0x3006;
    original.m_FileName = "C:\\Loads\\a.xml";
    original.m_FileTime = 1234567890123;
    original.m_UpdateLinkedData = false;
    original.m_LinkedDataArray.Add(new CLinkedData);

    const CLinkedFile copy(original);
    EXPECT_EQ(copy.m_ClassTag, 0x3006);
    EXPECT_EQ(copy.m_FileName, "C:\\Loads\\a.xml");
    EXPECT_EQ(copy.m_FileTime, 1234567890123);
    EXPECT_FALSE(copy.m_UpdateLinkedData);
    EXPECT_EQ(copy.m_LinkedDataArray.GetSize(), 0);
}

TEST(CLinkedFile, RecordRoundTripsWithAMarked64BitTime)
{
    CLinkedFile original;
    original.m_FileName = "C:\\Loads\\Plant.xml";
    original.m_FileTime = 0x123456789A;
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x3000), 0);
    Bytes expected;
    AppendShortString(expected, "C:\\Loads\\Plant.xml");
    AppendDword(expected, 0x8000000A);
    AppendLongLong(expected, 0x123456789A);
    AppendDword(expected, 0);
    EXPECT_EQ(bytes, expected);

    CLinkedFile loaded;
    loaded.m_LinkedDataArray.Add(new CLinkedData); // deleted: the file holds no records
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_FileName, "C:\\Loads\\Plant.xml");
    EXPECT_EQ(loaded.m_FileTime, 0x123456789A);
    EXPECT_EQ(loaded.m_LinkedDataArray.GetSize(), 0);
}

TEST(CLinkedFile, AnUnmarkedTimeIsA32BitSignedCount)
{
    const struct {
        DWORD stored;
        LONGLONG time;
    } cases[] = {{1000000000, 1000000000}, {0xFFFFFFFF, -1}, {0x80000000, -2147483648LL}};
    for (const auto& c : cases) {
        Bytes bytes;
        AppendShortString(bytes, "a.txt");
        AppendDword(bytes, c.stored);
        AppendDword(bytes, 0);
        CQuorvexFile in;
        FillTable(in, {{0x3000, 0}});
        CLinkedFile loaded;
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
        EXPECT_EQ(loaded.m_FileTime, c.time) << c.stored;
    }
}

TEST(CLinkedFile, RecordsOfNoKnownKindAndOtherVersionsAreRefused)
{
    // No record kind is known to this link: every record tag, the base record's 0x3001
    // included, is an unsupported object type.
    for (const WORD tag : {WORD{0x3001}, WORD{0x3003}, WORD{0x300B}, WORD{0x1234}}) {
        SCOPED_TRACE(tag);
        Bytes bytes;
        AppendShortString(bytes, "a.txt");
        AppendDword(bytes, 0x8000000A);
        AppendLongLong(bytes, 5);
        AppendDword(bytes, 1);
        AppendWord(bytes, tag);
        Append(bytes, {0x01});
        AppendInt(bytes, -1);
        CQuorvexFile in;
        FillTable(in, {{0x3000, 0}, {0x3001, 0}});
        ExpectRefused(bytes, in, "CLinkedFile: m_LinkedDataArray: Unsupported Object Type");
    }

    CLinkedFile original;
    CQuorvexFile out;
    const Bytes bytes = Store(original, out);
    CQuorvexFile absent;
    ExpectRefused(bytes, absent, "CLinkedFile");
    CQuorvexFile newer;
    FillTable(newer, {{0x3000, 1}});
    ExpectRefused(bytes, newer, "CLinkedFile");

    // A record count the rest of the file cannot hold.
    Bytes hostile;
    AppendShortString(hostile, "a");
    AppendDword(hostile, 0x8000000A);
    AppendLongLong(hostile, 5);
    AppendDword(hostile, 0x7FFFFFFF);
    CQuorvexFile in;
    FillTable(in, {{0x3000, 0}});
    CLinkedFile loaded;
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
}

TEST(CLinkedData, NewRecordsAreInactiveWithoutComponent)
{
    const CLinkedData record;
    EXPECT_EQ(record.m_ClassTag, 0x3001);
    EXPECT_EQ(record.m_Active, 0);
    EXPECT_EQ(record.m_Component, nullptr);
}

TEST(CLinkedData, RecordRoundTripsWithItsComponentAsAnObjectIndex)
{
    CProject project;
    auto* first = new CComponent(&project);
    auto* second = new CComponent(&project);
    project.InsertComponent(first, nullptr);
    project.InsertComponent(second, nullptr);
    project.InsertConnector(new CConnector(&project)); // object 2

    CLinkedData original;
    original.m_Active = 1;
    original.m_Component = second;
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x3001), 0);
    Bytes expected;
    Append(expected, {0x01});
    AppendInt(expected, 1);
    EXPECT_EQ(bytes, expected);

    CLinkedData loaded;
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    EXPECT_EQ(loaded.m_Active, 1);
    EXPECT_EQ(loaded.m_Component, second);

    // No component, an index naming a connector or nothing: no component.
    const struct {
        const char* name;
        int index;
    } cases[] = {{"none", -1}, {"a connector", 2}, {"past the lists", 7}};
    for (const auto& c : cases) {
        Bytes record;
        Append(record, {0x00});
        AppendInt(record, c.index);
        CLinkedData read;
        read.m_Component = first;
        EXPECT_EQ(Load(read, record, out), 0u);
        EXPECT_EQ(read.m_Component, nullptr) << c.name;
        EXPECT_EQ(read.m_Active, 0) << c.name;
    }
    CLinkedData none;
    CProjectRecordFile out2(&project);
    Bytes noneExpected;
    Append(noneExpected, {0x00});
    AppendInt(noneExpected, -1);
    EXPECT_EQ(Store(none, out2), noneExpected);
}

TEST(CLinkedData, OtherVersionsAreRefused)
{
    Bytes bytes;
    Append(bytes, {0x01});
    AppendInt(bytes, -1);
    for (const bool listed : {false, true}) {
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        if (listed)
            FillTable(in, {{0x3001, 1}});
        CLinkedData loaded;
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CLinkedData"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
