#include "components/specialties/tests/SpecialtyTestKit.h"

#include "components/specialties/RegisterSpecialties.h"
#include "model/selection/SelectionFolder.h"

#include <filesystem>
#include <string>

extern "C" {
__attribute__((visibility("default"))) int g_SelectionLibraryCalls = 0;
__attribute__((visibility("default"))) char g_SelectionLibraryFolder[4096] = {};
}

namespace fs = std::filesystem;

CString FixtureFolder(const char* fixture)
{
    return CString((std::string(VT_PLUGIN_DIR) + "/" + fixture + "/").c_str());
}

void InstallFixture(const char* fixture, const CString& folder)
{
    const fs::path to(folder.str());
    fs::remove_all(to);
    fs::create_directories(to);
    if (fixture)
        fs::copy(fs::path(std::string(VT_PLUGIN_DIR) + "/" + fixture), to, fs::copy_options::recursive);
}

CString FreshSelectionFolder(const char* fixture, const char* variant)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + variant;
    for (char& c : name) {
        if (c == '/' || c == ' ')
            c = '_';
    }
    const fs::path folder = fs::path(VT_PLUGIN_DIR) / "cases" / name;
    const CString text((folder.string() + "/").c_str());
    InstallFixture(fixture, text);
    return text;
}

void SpecialtyTest::SetUp()
{
    RegisterSpecialties();
    SetSelectionFolder(FixtureFolder("good"));
    g_SelectionLibraryCalls = 0;
    g_SelectionLibraryFolder[0] = '\0';
}

void SpecialtyTest::TearDown()
{
    SetSelectionFolder(CString());
}
