// The application object: start-up and shut-down steps, the idle handler, the document manager
// and the recent-file list, the main window, and the commands every program has (new, open,
// recent files, exit). One exists at a time; AfxGetApp answers it.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CPrinterService.h"
#include "platform/ui/CRecentFileList.h"

#include <memory>

class CDocManager;
class CDocument;
class CFrameWnd;
class CMultiDocTemplate;
class CProfileStore;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(const char* appName = nullptr);
    // Deletes the document manager (and its templates) and the main window when it still exists.
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    // One idle step; true when more idle work is wanted. Step 0 runs the update pass of the main
    // frame.
    virtual BOOL OnIdle(LONG count);
    // Idle steps 0, 1 ... until one answers false.
    void RunIdle();

    // ---- Documents
    void AddDocTemplate(CMultiDocTemplate* tmpl);
    virtual CDocument* OpenDocumentFile(const char* path);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(bool endSession);
    bool DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog, CMultiDocTemplate* tmpl);

    // ---- Recent files (kept in the profile when there is one)
    void LoadStdProfileSettings(UINT maxRecent = 4);
    virtual void AddToRecentFileList(const char* path);
    void SaveStdProfileSettings();
    // The profile the framework's settings live in; null keeps them for this run only.
    virtual CProfileStore* GetProfileStore() { return nullptr; }

    // ---- The printer print jobs start from (the print dialog is preset with it)
    void SelectPrinter(const CPrinterSelection& printer) { m_Printer = printer; }
    const CPrinterSelection& GetSelectedPrinter() const { return m_Printer; }

    // ---- Commands
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(UINT id);
    void OnAppExit();
    void OnUpdateRecentFileMenu(CCmdUI* cmdUI);

    // The main window went: the run ends.
    virtual void OnMainWindowDestroyed();
    bool IsRunning() const { return !m_bQuit; }

    CString m_strAppName;
    CDocManager* m_pDocManager = nullptr; // owned
    CFrameWnd* m_pMainWnd = nullptr;      // deletes itself with its window
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    bool m_bQuit = false;
    CPrinterSelection m_Printer; // empty name: none selected yet

private:
    CWinApp* m_pPreviousApp;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
