#include "model/CNote.h"

#include "model/project/CProject.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// Store and load as the project file does, with the archive's file path (empty: a memory
// stream such as the clipboard).
Bytes StoreAt(CNote& note, CQuorvexFile& file, const char* archivePath)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        ar.m_strFileName = archivePath;
        note.Serialize(ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

ULONGLONG LoadAt(CNote& note, const Bytes& bytes, CQuorvexFile& file, const char* archivePath)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    ar.m_strFileName = archivePath;
    note.Serialize(ar, &file);
    return ar.GetRemaining();
}

// Version-5 bytes: flags, text, relative mark, path.
Bytes NoteBytes(DWORD flags, const char* text, BYTE relative, const char* path)
{
    Bytes bytes;
    AppendDword(bytes, flags);
    AppendShortString(bytes, text);
    Append(bytes, {relative});
    AppendShortString(bytes, path);
    return bytes;
}

} // namespace

TEST(CNote, Construction)
{
    const CNote fresh;
    EXPECT_EQ(fresh.m_ClassTag, 0x25);
    EXPECT_EQ(fresh.m_Flags, 0x1Bu);
    EXPECT_TRUE(fresh.m_Text.IsEmpty());
    EXPECT_TRUE(fresh.m_LinkedFile.IsEmpty());

    CNote given("Verify access", 0x08);
    given.m_LinkedFile = "C:\\Docs\\access.pdf";
    given.m_ClassTag = 0x99; // copied as it is
    const CNote copy(given);
    EXPECT_EQ(copy.m_ClassTag, 0x99);
    EXPECT_EQ(copy.m_Flags, 0x08u);
    EXPECT_EQ(copy.m_Text, "Verify access");
    EXPECT_EQ(copy.m_LinkedFile, "C:\\Docs\\access.pdf");
}

TEST(CNote, DiffersIgnoresCase)
{
    CNote a("Check Valve", 0x03);
    a.m_LinkedFile = "C:\\Docs\\A.PDF";
    CNote b(a);
    EXPECT_FALSE(a.Differs(b));
    b.m_Text = "check valve";
    b.m_LinkedFile = "c:\\docs\\a.pdf";
    EXPECT_FALSE(a.Differs(b));
    b.m_Text = "Check valves";
    EXPECT_TRUE(a.Differs(b));
    b = a;
    b.m_LinkedFile = "C:\\Docs\\B.PDF";
    EXPECT_TRUE(a.Differs(b));
    b = a;
    b.m_Flags = 0x01;
    EXPECT_TRUE(a.Differs(b));
}

TEST(CNote, CurrentRecordRoundTrips)
{
    CProject project;
    CNote note("Line one\nLine two", 0x8A);
    note.m_LinkedFile = "D:\\Library\\data.pdf";

    CProjectFile out(&project);
    const Bytes bytes = Store(note, out);
    EXPECT_EQ(bytes, NoteBytes(0x8A, "Line one\nLine two", 0, "D:\\Library\\data.pdf"));
    EXPECT_EQ(out.GetObjectVersion(0x25), 5);

    CProjectFile in(&project);
    FillTable(in, {{0x25, 5}});
    CNote loaded;
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_Flags, 0x8Au);
    EXPECT_EQ(loaded.m_Text, "Line one\nLine two");
    EXPECT_EQ(loaded.m_LinkedFile, "D:\\Library\\data.pdf");
}

TEST(CNote, OlderVersionsConvert)
{
    struct Case {
        const char* name;
        WORD version;
        Bytes bytes;
        DWORD flags;
        const char* text;
        const char* link;
    };
    const auto text = [](Bytes b, const char* t) {
        AppendShortString(b, t);
        return b;
    };
    const auto mark = [](Bytes b, BYTE relative) {
        b.push_back(relative);
        return b;
    };
    const auto path = [](Bytes b, const char* p) {
        AppendShortString(b, p);
        return b;
    };
    // Flags of a version below 5: (0x1B without bits 0 and 1) | byte; below 3, bit 0 also sets bit 1.
    const Case cases[] = {
        // Byte 1, an 8-byte point, text. 0x18 | 1 = 0x19, bit 0 -> 0x1B.
        {"version 0", 0, text({0x01, 1, 0, 0, 0, 2, 0, 0, 0}, "Zero"), 0x1B, "Zero", ""},
        // Byte 0: 0x18.
        {"version 1", 1, text({0x00}, "One"), 0x18, "One", ""},
        // Byte 1 and a path: 0x1B, the higher bits of the default kept.
        {"version 2", 2, path(text({0x01}, "Two"), "C:\\a.pdf"), 0x1B, "Two", "C:\\a.pdf"},
        // Byte 0x22: 0x18 | 0x22 = 0x3A; bit 0 clear, so bit 1 comes from the byte only.
        {"version 3", 3, path(text({0x22}, "Three"), "C:\\b.pdf"), 0x3A, "Three", "C:\\b.pdf"},
        // From version 3 on bit 0 no longer sets bit 1: byte 1 gives 0x19.
        {"version 4", 4, path(mark(text({0x01}, "Four"), 1), "C:\\d.pdf"), 0x19, "Four", "C:\\d.pdf"},
        {"version 5", 5, NoteBytes(0x44, "Five", 0, "C:\\c.pdf"), 0x44, "Five", "C:\\c.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        CProjectFile in(&project);
        FillTable(in, {{0x25, c.version}});
        CNote loaded;
        EXPECT_EQ(Load(loaded, c.bytes, in), 0u);
        EXPECT_EQ(loaded.m_Flags, c.flags);
        EXPECT_EQ(loaded.m_Text, c.text);
        EXPECT_EQ(loaded.m_LinkedFile, c.link);
    }
}

TEST(CNote, FlagWordComesThroughTheProjectMask)
{
    struct Case {
        const char* name;
        bool project;
        DWORD mask;
        DWORD stored;
        DWORD flags;
    };
    const Case cases[] = {
        // (0x1B & ~0xFF) | (0x12345 & 0xFF) = 0x45: the low eight bits stored, the default's higher bits.
        {"mask 0xFF", true, 0xFF, 0x12345, 0x45},
        // (0x1B & ~0x0F) | (0xF4 & 0x0F) = 0x10 | 0x04 = 0x14.
        {"mask 0x0F", true, 0x0F, 0xF4, 0x14},
        // Without a project the default stays.
        {"no project", false, 0xFF, 0x80, 0x1B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_CoordinationMask = c.mask;
        CProjectFile in(c.project ? &project : nullptr);
        FillTable(in, {{0x25, 5}});
        CNote loaded;
        EXPECT_EQ(Load(loaded, NoteBytes(c.stored, "T", 0, ""), in), 0u);
        EXPECT_EQ(loaded.m_Flags, c.flags);
    }
}

TEST(CNote, LinkedPathsAreStoredRelativeWhenTheProjectAsks)
{
    struct Case {
        const char* name;
        DWORD options;
        const char* archivePath;
        const char* link;
        BYTE relative;
        const char* stored;
    };
    const Case cases[] = {
        {"same drive", 0x200, "C:\\Projects\\Plant\\plant.vtp", "C:\\Projects\\Plant\\Docs\\data.pdf", 1,
         "Docs\\data.pdf"},
        {"up one folder", 0x200, "C:\\Projects\\Plant\\plant.vtp", "C:\\Projects\\Shared\\bg.pdf", 1,
         "..\\Shared\\bg.pdf"},
        {"local paths", 0x200, "/home/ann/projects/plant.vtp", "/home/ann/shared/bg.pdf", 1, "../shared/bg.pdf"},
        {"another drive", 0x200, "C:\\Projects\\Plant\\plant.vtp", "D:\\Library\\data.pdf", 0, "D:\\Library\\data.pdf"},
        {"project keeps full paths", 0x000, "C:\\Projects\\Plant\\plant.vtp", "C:\\Projects\\Plant\\Docs\\data.pdf", 0,
         "C:\\Projects\\Plant\\Docs\\data.pdf"},
        // A memory stream (clipboard, copy) has no folder: the full path travels.
        {"memory stream", 0x200, "", "C:\\Projects\\Plant\\Docs\\data.pdf", 0, "C:\\Projects\\Plant\\Docs\\data.pdf"},
        // Typed relative already: written as typed, not marked.
        {"typed relative", 0x200, "C:\\Projects\\Plant\\plant.vtp", "Docs\\data.pdf", 0, "Docs\\data.pdf"},
        {"no path", 0x200, "C:\\Projects\\Plant\\plant.vtp", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_OptionFlags = c.options;
        CProjectFile out(&project);
        CNote note("N", 0x01);
        note.m_LinkedFile = c.link;
        EXPECT_EQ(StoreAt(note, out, c.archivePath), NoteBytes(0x01, "N", c.relative, c.stored));
        EXPECT_EQ(note.m_LinkedFile, c.link); // storing never changes the note
    }
}

TEST(CNote, RelativeLinkedPathsAreResolvedOnLoading)
{
    struct Case {
        const char* name;
        DWORD options;
        const char* archivePath;
        BYTE relative;
        const char* stored;
        const char* link;
    };
    const Case cases[] = {
        {"below the project", 0x200, "C:\\Projects\\Plant\\plant.vtp", 1, "Docs\\data.pdf",
         "C:\\Projects\\Plant\\Docs\\data.pdf"},
        {"beside the project", 0x200, "C:\\Projects\\Plant\\plant.vtp", 1, "..\\Shared\\bg.pdf",
         "C:\\Projects\\Shared\\bg.pdf"},
        {"local paths", 0x200, "/home/ann/projects/plant.vtp", 1, "../shared/bg.pdf", "/home/ann/shared/bg.pdf"},
        // Going up past the drive's root stops at the root.
        {"above the root", 0x200, "C:\\Plant\\plant.vtp", 1, "..\\..\\..\\x.pdf", "C:\\x.pdf"},
        {"not marked", 0x200, "C:\\Projects\\Plant\\plant.vtp", 0, "Docs\\data.pdf", "Docs\\data.pdf"},
        {"project keeps full paths", 0x000, "C:\\Projects\\Plant\\plant.vtp", 1, "Docs\\data.pdf", "Docs\\data.pdf"},
        // Nothing to resolve against: kept as stored rather than lost.
        {"memory stream", 0x200, "", 1, "Docs\\data.pdf", "Docs\\data.pdf"},
        // Marked relative but full: kept.
        {"marked but full", 0x200, "C:\\Projects\\Plant\\plant.vtp", 1, "D:\\Library\\data.pdf", "D:\\Library\\data.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_OptionFlags = c.options;
        CProjectFile in(&project);
        FillTable(in, {{0x25, 5}});
        CNote loaded;
        EXPECT_EQ(LoadAt(loaded, NoteBytes(0x01, "N", c.relative, c.stored), in, c.archivePath), 0u);
        EXPECT_EQ(loaded.m_LinkedFile, c.link);
    }

    // Versions 2 and 3 have no mark: their paths are resolved like relative ones.
    Bytes old = {0x01};
    AppendShortString(old, "N");
    AppendShortString(old, "Docs\\old.pdf");
    CProject project;
    project.m_OptionFlags = 0x200;
    CProjectFile in(&project);
    FillTable(in, {{0x25, 3}});
    CNote loaded;
    EXPECT_EQ(LoadAt(loaded, old, in, "C:\\Projects\\Plant\\plant.vtp"), 0u);
    EXPECT_EQ(loaded.m_LinkedFile, "C:\\Projects\\Plant\\Docs\\old.pdf");
}

TEST(CNote, RelativePathRoundTripsThroughTheProjectFolder)
{
    CProject project;
    project.m_OptionFlags = 0x200;
    CNote note("N", 0x01);
    note.m_LinkedFile = "C:\\Projects\\Plant\\Docs\\data.pdf";
    CProjectFile out(&project);
    const Bytes bytes = StoreAt(note, out, "C:\\Projects\\Plant\\plant.vtp");

    // The project moved with its documents: the link follows it.
    CProjectFile in(&project);
    FillTable(in, {{0x25, 5}});
    CNote loaded;
    LoadAt(loaded, bytes, in, "E:\\Archive\\Plant\\plant.vtp");
    EXPECT_EQ(loaded.m_LinkedFile, "E:\\Archive\\Plant\\Docs\\data.pdf");
}

TEST(CNote, UnreadableRecordsAreRefused)
{
    const Bytes bytes = NoteBytes(0x01, "N", 0, "");
    struct Case {
        const char* name;
        bool listed;
        WORD version;
    };
    const Case cases[] = {{"not listed", false, 0}, {"version 6", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxRecorder boxes;
        CQuorvexFile in;
        if (c.listed)
            FillTable(in, {{0x25, c.version}});
        CNote loaded;
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find("CNote"), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
        EXPECT_EQ(loaded.m_Flags, 0x1Bu);
    }

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CQuorvexFile in;
        FillTable(in, {{0x25, 5}});
        CNote loaded;
        EXPECT_THROW(Load(loaded, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), in),
                     CArchiveException);
    }
}

TEST(CNote, CountLines)
{
    EXPECT_EQ(CountLines(""), 1);
    EXPECT_EQ(CountLines("one"), 1);
    EXPECT_EQ(CountLines("one\ntwo"), 2);
    EXPECT_EQ(CountLines("one\n\nthree\n"), 4);
}
