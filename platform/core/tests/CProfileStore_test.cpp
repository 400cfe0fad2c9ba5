#include "platform/core/CProfileStore.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = m_Temp / "store";
        m_Store.SetRootFolder(CString(m_Root.string()));
        m_Store.SetRegistryKey("Quorvex, Inc.");
        m_Store.SetProfileName("Vantrel Designer\\3.4");
    }
    fs::path BranchFile() const { return fs::path(m_Store.GetBranchPath().str()); }

    TempFolder m_Temp;
    fs::path m_Root;
    CProfileStore m_Store;
};

} // namespace

TEST_F(ProfileStoreTest, MissingBranchReadsDefaultsAndCreatesNothing)
{
    EXPECT_FALSE(m_Store.BranchExists());
    EXPECT_EQ(m_Store.GetProfileInt("Options", "Backup", 2), 2u);
    EXPECT_EQ(m_Store.GetProfileString("Options", "Name", "none"), "none");
    EXPECT_EQ(m_Store.GetProfileString("Options", "Name"), "");
    std::vector<BYTE> block{1, 2};
    EXPECT_FALSE(m_Store.GetProfileBinary("Options", "Font", block));
    EXPECT_EQ(block, (std::vector<BYTE>{1, 2}));
    // Reading never makes the folder or the branch.
    EXPECT_FALSE(fs::exists(m_Root));

    EXPECT_TRUE(m_Store.CreateBranch());
    EXPECT_TRUE(m_Store.BranchExists());
    EXPECT_EQ(m_Store.GetProfileInt("Options", "Backup", 2), 2u);
}

TEST_F(ProfileStoreTest, EachValueTypeRoundTrips)
{
    std::vector<BYTE> allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.push_back(static_cast<BYTE>(255 - i));
    const char* const texts[] = {
        "",
        "Providence",
        "line one\nline two\r\n\tindented",
        "back\\slash \\n not an escape",
        "  blanks at both ends  ",
        "key=value; [section] # not a comment",
        "20 \xC2\xB0"
        "F and 1.5 m\xC2\xB3/h", // UTF-8 text stays as it was typed
        "\x01\x7F control characters",
    };

    ASSERT_TRUE(m_Store.WriteProfileInt("Numbers", "Zero", 0));
    ASSERT_TRUE(m_Store.WriteProfileInt("Numbers", "Minus One", -1));
    ASSERT_TRUE(m_Store.WriteProfileInt("Numbers", "Largest", 2147483647));
    ASSERT_TRUE(m_Store.WriteProfileInt("Numbers", "Smallest", -2147483647 - 1));
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
        ASSERT_TRUE(m_Store.WriteProfileString("Texts", CString(std::to_string(i)), texts[i]));
    ASSERT_TRUE(m_Store.WriteProfileBinary("Blocks", "All Bytes", allBytes.data(), 256));
    ASSERT_TRUE(m_Store.WriteProfileBinary("Blocks", "Empty", nullptr, 0));

    // A second store object reads the file afresh.
    CProfileStore other;
    other.SetRootFolder(CString(m_Root.string()));
    other.SetRegistryKey("Quorvex, Inc.");
    other.SetProfileName("Vantrel Designer\\3.4");

    EXPECT_EQ(other.GetProfileInt("Numbers", "Zero", 7), 0u);
    EXPECT_EQ(other.GetProfileInt("Numbers", "Minus One", 7), 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<int>(other.GetProfileInt("Numbers", "Minus One", 7)), -1);
    EXPECT_EQ(other.GetProfileInt("Numbers", "Largest", 7), 2147483647u);
    EXPECT_EQ(other.GetProfileInt("Numbers", "Smallest", 7), 0x80000000u);
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
        EXPECT_EQ(other.GetProfileString("Texts", CString(std::to_string(i)), "missing"), texts[i]) << i;

    std::vector<BYTE> block;
    ASSERT_TRUE(other.GetProfileBinary("Blocks", "All Bytes", block));
    EXPECT_EQ(block, allBytes);
    ASSERT_TRUE(other.GetProfileBinary("Blocks", "Empty", block));
    EXPECT_TRUE(block.empty());

    BYTE* data = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(other.GetProfileBinary("Blocks", "All Bytes", &data, &bytes));
    ASSERT_EQ(bytes, 256u);
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(data[255], 0);
    delete[] data;
    EXPECT_FALSE(other.GetProfileBinary("Blocks", "Missing", &data, &bytes));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(bytes, 0u);
}

TEST_F(ProfileStoreTest, ValueTypesStayDistinct)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("S", "Number", 5));
    ASSERT_TRUE(m_Store.WriteProfileString("S", "Text", "5"));
    const BYTE five = 5;
    ASSERT_TRUE(m_Store.WriteProfileBinary("S", "Block", &five, 1));

    EXPECT_EQ(m_Store.GetProfileInt("S", "Number", 9), 5u);
    EXPECT_EQ(m_Store.GetProfileInt("S", "Text", 9), 9u);
    EXPECT_EQ(m_Store.GetProfileInt("S", "Block", 9), 9u);
    EXPECT_EQ(m_Store.GetProfileString("S", "Number", "none"), "none");
    EXPECT_EQ(m_Store.GetProfileString("S", "Block", "none"), "none");
    std::vector<BYTE> block;
    EXPECT_FALSE(m_Store.GetProfileBinary("S", "Number", block));
    EXPECT_FALSE(m_Store.GetProfileBinary("S", "Text", block));

    // Writing another type replaces the value.
    ASSERT_TRUE(m_Store.WriteProfileString("S", "Number", "text now"));
    EXPECT_EQ(m_Store.GetProfileInt("S", "Number", 9), 9u);
    EXPECT_EQ(m_Store.GetProfileString("S", "Number"), "text now");
}

TEST_F(ProfileStoreTest, NamesIgnoreCaseAndKeepTheFirstSpelling)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Options", "Backup", 1));
    EXPECT_EQ(m_Store.GetProfileInt("OPTIONS", "backup", 2), 1u);
    ASSERT_TRUE(m_Store.WriteProfileInt("options", "BACKUP", 0));
    EXPECT_EQ(m_Store.GetProfileInt("Options", "Backup", 2), 0u);
    const std::string text = ReadFile(BranchFile());
    EXPECT_NE(text.find("[Options]\nBackup=int:0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("BACKUP"), std::string::npos);
}

TEST_F(ProfileStoreTest, FileTextIsReadable)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Options", "Backup", 1));
    ASSERT_TRUE(m_Store.WriteProfileString("Options", "Backup, Time", "2.5"));
    ASSERT_TRUE(m_Store.WriteProfileString("Project", "Notes", " two\nlines\\ "));
    const BYTE block[] = {0x00, 0x1F, 0xA0, 0xFF};
    ASSERT_TRUE(m_Store.WriteProfileBinary("Project", "Font", block, 4));
    ASSERT_TRUE(m_Store.WriteProfileInt("Odd [Section]", "a=b;#", -3));

    // Sections and entries come out in name order; the leading and trailing blanks of the
    // text become \x20, the line break \n and the backslash \\.
    const std::string expected = "; Settings branch Quorvex, Inc.\\\\Vantrel Designer\\\\3.4\n"
                                 "; Values: int:<number>, str:<text>, hex:<bytes>. Escapes: \\\\ \\n \\r \\t \\xHH.\n"
                                 "\n"
                                 "[Odd \\x5bSection\\x5d]\n"
                                 "a\\x3db\\x3b\\x23=int:-3\n"
                                 "\n"
                                 "[Options]\n"
                                 "Backup=int:1\n"
                                 "Backup, Time=str:2.5\n"
                                 "\n"
                                 "[Project]\n"
                                 "Font=hex:001fa0ff\n"
                                 "Notes=str:\\x20two\\nlines\\\\\\x20\n";
    EXPECT_EQ(ReadFile(BranchFile()), expected);
    EXPECT_EQ(BranchFile().filename().string(), "Quorvex, Inc.%5CVantrel Designer%5C3.4.ini");
    // Nothing but the branch file is left in the folder (no temporary files).
    EXPECT_EQ(FolderEntries(m_Root), std::vector<std::string>{BranchFile().filename().string()});
}

TEST_F(ProfileStoreTest, DamagedFileKeepsItsGoodLines)
{
    fs::create_directories(m_Root);
    const std::string damaged = "Orphan=int:1\n"        // before any section: ignored
                                "[Options]\r\n"         // CRLF line ends are accepted
                                "  Backup = int:1 \r\n" // blanks around a hand edit
                                "Backup, Time=str:2.5\n"
                                "no equals sign here\n"
                                "Bad Number=int:12x\n"
                                "Too Large=int:4294967296\n"
                                "Odd Hex=hex:0a1\n"
                                "Bad Hex=hex:zz\n"
                                "Unknown Type=real:1.5\n"
                                "Bad Escape=str:a\\qb\n"
                                "Cut Escape=str:ab\\x4\n"
                                "Unsigned=int:4294967295\n"
                                "Spaced Hex=hex:01 02,03\n"
                                "Expand Property Tree=int:0\n"
                                "Expand Property Tree=int:1\n" // the later of two wins
                                "[Broken\n"                    // a broken header ...
                                "Lost=int:5\n"                 // ... takes its entries with it
                                "[Options] trailing\n"
                                "Lost Too=int:6\n"
                                "; comment=int:7\n"
                                "# comment=int:8\n"
                                "[options]\n" // the same section again, merged
                                "Later=str:yes\n"
                                "\x00\xFF\xFE garbage \x01\n"
                                "[Project]"s; // no final line break, no entries
    ASSERT_NE(damaged.find('\0'), std::string::npos);
    WriteFile(BranchFile(), damaged);

    struct Expect {
        const char* entry;
        UINT value;
    };
    const Expect ints[] = {
        {"Backup", 1u},      {"Unsigned", 0xFFFFFFFFu}, {"Expand Property Tree", 1u},
        {"Bad Number", 99u}, {"Too Large", 99u},        {"Lost", 99u},
        {"Lost Too", 99u},   {"Orphan", 99u},           {"comment", 99u},
    };
    for (const Expect& e : ints)
        EXPECT_EQ(m_Store.GetProfileInt("Options", e.entry, 99), e.value) << e.entry;
    EXPECT_EQ(m_Store.GetProfileString("Options", "Backup, Time"), "2.5");
    EXPECT_EQ(m_Store.GetProfileString("Options", "Later"), "yes");
    for (const char* entry : {"Bad Escape", "Cut Escape", "Unknown Type"})
        EXPECT_EQ(m_Store.GetProfileString("Options", entry, "absent"), "absent") << entry;
    std::vector<BYTE> block;
    EXPECT_FALSE(m_Store.GetProfileBinary("Options", "Odd Hex", block));
    EXPECT_FALSE(m_Store.GetProfileBinary("Options", "Bad Hex", block));
    ASSERT_TRUE(m_Store.GetProfileBinary("Options", "Spaced Hex", block));
    EXPECT_EQ(block, (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(m_Store.GetProfileInt("Broken", "Lost", 99), 99u);

    // A write keeps every good value and drops the damaged lines.
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "Added", 3));
    CProfileStore fresh;
    fresh.SetRootFolder(CString(m_Root.string()));
    fresh.SetRegistryKey("Quorvex, Inc.");
    fresh.SetProfileName("Vantrel Designer\\3.4");
    EXPECT_EQ(fresh.GetProfileInt("Options", "Backup", 99), 1u);
    EXPECT_EQ(fresh.GetProfileString("Options", "Backup, Time"), "2.5");
    EXPECT_EQ(fresh.GetProfileInt("Options", "Expand Property Tree", 99), 1u);
    EXPECT_EQ(fresh.GetProfileInt("Project", "Added", 99), 3u);
    EXPECT_EQ(ReadFile(BranchFile()).find("Bad Number"), std::string::npos);
}

TEST_F(ProfileStoreTest, RandomBytesNeverCrashTheReader)
{
    fs::create_directories(m_Root);
    std::mt19937 random(20240611);
    const std::string alphabet = "[]=\\:;#\n\r\t intstrhex0123456789abcdefxXnN";
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) {
            const unsigned pick = random() % 3;
            text += pick == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        }
        WriteFile(BranchFile(), text);
        // Whatever the text, reading answers something and a write afterwards works.
        (void)m_Store.GetProfileInt("Options", "Backup", 2);
        (void)m_Store.GetProfileString("x", "y");
        std::vector<BYTE> block;
        (void)m_Store.GetProfileBinary("z", "w", block);
        if (round % 10 == 0) {
            ASSERT_TRUE(m_Store.WriteProfileInt("Check", "Value", round));
            ASSERT_EQ(m_Store.GetProfileInt("Check", "Value", -1), static_cast<UINT>(round));
        }
    }
}

TEST_F(ProfileStoreTest, OddBranchNamesStayInsideTheFolder)
{
    struct Case {
        const char* key;
        const char* profile;
        const char* fileName;
    };
    // Only letters, digits, blank and , . _ - ( ) stay; a leading dot is encoded too.
    const Case cases[] = {
        {"Quorvex, Inc.", "Vantrel Designer\\3.4", "Quorvex, Inc.%5CVantrel Designer%5C3.4.ini"},
        {"../..", "etc/passwd", "%2E.%2F..%5Cetc%2Fpasswd.ini"},
        {"a/b", "c", "a%2Fb%5Cc.ini"},
        {"a%2Fb", "c", "a%252Fb%5Cc.ini"},
        {"", "\n", "%5C%0A.ini"},
        {"Caf\xC3\xA9", "1", "Caf%C3%A9%5C1.ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CProfileStore::GetBranchFileName(c.key, c.profile), c.fileName) << c.key;
        m_Store.SetRegistryKey(c.key);
        m_Store.SetProfileName(c.profile);
        ASSERT_TRUE(m_Store.WriteProfileString("S", "Key", c.key)) << c.key;
    }
    // Every branch went to a file of its own in the folder and nowhere else.
    auto names = FolderEntries(m_Root);
    EXPECT_EQ(names.size(), std::size(cases));
    EXPECT_EQ(FolderEntries(m_Temp.Path()), std::vector<std::string>{"store"});
    for (const Case& c : cases) {
        m_Store.SetRegistryKey(c.key);
        m_Store.SetProfileName(c.profile);
        EXPECT_EQ(m_Store.GetProfileString("S", "Key", "missing"), c.key);
    }

    // Long names are shortened below the file system's 255-byte limit; two that differ only
    // at the end still get different files.
    const std::string longKey(400, 'k');
    const CString a = CProfileStore::GetBranchFileName(CString(longKey), "1");
    const CString b = CProfileStore::GetBranchFileName(CString(longKey), "2");
    EXPECT_LE(a.GetLength(), 255);
    EXPECT_NE(a, b);
    const std::string longOdd(300, '/');
    const CString odd = CProfileStore::GetBranchFileName(CString(longOdd), "x");
    EXPECT_LE(odd.GetLength(), 255);
    EXPECT_EQ(odd.Find('/'), -1);

    // Without a profile name there is no branch to read or write.
    m_Store.SetProfileName("");
    EXPECT_EQ(m_Store.GetBranchPath(), "");
    EXPECT_FALSE(m_Store.BranchExists());
    EXPECT_FALSE(m_Store.WriteProfileInt("S", "V", 1));
    EXPECT_FALSE(m_Store.CreateBranch());
}

TEST_F(ProfileStoreTest, OddSectionAndEntryNamesRoundTrip)
{
    const char* const names[] = {"a=b", "[x]", ";lead", "#lead", " padded ", "two\nlines", "back\\slash", ""};
    m_Store.BeginUpdate();
    for (const char* section : names) {
        if (!*section)
            continue; // a section needs a name
        for (const char* entry : names)
            ASSERT_TRUE(m_Store.WriteProfileString(section, entry, CString(section) + "|" + entry));
    }
    ASSERT_TRUE(m_Store.EndUpdate());
    for (const char* section : names) {
        if (!*section)
            continue;
        for (const char* entry : names)
            EXPECT_EQ(m_Store.GetProfileString(section, entry, "missing"), CString(section) + "|" + entry)
                << section << " / " << entry;
    }
}

TEST_F(ProfileStoreTest, NullArgumentsAndRemoval)
{
    EXPECT_EQ(m_Store.GetProfileInt(nullptr, "x", 4), 4u);
    EXPECT_EQ(m_Store.GetProfileString("x", nullptr, "d"), "d");
    EXPECT_FALSE(m_Store.WriteProfileInt(nullptr, "x", 1));
    EXPECT_FALSE(m_Store.WriteProfileBinary("x", "y", nullptr, 3));
    EXPECT_FALSE(m_Store.GetProfileBinary("x", "y", nullptr, nullptr));

    ASSERT_TRUE(m_Store.WriteProfileInt("Recent File List", "File1", 1));
    ASSERT_TRUE(m_Store.WriteProfileInt("Recent File List", "File2", 2));
    ASSERT_TRUE(m_Store.WriteProfileInt("Other", "Kept", 3));
    // A null value removes one entry, a null entry the whole section.
    ASSERT_TRUE(m_Store.WriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_EQ(m_Store.GetProfileInt("Recent File List", "File1", 0), 0u);
    EXPECT_EQ(m_Store.GetProfileInt("Recent File List", "File2", 0), 2u);
    ASSERT_TRUE(m_Store.WriteProfileString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(m_Store.GetProfileInt("Recent File List", "File2", 0), 0u);
    EXPECT_EQ(m_Store.GetProfileInt("Other", "Kept", 0), 3u);
    EXPECT_EQ(ReadFile(BranchFile()).find("Recent File List"), std::string::npos);
}

TEST_F(ProfileStoreTest, UnreadableBranchIsNeverReplaced)
{
    // A folder where the branch file should be: it cannot be read, so reads give defaults and
    // writes refuse rather than replace it.
    fs::create_directories(BranchFile());
    WriteFile(BranchFile() / "keep", "x");
    EXPECT_FALSE(m_Store.BranchExists());
    EXPECT_EQ(m_Store.GetProfileInt("Options", "Backup", 2), 2u);
    EXPECT_FALSE(m_Store.WriteProfileInt("Options", "Backup", 1));
    EXPECT_FALSE(m_Store.CreateBranch());
    EXPECT_TRUE(fs::is_directory(BranchFile()));
    EXPECT_TRUE(fs::exists(BranchFile() / "keep"));
    // No temporary file is left behind.
    EXPECT_EQ(FolderEntries(m_Root).size(), 1u);
}

TEST_F(ProfileStoreTest, UpdateWritesEachBranchOnceAndKeepsOthersValues)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "Before", 1));
    const std::string before = ReadFile(BranchFile());

    m_Store.BeginUpdate();
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "A", 10));
    m_Store.BeginUpdate(); // nested
    ASSERT_TRUE(m_Store.WriteProfileString("Project", "B", "twenty"));
    EXPECT_TRUE(m_Store.EndUpdate());
    // Held writes are visible to reads but not yet in the file.
    EXPECT_EQ(m_Store.GetProfileInt("Project", "A", 0), 10u);
    EXPECT_EQ(m_Store.GetProfileString("Project", "B"), "twenty");
    EXPECT_EQ(ReadFile(BranchFile()), before);

    // Another writer changes the branch meanwhile: its value survives the commit.
    CProfileStore other;
    other.SetRootFolder(CString(m_Root.string()));
    other.SetRegistryKey("Quorvex, Inc.");
    other.SetProfileName("Vantrel Designer\\3.4");
    ASSERT_TRUE(other.WriteProfileInt("Settings", "ActiveTab", 2));

    // A branch that does not exist yet counts as existing once a write for it is held.
    m_Store.SetProfileName("Vantrel Designer\\9.9");
    EXPECT_FALSE(m_Store.BranchExists());
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "C", 30));
    EXPECT_TRUE(m_Store.BranchExists());
    m_Store.SetProfileName("Vantrel Designer\\3.4");

    EXPECT_TRUE(m_Store.EndUpdate());
    EXPECT_EQ(other.GetProfileInt("Project", "Before", 0), 1u);
    EXPECT_EQ(other.GetProfileInt("Project", "A", 0), 10u);
    EXPECT_EQ(other.GetProfileString("Project", "B"), "twenty");
    EXPECT_EQ(other.GetProfileInt("Settings", "ActiveTab", 0), 2u);
    other.SetProfileName("Vantrel Designer\\9.9");
    EXPECT_EQ(other.GetProfileInt("Project", "C", 0), 30u);
    // Its heading names its own branch, not the one current when the update ended.
    EXPECT_EQ(ReadFile(fs::path(other.GetBranchPath().str()))
                  .rfind("; Settings branch Quorvex, Inc.\\\\Vantrel Designer\\\\9.9\n", 0),
              0u);
    // An unmatched EndUpdate changes nothing.
    EXPECT_TRUE(m_Store.EndUpdate());
}

TEST_F(ProfileStoreTest, HeldWritesAreSavedWhenTheStoreGoes)
{
    {
        CProfileStore store;
        store.SetRootFolder(CString(m_Root.string()));
        store.SetRegistryKey("Quorvex, Inc.");
        store.SetProfileName("Vantrel Designer\\3.4");
        store.BeginUpdate();
        ASSERT_TRUE(store.WriteProfileInt("Options", "Backup", 0));
    }
    EXPECT_EQ(m_Store.GetProfileInt("Options", "Backup", 2), 0u);
}

TEST(ProfileStoreRoot, FollowsTheUsersConfigurationFolder)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    CProfileStore store;
    ::setenv("HOME", "/home/tester", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/config/", 1);
    EXPECT_EQ(store.GetRootFolder(), "/tmp/config/Quorvex/Vantrel Designer");
    // A relative XDG_CONFIG_HOME is not a valid setting and is passed over.
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(store.GetRootFolder(), "/home/tester/.config/Quorvex/Vantrel Designer");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(store.GetRootFolder(), "/home/tester/.config/Quorvex/Vantrel Designer");
    store.SetRegistryKey("Quorvex, Inc.");
    store.SetProfileName("Vantrel Designer\\3.4");
    EXPECT_EQ(store.GetBranchPath(),
              "/home/tester/.config/Quorvex/Vantrel Designer/Quorvex, Inc.%5CVantrel Designer%5C3.4.ini");
    // An explicit folder takes precedence.
    store.SetRootFolder("/srv/profiles");
    EXPECT_EQ(store.GetRootFolder(), "/srv/profiles");

    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(ProfileStoreTest, ReadsFollowTheFileWhenSomeoneElseChangesIt)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "Count", 1));
    EXPECT_EQ(m_Store.GetProfileInt("Project", "Count", 0), 1u); // the file is now parsed and kept

    // Another process writes through its own store (a new file behind a rename).
    CProfileStore other;
    other.SetRootFolder(CString(m_Root.string()));
    other.SetRegistryKey("Quorvex, Inc.");
    other.SetProfileName("Vantrel Designer\\3.4");
    ASSERT_TRUE(other.WriteProfileInt("Project", "Count", 2));
    EXPECT_EQ(m_Store.GetProfileInt("Project", "Count", 0), 2u);

    // A person edits the file in place.
    WriteFile(BranchFile(), "[Project]\nCount=int:345\n");
    EXPECT_EQ(m_Store.GetProfileInt("Project", "Count", 0), 345u);

    // And deletes it.
    fs::remove(BranchFile());
    EXPECT_EQ(m_Store.GetProfileInt("Project", "Count", 7), 7u);
}

TEST_F(ProfileStoreTest, HeldWritesDecideInTheOrderTheyWereMade)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "A", 1));
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "B", 2));
    ASSERT_TRUE(m_Store.WriteProfileInt("Other", "C", 3));

    m_Store.BeginUpdate();
    ASSERT_TRUE(m_Store.WriteProfileString("project", nullptr, nullptr)); // the whole section goes
    EXPECT_EQ(m_Store.GetProfileInt("Project", "A", 0), 0u);
    EXPECT_EQ(m_Store.GetProfileInt("Project", "B", 0), 0u);
    ASSERT_TRUE(m_Store.WriteProfileInt("PROJECT", "b", 20)); // and comes back with one value
    EXPECT_EQ(m_Store.GetProfileInt("Project", "A", 0), 0u);
    EXPECT_EQ(m_Store.GetProfileInt("Project", "B", 0), 20u);
    ASSERT_TRUE(m_Store.WriteProfileString("Other", "C", nullptr)); // one entry goes
    EXPECT_EQ(m_Store.GetProfileInt("Other", "C", 0), 0u);
    ASSERT_TRUE(m_Store.WriteProfileString("Other", "C", "text")); // back, as another type
    EXPECT_EQ(m_Store.GetProfileInt("Other", "C", 0), 0u);
    EXPECT_EQ(m_Store.GetProfileString("Other", "C"), "text");
    ASSERT_TRUE(m_Store.EndUpdate());

    // What was read during the update is what the file holds after it.
    CProfileStore fresh;
    fresh.SetRootFolder(CString(m_Root.string()));
    fresh.SetRegistryKey("Quorvex, Inc.");
    fresh.SetProfileName("Vantrel Designer\\3.4");
    EXPECT_EQ(fresh.GetProfileInt("Project", "A", 0), 0u);
    EXPECT_EQ(fresh.GetProfileInt("Project", "B", 0), 20u);
    EXPECT_EQ(fresh.GetProfileString("Other", "C"), "text");
}

TEST_F(ProfileStoreTest, SectionWithoutANameIsRefused)
{
    // Such a section could be written but never read back, so the value would be lost.
    ASSERT_TRUE(m_Store.WriteProfileInt("Kept", "A", 1));
    EXPECT_FALSE(m_Store.WriteProfileInt("", "A", 1));
    EXPECT_FALSE(m_Store.WriteProfileString("", "A", "text"));
    EXPECT_FALSE(m_Store.WriteProfileString("", nullptr, nullptr));
    const BYTE bytes[] = {1, 2};
    EXPECT_FALSE(m_Store.WriteProfileBinary("", "A", bytes, 2));
    m_Store.BeginUpdate();
    EXPECT_FALSE(m_Store.WriteProfileInt("", "B", 2)); // refused while held too
    ASSERT_TRUE(m_Store.EndUpdate());

    EXPECT_EQ(ReadFile(BranchFile()).find("[]"), std::string::npos);
    EXPECT_EQ(m_Store.GetProfileInt("Kept", "A", 0), 1u);
}

TEST_F(ProfileStoreTest, TemporaryFilesOfDeadWritersGoAtTheNextCommit)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "A", 1));
    const std::string branch = BranchFile().filename().string();
    // Left by writers killed between making their temporary file and the rename.
    WriteFile(m_Root / ("." + branch + ".a1B2c3"), "[Project]\nA=int:9\n");
    WriteFile(m_Root / ("." + branch + ".zzzzzz"), "");
    // Not this branch's temporaries: a longer suffix, another branch's, an ordinary file.
    WriteFile(m_Root / ("." + branch + ".backup-copy"), "keep");
    WriteFile(m_Root / ".Other.ini.a1B2c3", "keep");
    WriteFile(m_Root / "notes.txt", "keep");

    ASSERT_TRUE(m_Store.WriteProfileInt("Project", "A", 2));
    std::vector<std::string> names = FolderEntries(m_Root);
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"." + branch + ".backup-copy", ".Other.ini.a1B2c3", branch, "notes.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(m_Store.GetProfileInt("Project", "A", 0), 2u);
}

TEST_F(ProfileStoreTest, ConsistentReadSeesOneGenerationOfTheFile)
{
    ASSERT_TRUE(m_Store.WriteProfileInt("Options", "A", 1));
    ASSERT_TRUE(m_Store.WriteProfileInt("Options", "B", 1));
    CProfileStore other;
    other.SetRootFolder(CString(m_Root.string()));
    other.SetRegistryKey("Quorvex, Inc.");
    other.SetProfileName("Vantrel Designer\\3.4");

    {
        CProfileStore::CConsistentRead read(m_Store);
        EXPECT_EQ(m_Store.GetProfileInt("Options", "A", 0), 1u);
        // Another instance saves both values between our two reads.
        other.BeginUpdate();
        ASSERT_TRUE(other.WriteProfileInt("Options", "A", 2));
        ASSERT_TRUE(other.WriteProfileInt("Options", "B", 2));
        ASSERT_TRUE(other.EndUpdate());
        EXPECT_EQ(m_Store.GetProfileInt("Options", "B", 0), 1u); // same generation as A
        {
            CProfileStore::CConsistentRead nested(m_Store);
            EXPECT_EQ(m_Store.GetProfileInt("Options", "A", 0), 1u);
        }
        EXPECT_EQ(m_Store.GetProfileInt("Options", "B", 0), 1u); // the inner end keeps the snapshot
        // The store's own writes stay visible.
        ASSERT_TRUE(m_Store.WriteProfileInt("Options", "C", 3));
        EXPECT_EQ(m_Store.GetProfileInt("Options", "C", 0), 3u);
        EXPECT_EQ(m_Store.GetProfileInt("Options", "A", 0), 2u); // read with the write
    }
    // After the read, the newest file answers.
    ASSERT_TRUE(other.WriteProfileInt("Options", "B", 5));
    EXPECT_EQ(m_Store.GetProfileInt("Options", "B", 0), 5u);
}
