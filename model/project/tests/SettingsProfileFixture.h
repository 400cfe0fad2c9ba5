// A settings profile in a temporary folder for the project's defaults tests: the project reaches
// it through SetSettingsProfile; the global defaults start from the factory values, and the
// fixture puts everything back (profile pointer, defaults, first-use sheet) afterwards so that
// other tests build projects as before.
#pragma once

#include "model/CSettingsProfile.h"
#include "data/ProjectDefaults.h"
#include "model/project/CProject.h"
#include "platform/core/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

class SettingsProfileFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, CProject::s_InstanceCount) << "a project of another test is still alive";
        m_App.SetRootFolder(CString((m_Temp / "profile").string()));
        m_App.SetProfileVersion();
        SetSettingsProfile(&m_App);
        GetProjectDefaults() = ProjectDefaults();
        CProject::s_bReloadDefaults = true;
        CProject::s_pShowFirstUseSettingsSheet = nullptr;
    }
    void TearDown() override
    {
        SetSettingsProfile(nullptr);
        GetProjectDefaults() = ProjectDefaults();
        CProject::s_pShowFirstUseSettingsSheet = nullptr;
        CProject::s_bReloadDefaults = true;
    }

    // A store on the same folder positioned on one version branch, to plant or inspect values
    // as another run of the program would have left them.
    struct Branch {
        CProfileStore store;
        Branch(const SettingsProfileFixture& fixture, int major, int minor)
        {
            store.SetRootFolder(CString((fixture.m_Temp / "profile").string()));
            store.SetRegistryKey("Quorvex, Inc.");
            CString profile;
            profile.Format("Vantrel Designer\\%d.%d", major, minor);
            store.SetProfileName(profile);
        }
        CString Text(const char* entry) const { return store.GetProfileString("Project", entry, "<absent>"); }
        int Integer(const char* entry) const { return static_cast<int>(store.GetProfileInt("Project", entry, -7)); }
    };

    TempFolder m_Temp; // before the profile: the folder outlives it
    CSettingsProfile m_App;
};
