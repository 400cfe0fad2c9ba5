// The application object: the settings profile (see CSettingsProfile), the three application
// options, the program's own version and name, and the program folders found at start-up.
#pragma once

#include "model/CSettingsProfile.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Until the framework's application base exists, the application object is its own settings
// store; the base will carry the store then.
class CQuorvexApp : public CSettingsProfile {
public:
    // Starts the program's shared state (CProgramStatics) when nothing has started it yet; that
    // start-up is then this object's to end.
    CQuorvexApp();
    // Tears down the shared state this object started.
    ~CQuorvexApp() override;

    // ---- Options (section "Options")

    // Loads the options from, or stores them to, one branch. Storing is done only for the
    // current version; a branch that does not exist is neither read nor created. Loading takes
    // every value present and answers true only when all three were present and valid.
    bool ExchangeOptions(bool store, int major = -1, int minor = -1);
    // Takes the options from the newest branch that holds all three, letting each branch
    // visited on the way assign what it has; the profile ends on the current version.
    void ReadOptions();
    // Stores the options in the current branch (made when missing), then calls OnOptionsSaved.
    // False when they could not be stored.
    bool SaveOptions();

    // ---- The program's own version and name

    // Product version of the program (3.4.0.0) when path is null or empty or names the running
    // program's file; another file carries no version information here, so false and zeros.
    bool GetProductVersion(WORD& major, WORD& minor, WORD& third, WORD& fourth, const char* path = nullptr) const;
    bool GetProductName(CString& name) const;

    // ---- Program folders, found once at start-up from the help path

    // The help path up to its last '/'; empty when it has none.
    CString GetProgramFolder() const;
    // m_strExamplesFolder := the first existing "Examples" in the program folder, its parent or
    // its grandparent; else the program folder.
    void FindExamplesFolder();
    // m_strSelectionFolder := the same search for "Selection", with a '/' at the end.
    void FindSelectionFolder();
    // Starts "TrueUpdateClient <help file title>" (no extension on this system) found one level
    // above the program folder, directly (no shell) and without arguments; true when started.
    bool StartUpdateClient();

    // ---- Members

    bool m_bBackup = true;             // option "Backup": timed backups on
    double m_BackupTime = 5.0;         // min, option "Backup, Time": time between timed backups
    bool m_bExpandPropertyTree = true; // option "Expand Property Tree"
    CString m_strHelpPath;             // full path of the help file, beside the program
    CString m_strExamplesFolder;       // no '/' at the end
    CString m_strSelectionFolder;      // ends with '/'

protected:
    // Called after the options were stored; the main frame re-arms its backup timer here once
    // it exists. Does nothing until then.
    virtual void OnOptionsSaved() {}

private:
    CString FindProgramSubFolder(const char* name) const;

    bool m_bOwnsProgramStatics = false; // this object started the shared state
};
