#include "common/Utilities.h"

#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// ---- Numbers

TEST(Utilities, RoundToIntTakesHalvesAwayFromZero)
{
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {
        {2.5, 3},   // 2.5 + 0.5 = 3.0 -> 3
        {-2.5, -3}, // -2.5 - 0.5 = -3.0 -> -3
        {2.49, 2},  // 2.99 truncated
        {-2.49, -2},
        {0.0, 0},
        {0.4999, 0},
        {-0.5, -1},
        {1e20, INT_MAX}, // beyond int: saturates instead of overflowing
        {-1e20, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(Utilities, StepRoundings)
{
    struct Case {
        const char* name;
        double (*fn)(double, double);
        double x;
        double step;
        double expected;
    };
    const Case cases[] = {
        // (0.2495 + 0.2505) / 0.5 = 1 -> 0.5; (0.24 + 0.2505) / 0.5 = 0.981 -> 0
        {"round up at 0.499 step", RoundToMultiple, 0.2495, 0.5, 0.5},
        {"round down below 0.499 step", RoundToMultiple, 0.24, 0.5, 0.0},
        // ceil((-0.2495 - 0.2505) / 0.5) = ceil(-1) = -1 -> -0.5
        {"negative rounds away from zero", RoundToMultiple, -0.2495, 0.5, -0.5},
        {"negative small remainder", RoundToMultiple, -0.24, 0.5, 0.0},
        // (7.3 + 0.2505) / 0.5 = 15.101 -> 15 -> 7.5
        {"round to nearest half", RoundToMultiple, 7.3, 0.5, 7.5},
        {"round step 0 unchanged", RoundToMultiple, 7.3, 0.0, 7.3},
        // (2 + 5e-8 + 1 - 1e-7) = 2.99999995 -> 2
        {"ceil within 1e-7 stays", CeilToMultiple, 2 + 5e-8, 1.0, 2.0},
        // (2 + 2e-7 + 1 - 1e-7) = 3.0000001 -> 3
        {"ceil beyond 1e-7 goes up", CeilToMultiple, 2 + 2e-7, 1.0, 3.0},
        // (2.1 + 0.5 - 1e-7) / 0.5 = 5.1999998 -> 5 -> 2.5
        {"ceil to half", CeilToMultiple, 2.1, 0.5, 2.5},
        // (-2.1 + 0.4999999) / 0.5 = -3.2000002 -> -4 -> -2.0
        {"ceil negative", CeilToMultiple, -2.1, 0.5, -2.0},
        {"ceil step 0 unchanged", CeilToMultiple, 2.1, 0.0, 2.1},
        // 2.9 / 0.5 = 5.8 -> 5 -> 2.5
        {"floor to half", FloorToMultiple, 2.9, 0.5, 2.5},
        // -2.1 / 0.5 = -4.2 -> -5 -> -2.5
        {"floor negative", FloorToMultiple, -2.1, 0.5, -2.5},
        {"floor step 0 unchanged", FloorToMultiple, 2.9, 0.0, 2.9},
        // 25 / 10 = 2.5 -> 2 -> 20
        {"floor to tens", FloorToMultiple, 25.0, 10.0, 20.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.fn(c.x, c.step), c.expected) << c.name;
}

TEST(Utilities, TinyAndNegativeStepsBecomeOneBillionth)
{
    // A step of -2 or 1e-12 works as 1e-9: the value moves by less than one such step,
    // where the given step would have moved it far.
    EXPECT_NEAR(RoundToMultiple(1.2345, -2.0), 1.2345, 1e-9);
    // With a step of 1e-9 the 1e-7 slack of the ceiling dominates: (1.2345 + 1e-9 - 1e-7) / 1e-9
    // = 1234499901 (less a rounding error, floored to 1234499900) -> 1.2344999.
    EXPECT_NEAR(CeilToMultiple(1.2345, 1e-12), 1.2344999, 2e-9);
    EXPECT_NEAR(FloorToMultiple(1.2345, -0.5), 1.2345, 1e-9);
    EXPECT_NE(FloorToMultiple(1.2345, -0.5), 1.0); // not taken as |step|
}

TEST(Utilities, ToleranceComparisons)
{
    // |1.0 - 1.0005| = 0.0005 < 0.001: equal within the tolerance.
    EXPECT_TRUE(IsEqual(1.0, 1.0005, 0.001));
    EXPECT_FALSE(IsNotEqual(1.0, 1.0005, 0.001));
    EXPECT_FALSE(IsLess(1.0, 1.0005, 0.001));
    EXPECT_TRUE(IsLessOrEqual(1.0, 1.0005, 0.001));
    EXPECT_FALSE(IsGreater(1.0005, 1.0, 0.001));
    EXPECT_TRUE(IsGreaterOrEqual(1.0, 1.0005, 0.001)); // a < b, but equal within tolerance

    // A difference of exactly the tolerance (0.5, exact in binary) is not equal.
    EXPECT_FALSE(IsEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(IsNotEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(IsLess(1.0, 1.5, 0.5));
    EXPECT_TRUE(IsGreater(1.5, 1.0, 0.5));
    EXPECT_FALSE(IsLessOrEqual(1.5, 1.0, 0.5));
    EXPECT_FALSE(IsGreaterOrEqual(1.0, 1.5, 0.5));
}

TEST(Utilities, SafeReciprocal)
{
    EXPECT_EQ(SafeReciprocal(0.000001), 0.0);
    EXPECT_EQ(SafeReciprocal(-0.000009), 0.0);
    EXPECT_EQ(SafeReciprocal(0.0), 0.0);
    EXPECT_DOUBLE_EQ(SafeReciprocal(4.0), 0.25);
    EXPECT_DOUBLE_EQ(SafeReciprocal(-0.5), -2.0);
    EXPECT_NEAR(SafeReciprocal(0.00001), 100000.0, 1e-6); // the limit itself is reciprocated
}

TEST(Utilities, ComparePairOrdersByFirstThenSecond)
{
    EXPECT_EQ(ComparePair(1, 5, 2, 0), -1);
    EXPECT_EQ(ComparePair(2, 0, 1, 5), 1);
    EXPECT_EQ(ComparePair(1, 2, 1, 3), -1);
    EXPECT_EQ(ComparePair(1, 3, 1, 2), 1);
    EXPECT_EQ(ComparePair(1, 2, 1, 2), 0);
}

TEST(Utilities, InsertSortedGoesBeforeTheFirstEqualOrGreater)
{
    auto values = [](const CArray<double, double>& a) { return std::vector<double>(a.begin(), a.end()); };
    CArray<double, double> a;
    InsertSorted(a, 3.0);
    EXPECT_EQ(values(a), (std::vector<double>{3.0}));
    InsertSorted(a, 1.0);
    InsertSorted(a, 5.0);
    EXPECT_EQ(values(a), (std::vector<double>{1.0, 3.0, 5.0}));
    InsertSorted(a, 3.0); // the equal element stays
    EXPECT_EQ(values(a), (std::vector<double>{1.0, 3.0, 3.0, 5.0}));
    InsertSorted(a, 0.5);
    InsertSorted(a, 9.0);
    EXPECT_EQ(values(a), (std::vector<double>{0.5, 1.0, 3.0, 3.0, 5.0, 9.0}));
}

#if defined(__x86_64__)
TEST(Utilities, ResetFPUControlWordRestoresTheStandardState)
{
    unsigned short savedCw = 0;
    unsigned int savedMxcsr = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(savedCw));
    __asm__ __volatile__("stmxcsr %0" : "=m"(savedMxcsr));

    // What a library may leave behind. x87: round toward zero (0x0C00), 24-bit precision
    // (PC 00), invalid operation unmasked (0x3E). SSE: round down (0x2000), flush to zero
    // (0x8000), denormals are zero (0x0040), denormal exception unmasked (0x1F80 & ~0x0100).
    const unsigned short badCw = 0x0C3E;
    const unsigned int badMxcsr = 0xBEC0;
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(badCw));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(badMxcsr));
    unsigned short changedCw = 0;
    unsigned int changedMxcsr = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(changedCw));
    __asm__ __volatile__("stmxcsr %0" : "=m"(changedMxcsr));

    ResetFPUControlWord();

    unsigned short cw = 0;
    unsigned int mxcsr = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
    volatile double one = 1.0;
    volatile double three = 3.0;
    const double third = one / three;

    __asm__ __volatile__("fldcw %0" : : "m"(savedCw));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(savedMxcsr));

    EXPECT_EQ(changedCw & 0x0F3F, 0x0C3E);
    EXPECT_EQ(changedMxcsr & 0xFFC0u, 0xBEC0u);
    // x87: masks 0x3F, precision 10b (0x0200, 53 bits), rounding 00b (nearest).
    EXPECT_EQ(cw & 0x0F3F, 0x023F);
    // SSE: masks 0x1F80, rounding nearest, no flush to zero, no denormals-are-zero.
    EXPECT_EQ(mxcsr & 0xFFC0u, 0x1F80u);
    // Rounded to nearest, 1/3 is the double the literal names (rounding down gives one less).
    EXPECT_EQ(third, 0.3333333333333333);
}
#endif

TEST(Utilities, CriticalSectionGuardsExcludeEachOther)
{
    std::recursive_mutex section;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 100000; ++i) {
            CMyCriticalSection guard(section);
            counter = counter + 1;
        }
    };
    std::thread first(work);
    std::thread second(work);
    first.join();
    second.join();
    EXPECT_EQ(counter, 200000);
}

// ---- Texts

TEST(Utilities, CompareNatural)
{
    auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    struct Case {
        const char* a;
        const char* b;
        int expectedSign;
    };
    const Case cases[] = {
        {"pump10", "Pump9", 1},    // at index 4: 10 > 9
        {"a0", "ab", -1},          // 0 vs no number (0): equal; then '0' (48) - 'b' (98)
        {"A2", "a10", -1},         // 2 < 10
        {"a1", "ab", 1},           // a number above 0 sorts after a letter
        {"ABC", "abc", 0},         // case does not count
        {"", "", 0},
        {"", "a", -1},
        {"v2.10", "v2.9", 1},      // at index 3: 10 > 9
        {"x010", "x9", 1},         // 10 > 9; leading zeros do not count
        {"a12b", "a12c", -1},      // numbers equal at 1 and 2, then 'b' < 'c'
        {"1a", "10", -1},          // 1 < 10
        {"AHU-2", "AHU-10", -1},
        {"n123456789012345678901234567890", "n123456789012345678901234567891", -1}, // beyond 64 bits
        {"n99999999999999999999999", "n100000000000000000000000", -1},              // 23 digits < 24 digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(CompareNatural(c.a, c.b)), c.expectedSign) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(CompareNatural(c.b, c.a)), -c.expectedSign) << c.b << " vs " << c.a;
        EXPECT_EQ(sign(CompareStringsNatural(c.a, c.b)), c.expectedSign) << c.a << " vs " << c.b;
    }

    // The result is the difference of the characters where the walk stopped.
    EXPECT_EQ(CompareNatural("ab", "abc"), -99);  // 0 - 'c' (99)
    EXPECT_EQ(CompareNatural("abD", "abc"), 1);   // 'd' (100) - 'c' (99)
    EXPECT_EQ(CompareNatural("a0", "ab"), -50);   // '0' (48) - 'b' (98)
    // 7 = 7 at index 1, then '0' (48) - '7' (55) = -7: same number, different spelling.
    EXPECT_EQ(CompareNatural("x007", "x7"), -7);
}

TEST(Utilities, SortingWithCompareNatural)
{
    std::vector<CString> tags = {"P-10", "p-9", "AHU-2", "P-1", "ahu-10", "B"};
    std::sort(tags.begin(), tags.end(), [](const CString& a, const CString& b) { return CompareStringsNatural(a, b) < 0; });
    const std::vector<CString> expected = {"AHU-2", "ahu-10", "B", "P-1", "p-9", "P-10"};
    EXPECT_EQ(tags, expected);
}

TEST(Utilities, CompareStringsNoCase)
{
    EXPECT_EQ(CompareStringsNoCase("Pump Room", "PUMP ROOM"), 0);
    EXPECT_EQ(CompareStringsNoCase("\xC3\x84pfel", "\xC3\xA4PFEL"), 0); // Äpfel, äPFEL
    EXPECT_LT(CompareStringsNoCase("a", "B"), 0);
    EXPECT_GT(CompareStringsNoCase("b", "A"), 0);
    EXPECT_LT(CompareStringsNoCase("Pump", "pumps"), 0);
}

TEST(Utilities, FindAndAddUniqueString)
{
    CStringArray list;
    list.Add("Pump");
    list.Add("pump");
    EXPECT_EQ(FindString(list, "pump"), 1); // exact comparison
    EXPECT_EQ(FindString(list, "PUMP"), -1);
    EXPECT_EQ(AddUniqueString(list, "Pump"), 0);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(AddUniqueString(list, "Boiler"), 2);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[2], "Boiler");
}

TEST(Utilities, AppendDelimitedAndJoin)
{
    CString list;
    AppendDelimited(list, "", ", ");
    EXPECT_EQ(list, "");
    AppendDelimited(list, "P-1", ", ");
    EXPECT_EQ(list, "P-1");
    AppendDelimited(list, "", ", ");
    EXPECT_EQ(list, "P-1");
    AppendDelimited(list, "P-2", ", ");
    EXPECT_EQ(list, "P-1, P-2");

    CStringArray items;
    EXPECT_EQ(JoinStrings(items, ", "), "");
    items.Add("a");
    items.Add("");
    items.Add("b");
    items.Add("c");
    EXPECT_EQ(JoinStrings(items, "; "), "a; b; c"); // the empty item adds nothing
}

TEST(Utilities, UrlEncode)
{
    EXPECT_EQ(UrlEncode("a b&c"), "a+b%26c");
    EXPECT_EQ(UrlEncode("100%"), "100%");
    // ! 21, # 23, $ 24, & 26, ' 27, ( 28, ) 29, * 2A, + 2B, , 2C, / 2F, : 3A, ; 3B, = 3D,
    // ? 3F, [ 5B, ] 5D, " 22, @ 40
    EXPECT_EQ(UrlEncode("!#$&'()*+,/:;=?[]\"@"), "%21%23%24%26%27%28%29%2A%2B%2C%2F%3A%3B%3D%3F%5B%5D%22%40");
    EXPECT_EQ(UrlEncode("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(UrlEncode("caf\xC3\xA9 1+1"), "caf\xC3\xA9+1%2B1"); // other bytes unchanged
    EXPECT_EQ(UrlEncode(""), "");
}

// ---- Shell

namespace {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had = false;
    std::string m_old;
};

class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const fs::path& folder) : m_old(fs::current_path()) { fs::current_path(folder); }
    ~ScopedCurrentFolder() { fs::current_path(m_old); }

private:
    fs::path m_old;
};

const char* const NoAssociation = "There is no application associated with the given file name extension.";
const char* const FileNotFound = "The specified file was not found.";
const char* const PathNotFound = "The specified path was not found.";
const char* const UnknownError = "An unknown error occurred.";

class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = m_dir / "opener.log";
        WriteFile(m_dir / "Plant.pdf");
    }

    static void WriteFile(const fs::path& path) { std::ofstream(path) << "x"; }

    // An opener that logs its argument count and first argument, then exits with the status.
    std::string MakeOpener(int exitStatus)
    {
        const fs::path script = m_dir / ("opener" + std::to_string(exitStatus) + ".sh");
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << m_log.string() << "'\nexit " << exitStatus << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static std::vector<CString> Texts(std::initializer_list<const char*> texts)
    {
        return std::vector<CString>(texts.begin(), texts.end());
    }

    TempFolder m_dir;
    fs::path m_log;
};

} // namespace

TEST_F(ShellOpenTest, OpenerExitStatusGivesTheMessage)
{
    struct Case {
        int exitStatus;
        std::size_t calls;
        std::vector<CString> messages;
    };
    const Case cases[] = {
        {0, 1, {}},                       // opened
        {4, 2, Texts({NoAssociation})},   // the open failed: tried twice, then message 31
        {3, 2, Texts({NoAssociation})},   // a tool the opener needs is missing: the same
        {2, 1, Texts({FileNotFound})},    // the opener found no file
        {1, 1, Texts({UnknownError})},    // the opener rejected its command line
        {7, 1, Texts({UnknownError})},
    };
    const std::string target = (m_dir / "Plant.pdf").string();
    for (const Case& c : cases) {
        fs::remove(m_log);
        ScopedEnvironment opener("VT_SHELL_OPENER", MakeOpener(c.exitStatus));
        CMessageBoxRecorder recorder;
        ShellOpen(nullptr, target);
        EXPECT_EQ(recorder.Texts(), c.messages) << "exit " << c.exitStatus;
        EXPECT_EQ(Calls(), std::vector<std::string>(c.calls, "1|" + target)) << "exit " << c.exitStatus;
    }
}

TEST_F(ShellOpenTest, MissingOpenerTriesTwiceThenReportsNoAssociation)
{
    ScopedEnvironment opener("VT_SHELL_OPENER", (m_dir / "no-such-opener").string());
    CMessageBoxRecorder recorder;
    ShellOpen(nullptr, (m_dir / "Plant.pdf").string());
    EXPECT_EQ(recorder.Texts(), Texts({NoAssociation}));
}

TEST_F(ShellOpenTest, MissingFileOrFolderIsReportedWithoutRunningTheOpener)
{
    ScopedEnvironment opener("VT_SHELL_OPENER", MakeOpener(0));
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {(m_dir / "Missing.pdf").string(), FileNotFound},
        {(m_dir / "NoFolder" / "Plant.pdf").string(), PathNotFound},
        {(m_dir / "Plant.pdf" / "x.pdf").string(), PathNotFound}, // a file used as a folder
        {"C:\\NoSuchFolder\\Plant.pdf", PathNotFound},             // another machine's drive
        {"", FileNotFound},
    };
    for (const Case& c : cases) {
        CMessageBoxRecorder recorder;
        ShellOpen(nullptr, c.path);
        EXPECT_EQ(recorder.Texts(), Texts({c.message})) << c.path;
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ShellOpenTest, PathReachesTheOpenerAsOneAbsoluteArgument)
{
    ScopedEnvironment opener("VT_SHELL_OPENER", MakeOpener(0));
    ScopedCurrentFolder here(m_dir.Path());
    const fs::path cwd = fs::current_path();
    const std::string hostile = "a $(touch injected); b `touch injected2`.pdf";
    WriteFile(m_dir / hostile);
    WriteFile(m_dir / "-n.pdf");
    fs::create_directory(m_dir / "Docs");
    WriteFile(m_dir / "Docs" / "Spec.pdf");

    CMessageBoxRecorder recorder;
    ShellOpen(nullptr, hostile.c_str());
    ShellOpen(nullptr, "-n.pdf");           // must not be read as an option
    ShellOpen(nullptr, "Docs\\Spec.pdf");   // a stored Windows-form relative path
    ShellOpen(nullptr, "https://example.invalid/a b?x=1");

    EXPECT_TRUE(recorder.Texts().empty());
    const std::vector<std::string> expected = {
        "1|" + (cwd / hostile).string(),
        "1|" + (cwd / "-n.pdf").string(),
        "1|" + (cwd / "Docs" / "Spec.pdf").string(),
        "1|https://example.invalid/a b?x=1",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(fs::exists(m_dir / "injected"));
    EXPECT_FALSE(fs::exists(m_dir / "injected2"));
}

TEST_F(ShellOpenTest, UnreadableFileIsReportedAsDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    ScopedEnvironment opener("VT_SHELL_OPENER", MakeOpener(0));
    const fs::path secret = m_dir / "Secret.pdf";
    WriteFile(secret);
    fs::permissions(secret, fs::perms::none);
    CMessageBoxRecorder recorder;
    ShellOpen(nullptr, secret.string());
    EXPECT_EQ(recorder.Texts(), Texts({"The operating system denied access to the specified file."}));
    EXPECT_TRUE(Calls().empty());
}
