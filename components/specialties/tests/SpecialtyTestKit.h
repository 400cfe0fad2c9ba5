// Shared helpers of the specialties' tests: the fixture selection folders built from plugins/,
// the counters the test libraries report into, and a project to place components on.
#pragma once

#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

// Set by the test selection libraries (plugins/SelectionTestHooks.h): the number of export
// calls, and the current folder at the last call.
extern "C" int g_SelectionLibraryCalls;
extern "C" char g_SelectionLibraryFolder[4096];

// The selection folder of a fixture ("good", "wrong-version" ...), with its trailing '/'.
CString FixtureFolder(const char* fixture);

// A fixture folder that is unique to the running test case and holds copies of the fixture's
// libraries (or none for a null fixture): modules are kept per full path for the life of the
// process, so each case that needs fresh modules gets paths of its own.
// variant tells apart several folders of one case.
CString FreshSelectionFolder(const char* fixture, const char* variant = "");
// Copies the fixture's libraries into folder (replacing what is there).
void InstallFixture(const char* fixture, const CString& folder);

// Registers the specialties, enters a selection folder and gives each case a project.
class SpecialtyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // With a document, so that the project records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
};
