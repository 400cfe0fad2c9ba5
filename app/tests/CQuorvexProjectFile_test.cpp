#include "app/CQuorvexProjectFile.h"
#include "app/CQuorvexSystemHydronicFile.h"
#include "app/CSystemHydronic.h"
#include "components/families/Families.h"
#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "components/pumps/CPump.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "model/CQuorvexDataFile.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CNote.h"
#include "model/project/CProject.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using Bytes = std::vector<BYTE>;

// Stands in for the project's record: two class entries and the bytes AA BB on store; on load
// it checks its class like every record does and reads the two bytes back.
class CTestProjectFile : public CQuorvexProjectFile {
public:
    CTestProjectFile() : CQuorvexProjectFile(nullptr, true, nullptr) {}
    BYTE m_First = 0xAA;
    BYTE m_Second = 0xBB;

protected:
    void SerializeProject(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            AddObjectVersion(0x201, 10);
            AddObjectVersion(0x1000, 9);
            AddObjectVersion(0x201, 3);
            ar << m_First << m_Second;
        } else {
            ar >> m_First >> m_Second;
        }
    }
};

// A body that reads counted data, so damaged files reach the count checks.
class CCountingProjectFile : public CQuorvexProjectFile {
public:
    CCountingProjectFile() : CQuorvexProjectFile(nullptr, true, nullptr) {}
    std::vector<double> m_Values;
    CString m_Name;

protected:
    void SerializeProject(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            AddObjectVersion(0x20, 57);
            ar << m_Name << static_cast<DWORD>(m_Values.size());
            for (double v : m_Values)
                ar << v;
        } else {
            const WORD v = GetObjectVersion(0x20);
            if (v > 57)
                ThrowInvalidFileFormat(ar, v, 57, "CProject");
            DWORD n = 0;
            ar >> m_Name >> n;
            ar.CheckCount(n, 8);
            m_Values.resize(n);
            for (double& x : m_Values)
                ar >> x;
        }
    }
};

class CTestSystemFile : public CQuorvexSystemHydronicFile {
public:
    explicit CTestSystemFile(CSystemHydronic* system) : CQuorvexSystemHydronicFile(system) {}
    int m_Calls = 0;

protected:
    void SerializeDescription(CArchive& ar) override
    {
        ++m_Calls;
        if (ar.IsStoring()) {
            AddObjectVersion(0x800, 1);
            ar << static_cast<WORD>(0x1234);
        } else {
            WORD w = 0;
            ar >> w;
        }
    }
};

template <class File>
Bytes Write(File& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads the bytes; returns the archive's remaining byte count.
template <class File>
ULONGLONG Read(File& file, const Bytes& bytes)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    file.Serialize(ar);
    return ar.GetRemaining();
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Bytes kMagic = {0x56, 0x55, 0x5A, 0x00};

} // namespace

TEST(CQuorvexProjectFile, WritesVersion5Layout)
{
    CTestProjectFile file;
    // Header; flag byte 1 at 8; 64-bit pointer at 9; tag 32 at 17; data at 19; table at 21.
    const Bytes expected = Concat({kMagic,
                                   {0x01, 0x00, 0x05, 0x00, 0x01},
                                   {0x15, 0, 0, 0, 0, 0, 0, 0},
                                   {0x20, 0x00, 0xAA, 0xBB},
                                   {0x02, 0, 0, 0, 0x01, 0x02, 0x0A, 0x00, 0x00, 0x10, 0x09, 0x00}});
    EXPECT_EQ(Write(file), expected);
    EXPECT_EQ(file.GetTablePointerPosition(), 0u);
}

TEST(CQuorvexProjectFile, ReadsEveryVersionLayout)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Bytes entry = {0x01, 0, 0, 0, 0x01, 0x02, 0x07, 0x00}; // one entry: 0x201 version 7
    const Bytes body = {0x20, 0x00, 0x11, 0x22};                 // tag 32, then the project's bytes
    const Case cases[] = {
        {"version 0, inline table", Concat({kMagic, {0x01, 0, 0x00, 0}, entry, body})},
        {"version 2, inline table", Concat({kMagic, {0x01, 0, 0x02, 0}, entry, body})},
        // Pointer at 8 holds 16: 8 header + 4 pointer + 4 body.
        {"version 3, 32-bit pointer at 8", Concat({kMagic, {0x01, 0, 0x03, 0}, {0x10, 0, 0, 0}, body, entry})},
        // Flag byte at 8, pointer at 9 holds 17.
        {"version 4, 32-bit pointer at 9", Concat({kMagic, {0x01, 0, 0x04, 0, 0x01}, {0x11, 0, 0, 0}, body, entry})},
        // Pointer at 9 holds 21.
        {"version 5, 64-bit pointer at 9",
         Concat({kMagic, {0x01, 0, 0x05, 0, 0x01}, {0x15, 0, 0, 0, 0, 0, 0, 0}, body, entry})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestProjectFile file;
        EXPECT_EQ(Read(file, c.bytes), 0u); // the archive ends up at the end of the stream
        EXPECT_EQ(file.m_First, 0x11);
        EXPECT_EQ(file.m_Second, 0x22);
        EXPECT_EQ(file.GetObjectVersion(0x201), 7);
        EXPECT_EQ(file.GetObjectVersion(0x1000), 0xFFFF);
    }
}

TEST(CQuorvexProjectFile, RefusesForeignFilesWithTheirTexts)
{
    struct Case {
        const char* name;
        Bytes bytes;
        CString message;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"wrong magic", {0x56, 0x55, 0x5A, 0x01, 0x01, 0, 0x05, 0}, "This is not an Quorvex file.", "wrong magic"},
        {"data file offered as a project", Concat({kMagic, {0x02, 0, 0x03, 0}}), "This is not an Quorvex project file.",
         "wrong file type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CTestProjectFile file;
        try {
            Read(file, c.bytes);
            FAIL() << "read without a refusal";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, c.diagnostic);
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_EQ(boxes.Entries()[0].text, c.message);
        EXPECT_EQ(boxes.Entries()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}

TEST(CQuorvexProjectFile, RefusesNewerVersionsAndWrongTagsAsUnreadable)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* diagnostic;
    };
    const Case cases[] = {
        // Stored version 6 is above the current 5.
        {"newer version", Concat({kMagic, {0x01, 0, 0x06, 0}}), "CQuorvexProjectFile (stored version 6, current version 5)"},
        // Version 2: an empty inline table (count 0), then tag 0x21 where the project's 0x20 belongs.
        {"wrong tag", Concat({kMagic, {0x01, 0, 0x02, 0}, {0, 0, 0, 0}, {0x21, 0x00}}),
         "CQuorvexProjectFile: m_pProject: Unsupported Object Type (stored version 2, current version 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestProjectFile file;
        EXPECT_TRUE(RecordArchive::RefusedAsUnreadable([&] { Read(file, c.bytes); }, c.diagnostic));
    }
}

TEST(CQuorvexProjectFile, RoundTripOnDiskAndInMemory)
{
    CCountingProjectFile out;
    out.m_Name = "Plant Room — Ω";
    out.m_Values = {1.5, -2.25, 1e300};
    const Bytes bytes = Write(out);

    CCountingProjectFile in;
    EXPECT_EQ(Read(in, bytes), 0u);
    EXPECT_EQ(in.m_Name, out.m_Name);
    EXPECT_EQ(in.m_Values, out.m_Values);
    EXPECT_EQ(in.GetObjectVersion(0x20), 57);

    // The same bytes through a file on disk.
    const TempFolder folder;
    const auto path = folder / "roundtrip.vantrel";
    {
        CFile disk(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&disk, CArchive::store);
        out.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
    CCountingProjectFile fromDisk;
    {
        CFile disk(path.c_str(), CFile::modeRead);
        CArchive ar(&disk, CArchive::load);
        fromDisk.Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
    EXPECT_EQ(fromDisk.m_Values, out.m_Values);
}

TEST(CQuorvexProjectFile, DamagedFilesNeverCrash)
{
    CCountingProjectFile out;
    out.m_Name = "Boiler Room";
    out.m_Values = {1, 2, 3, 4};
    const Bytes good = Write(out);

    CMessageBoxRecorder boxes;
    auto tryRead = [](const Bytes& bytes) {
        CCountingProjectFile file;
        try {
            Read(file, bytes);
            return true;
        } catch (const CArchiveException&) {
        } catch (const CFileException&) {
        } catch (const CUserException&) {
        }
        return false;
    };
    // Every truncation of a valid file ends in an exception.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    EXPECT_TRUE(tryRead(good));

    // Random byte flips end in an exception or a good read, never a crash.
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        Bytes bad = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < flips; ++k)
            bad[rng() % bad.size()] ^= static_cast<BYTE>(1 + rng() % 255);
        tryRead(bad);
    }
}

// ---- The file's own project

// A project of the program's own classes written through the file and read into a new file.
TEST(CQuorvexProjectFileProject, ASavedProjectOpensAgainEqual)
{
    RegisterAllFamilies();
    CQuorvexProjectFile out(nullptr, true);
    CProject& written = *out.GetProject();
    written.m_ProjectName = "Riverside Clinic";
    auto* a = new CComponent(&written);
    a->SetPosition(CPointD(1.0, 2.0));
    auto* b = new CComponent(&written);
    b->SetPosition(CPointD(8.0, 2.0));
    written.InsertComponentAt(a, 0);
    written.InsertComponentAt(b, 1);
    auto* pipe = new CConnector(&written);
    pipe->m_pStartComponent = a;
    pipe->m_nStartPort = 0;
    pipe->m_pEndComponent = b;
    pipe->m_nEndPort = 1;
    written.InsertConnectorAt(pipe, 0);
    written.m_NoteArray.Add(new CNote("Check the clearances.", CNote::DefaultFlags));
    const Bytes bytes = Write(out);

    CQuorvexProjectFile in(nullptr, true);
    EXPECT_EQ(Read(in, bytes), 0u);
    const CProject& read = *in.GetProject();
    EXPECT_FALSE(written.SettingsDiffer(read));
    ASSERT_EQ(read.m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(read.m_ComponentArray[1]->GetPosition(), CPointD(8.0, 2.0));
    ASSERT_EQ(read.m_ConnectorArray.GetSize(), 1);
    EXPECT_EQ(read.m_ConnectorArray[0]->m_pStartComponent, read.m_ComponentArray[0]);
    EXPECT_EQ(read.m_ConnectorArray[0]->m_pEndComponent, read.m_ComponentArray[1]);
    ASSERT_EQ(read.m_NoteArray.GetSize(), 1);
    EXPECT_STREQ(read.m_NoteArray[0]->m_Text.GetString(), "Check the clearances.");
    EXPECT_EQ(in.GetObjectVersion(0x20), 57);
}

// A loop of every family, drawn with its pipes running from one component's middle to the next's
// (as a file from another drawing may hold them), opened with the symbols of the shipped data
// file: each open keeps the components and routes where the file has them, so that open, save,
// open, save gives the same file twice.
TEST(CQuorvexProjectFileProject, OpeningAndSavingTwiceGivesTheSameFile)
{
    RegisterAllFamilies();
    CQuorvexDataFile dataFile(CString(VT_BINARY_DIR) + "/vantrel.qvd");
    ASSERT_TRUE(dataFile.Load());
    SetEquipmentDataFile(&dataFile);
    struct DataFileAside {
        ~DataFileAside() { SetEquipmentDataFile(nullptr); }
    } aside;

    CQuorvexProjectFile out(nullptr, true);
    CProject& p = *out.GetProject();
    auto* pump = new CPump(&p, 0, 6);
    auto* flowSwitch = new CFlowSwitch(&p, 0);
    auto* filter = new CFluidFilter(&p, 0);
    auto* split = new CTeePipeHydronic(&p);
    auto* merge = new CTeePipeHydronic(&p);
    const CPointD places[] = {{2.0, 2.0}, {6.0, 2.0}, {10.0, 2.0}, {14.0, 2.0}, {14.0, 8.0}};
    CComponent* components[] = {pump, flowSwitch, filter, split, merge};
    for (int i = 0; i < 5; ++i) {
        components[i]->SetPosition(places[i]);
        p.InsertComponent(components[i], nullptr);
    }
    const auto addPipe = [&p](CComponent* from, int fromPort, CComponent* to, int toPort) {
        auto* pipe = new CPipeHydronic(&p, 0);
        pipe->m_Route.Add(from->GetPosition());
        pipe->m_Route.Add(to->GetPosition());
        pipe->SetEnds(from, fromPort, to, toPort);
        p.InsertConnector(pipe);
    };
    addPipe(pump, 1, flowSwitch, 0);
    addPipe(flowSwitch, 1, filter, 0);
    addPipe(filter, 1, split, 0);
    addPipe(split, 1, merge, 0);
    addPipe(split, 2, merge, 1);
    addPipe(merge, 2, pump, 0);
    const Bytes drawn = Write(out);

    CQuorvexProjectFile first(nullptr, true);
    ASSERT_EQ(Read(first, drawn), 0u);
    const Bytes firstSave = Write(first);
    CQuorvexProjectFile second(nullptr, true);
    ASSERT_EQ(Read(second, firstSave), 0u);
    const Bytes secondSave = Write(second);
    EXPECT_EQ(firstSave, secondSave);
    // Nothing moved on either open: the pump and the two tees stand where they were drawn.
    for (const CQuorvexProjectFile* file : {&first, &second}) {
        const CProject& read = *file->GetProject();
        ASSERT_EQ(read.m_ComponentArray.GetSize(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(read.m_ComponentArray[i]->GetPosition(), places[i]) << i;
    }
}

// The version table stands at the end of a version-5 file: its offset is the 64-bit pointer at 9.
// Sets the version of the tag's entry, or with a new tag renames the entry.
static void PatchTableEntry(Bytes& bytes, WORD tag, WORD newTag, WORD newVersion)
{
    ULONGLONG offset = 0;
    for (int i = 7; i >= 0; --i)
        offset = (offset << 8) | bytes[9 + static_cast<std::size_t>(i)];
    const std::size_t count = bytes[offset] | (bytes[offset + 1] << 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + 4 + 4 * i;
        if ((bytes[at] | (bytes[at + 1] << 8)) == tag) {
            bytes[at] = static_cast<BYTE>(newTag);
            bytes[at + 1] = static_cast<BYTE>(newTag >> 8);
            bytes[at + 2] = static_cast<BYTE>(newVersion);
            bytes[at + 3] = static_cast<BYTE>(newVersion >> 8);
            return;
        }
    }
    ADD_FAILURE() << "no table entry for tag " << tag;
}

TEST(CQuorvexProjectFileProject, ANewerProjectOrAFileWithoutOneIsRefusedWithOneMessage)
{
    CQuorvexProjectFile out(nullptr, true);
    const Bytes good = Write(out);
    struct Case {
        const char* name;
        WORD newTag;
        WORD newVersion;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"version 58", 0x20, 58, "CProject (stored version 58, current version 57)"},
        {"no project entry", 0x7FFF, 57, "CProject (stored version 65535, current version 57)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        PatchTableEntry(bytes, 0x20, c.newTag, c.newVersion);
        CQuorvexProjectFile in(nullptr, true);
        EXPECT_TRUE(RecordArchive::RefusedAsUnreadable([&] { Read(in, bytes); }, c.diagnostic));
    }
}

TEST(CQuorvexProjectFileProject, ConversionNoticesOfTheRecordsReachTheProject)
{
    CQuorvexProjectFile file(nullptr, true);
    CQuorvexFile* asRead = &file; // as the records see it
    AddConversionNotice(asRead, 0x20);
    AddConversionNotice(asRead, 0x01);
    EXPECT_EQ(file.GetProject()->m_ConversionNotices, 0x21u);
}

TEST(CQuorvexSystemHydronicFile, LayoutAndRefusals)
{
    CSystemHydronic description(true);
    CSystemHydronic* system = &description;
    CTestSystemFile out(system);
    // Header; 64-bit pointer at 8 holds 18; description 34 12 at 16; table at 18.
    const Bytes expected =
        Concat({kMagic, {0x03, 0, 0x00, 0}, {0x12, 0, 0, 0, 0, 0, 0, 0}, {0x34, 0x12}, {1, 0, 0, 0, 0x00, 0x08, 1, 0}});
    EXPECT_EQ(Write(out), expected);

    CTestSystemFile in(system);
    EXPECT_EQ(Read(in, expected), 0u);
    EXPECT_EQ(in.m_Calls, 1);
    EXPECT_EQ(in.GetObjectVersion(0x800), 1);

    // Without a description object only the header and an empty table are written.
    CTestSystemFile empty(nullptr);
    EXPECT_EQ(Write(empty), Concat({kMagic, {0x03, 0, 0x00, 0}, {0x10, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(empty.m_Calls, 0);

    struct Case {
        Bytes bytes;
        CString message;
        const char* diagnostic;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 3, 0, 0, 0}, "Invalid Quorvex hydronic system file", "wrong magic"},
        {Concat({kMagic, {0x01, 0, 0, 0}}), "Invalid Quorvex hydronic system file type", "wrong file type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        CMessageBoxRecorder boxes;
        CTestSystemFile file(system);
        try {
            Read(file, c.bytes);
            FAIL() << "read without a refusal";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, c.diagnostic);
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_EQ(boxes.Entries()[0].text, c.message);
        EXPECT_EQ(boxes.Entries()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
    // Only version 0 is known: stored version 1 is unreadable.
    CTestSystemFile newer(system);
    EXPECT_TRUE(RecordArchive::RefusedAsUnreadable([&] { Read(newer, Concat({kMagic, {0x03, 0, 1, 0}})); },
                                                   "CQuorvexSystemHydronicFile (stored version 1, current version 0)"));
}
