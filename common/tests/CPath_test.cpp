#include "common/CPath.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct SplitCase {
    const char* text;
    bool isFolder;
    bool keepAbsolute;
    const char* driveDirectory;
    const char* name;
    const char* extension;
    bool relative;
    const char* path; // GetPath(false)
};

} // namespace

TEST(CPath, SplitsIntoDriveFolderNameAndExtension)
{
    const SplitCase cases[] = {
        {R"(C:\Projects\Plant.dwg)", false, false, R"(C:\Projects\)", "Plant", "dwg", false, R"(C:\Projects\Plant.dwg)"},
        {R"(Data\Plant.dwg)", false, false, R"(Data\)", "Plant", "dwg", true, R"(Data\Plant.dwg)"},
        // A folder beginning with a backslash but no drive is taken below the base folder.
        {R"(\Data\Plant.dwg)", false, false, R"(.\Data\)", "Plant", "dwg", true, R"(.\Data\Plant.dwg)"},
        {"Plant", false, false, R"(.\)", "Plant", "", true, R"(.\Plant)"},
        {R"(C:\Projects\Pump Room)", true, false, R"(C:\Projects\Pump Room\)", "", "", false, R"(C:\Projects\Pump Room\)"},
        {R"("C:\Projects\Plant.dwg")", false, false, R"(C:\Projects\)", "Plant", "dwg", false, R"(C:\Projects\Plant.dwg)"},
        {"C:/Projects/Sub/Plant.dwg", false, false, R"(C:\Projects\Sub\)", "Plant", "dwg", false, R"(C:\Projects\Sub\Plant.dwg)"},
        {"Data/Sub/Plant.dwg", false, false, R"(Data\Sub\)", "Plant", "dwg", true, R"(Data\Sub\Plant.dwg)"},
        // Drive without folder: neither relative nor given a ".\" folder.
        {"C:Plant.dwg", false, false, "C:", "Plant", "dwg", false, "C:Plant.dwg"},
        // Drive with a folder that does not start at the root: relative to that drive's folder.
        {R"(D:Sub\Plant.dwg)", false, false, R"(D:Sub\)", "Plant", "dwg", true, R"(D:Sub\Plant.dwg)"},
        {R"(Data\Plant.dwg)", false, true, R"(Data\)", "Plant", "dwg", false, R"(Data\Plant.dwg)"},
        {"archive.tar.gz", false, false, R"(.\)", "archive.tar", "gz", true, R"(.\archive.tar.gz)"},
        {R"(C:\Projects\Plant.)", false, false, R"(C:\Projects\)", "Plant", "", false, R"(C:\Projects\Plant)"},
        {R"(C:\Projects\)", false, false, R"(C:\Projects\)", "", "", false, R"(C:\Projects\)"},
        {"Plant", true, false, R"(.\Plant\)", "", "", true, R"(.\Plant\)"},
        {R"(C:\Projects\Plant.v2)", true, false, R"(C:\Projects\Plant.v2\)", "", "", false, R"(C:\Projects\Plant.v2\)"},
        {R"(C:\Projects\)", true, false, R"(C:\Projects\)", "", "", false, R"(C:\Projects\)"},
        // A name that is only an extension has no name, so the extension goes too.
        {R"(C:\Projects\.dwg)", false, false, R"(C:\Projects\)", "", "", false, R"(C:\Projects\)"},
        // "." and ".." are folders, never file names.
        {R"(C:\Projects\Job\..)", false, false, R"(C:\Projects\Job\..\)", "", "", false, R"(C:\Projects\Job\..\)"},
        {"..", false, false, R"(..\)", "", "", true, R"(..\)"},
        // A network path: no drive, folder starting with a backslash, so taken as relative.
        {R"(\\server\share\Plant.dwg)", false, false, R"(.\\server\share\)", "Plant", "dwg", true, R"(.\\server\share\Plant.dwg)"},
        {"", false, false, "", "", "", false, ""},
        {R"("")", false, false, "", "", "", false, ""},
        // Local absolute paths keep their "/" separators and are never relative.
        {"/home/ann/Projects/Plant.dwg", false, false, "/home/ann/Projects/", "Plant", "dwg", false, "/home/ann/Projects/Plant.dwg"},
        {"/home/ann/Pump Room", true, false, "/home/ann/Pump Room/", "", "", false, "/home/ann/Pump Room/"},
        {"/Plant.dwg", false, false, "/", "Plant", "dwg", false, "/Plant.dwg"},
        {R"(/home/ann\Sub\Plant.dwg)", false, false, "/home/ann/Sub/", "Plant", "dwg", false, "/home/ann/Sub/Plant.dwg"},
    };
    for (const SplitCase& c : cases) {
        const CPath p(c.text, c.isFolder, c.keepAbsolute);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(p.GetDriveDirectory(), c.driveDirectory);
        EXPECT_EQ(p.GetName(), c.name);
        EXPECT_EQ(p.GetExtension(), c.extension);
        EXPECT_EQ(p.IsRelative(), c.relative);
        EXPECT_EQ(p.HasName(), *c.name != '\0');
        EXPECT_EQ(p.GetPath(false), c.path);
        EXPECT_EQ(p.GetPath(true), c.text);
    }
}

TEST(CPath, NameAndExtensionForms)
{
    const CPath withExt(R"(C:\Projects\Plant.dwg)");
    EXPECT_EQ(withExt.GetDotExtension(), ".dwg");
    EXPECT_EQ(withExt.GetNameExt(), "Plant.dwg");
    const CPath without(R"(C:\Projects\Plant)");
    EXPECT_EQ(without.GetDotExtension(), "");
    EXPECT_EQ(without.GetNameExt(), "Plant");
}

TEST(CPath, LongPathsAreKeptWhole)
{
    // Longer than the 260 characters of older path buffers.
    const std::string folder = R"(C:\)" + std::string(300, 'f') + R"(\)";
    const CPath p(CString(folder + "Plant.dwg"));
    EXPECT_EQ(p.GetDriveDirectory(), CString(folder));
    EXPECT_EQ(p.GetNameExt(), "Plant.dwg");
}

TEST(CPath, ConstructionAssignmentAndCopy)
{
    CPath p;
    EXPECT_EQ(p.GetPath(false), "");
    EXPECT_FALSE(p.IsRelative());
    p = CString(R"(Data\Plant.dwg)");
    EXPECT_TRUE(p.IsRelative());
    EXPECT_EQ(p.GetName(), "Plant");

    CPath copy(p);
    p = CString(R"(C:\Other\Boiler.qvs)");
    EXPECT_EQ(copy.GetPath(false), R"(Data\Plant.dwg)");
    EXPECT_TRUE(copy.IsRelative());
    copy = p;
    EXPECT_EQ(copy.GetPath(false), R"(C:\Other\Boiler.qvs)");
    EXPECT_EQ(copy.GetPath(true), R"(C:\Other\Boiler.qvs)");
    EXPECT_FALSE(copy.IsRelative());
}

TEST(CPath, AddAndRemoveBackslash)
{
    struct Case {
        const char* text;
        const char* added;
        const char* removed;
    };
    const Case cases[] = {
        {"", "", ""},
        {"C:", R"(C:\)", "C:"},
        {R"(C:\)", R"(C:\)", "C:"},
        {R"(C:\Projects)", R"(C:\Projects\)", R"(C:\Projects)"},
        {"/home/ann/", "/home/ann/", "/home/ann"},
        {R"(a\\)", R"(a\\)", R"(a\)"}, // only one final separator goes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddBackslash(c.text), c.added) << c.text;
        EXPECT_EQ(RemoveBackslash(c.text), c.removed) << c.text;
    }
}

TEST(CPath, MakeAbsolute)
{
    struct Case {
        const char* path;
        bool isFolder;
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {R"(Data\Plant.dwg)", false, R"(C:\Projects)", R"(C:\Projects\Data\Plant.dwg)"},
        {R"(Data\Plant.dwg)", false, R"(C:\Projects\)", R"(C:\Projects\Data\Plant.dwg)"},
        {R"(\Data\Plant.dwg)", false, R"(C:\Projects)", R"(C:\Projects\Data\Plant.dwg)"},
        {"Plant", false, R"(C:\Projects)", R"(C:\Projects\Plant)"},
        {R"(..\Shared\bg.pdf)", false, R"(C:\Projects\Job1)", R"(C:\Projects\Shared\bg.pdf)"},
        {R"(..\..\Shared\.\bg.pdf)", false, R"(C:\Projects\Job1\Sub)", R"(C:\Projects\Shared\bg.pdf)"},
        // Nothing goes above the root of a drive.
        {R"(..\..\..\bg.pdf)", false, R"(C:\A)", R"(C:\bg.pdf)"},
        {"Sub", true, R"(C:\Projects)", R"(C:\Projects\Sub\)"},
        {R"(C:\Projects\Plant.dwg)", false, R"(D:\Other)", ""}, // not relative
        {R"(Data\Plant.dwg)", false, "", ""},                   // no base
        // A local base folder gives a local path.
        {R"(Data\Plant.dwg)", false, "/home/ann/Projects", "/home/ann/Projects/Data/Plant.dwg"},
        {"../Shared/bg.pdf", false, "/home/ann/Projects/Job1/", "/home/ann/Projects/Shared/bg.pdf"},
        {"./a/./b/../c.txt", false, "/x", "/x/a/c.txt"},
        {"/home/ann/Plant.dwg", false, "/srv", ""}, // local absolute: not relative
    };
    for (const Case& c : cases) {
        const CPath p(c.path, c.isFolder);
        EXPECT_EQ(p.MakeAbsolute(c.base), c.expected) << c.path << " from " << c.base;
    }
}

TEST(CPath, MakeRelative)
{
    struct Case {
        const char* path;
        bool isFolder;
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {R"(C:\Projects\Data\Plant.dwg)", false, R"(C:\Projects)", R"(Data\Plant.dwg)"},
        {R"(D:\Other\Plant.dwg)", false, R"(C:\Projects)", ""},
        {R"(C:\Projects\Plant.dwg)", false, R"(C:\Projects\)", "Plant.dwg"},
        {R"(C:\Projects\Shared\bg.pdf)", false, R"(C:\Projects\Job1)", R"(..\Shared\bg.pdf)"},
        {R"(C:\Other\x.dwg)", false, R"(C:\Projects\Job1)", R"(..\..\Other\x.dwg)"},
        {R"(c:\PROJECTS\Data\Plant.dwg)", false, R"(C:\Projects)", R"(Data\Plant.dwg)"}, // case does not count
        {R"(C:\Data\x.dwg)", false, R"(C:\)", R"(Data\x.dwg)"},
        {R"(C:\Projects\Data)", true, R"(C:\Projects)", "Data"},
        {R"(C:\Projects)", true, R"(C:\Projects)", "."},
        {R"(Data\Plant.dwg)", false, R"(C:\Projects)", ""}, // already relative
        {R"(C:\Projects\Plant.dwg)", false, "", ""},
        {"/home/ann/Projects/Data/Plant.dwg", false, "/home/ann/Projects", "Data/Plant.dwg"},
        {"/home/ann/Shared/bg.pdf", false, "/home/ann/Projects/", "../Shared/bg.pdf"},
        // Local file systems tell case apart: "projects" is not "Projects".
        {"/home/ann/projects/x.pdf", false, "/home/ann/Projects", "../projects/x.pdf"},
        {"/home/ann/x.pdf", false, R"(C:\Projects)", ""},
        {R"(C:\Projects\x.pdf)", false, "/home/ann", ""},
    };
    for (const Case& c : cases) {
        const CPath p(c.path, c.isFolder);
        EXPECT_EQ(p.MakeRelative(c.base), c.expected) << c.path << " from " << c.base;
    }
}

TEST(CPath, RelativeAndAbsoluteRoundTrip)
{
    const char* const bases[] = {R"(C:\Projects\Job1)", "/home/ann/Projects/Job1"};
    const char* const targets[][2] = {
        {R"(C:\Projects\Job1\Data\Plant.dwg)", R"(C:\Projects\Shared\bg.pdf)"},
        {"/home/ann/Projects/Job1/Data/Plant.dwg", "/home/ann/Projects/Shared/bg.pdf"},
    };
    for (int b = 0; b < 2; ++b) {
        for (const char* target : targets[b]) {
            const CString relative = CPath(target).MakeRelative(bases[b]);
            ASSERT_FALSE(relative.IsEmpty()) << target;
            const CPath stored(relative);
            EXPECT_TRUE(stored.IsRelative()) << relative.GetString();
            EXPECT_EQ(stored.MakeAbsolute(bases[b]), target);
        }
    }
}

TEST(CPath, ToLocalPath)
{
    EXPECT_EQ(ToLocalPath(R"(Data\Sub\x.pdf)"), "Data/Sub/x.pdf");
    EXPECT_EQ(ToLocalPath(R"(C:\Projects\x.pdf)"), "C:/Projects/x.pdf");
    EXPECT_EQ(ToLocalPath("/home/ann/x.pdf"), "/home/ann/x.pdf");
}

TEST(CPath, OnlyPathsUnder260CharactersWithoutAZeroAreLookedUp)
{
    const std::string e259(259, 'a');
    // 129 two-byte characters and one more: 259 bytes + 1 make 130 characters, well under 260.
    std::string accented;
    for (int i = 0; i < 129; ++i)
        accented += "\xC3\xA9";
    struct Case {
        const char* name;
        std::string path;
        bool within;
    } cases[] = {
        {"empty", "", true},
        {"259 characters", e259, true},
        {"260 characters", e259 + "b", false},
        {"two-byte characters count once", accented + "x", true},
        {"a zero cuts the name short", std::string("C:\\a\0b.txt", 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.within, IsPathWithinLimits(CString(c.path))) << c.name;
}

TEST(CPath, CombineInFolderRefusesNamesThatLeaveTheFolder)
{
    const CString withZero(std::string("P-1\0/../../x", 12));
    const CString hostile[] = {
        "", ".", "..", R"(..\Backup)", "../Backup", "a/b", R"(a\b)", "/etc/passwd", R"(\Windows\x)", withZero,
    };
    for (const CString& name : hostile) {
        CString result = "unchanged";
        EXPECT_FALSE(CombineInFolder(R"(C:\Projects\)", name, result)) << name.GetString();
        EXPECT_EQ(result, "");
    }

    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    const Case good[] = {
        {R"(C:\Projects)", "Plant(OpenProperties#P-1).qvs", R"(C:\Projects\Plant(OpenProperties#P-1).qvs)"},
        {R"(C:\Projects\)", "...", R"(C:\Projects\...)"},
        {"/home/ann/Projects", "Plant(OpenProperties#AHU 2).qvs", "/home/ann/Projects/Plant(OpenProperties#AHU 2).qvs"},
        {"/home/ann/Projects/", "x..y", "/home/ann/Projects/x..y"},
    };
    for (const Case& c : good) {
        CString result;
        EXPECT_TRUE(CombineInFolder(c.folder, c.name, result)) << c.name;
        EXPECT_EQ(result, c.expected);
    }
}

namespace {

class CPathFolderTest : public ::testing::Test {
protected:
    TempFolder m_dir;
};

} // namespace

TEST_F(CPathFolderTest, ExistenceTests)
{
    std::ofstream(m_dir / "Plant.dwg") << "x";
    const std::string dir = m_dir.Path().string();

    const CPath file(CString(dir + "/Plant.dwg"));
    EXPECT_TRUE(file.FileExists());
    EXPECT_TRUE(file.FolderExists());
    EXPECT_FALSE(CPath(CString(dir + "/Missing.dwg")).FileExists());
    EXPECT_FALSE(CPath(CString(dir + "/Missing/Plant.dwg")).FolderExists());
    // A folder path has no name, so it is never an existing file.
    EXPECT_FALSE(CPath(CString(dir), true).FileExists());
    EXPECT_TRUE(CPath(CString(dir), true).FolderExists());
    EXPECT_FALSE(CPath(R"(C:\Windows\)").FolderExists());
    EXPECT_FALSE(CPath().FolderExists());
}

TEST_F(CPathFolderTest, CreateFolderMakesEveryMissingLevel)
{
    const std::string dir = m_dir.Path().string();
    const CPath nested(CString(dir + "/A/B/C/"));
    EXPECT_FALSE(nested.FolderExists());
    EXPECT_TRUE(nested.CreateFolder());
    EXPECT_TRUE(fs::is_directory(m_dir / "A"));
    EXPECT_TRUE(fs::is_directory(m_dir / "A" / "B"));
    EXPECT_TRUE(fs::is_directory(m_dir / "A" / "B" / "C"));
    EXPECT_TRUE(nested.CreateFolder()); // already there

    // As a folder path: the last part is a folder too.
    EXPECT_TRUE(CPath(CString(dir + "/A/D/E"), true).CreateFolder());
    EXPECT_TRUE(fs::is_directory(m_dir / "A" / "D" / "E"));

    // A Windows-form relative path is created below the current folder.
    const fs::path old = fs::current_path();
    fs::current_path(m_dir.Path());
    const bool created = CPath(R"(Rel\Sub\Plant.dwg)").CreateFolder();
    fs::current_path(old);
    EXPECT_TRUE(created);
    EXPECT_TRUE(fs::is_directory(m_dir / "Rel" / "Sub"));

    // A level that is a file cannot become a folder.
    std::ofstream(m_dir / "File") << "x";
    EXPECT_FALSE(CPath(CString(dir + "/File/Sub/"), false).CreateFolder());
    EXPECT_TRUE(fs::is_regular_file(m_dir / "File"));
}
