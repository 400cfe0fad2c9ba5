#include "components/pumps/tests/PumpsTestKit.h"

#include "model/selection/SelectionFolder.h"

#include <filesystem>
#include <string>

extern "C" {
__attribute__((visibility("default"))) int g_SelectionLibraryCalls = 0;
__attribute__((visibility("default"))) char g_SelectionLibraryFolder[4096] = {};
}

namespace fs = std::filesystem;

CString FreshPumpSelectionFolder(const char* fixture, const char* variant)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("pumps.") + info->test_suite_name() + "." + info->name() + variant;
    for (char& c : name) {
        if (c == '/' || c == ' ')
            c = '_';
    }
    const fs::path folder = fs::path(VT_PLUGIN_DIR) / "cases" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (fixture)
        fs::copy(fs::path(VT_PLUGIN_DIR) / fixture, folder, fs::copy_options::recursive);
    return CString((folder.string() + "/").c_str());
}

void PumpSelectionTest::SetUp()
{
    PumpTest::SetUp();
    SetSelectionFolder(FreshPumpSelectionFolder("good"));
    g_SelectionLibraryCalls = 0;
}

void PumpSelectionTest::TearDown()
{
    SetSelectionFolder(CString());
}
