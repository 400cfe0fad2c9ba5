// Shared helpers of the pump tests: a registered pump family and a project to place pumps on,
// and the fixture selection folders built from plugins/ with the counter the test libraries
// report into.
#pragma once

#include "components/pumps/RegisterPumps.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterPumps(); }

    // With a document, so that the project records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
};

// Set by the test selection libraries (plugins/SelectionTestHooks.h): the number of export
// calls, and the current folder at the last call.
extern "C" int g_SelectionLibraryCalls;
extern "C" char g_SelectionLibraryFolder[4096];

// A selection folder unique to the running test case holding copies of a fixture's libraries
// ("good", "wrong-version", "throws"; none for a null fixture). Modules are kept per full path
// for the life of the process, so a case that needs fresh modules gets paths of its own; variant
// tells apart several folders of one case.
CString FreshPumpSelectionFolder(const char* fixture, const char* variant = "");

// The pump family with the "good" fixture as the selection folder.
class PumpSelectionTest : public PumpTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
