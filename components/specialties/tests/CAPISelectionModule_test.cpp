#include "components/specialties/tests/SpecialtyTestKit.h"

#include "model/selection/CAPISelectionModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The flow-switch records as the test library reads and writes them.
struct SwitchInput {
    BYTE one = 1;
    BYTE type = 1;
    BYTE zero[6] = {};
    double pressure = 0.0; // psig
};
static_assert(sizeof(SwitchInput) == 16);

struct SwitchOutput {
    char manufacturer[50];
    char model[50];
    BYTE zero1[4];
    double length, width, height, fitting, rating;
    WORD volts;
    BYTE phases;
    BYTE zero2[5];
};
static_assert(sizeof(SwitchOutput) == 152);

SwitchInput Pressure(double psig)
{
    SwitchInput in;
    in.pressure = psig;
    return in;
}

// A module bound to the flow-switch library of the folder; the base compares inputs byte by
// byte.
class SwitchModule : public CAPISelectionModule {
public:
    explicit SwitchModule(const CString& folder)
        : CAPISelectionModule("FlowSwitch", 0, sizeof(SwitchInput), sizeof(SwitchOutput), 1,
                              folder + "Pellimar/Flow Switch 0.so")
    {
    }
};

class CAPISelectionModuleTest : public SpecialtyTest {};

std::string CurrentFolder()
{
    return std::filesystem::current_path().string();
}

} // namespace

TEST_F(CAPISelectionModuleTest, VersionOfEachLibrary)
{
    struct Case {
        const char* name;
        const char* fixture; // null: no library installed
        BYTE version;
        bool compatible;
    };
    const Case cases[] = {
        {"good library", "good", 0, true},
        {"other version byte", "wrong-version", 1, false},
        {"a missing export", "missing-export", CAPISelectionModule::NoVersion, false},
        {"no library file", nullptr, CAPISelectionModule::NoVersion, false},
    };
    const std::string before = CurrentFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchModule module(c.fixture ? FixtureFolder(c.fixture) : FreshSelectionFolder(nullptr));
        EXPECT_EQ(module.GetVersion(), c.version);
        EXPECT_EQ(module.IsVersionCompatible(), c.compatible);
        EXPECT_FALSE(module.IsLoaded());
        EXPECT_EQ(CurrentFolder(), before); // also after a failed load
    }
}

TEST_F(CAPISelectionModuleTest, ARelativeLibraryPathIsNeverLoaded)
{
    // A bare name would let the loader search its own folders and the current one.
    CAPISelectionModule module("FlowSwitch", 0, sizeof(SwitchInput), sizeof(SwitchOutput), 1,
                               "Pellimar/Flow Switch 0.so");
    EXPECT_FALSE(module.LoadModule());
    EXPECT_EQ(module.GetVersion(), CAPISelectionModule::NoVersion);
}

TEST_F(CAPISelectionModuleTest, TheLibraryRunsInItsOwnFolderAndTheFolderComesBack)
{
    const std::string before = CurrentFolder();
    const CString folder = FreshSelectionFolder("good");
    SwitchModule module(folder);
    const SwitchInput in = Pressure(100.0);
    EXPECT_EQ(module.CalcSelectionList(&in, false), 2);
    const std::string libraryFolder = std::filesystem::canonical(std::string(folder.str()) + "Pellimar").string();
    EXPECT_EQ(std::string(g_SelectionLibraryFolder), libraryFolder);
    EXPECT_EQ(CurrentFolder(), before);
    EXPECT_FALSE(module.IsLoaded());
}

TEST_F(CAPISelectionModuleTest, ListAndRecordsComeFromOneLoadAndThenFromTheCache)
{
    SwitchModule module(FreshSelectionFolder("good"));
    const SwitchInput in = Pressure(100.0);
    // 100 psig <= 150: both switches; version, list and two records = 3 calls (no version here).
    ASSERT_EQ(module.CalcSelectionList(&in, false), 2);
    EXPECT_EQ(g_SelectionLibraryCalls, 3); // list + 2 records
    const SelectionResultSet* front = module.GetCacheEntry(0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->m_Count, 2);
    EXPECT_EQ(front->m_Output.size(), 2 * sizeof(SwitchOutput));

    SwitchOutput out;
    module.GetSpecificationData(1, &in, &out);
    EXPECT_STREQ(out.model, "FS-400 Test");
    EXPECT_EQ(out.rating, 400.0);
    EXPECT_EQ(g_SelectionLibraryCalls, 3); // copied from memory

    // An index beyond the cached list asks the library, which fills nothing for it.
    std::memset(&out, 0x55, sizeof out);
    module.GetSpecificationData(2, &in, &out);
    EXPECT_EQ(g_SelectionLibraryCalls, 4);
    EXPECT_EQ(out.model[0], '\0');
    EXPECT_EQ(out.rating, 0.0);

    // The same input again: answered without the library.
    EXPECT_EQ(module.CalcSelectionList(&in, false), 2);
    EXPECT_EQ(g_SelectionLibraryCalls, 4);
}

TEST_F(CAPISelectionModuleTest, NullInputsAreInvalidData)
{
    SwitchModule module(FreshSelectionFolder("good"));
    EXPECT_EQ(module.CalcSelectionList(nullptr, false), -5);
    EXPECT_EQ(module.GetCacheEntry(0), nullptr); // nothing cached
    SwitchOutput out;
    std::memset(&out, 0x55, sizeof out);
    module.GetSpecificationData(0, nullptr, &out);
    EXPECT_EQ(out.rating, 0.0); // prepared, then nothing
    module.GetSpecificationData(0, nullptr, nullptr);
    EXPECT_EQ(g_SelectionLibraryCalls, 0);
}

TEST_F(CAPISelectionModuleTest, TwentyAnswersAreKeptTheOldestEvictedAndAHitPromoted)
{
    SwitchModule module(FreshSelectionFolder("good"));
    // 21 distinct inputs, 1..21 psig, each one list call and two record calls.
    for (int p = 1; p <= 21; ++p) {
        const SwitchInput in = Pressure(p);
        ASSERT_EQ(module.CalcSelectionList(&in, false), 2);
    }
    EXPECT_EQ(g_SelectionLibraryCalls, 21 * 3);
    // Front is 21 psig; 1 psig was evicted, 2 psig is last.
    SwitchInput cached;
    std::memcpy(&cached, module.GetCacheEntry(19)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 2.0);

    const SwitchInput second = Pressure(2.0);
    EXPECT_EQ(module.CalcSelectionList(&second, false), 2);
    EXPECT_EQ(g_SelectionLibraryCalls, 21 * 3); // from the cache
    std::memcpy(&cached, module.GetCacheEntry(0)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 2.0);
    std::memcpy(&cached, module.GetCacheEntry(1)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 21.0); // the others moved down one place
    std::memcpy(&cached, module.GetCacheEntry(19)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 3.0);

    const SwitchInput first = Pressure(1.0);
    EXPECT_EQ(module.CalcSelectionList(&first, false), 2);
    EXPECT_EQ(g_SelectionLibraryCalls, 22 * 3); // evicted: the library is asked again
}

TEST_F(CAPISelectionModuleTest, BypassingTheCacheAlwaysAsksTheLibrary)
{
    SwitchModule module(FreshSelectionFolder("good"));
    const SwitchInput a = Pressure(100.0);
    const SwitchInput b = Pressure(200.0);
    module.CalcSelectionList(&a, false);
    module.CalcSelectionList(&b, false);
    const int calls = g_SelectionLibraryCalls;
    EXPECT_EQ(module.CalcSelectionList(&a, true), 2);
    EXPECT_EQ(g_SelectionLibraryCalls, calls + 3);
    // The new answer is in front, the older ones moved down: a, b, a.
    SwitchInput cached;
    std::memcpy(&cached, module.GetCacheEntry(1)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 200.0);
    std::memcpy(&cached, module.GetCacheEntry(2)->m_Input.data(), sizeof cached);
    EXPECT_EQ(cached.pressure, 100.0);
}

TEST_F(CAPISelectionModuleTest, CountsThatAreNoListAreCachedAsTheyCame)
{
    struct Case {
        const char* fixture;
        double pressure;
        int count;
    };
    const Case cases[] = {
        {"count-0", 100.0, 0},
        {"count-1001", 100.0, 1001},
        {"negative-code", 100.0, static_cast<int>(0x8FFFFFFDu)},
        {"good", 500.0, static_cast<int>(0x80000003u)}, // above the largest rating
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        SwitchModule module(FixtureFolder(c.fixture));
        const SwitchInput in = Pressure(c.pressure);
        g_SelectionLibraryCalls = 0;
        EXPECT_EQ(module.CalcSelectionList(&in, false), c.count);
        EXPECT_EQ(g_SelectionLibraryCalls, 1); // no record fetched
        EXPECT_TRUE(module.GetCacheEntry(0)->m_Output.empty());
        EXPECT_EQ(module.CalcSelectionList(&in, false), c.count);
        EXPECT_EQ(g_SelectionLibraryCalls, 1); // the same answer from the cache
    }
}

TEST_F(CAPISelectionModuleTest, ALibraryThatThrowsIsUnloadedAndAskedAgainNextTime)
{
    const std::string before = CurrentFolder();
    SwitchModule module(FreshSelectionFolder("throws"));
    const SwitchInput in = Pressure(100.0);
    EXPECT_EQ(module.CalcSelectionList(&in, false), -4);
    // The library is freed and the folder found before is current again at once.
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_EQ(CurrentFolder(), before);
    const SelectionResultSet* front = module.GetCacheEntry(0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->m_Input, std::vector<BYTE>(sizeof(SwitchInput), 0)); // stored with a zero input
    EXPECT_EQ(module.CalcSelectionList(&in, false), -4);
    EXPECT_EQ(g_SelectionLibraryCalls, 2); // asked again
}

TEST_F(CAPISelectionModuleTest, AMissingLibraryIsUnavailableAndStoredWithAZeroInput)
{
    const std::string before = CurrentFolder();
    SwitchModule module(FreshSelectionFolder(nullptr));
    const SwitchInput in = Pressure(100.0);
    EXPECT_EQ(module.CalcSelectionList(&in, false), -6);
    EXPECT_EQ(module.GetCacheEntry(0)->m_Input, std::vector<BYTE>(sizeof(SwitchInput), 0));
    EXPECT_EQ(CurrentFolder(), before);
}

TEST_F(CAPISelectionModuleTest, ACopyHasItsOwnCacheAndNoLibrary)
{
    SwitchModule module(FreshSelectionFolder("good"));
    const SwitchInput in = Pressure(100.0);
    module.CalcSelectionList(&in, false);
    {
        CAPISelectionModule copy(module);
        EXPECT_FALSE(copy.IsLoaded());
        ASSERT_NE(copy.GetCacheEntry(0), nullptr);
        EXPECT_NE(copy.GetCacheEntry(0), module.GetCacheEntry(0));
        EXPECT_EQ(copy.GetCacheEntry(0)->m_Count, 2);
    }
    // The original's answers outlive the copy.
    EXPECT_EQ(module.GetCacheEntry(0)->m_Count, 2);
}
