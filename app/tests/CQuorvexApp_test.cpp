#include "app/CQuorvexApp.h"

#include "components/families/Families.h"
#include "model/CCostData.h"
#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CVoltPhase.h"
#include "model/ClassTags.h"
#include "model/ObjectArrays.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/ProjectClassFactory.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Counts how often the options were saved: the hook where the main frame re-arms its backup timer.
class TestApp : public CQuorvexApp {
public:
    int m_SavedCount = 0;

protected:
    void OnOptionsSaved() override { ++m_SavedCount; }
};

class QuorvexAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = m_Temp / "profile";
        m_App.SetRootFolder(CString(m_Root.string()));
        m_App.SetProfileVersion();
    }

    // A store on the same folder, positioned on one version branch, to plant or inspect values
    // the way another run of the program would have left them.
    struct Branch {
        CProfileStore store;
        Branch(const fs::path& root, int major, int minor)
        {
            store.SetRootFolder(CString(root.string()));
            store.SetRegistryKey("Quorvex, Inc.");
            CString profile;
            profile.Format("Vantrel Designer\\%d.%d", major, minor);
            store.SetProfileName(profile);
        }
    };
    static void PlantOptions(Branch& b, int backup, const char* time, int expand)
    {
        ASSERT_TRUE(b.store.WriteProfileInt("Options", "Backup", backup));
        ASSERT_TRUE(b.store.WriteProfileString("Options", "Backup, Time", time));
        ASSERT_TRUE(b.store.WriteProfileInt("Options", "Expand Property Tree", expand));
    }

    TempFolder m_Temp;
    fs::path m_Root;
    TestApp m_App;
};

// Every maker and upgrade of a class tag, and every factory of a component type, entered now.
struct Registration {
    std::vector<std::pair<WORD, ProjectClassFactory::CreateFunction>> makers;
    std::vector<std::pair<WORD, ProjectClassFactory::UpgradeFunction>> upgrades;
    std::vector<std::pair<WORD, ComponentTypeFactory>> factories;
    bool operator==(const Registration&) const = default;

    static Registration Current()
    {
        Registration r;
        for (unsigned tag = 0; tag <= 0xFFFF; ++tag) {
            if (const auto maker = ProjectClassFactory::GetMaker(static_cast<WORD>(tag)))
                r.makers.emplace_back(static_cast<WORD>(tag), maker);
            if (const auto upgrade = ProjectClassFactory::GetUpgrade(static_cast<WORD>(tag)))
                r.upgrades.emplace_back(static_cast<WORD>(tag), upgrade);
        }
        for (WORD id = 0; id < ComponentType::Count; ++id) {
            if (const ComponentTypeFactory factory = GetComponentTypeFactory(id))
                r.factories.emplace_back(id, factory);
        }
        return r;
    }

    static void WithdrawAll()
    {
        for (unsigned tag = 0; tag <= 0xFFFF; ++tag) {
            ProjectClassFactory::RegisterClass(static_cast<WORD>(tag), nullptr);
            ProjectClassFactory::RegisterUpgrade(static_cast<WORD>(tag), nullptr);
        }
        for (WORD id = 0; id < ComponentType::Count; ++id)
            RegisterComponentTypeFactory(id, nullptr);
    }
};

} // namespace

// The fuzz targets, the seed writer and the loading tests register through RegisterAllFamilies:
// it must enter exactly what the program's start-up enters, so that they load what the program
// loads.
TEST_F(QuorvexAppTest, StartUpRegistersWhatEveryLoaderOfProjectsRegisters)
{
    Registration::WithdrawAll();
    ASSERT_EQ(Registration::Current(), Registration{});
    {
        const CQuorvexApp app;
    }
    const Registration program = Registration::Current();
    Registration::WithdrawAll();
    RegisterAllFamilies();
    const Registration shared = Registration::Current();
    EXPECT_EQ(program, shared);

    // Both hold the families built so far, not only the object model's classes.
    const auto hasMaker = [&](WORD tag) {
        return std::any_of(shared.makers.begin(), shared.makers.end(), [tag](const auto& m) { return m.first == tag; });
    };
    const auto hasFactory = [&](WORD id) {
        return std::any_of(shared.factories.begin(), shared.factories.end(),
                           [id](const auto& f) { return f.first == id; });
    };
    for (const WORD tag : {ClassTag::Component, ClassTag::Connector, ClassTag::PipeHydronic, ClassTag::TeePipeHydronic,
                           ClassTag::Pump, ClassTag::FlowSwitch, ClassTag::FluidFilter, ClassTag::CondensateNeutralizer})
        EXPECT_TRUE(hasMaker(tag)) << std::hex << tag;
    for (const WORD id : {ComponentType::Pump, ComponentType::FlowSwitch, ComponentType::FluidFilter,
                          ComponentType::CondensateNeutralizer})
        EXPECT_TRUE(hasFactory(id)) << id;
}

TEST_F(QuorvexAppTest, ConstructionGivesTheOptionDefaults)
{
    const CQuorvexApp app;
    EXPECT_TRUE(app.m_bBackup);
    EXPECT_EQ(app.m_BackupTime, 5.0);
    EXPECT_TRUE(app.m_bExpandPropertyTree);
    EXPECT_TRUE(app.m_strHelpPath.IsEmpty());
    EXPECT_TRUE(app.m_strExamplesFolder.IsEmpty());
    EXPECT_TRUE(app.m_strSelectionFolder.IsEmpty());
}

TEST_F(QuorvexAppTest, ProfileVersionNamesTheBranch)
{
    struct Case {
        int major, minor;
        const char* profile;
    };
    const Case cases[] = {
        {-1, -1, "Vantrel Designer\\3.4"},
        {-1, 0, "Vantrel Designer\\3.4"}, // -1 major means the current minor too
        {3, 3, "Vantrel Designer\\3.3"},
        {1, 0, "Vantrel Designer\\1.0"},
    };
    for (const Case& c : cases) {
        m_App.SetProfileVersion(c.major, c.minor);
        EXPECT_EQ(m_App.GetRegistryKey(), "Quorvex, Inc.");
        EXPECT_EQ(m_App.GetProfileName(), c.profile);
    }

    EXPECT_FALSE(m_App.ProfileVersionExists(3, 2));
    Branch b32(m_Root, 3, 2);
    ASSERT_TRUE(b32.store.CreateBranch());
    EXPECT_FALSE(m_App.ProfileVersionExists(3, 4));
    EXPECT_TRUE(m_App.ProfileVersionExists(3, 2));
    // The profile stays on the version asked about.
    EXPECT_EQ(m_App.GetProfileName(), "Vantrel Designer\\3.2");

    std::vector<std::string> versions;
    for (const ProfileVersion* v = GetProfileVersionTable(); v->m_Major != 0; ++v)
        versions.push_back(std::to_string(v->m_Major) + "." + std::to_string(v->m_Minor));
    const std::vector<std::string> expected = {"3.4", "3.3", "3.2", "3.1", "3.0", "2.3", "2.2", "2.1", "2.0",
                                               "1.7", "1.6", "1.5", "1.4", "1.3", "1.2", "1.1", "1.0"};
    EXPECT_EQ(versions, expected);
}

TEST_F(QuorvexAppTest, NoBranchKeepsTheDefaults)
{
    m_App.ReadOptions();
    EXPECT_TRUE(m_App.m_bBackup);
    EXPECT_EQ(m_App.m_BackupTime, 5.0);
    EXPECT_TRUE(m_App.m_bExpandPropertyTree);
    EXPECT_EQ(m_App.GetProfileName(), "Vantrel Designer\\3.4");
    // Looking for the options made no branch.
    EXPECT_FALSE(fs::exists(m_Root));
}

TEST_F(QuorvexAppTest, OlderCompleteBranchIsTakenAndTheNextSaveGoesToTheCurrentOne)
{
    Branch b32(m_Root, 3, 2);
    PlantOptions(b32, 0, "2.5", 0);

    m_App.ReadOptions();
    EXPECT_FALSE(m_App.m_bBackup);
    EXPECT_EQ(m_App.m_BackupTime, 2.5); // "2.5" minutes read as 2.5
    EXPECT_FALSE(m_App.m_bExpandPropertyTree);
    EXPECT_EQ(m_App.GetProfileName(), "Vantrel Designer\\3.4");
    EXPECT_EQ(m_App.m_SavedCount, 0);

    ASSERT_TRUE(m_App.SaveOptions());
    EXPECT_EQ(m_App.m_SavedCount, 1);
    Branch b34(m_Root, 3, 4);
    EXPECT_EQ(b34.store.GetProfileInt("Options", "Backup", 9), 0u);
    EXPECT_EQ(b34.store.GetProfileString("Options", "Backup, Time"), "2.5");
    EXPECT_EQ(b34.store.GetProfileInt("Options", "Expand Property Tree", 9), 0u);
    // The booleans are integers, not texts.
    EXPECT_EQ(b34.store.GetProfileString("Options", "Backup", "not a text"), "not a text");

    // The next start finds them in 3.4.
    TestApp next;
    next.SetRootFolder(CString(m_Root.string()));
    ASSERT_TRUE(next.ExchangeOptions(false, 3, 4));
    EXPECT_EQ(next.m_BackupTime, 2.5);
}

TEST_F(QuorvexAppTest, PartialNewerBranchGivesWayToACompleteOlderOne)
{
    Branch b34(m_Root, 3, 4);
    ASSERT_TRUE(b34.store.WriteProfileInt("Options", "Backup", 0));
    Branch b33(m_Root, 3, 3);
    PlantOptions(b33, 1, "10", 0);
    Branch b32(m_Root, 3, 2);
    PlantOptions(b32, 0, "20", 1); // never reached

    m_App.ReadOptions();
    EXPECT_TRUE(m_App.m_bBackup); // 3.3's value overrides 3.4's lone "Backup" 0
    EXPECT_EQ(m_App.m_BackupTime, 10.0);
    EXPECT_FALSE(m_App.m_bExpandPropertyTree);
    EXPECT_EQ(m_App.GetProfileName(), "Vantrel Designer\\3.4");
}

TEST_F(QuorvexAppTest, WithoutACompleteBranchEachOptionTakesItsOldestValue)
{
    Branch b34(m_Root, 3, 4);
    ASSERT_TRUE(b34.store.WriteProfileString("Options", "Backup, Time", "20"));
    Branch b20(m_Root, 2, 0);
    ASSERT_TRUE(b20.store.WriteProfileString("Options", "Backup, Time", "30"));
    Branch b10(m_Root, 1, 0);
    ASSERT_TRUE(b10.store.WriteProfileInt("Options", "Backup", 0));

    m_App.ReadOptions();
    EXPECT_EQ(m_App.m_BackupTime, 30.0);
    EXPECT_FALSE(m_App.m_bBackup);
    EXPECT_TRUE(m_App.m_bExpandPropertyTree); // no branch has it: the default
}

TEST_F(QuorvexAppTest, MalformedOptionsCountAsMissing)
{
    struct Case {
        const char* name;
        int backup;
        const char* time;
        bool complete;
        bool backupAfter;
        double timeAfter;
    };
    // Defaults before each load: Backup on, 5 minutes. The interval must lie in 1 to 1440
    // minutes; anything else (a text that is no number reads as 0) keeps the default.
    const Case cases[] = {
        {"boolean stored as 7", 7, "3", false, true, 3.0},
        {"boolean stored as -1", -1, "3", false, true, 3.0},
        {"text that is no number", 0, "soon", false, false, 5.0},
        {"zero minutes", 0, "0", false, false, 5.0},
        {"beyond a day", 0, "1441", false, false, 5.0},
        {"not a number", 0, "nan", false, false, 5.0},
        {"empty text", 0, "", false, false, 5.0},
        {"one day", 0, "1440", true, false, 1440.0},
        {"number with a tail", 1, "2.5 min", true, true, 2.5},
    };
    for (const Case& c : cases) {
        Branch b34(m_Root, 3, 4);
        PlantOptions(b34, c.backup, c.time, 1);
        TestApp app;
        app.SetRootFolder(CString(m_Root.string()));
        EXPECT_EQ(app.ExchangeOptions(false, -1, -1), c.complete) << c.name;
        EXPECT_EQ(app.m_bBackup, c.backupAfter) << c.name;
        EXPECT_EQ(app.m_BackupTime, c.timeAfter) << c.name;
    }

    // A boolean kept as a text is not the integer the option needs.
    Branch b34(m_Root, 3, 4);
    ASSERT_TRUE(b34.store.WriteProfileString("Options", "Backup", "0"));
    TestApp app;
    app.SetRootFolder(CString(m_Root.string()));
    EXPECT_FALSE(app.ExchangeOptions(false, 3, 4));
    EXPECT_TRUE(app.m_bBackup);
}

TEST_F(QuorvexAppTest, OptionsAreStoredOnlyInAnExistingCurrentBranch)
{
    m_App.m_BackupTime = 7.5;
    // An older version is never written, and a missing branch is not made here.
    EXPECT_FALSE(m_App.ExchangeOptions(true, 3, 3));
    EXPECT_FALSE(m_App.ExchangeOptions(true, -1, -1));
    EXPECT_FALSE(fs::exists(m_Root));

    Branch b34(m_Root, 3, 4);
    ASSERT_TRUE(b34.store.CreateBranch());
    EXPECT_TRUE(m_App.ExchangeOptions(true, -1, -1));
    EXPECT_EQ(b34.store.GetProfileString("Options", "Backup, Time"), "7.5");
    EXPECT_EQ(b34.store.GetProfileInt("Options", "Backup", 9), 1u);
    EXPECT_EQ(b34.store.GetProfileInt("Options", "Expand Property Tree", 9), 1u);
    EXPECT_EQ(m_App.m_SavedCount, 0); // only SaveOptions re-arms the timer
}

TEST_F(QuorvexAppTest, ProductVersionAndName)
{
    WORD v[4] = {9, 9, 9, 9};
    ASSERT_TRUE(m_App.GetProductVersion(v[0], v[1], v[2], v[3]));
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);

    // Another file has no version information on this system.
    const fs::path other = m_Temp / "Other.exe";
    std::ofstream(other) << "x";
    v[0] = v[1] = v[2] = v[3] = 9;
    EXPECT_FALSE(m_App.GetProductVersion(v[0], v[1], v[2], v[3], other.c_str()));
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 0);
    EXPECT_FALSE(m_App.GetProductVersion(v[0], v[1], v[2], v[3], (m_Temp / "missing").c_str()));
    // The running program's own file answers with its version.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    ASSERT_TRUE(m_App.GetProductVersion(v[0], v[1], v[2], v[3], self.c_str()));
    EXPECT_EQ(v[1], 4);

    CString name;
    ASSERT_TRUE(m_App.GetProductName(name));
    EXPECT_EQ(name, "Vantrel Designer");
}

TEST_F(QuorvexAppTest, ExamplesAndSelectionFoldersAreSoughtUpToTwoLevelsAbove)
{
    const fs::path a = m_Temp / "a";
    const fs::path b = a / "b";
    const fs::path program = b / "prog";
    fs::create_directories(program);
    m_App.m_strHelpPath = CString((program / "Vantrel Designer.chm").string());
    EXPECT_EQ(m_App.GetProgramFolder(), program.string());

    // Nothing anywhere: the program folder itself.
    m_App.FindExamplesFolder();
    m_App.FindSelectionFolder();
    EXPECT_EQ(m_App.m_strExamplesFolder, program.string());
    EXPECT_EQ(m_App.m_strSelectionFolder, program.string() + "/");

    // Three levels up is too far.
    fs::create_directories(m_Temp / "Examples");
    m_App.FindExamplesFolder();
    EXPECT_EQ(m_App.m_strExamplesFolder, program.string());

    // One level above the program folder, and two levels for the selection folder.
    fs::create_directories(b / "Examples");
    fs::create_directories(a / "Selection");
    m_App.FindExamplesFolder();
    m_App.FindSelectionFolder();
    EXPECT_EQ(m_App.m_strExamplesFolder, (b / "Examples").string());
    EXPECT_EQ(m_App.m_strSelectionFolder, (a / "Selection").string() + "/");

    // The program folder's own comes first.
    fs::create_directories(program / "Examples");
    fs::create_directories(program / "Selection");
    m_App.FindExamplesFolder();
    m_App.FindSelectionFolder();
    EXPECT_EQ(m_App.m_strExamplesFolder, (program / "Examples").string());
    EXPECT_EQ(m_App.m_strSelectionFolder, (program / "Selection").string() + "/");

    // A help path without a folder gives an empty program folder.
    m_App.m_strHelpPath = "Vantrel Designer.chm";
    EXPECT_EQ(m_App.GetProgramFolder(), "");
    m_App.FindExamplesFolder();
    EXPECT_EQ(m_App.m_strExamplesFolder, "");
}

TEST_F(QuorvexAppTest, UpdateClientIsStartedFromAboveTheProgramFolder)
{
    const fs::path install = m_Temp / "install";
    const fs::path program = install / "prog";
    fs::create_directories(program);
    m_App.m_strHelpPath = CString((program / "Vantrel Designer.chm").string());

    // Every client reports its argument count into a pipe. The write end is not close-on-exec, so
    // a started client inherits it; once the test has closed its own copy, the end of the pipe
    // means every started client has finished, and what was read is all they reported.
    struct Pipe {
        int fds[2] = {-1, -1};
        ~Pipe()
        {
            for (int fd : fds)
                if (fd >= 0)
                    ::close(fd);
        }
    } report;
    ASSERT_EQ(::pipe(report.fds), 0);
    auto writeClient = [&](const fs::path& path) {
        std::ofstream(path) << "#!/bin/sh\necho \"$#\" > /dev/fd/" << report.fds[1] << "\n";
        fs::permissions(path, fs::perms::owner_all);
    };

    // No client anywhere, or only inside the program folder, or a folder of that name: nothing.
    EXPECT_FALSE(m_App.StartUpdateClient());
    writeClient(program / "TrueUpdateClient Vantrel Designer");
    EXPECT_FALSE(m_App.StartUpdateClient());
    fs::create_directories(install / "TrueUpdateClient Vantrel Designer");
    EXPECT_FALSE(m_App.StartUpdateClient());
    fs::remove(install / "TrueUpdateClient Vantrel Designer");
    writeClient(install / "TrueUpdateClient Other Help");
    EXPECT_FALSE(m_App.StartUpdateClient());

    // The client named after the help file, one level up, is started without arguments.
    writeClient(install / "TrueUpdateClient Vantrel Designer");
    ASSERT_TRUE(m_App.StartUpdateClient());
    ::close(report.fds[1]);
    report.fds[1] = -1;
    std::string reported;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::read(report.fds[0], buffer, sizeof buffer);
        if (n > 0)
            reported.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    EXPECT_EQ(reported, "0\n"); // one client started, with no arguments
}

// ---- Value formats of the typed profile operations

class ProfileValueTest : public QuorvexAppTest {
protected:
    void SetUp() override
    {
        QuorvexAppTest::SetUp();
        ASSERT_TRUE(m_App.CreateBranch());
    }
    CString Stored(const char* entry) { return m_App.GetProfileString("Test", entry, "<none>"); }
    void Plant(const char* entry, const char* text) { ASSERT_TRUE(m_App.WriteProfileString("Test", entry, text)); }
};

TEST_F(ProfileValueTest, BooleansAreIntegersOneOrZero)
{
    bool ok = true;
    bool on = true, off = false;
    m_App.ExchangeProfileBool(true, "Test", "On", on, ok);
    m_App.ExchangeProfileBool(true, "Test", "Off", off, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m_App.GetProfileInt("Test", "On", 9), 1u);
    EXPECT_EQ(m_App.GetProfileInt("Test", "Off", 9), 0u);

    bool a = false, b = true;
    m_App.ExchangeProfileBool(false, "Test", "On", a, ok);
    m_App.ExchangeProfileBool(false, "Test", "Off", b, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);

    for (int stored : {2, 7, -1}) {
        ASSERT_TRUE(m_App.WriteProfileInt("Test", "Odd", stored));
        bool value = true;
        ok = true;
        m_App.ExchangeProfileBool(false, "Test", "Odd", value, ok);
        EXPECT_FALSE(ok) << stored;
        EXPECT_TRUE(value) << stored;
    }
    bool value = false;
    ok = true;
    m_App.ExchangeProfileBool(false, "Test", "Missing", value, ok);
    EXPECT_FALSE(ok);
}

TEST_F(ProfileValueTest, TextsAndNumbersAreTexts)
{
    bool ok = true;
    CString text = "Providence";
    double number = 0;
    int integer = -42;
    BYTE byte = 200;
    m_App.ExchangeProfileString(true, "Test", "Text", text, ok);
    m_App.ExchangeProfileInt(true, "Test", "Int", integer, ok);
    m_App.ExchangeProfileByte(true, "Test", "Byte", byte, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Text"), "Providence");
    EXPECT_EQ(Stored("Int"), "-42");
    EXPECT_EQ(Stored("Byte"), "200");

    struct NumberCase {
        double value;
        const char* stored; // printf "%g": six significant digits
    };
    const NumberCase numbers[] = {
        {2.5, "2.5"},     {5.0, "5"},           {1.0 / 48.0, "0.0208333"},
        {-0.25, "-0.25"}, {100000.0, "100000"}, {1234567.0, "1.23457e+06"},
        {1e20, "1e+20"},  {1e-5, "1e-05"},      {850.0, "850"},
    };
    for (const NumberCase& c : numbers) {
        number = c.value;
        m_App.ExchangeProfileDouble(true, "Test", "Number", number, ok);
        EXPECT_EQ(Stored("Number"), c.stored);
    }

    // Loading converts like atof and atoi: leading blanks, the longest number prefix, 0 for
    // none; an empty text is missing.
    struct LoadCase {
        const char* stored;
        double number;
        int integer;
    };
    const LoadCase loads[] = {
        {"2.5", 2.5, 2},
        {" 17abc", 17.0, 17},
        {"abc", 0.0, 0},
        {"-3e2", -300.0, -3},
        {"99999999999", 99999999999.0, std::numeric_limits<int>::max()},
    };
    for (const LoadCase& c : loads) {
        Plant("Load", c.stored);
        ok = true;
        number = 123.0;
        integer = 123;
        m_App.ExchangeProfileDouble(false, "Test", "Load", number, ok);
        m_App.ExchangeProfileInt(false, "Test", "Load", integer, ok);
        EXPECT_TRUE(ok) << c.stored;
        EXPECT_EQ(number, c.number) << c.stored;
        EXPECT_EQ(integer, c.integer) << c.stored;
    }

    Plant("Load", "");
    ok = true;
    text = "kept";
    number = 1.5;
    integer = 4;
    byte = 6;
    m_App.ExchangeProfileString(false, "Test", "Load", text, ok);
    EXPECT_FALSE(ok);
    ok = true;
    m_App.ExchangeProfileDouble(false, "Test", "Load", number, ok);
    EXPECT_FALSE(ok);
    ok = true;
    m_App.ExchangeProfileInt(false, "Test", "Load", integer, ok);
    EXPECT_FALSE(ok);
    ok = true;
    m_App.ExchangeProfileByte(false, "Test", "Missing", byte, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 1.5);
    EXPECT_EQ(integer, 4);
    EXPECT_EQ(byte, 6);

    ok = true;
    m_App.ExchangeProfileByte(false, "Test", "Byte", byte, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(byte, 200);
    m_App.ExchangeProfileString(false, "Test", "Text", text, ok);
    EXPECT_EQ(text, "Providence");
}

TEST_F(ProfileValueTest, SizesAndRectanglesAreCommaSeparated)
{
    bool ok = true;
    double cx = 8.5, cy = 11.0;
    double l = 0.5, t = 0.25, r = 10.75, b = 1e-5;
    m_App.ExchangeProfileSize(true, "Test", "Size", cx, cy, ok);
    m_App.ExchangeProfileRect(true, "Test", "Rect", l, t, r, b, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Size"), "8.5,11");
    EXPECT_EQ(Stored("Rect"), "0.5,0.25,10.75,1e-05");

    cx = cy = l = t = r = b = 0;
    m_App.ExchangeProfileSize(false, "Test", "Size", cx, cy, ok);
    m_App.ExchangeProfileRect(false, "Test", "Rect", l, t, r, b, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cx, 8.5);
    EXPECT_EQ(cy, 11.0);
    EXPECT_EQ(l, 0.5);
    EXPECT_EQ(t, 0.25);
    EXPECT_EQ(r, 10.75);
    EXPECT_EQ(b, 1e-5);

    const std::string fifty(50, '1');
    const std::string fiftyOne(51, '1');
    struct Case {
        std::string stored;
        bool ok;
        double cx, cy;
    };
    const Case sizes[] = {
        {"8.5, 11", true, 8.5, 11.0},   // blanks before the last field are skipped
        {"8.5,11 in", true, 8.5, 11.0}, // the last field ends at a blank
        {"x,y", true, 0.0, 0.0},        // fields that are no numbers read as 0
        {"8.5", false, -1, -1},           {",11", false, -1, -1},
        {"8.5,", false, -1, -1},          {"8.5, ", false, -1, -1},
        {"1,2,3", false, -1, -1},         {fifty + ",2", true, 1.1111111111111111e49, 2.0}, // (10^50 - 1) / 9
        {fiftyOne + ",2", false, -1, -1}, {"2," + fiftyOne, false, -1, -1},
    };
    for (const Case& c : sizes) {
        Plant("Load", c.stored.c_str());
        ok = true;
        cx = cy = -1;
        m_App.ExchangeProfileSize(false, "Test", "Load", cx, cy, ok);
        EXPECT_EQ(ok, c.ok) << c.stored;
        EXPECT_DOUBLE_EQ(cx, c.cx) << c.stored;
        EXPECT_EQ(cy, c.cy) << c.stored;
    }

    const char* const badRects[] = {"1,2,3", "1,2,,4", "1,2,3,4,5", ""};
    for (const char* stored : badRects) {
        Plant("Load", stored);
        ok = true;
        l = t = r = b = -1;
        m_App.ExchangeProfileRect(false, "Test", "Load", l, t, r, b, ok);
        EXPECT_FALSE(ok) << stored;
        EXPECT_EQ(l + t + r + b, -4.0) << stored;
    }
}

TEST_F(ProfileValueTest, NumberListsAddWhatIsNotThereYet)
{
    bool ok = true;
    CArray<double, double> values;
    values.Add(0.5);
    values.Add(0.75);
    values.Add(1.0);
    m_App.ExchangeProfileDoubleArray(true, "Test", "List", values, ok);
    CArray<double, double> none;
    m_App.ExchangeProfileDoubleArray(true, "Test", "Empty", none, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("List"), "3,0.5,0.75,1");
    EXPECT_EQ(Stored("Empty"), "0");

    auto asVector = [](const CArray<double, double>& a) { return std::vector<double>(a.begin(), a.end()); };

    // Without duplicates the list {0.75} gains 0.5 and 1; with them it gains all three.
    CArray<double, double> target;
    target.Add(0.75);
    m_App.ExchangeProfileDoubleArray(false, "Test", "List", target, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(asVector(target), (std::vector<double>{0.75, 0.5, 1.0}));
    target.RemoveAll();
    target.Add(0.75);
    m_App.ExchangeProfileDoubleArray(false, "Test", "List", target, ok, true);
    EXPECT_EQ(asVector(target), (std::vector<double>{0.75, 0.5, 0.75, 1.0}));

    Plant("Load", "3,2,2,5");
    target.RemoveAll();
    m_App.ExchangeProfileDoubleArray(false, "Test", "Load", target, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(asVector(target), (std::vector<double>{2.0, 5.0}));

    m_App.ExchangeProfileDoubleArray(false, "Test", "Empty", target, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(target.GetSize(), 2);

    // A count that the numbers do not fill, a negative count, an empty text: missing, and the
    // list is left as it was.
    for (const char* stored : {"3,1,2", "-1", ""}) {
        Plant("Load", stored);
        ok = true;
        target.RemoveAll();
        target.Add(9.0);
        m_App.ExchangeProfileDoubleArray(false, "Test", "Load", target, ok);
        EXPECT_FALSE(ok) << stored;
        EXPECT_EQ(asVector(target), std::vector<double>{9.0}) << stored;
    }
}

TEST_F(ProfileValueTest, ThreeNumberRecordsAreBlankSeparated)
{
    bool ok = true;
    ProfileNumberTripleArray rows;
    rows.Add(ProfileNumberTriple{{0.5, 21.0, 0.25}});
    rows.Add(ProfileNumberTriple{{2.0, 10.5, 1.0}});
    m_App.ExchangeProfileNumberTriples(true, "Test", "Rows", rows, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Rows"), "2,0.5 21 0.25,2 10.5 1");

    ProfileNumberTripleArray read;
    read.Add(ProfileNumberTriple{{9, 9, 9}});
    m_App.ExchangeProfileNumberTriples(false, "Test", "Rows", read, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0].m_Value[0], 0.5);
    EXPECT_EQ(read[0].m_Value[1], 21.0);
    EXPECT_EQ(read[0].m_Value[2], 0.25);
    EXPECT_EQ(read[1].m_Value[0], 2.0);
    EXPECT_EQ(read[1].m_Value[1], 10.5);
    EXPECT_EQ(read[1].m_Value[2], 1.0);

    for (const char* stored : {"1,1 2", "1,1 2 3 4", "2,1 2 3", ""}) {
        Plant("Load", stored);
        ok = true;
        m_App.ExchangeProfileNumberTriples(false, "Test", "Load", read, ok);
        EXPECT_FALSE(ok) << stored;
        EXPECT_EQ(read.GetSize(), 2) << stored;
    }
}

TEST_F(ProfileValueTest, HiddenAnnotationKindsAreCountedLists)
{
    bool ok = true;
    ProfileHiddenAnnotationKindArray kinds;
    ProfileHiddenAnnotationKind pump;
    pump.m_Kind = 12;
    pump.m_Items.Add(2);
    pump.m_Items.Add(40);
    ProfileHiddenAnnotationKind valve;
    valve.m_Kind = 300;
    kinds.Add(pump);
    kinds.Add(valve);
    m_App.ExchangeProfileHiddenAnnotationKinds(true, "Test", "Hidden", kinds, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Hidden"), "2,12,2,2,40,300,0");

    ProfileHiddenAnnotationKindArray read;
    m_App.ExchangeProfileHiddenAnnotationKinds(false, "Test", "Hidden", read, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0].m_Kind, 12);
    ASSERT_EQ(read[0].m_Items.GetSize(), 2);
    EXPECT_EQ(read[0].m_Items[0], 2);
    EXPECT_EQ(read[0].m_Items[1], 40);
    EXPECT_EQ(read[1].m_Kind, 300);
    EXPECT_EQ(read[1].m_Items.GetSize(), 0);

    Plant("Load", "0");
    m_App.ExchangeProfileHiddenAnnotationKinds(false, "Test", "Load", read, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.GetSize(), 0);

    read.Copy(kinds);
    // More items announced than follow, a kind without its item count, negative counts,
    // nothing stored: missing, and the list stays.
    for (const char* stored : {"1,12,3,1,2", "2,12,0", "1,12", "-1", "1,12,-1", ""}) {
        Plant("Load", stored);
        ok = true;
        m_App.ExchangeProfileHiddenAnnotationKinds(false, "Test", "Load", read, ok);
        EXPECT_FALSE(ok) << stored;
        EXPECT_EQ(read.GetSize(), 2) << stored;
    }
}

TEST_F(ProfileValueTest, ByteBlocksMustHaveTheirExactSize)
{
    struct Record {
        double m_Height; // in
        BYTE m_Face[60];
        DWORD m_Colour;
    };
    static_assert(sizeof(Record) == 72);
    Record written{};
    written.m_Height = 0.125;
    for (int i = 0; i < 60; ++i)
        written.m_Face[i] = static_cast<BYTE>(i * 3);
    written.m_Colour = 0x00FF0080;

    bool ok = true;
    m_App.ExchangeProfileBinary(true, "Test", "Font", &written, sizeof written, ok);
    ASSERT_TRUE(ok);
    std::vector<BYTE> stored;
    ASSERT_TRUE(m_App.GetProfileBinary("Test", "Font", stored));
    EXPECT_EQ(stored.size(), 72u);

    Record read{};
    m_App.ExchangeProfileBinary(false, "Test", "Font", &read, sizeof read, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.m_Height, 0.125);
    EXPECT_EQ(read.m_Face[59], 177);
    EXPECT_EQ(read.m_Colour, 0x00FF0080u);

    // Another size, another type, nothing: missing, and the record stays.
    const BYTE shorter[64] = {1};
    ASSERT_TRUE(m_App.WriteProfileBinary("Test", "Short", shorter, 64));
    Plant("Text", "0.125");
    for (const char* entry : {"Short", "Text", "Missing"}) {
        ok = true;
        Record kept{};
        kept.m_Colour = 7;
        m_App.ExchangeProfileBinary(false, "Test", entry, &kept, sizeof kept, ok);
        EXPECT_FALSE(ok) << entry;
        EXPECT_EQ(kept.m_Colour, 7u) << entry;
    }
}

TEST_F(ProfileValueTest, SuppliesAreVoltsCommaPhases)
{
    bool ok = true;
    CVoltPhase small(208, 1), large(460, 3);
    m_App.ExchangeProfileVoltPhase(true, "Test", "Small", small, ok);
    m_App.ExchangeProfileVoltPhase(true, "Test", "Large", large, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Small"), "208,1");
    EXPECT_EQ(Stored("Large"), "460,3");

    CVoltPhase read(120, 1);
    m_App.ExchangeProfileVoltPhase(false, "Test", "Large", read, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.m_Volts, 460);
    EXPECT_EQ(read.m_Phases, 3);

    const std::string fiftyOne = std::string(48, '0') + "208"; // 51 characters
    struct Case {
        std::string stored;
        bool ok;
        int volts, phases; // what the supply holds afterwards; 120/1 when left as it was
    };
    const Case cases[] = {
        {"277, 1", true, 277, 1},         // blanks before the last field are skipped
        {"480,3 phase", true, 480, 3},    // the last field ends at a blank
        {"x,3", true, 0, 3},              // atoi of no number is 0
        {std::string(47, '0') + "208,1", true, 208, 1}, // a first field of exactly 50 characters
        {"208", false, 120, 1},           {",1", false, 120, 1},
        {"208,", false, 120, 1},          {"208,1,60", false, 120, 1},
        {fiftyOne + ",1", false, 120, 1}, {"208," + fiftyOne, false, 120, 1},
        {"70000,3", false, 120, 1},       // more volts than the supply holds
        {"-208,1", false, 120, 1},        {"208,256", false, 120, 1},
        {"", false, 120, 1},
    };
    for (const Case& c : cases) {
        Plant("Load", c.stored.c_str());
        ok = true;
        CVoltPhase supply(120, 1);
        m_App.ExchangeProfileVoltPhase(false, "Test", "Load", supply, ok);
        EXPECT_EQ(ok, c.ok) << c.stored;
        EXPECT_EQ(supply.m_Volts, c.volts) << c.stored;
        EXPECT_EQ(supply.m_Phases, c.phases) << c.stored;
    }
    ok = true;
    m_App.ExchangeProfileVoltPhase(false, "Test", "Missing", read, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(read.m_Volts, 460);
}

TEST_F(ProfileValueTest, AirPairsAreFourNumbersInTheirForm)
{
    using P = CPsychrometricData;
    bool ok = true;
    // Outside air: 0 °F at 10 %, 97 °F with 62 °F wet bulb; fan-coil entering air: 65/52 and
    // 80/67 °F.
    P outsideHeating(0.0, P::GivenRelativeHumidity, 0.1), outsideCooling(97.0, P::GivenWetBulb, 62.0);
    P enteringHeating(65.0, P::GivenWetBulb, 52.0), enteringCooling(80.0, P::GivenWetBulb, 67.0);
    m_App.ExchangeProfileAirState(true, "Test", "Outside Air", outsideHeating, outsideCooling,
                                  ProfileAirPairForm::HeatingRelativeHumidity, ok);
    m_App.ExchangeProfileAirState(true, "Test", "Entering Air", enteringHeating, enteringCooling,
                                  ProfileAirPairForm::HeatingWetBulb, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Outside Air"), "0,0.1,97,62");
    EXPECT_EQ(Stored("Entering Air"), "65,52,80,67");

    // Loading sets the dry bulb and the form's second property of each state through the
    // setters: only those two are given afterwards, and the states need calculation.
    P heating(70.0, P::GivenWetBulb, 60.0), cooling(75.0, P::GivenRelativeHumidity, 0.5);
    heating.Calculate(14.696);
    cooling.Calculate(14.696);
    Plant("Load", "95,0.4,95,78");
    m_App.ExchangeProfileAirState(false, "Test", "Load", heating, cooling, ProfileAirPairForm::HeatingRelativeHumidity,
                                  ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(heating.GetGivenProperties(), P::GivenDryBulb | P::GivenRelativeHumidity);
    EXPECT_EQ(heating.GetDryBulb(), 95.0);
    EXPECT_EQ(heating.GetRelativeHumidity(), 0.4);
    EXPECT_TRUE(heating.NeedsCalculation());
    EXPECT_EQ(cooling.GetGivenProperties(), P::GivenDryBulb | P::GivenWetBulb);
    EXPECT_EQ(cooling.GetDryBulb(), 95.0);
    EXPECT_EQ(cooling.GetWetBulb(), 78.0);
    EXPECT_TRUE(cooling.NeedsCalculation());

    m_App.ExchangeProfileAirState(false, "Test", "Entering Air", heating, cooling, ProfileAirPairForm::HeatingWetBulb,
                                  ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(heating.GetGivenProperties(), P::GivenDryBulb | P::GivenWetBulb);
    EXPECT_EQ(heating.GetDryBulb(), 65.0);
    EXPECT_EQ(heating.GetWetBulb(), 52.0);
    EXPECT_EQ(cooling.GetDryBulb(), 80.0);
    EXPECT_EQ(cooling.GetWetBulb(), 67.0);

    // Too few or too many numbers, an empty field, nothing stored: missing, both states kept.
    for (const char* stored : {"95,0.4,95", "95,0.4,95,78,1", "95,,95,78", ",0.4,95,78", ""}) {
        Plant("Load", stored);
        for (ProfileAirPairForm form : {ProfileAirPairForm::HeatingRelativeHumidity, ProfileAirPairForm::HeatingWetBulb}) {
            ok = true;
            const P heatingBefore = heating, coolingBefore = cooling;
            m_App.ExchangeProfileAirState(false, "Test", "Load", heating, cooling, form, ok);
            EXPECT_FALSE(ok) << stored;
            EXPECT_FALSE(heating != heatingBefore) << stored;
            EXPECT_FALSE(cooling != coolingBefore) << stored;
            EXPECT_EQ(heating.GetDryBulb(), 65.0) << stored;
        }
    }
}

TEST_F(ProfileValueTest, FontsAreSeventyTwoByteBlocks)
{
    LOGFONT lf;
    lf.lfWidth = 0;
    lf.lfEscapement = 900;
    lf.lfOrientation = 450;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    lf.lfStrikeOut = 1;
    lf.lfOutPrecision = 3;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 0x22;
    SetFaceName(lf, "Caf\xC3\xA9"); // "Café" in UTF-8
    CQuorvexFont font;
    font.SetDescription(0.125, lf, 0x00336699);
    ASSERT_EQ(font.GetLogFont().lfHeight, -10000); // measured at the reference height

    bool ok = true;
    m_App.ExchangeProfileFont(true, "Test", "Font", font, ok);
    ASSERT_TRUE(ok);
    std::vector<BYTE> stored;
    ASSERT_TRUE(m_App.GetProfileBinary("Test", "Font", stored));
    // 0.125 = 2^-3: exponent 1023 - 3 = 0x3FC, no mantissa -> 0x3FC0000000000000.
    // -10000 = 0xFFFFD8F0; 900 = 0x384; 450 = 0x1C2; 700 = 0x2BC; é is 0xE9 in Windows-1252.
    std::vector<BYTE> expected = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F, // size, inches
        0xF0, 0xD8, 0xFF, 0xFF,                         // height
        0x00, 0x00, 0x00, 0x00,                         // width
        0x84, 0x03, 0x00, 0x00,                         // escapement
        0xC2, 0x01, 0x00, 0x00,                         // orientation
        0xBC, 0x02, 0x00, 0x00,                         // weight
        0x01, 0x00, 0x01, 0x00,                         // italic, underline, strike-out, character set
        0x03, 0x02, 0x01, 0x22,                         // precisions, quality, pitch and family
        0x43, 0x61, 0x66, 0xE9,                         // "Café"
    };
    expected.resize(68, 0x00);                                // the rest of the 32-byte face name
    expected.insert(expected.end(), {0x99, 0x66, 0x33, 0x00}); // colour
    ASSERT_EQ(stored.size(), 72u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(stored[i], expected[i]) << "byte " << i;

    // Loading takes every field back and measures the font (an unmeasured font has the
    // reference height 1; measured on the 96-pixel display it is 10000 / 96 in).
    CQuorvexFont read;
    ASSERT_EQ(read.GetReferenceHeight(), 1.0);
    m_App.ExchangeProfileFont(false, "Test", "Font", read, ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(read.IsDifferent(font));
    EXPECT_EQ(GetFaceName(read.GetLogFont()), "Caf\xC3\xA9");
    EXPECT_EQ(read.GetColour(), 0x00336699u);
    EXPECT_DOUBLE_EQ(read.GetReferenceHeight(), 10000.0 / 96);

    // Blocks that are no font of this form: missing, and the font stays as it was.
    auto plantBlock = [&](const char* entry, std::vector<BYTE> block) {
        ASSERT_TRUE(m_App.WriteProfileBinary("Test", entry, block.data(), static_cast<UINT>(block.size())));
    };
    plantBlock("Short", std::vector<BYTE>(expected.begin(), expected.end() - 1));
    std::vector<BYTE> longer = expected;
    longer.push_back(0);
    plantBlock("Long", longer);
    plantBlock("Old", std::vector<BYTE>(expected.begin() + 8, expected.end())); // 64 bytes, no size
    std::vector<BYTE> zeroSize = expected;
    std::fill(zeroSize.begin(), zeroSize.begin() + 8, BYTE{0});
    plantBlock("Zero Size", zeroSize);
    std::vector<BYTE> negativeSize = expected;
    negativeSize[7] = 0xBF; // -0.125
    plantBlock("Negative Size", negativeSize);
    std::vector<BYTE> nanSize = expected;
    nanSize[6] = 0xF8; // 0x7FF8... is a NaN
    nanSize[7] = 0x7F;
    plantBlock("NaN Size", nanSize);
    std::vector<BYTE> endlessFace = expected;
    std::fill(endlessFace.begin() + 36, endlessFace.begin() + 68, BYTE{'A'});
    plantBlock("Endless Face", endlessFace);
    // 31 × é is 31 bytes in Windows-1252 but 62 in UTF-8, more than the face name holds.
    std::vector<BYTE> wideFace = expected;
    std::fill(wideFace.begin() + 36, wideFace.begin() + 67, BYTE{0xE9});
    plantBlock("Wide Face", wideFace);
    Plant("Text", "0.125");
    for (const char* entry : {"Short", "Long", "Old", "Zero Size", "Negative Size", "NaN Size", "Endless Face",
                              "Wide Face", "Text", "Missing"}) {
        ok = true;
        CQuorvexFont kept("Arial", 10, false);
        const CQuorvexFont before(kept);
        m_App.ExchangeProfileFont(false, "Test", entry, kept, ok);
        EXPECT_FALSE(ok) << entry;
        EXPECT_FALSE(kept.IsDifferent(before)) << entry;
    }

    // A face name without a Windows-1252 form is not stored at all.
    SetFaceName(lf, "\xE6\x98\x8E\xE6\x9C\x9D"); // two CJK characters
    CQuorvexFont cjk;
    cjk.SetDescription(0.125, lf, 0);
    ok = true;
    m_App.ExchangeProfileFont(true, "Test", "CJK", cjk, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(m_App.GetProfileBinary("Test", "CJK", stored));
}

namespace {
// Deletes the lines a test's list still holds.
struct CostLines {
    CCostDataArray m_Lines;
    ~CostLines()
    {
        for (CCostData* line : m_Lines)
            delete line;
    }
};
} // namespace

TEST_F(ProfileValueTest, CostLinesAreFourNumbersEachAndRecalculate)
{
    CostLines written;
    auto* pipe = new CCostData(CostDataFlag::OwnDescription, "Pipe", 3.0);
    written.m_Lines.Add(pipe);
    pipe->SetMaterialCost(12.5);
    pipe->SetLaborPerUnit(0.5);
    pipe->SetLaborRate(80.0);
    pipe->SetEquipmentRate(10.0);
    auto* valve = new CCostData();
    written.m_Lines.Add(valve);
    valve->SetLaborPerUnit(0.25);
    valve->SetLaborRate(64.0);

    bool ok = true;
    m_App.ExchangeProfileCostArray(true, "Test", "Cost", written.m_Lines, ok);
    CostLines none;
    m_App.ExchangeProfileCostArray(true, "Test", "Empty", none.m_Lines, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Stored("Cost"), "2,12.5 0.5 80 10,0 0.25 64 0");
    EXPECT_EQ(Stored("Empty"), "0");

    // The old line is replaced (and deleted: the sanitizer reports a leak otherwise) by new
    // lines with the stored inputs, quantity 1 and no description, each recalculated.
    CostLines read;
    read.m_Lines.Add(new CCostData(CostDataFlag::OwnDescription, "old", 2.0));
    m_App.ExchangeProfileCostArray(false, "Test", "Cost", read.m_Lines, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(read.m_Lines.GetSize(), 2);
    const CCostData& first = *read.m_Lines[0];
    EXPECT_EQ(first.GetMaterialCost(), 12.5);
    EXPECT_EQ(first.GetLaborPerUnit(), 0.5);
    EXPECT_EQ(first.GetLaborRate(), 80.0);
    EXPECT_EQ(first.GetEquipmentRate(), 10.0);
    EXPECT_EQ(first.GetQuantity(), 1.0);
    EXPECT_TRUE(first.GetDescription().IsEmpty());
    EXPECT_EQ(first.GetFlags(), 0);
    EXPECT_EQ(first.GetLaborCostPerUnit(), 40.0);    // 0.5 h × 80
    EXPECT_EQ(first.GetEquipmentCostPerUnit(), 5.0); // 0.5 h × 10
    EXPECT_EQ(first.GetTotalCostPerUnit(), 57.5);    // 12.5 + 40 + 5
    EXPECT_EQ(first.GetTotalCost(), 57.5);           // × quantity 1
    const CCostData& second = *read.m_Lines[1];
    EXPECT_EQ(second.GetLaborCostPerUnit(), 16.0);   // 0.25 h × 64
    EXPECT_EQ(second.GetEquipmentCostPerUnit(), 0.0);
    EXPECT_EQ(second.GetTotalCost(), 16.0);

    // A count the lines do not fill, lines of three or five numbers, a negative count, nothing
    // stored: missing, and the list keeps its lines.
    CCostData* const kept = read.m_Lines[0];
    for (const char* stored : {"3,1 2 3 4,5 6 7 8", "1,1 2 3", "1,1 2 3 4 5", "-1", ""}) {
        Plant("Load", stored);
        ok = true;
        m_App.ExchangeProfileCostArray(false, "Test", "Load", read.m_Lines, ok);
        EXPECT_FALSE(ok) << stored;
        ASSERT_EQ(read.m_Lines.GetSize(), 2) << stored;
        EXPECT_EQ(read.m_Lines[0], kept) << stored;
        EXPECT_EQ(kept->GetMaterialCost(), 12.5) << stored;
    }

    ok = true;
    m_App.ExchangeProfileCostArray(false, "Test", "Empty", read.m_Lines, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.m_Lines.GetSize(), 0);
}
