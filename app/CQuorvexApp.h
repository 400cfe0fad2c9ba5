// The application object: the settings profile (see CSettingsProfile), the three application
// options, the program's own version and name, the program folders found at start-up, and the
// shell's start-up, idle and shut-down steps (CQuorvexAppShell.cpp), timed-backup recovery and
// the hand-over of a later start's files.
#pragma once

#include "app/CSingleInstance.h"
#include "model/CSettingsProfile.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/ui/CWinApp.h"

#include <mutex>
#include <vector>

class CMainFrame;
class CMultiDocTemplate;
class CQuorvexDataFile;
class CSplashWnd;

class CQuorvexApp : public CWinApp, public CSettingsProfile, public CSingleInstance {
    DECLARE_DYNAMIC(CQuorvexApp)

public:
    // Starts the program's shared state (CProgramStatics) when nothing has started it yet; that
    // start-up is then this object's to end.
    CQuorvexApp();
    // Tears down the shared state this object started.
    ~CQuorvexApp() override;
    // The application object of the run, or null.
    static CQuorvexApp* Get() { return dynamic_cast<CQuorvexApp*>(AfxGetApp()); }

    // ---- Start-up, idle, shut-down (CQuorvexAppShell.cpp)

    // The program's arguments, program path first.
    void SetCommandLine(int argc, const char* const* argv);
    BOOL InitInstance() override;
    // Writes due backups, else opens one handed-over file; then the framework's idle step.
    BOOL OnIdle(LONG count) override;
    int ExitInstance() override;
    // Queues the handed-over files (every argument but the program path).
    void OnSecondInstance(CString commandLine) override;
    // Splits a command line into arguments, with double quotes and backslashes as the system's
    // command lines use them.
    static std::vector<CString> SplitCommandLine(const CString& line);
    CProfileStore* GetProfileStore() override { return this; }

    // The backup folder under the first root that works; empty when none does.
    void FindBackupFolder();
    // Offers the backups a run that did not end normally left; false when the user cancelled.
    bool RecoverBackups();
    // The path of the running program (empty when it cannot be read).
    CString GetProgramPath() const;
    void CloseSplash();
    // Pending handed-over files (a copy, under the lock).
    std::vector<CString> GetPendingFiles() const;

    // Commands
    void OnAppFileNew();
    void OnAppFileOpen();
    void OnFileOpenExample();
    void OnAppOpenRecentFile(UINT id);
    void OnImport(UINT id);
    // An import is offered once the reader of its kind exists.
    void OnUpdateImport(CCmdUI* cmdUI);
    void OnUpdateThirdParty(CCmdUI* cmdUI);
    void OnThirdParty(UINT id);
    void OnAppAbout();

    CMultiDocTemplate* m_pProjectTemplate = nullptr;  // owned by the document manager
    CMultiDocTemplate* m_pShortcutTemplate = nullptr; // only during start-up
    CString m_strProjectExtension;                    // without the dot
    CString m_strShortcutExtension;                   // without the dot
    CQuorvexDataFile* m_pDataFile = nullptr;          // owned
    bool m_bBackupDue = false;
    bool m_bOpeningExample = false;
    CSplashWnd* m_pSplashWnd = nullptr; // owned
    CString m_strPopupPath;
    CString m_strBackupFolder; // ends with '/'; empty when none could be made
    // Where the recovery lock lives (the user's runtime folder).
    CString m_strRuntimeFolder;
    bool m_bShowSplash = true;
    bool m_bRecoveryChecked = false;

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
    // Called after the options were stored: the main frame re-arms its backup timer.
    virtual void OnOptionsSaved();

private:
    CString FindProgramSubFolder(const char* name) const;

    bool m_bOwnsProgramStatics = false; // this object started the shared state
    void OpenPendingFile();

    std::vector<CString> m_Args;
    mutable std::mutex m_PendingLock;    // guards m_PendingFiles
    std::vector<CString> m_PendingFiles; // handed over by later starts; one opened per idle pass
    int m_nRecoveryLock = -1;            // descriptor holding the recovery lock for the whole run

    DECLARE_MESSAGE_MAP()
};
