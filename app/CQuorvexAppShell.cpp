// The application's start-up, idle and shut-down steps, its commands, the hand-over of a later
// start's files and the recovery of timed backups.
#include "app/AppIds.h"
#include "app/AppResources.h"
#include "app/CActiveViewForSheets.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQuorvexApp.h"

#include "app/CProgramStatics.h"
#include "app/CQuorvexDoc.h"
#include "app/CQuorvexDocManager.h"
#include "app/CSplashWnd.h"
#include "app/PropertiesDialogs.h"
#include "common/CPath.h"
#include "model/CComponent.h"
#include "model/CQuorvexDataFile.h"
#include "model/DocumentViews.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "view/CQuorvexView.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CQuorvexApp, CWinApp)

BEGIN_MESSAGE_MAP(CQuorvexApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnAppFileNew)
ON_COMMAND(ID_FILE_OPEN, OnAppFileOpen)
ON_COMMAND(ID_FILE_OPEN_EXAMPLE, OnFileOpenExample)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnAppOpenRecentFile)
ON_COMMAND_RANGE(ID_IMPORT_ARDELUNE, ID_IMPORT_DIDID, OnImport)
ON_UPDATE_COMMAND_UI_RANGE(ID_IMPORT_ARDELUNE, ID_IMPORT_DIDID, OnUpdateImport)
// "Trane..." (ID_IMPORT_TRANE) has no import kind and no reader: without a handler it stays greyed.
ON_COMMAND_RANGE(ID_THIRD_PARTY_ARDELUNE, ID_THIRD_PARTY_REVIT, OnThirdParty)
ON_UPDATE_COMMAND_UI_RANGE(ID_THIRD_PARTY_ARDELUNE, ID_THIRD_PARTY_REVIT, OnUpdateThirdParty)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

namespace {
// The identifier that names the hand-over channel: the product title and the four version parts
// as the version resource writes them, blanks removed.
CString InstanceIdentifier()
{
    CString id = "Vantrel Designer3, 4, 1, 1";
    id.Remove(' ');
    return id;
}

CQuorvexDocManager* DocManagerOf(CWinApp& app)
{
    return dynamic_cast<CQuorvexDocManager*>(app.m_pDocManager);
}

// A template's extension without its dot; "aaaaaa" for one of at most one character.
CString TemplateExtension(CMultiDocTemplate* tmpl)
{
    CString ext;
    tmpl->GetDocString(ext, CMultiDocTemplate::filterExt);
    if (ext.GetLength() <= 1)
        return "aaaaaa";
    return ext[0] == '.' ? ext.Mid(1) : ext;
}
} // namespace

CQuorvexApp::~CQuorvexApp()
{
    delete m_pSplashWnd;
    m_pSplashWnd = nullptr;
    if (m_pMainWnd) {
        CFrameWnd* frame = m_pMainWnd;
        m_pMainWnd = nullptr;
        if (frame->GetSafeHwnd()) {
            CloseAllDocuments(true);
            frame->DestroyWindow();
        }
    }
    CloseAllDocuments(true);
    if (m_pDataFile) {
        if (GetEquipmentDataFile() == m_pDataFile)
            SetEquipmentDataFile(nullptr);
        delete m_pDataFile;
        m_pDataFile = nullptr;
    }
    if (m_nRecoveryLock >= 0)
        ::close(m_nRecoveryLock);
    // The shared state goes last: the documents and windows above still use it.
    if (m_bOwnsProgramStatics)
        CProgramStatics::TearDown();
}

void CQuorvexApp::SetCommandLine(int argc, const char* const* argv)
{
    m_Args.clear();
    for (int i = 0; i < argc; ++i)
        m_Args.emplace_back(argv[i] ? argv[i] : "");
}

CString CQuorvexApp::GetProgramPath() const
{
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : CString(path.string());
}

BOOL CQuorvexApp::InitInstance()
{
    // 1. One instance: a later start hands its command line over and ends.
    std::vector<const char*> argv;
    for (const CString& arg : m_Args)
        argv.push_back(arg.GetString());
    if (!Create(InstanceIdentifier(), MakeCommandLine(static_cast<int>(argv.size()), argv.data())))
        return FALSE;
    // 2. The C library's random numbers.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // 3-4. Nothing to start for embedding or the PDF kit on this system.
    // 5-8. Name, profile, recent files, options.
    SetProfileVersion();
    LoadStdProfileSettings(10);
    ReadOptions();
    // 9. The toolbar state lives in the profile section "Settings" (CMainFrame).
    RegisterAppResources();
    // 10. Help beside the program.
    if (m_strHelpPath.IsEmpty()) {
        const CString program = GetProgramPath();
        const int slash = program.ReverseFind('/');
        m_strHelpPath = (slash < 0 ? CString(".") : program.Left(slash)) + "/vantrel.chm";
    }
    m_strHelpPath = m_strHelpPath.Left(260);
    m_strPopupPath = m_strHelpPath + "::/Popups.txt";
    // The project reaches its document through these.
    SetDocumentViewsHandler([](CQuorvexDoc* doc, INT_PTR hint, CObject* hintObject) {
        doc->UpdateAllViews(nullptr, static_cast<LPARAM>(hint), hintObject);
    });
    SetDocumentModifiedHandler([](CQuorvexDoc* doc) { doc->SetModifiedFlag(true); });
    SetDocumentPathHandler([](const CQuorvexDoc* doc) { return doc->GetPathName(); });
    // The objects open their properties dialogs through these.
    RegisterPropertiesDialogs();
    // The view reaches its document's project and shortcut tag through these.
    CQuorvexView::s_pProjectOfDocument = [](CDocument* doc) -> CProject* {
        auto* quorvexDoc = dynamic_cast<CQuorvexDoc*>(doc);
        return quorvexDoc ? quorvexDoc->GetProject() : nullptr;
    };
    CQuorvexView::s_pPendingTagOfDocument = [](CDocument* doc) -> CString {
        auto* quorvexDoc = dynamic_cast<CQuorvexDoc*>(doc);
        return quorvexDoc ? quorvexDoc->m_strPendingProperties : CString();
    };
    // Property sheets follow and highlight in the active window's view.
    CActiveViewForSheets::Install();
    // 11-13. Document manager and templates.
    m_pDocManager = new CQuorvexDocManager;
    auto newDoc = [] { return static_cast<CDocument*>(new CQuorvexDoc); };
    auto newFrame = [] { return static_cast<CMDIChildWnd*>(new CChildFrame); };
    auto newView = []() -> CView* { return new CQuorvexView; };
    m_pProjectTemplate = new CMultiDocTemplate(IDR_PROJECTTYPE, newDoc, newFrame, newView);
    AddDocTemplate(m_pProjectTemplate);
    m_strProjectExtension = TemplateExtension(m_pProjectTemplate);
    m_pShortcutTemplate = new CMultiDocTemplate(IDR_SHORTCUTTYPE, newDoc, newFrame, newView);
    AddDocTemplate(m_pShortcutTemplate);
    m_strShortcutExtension = TemplateExtension(m_pShortcutTemplate);
    // 14. The main frame.
    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        if (m_pMainWnd == frame) {
            m_pMainWnd = nullptr;
            delete frame;
        }
        return FALSE;
    }
    // 15. Program folders.
    StartUpdateClient();
    FindExamplesFolder();
    FindSelectionFolder();
    FindBackupFolder();
    // 16. The equipment data file beside the help file.
    CString dataPath = m_strHelpPath;
    dataPath.Replace(".CHM", ".qvd");
    dataPath.Replace(".chm", ".qvd");
    m_pDataFile = new CQuorvexDataFile(dataPath);
    if (!m_pDataFile->Load())
        return FALSE;
    SetEquipmentDataFile(m_pDataFile);
    // 17. Files dropped on the main window open like files of the Open command.
    frame->DragAcceptFiles(true);
    // 18-21. The shell's file types need no set-up here; the shortcut template served only to
    // learn its extension.
    DocManagerOf(*this)->RemoveDocTemplate(m_pShortcutTemplate);
    m_pShortcutTemplate = nullptr;
    // 22. Splash.
    if (m_bShowSplash) {
        m_pSplashWnd = new CSplashWnd(IDB_SPLASH, 5000, 0x000000, 0xFFFFFF);
        if (!m_pSplashWnd->Create()) {
            delete m_pSplashWnd;
            m_pSplashWnd = nullptr;
        }
    }
    // 23-24. The command line: the first file named is opened; none, no document.
    for (std::size_t i = 1; i < m_Args.size(); ++i) {
        const CString& arg = m_Args[i];
        if (arg.IsEmpty() || arg[0] == '-')
            continue;
        if (!OpenDocumentFile(arg))
            return FALSE;
        break;
    }
    // 25. Show.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateCommandUI();
    // 26. Backups a crashed run left.
    return RecoverBackups() ? TRUE : FALSE;
}

BOOL CQuorvexApp::OnIdle(LONG count)
{
    if (m_bBackupDue) {
        bool all = true;
        if (m_pDocManager)
            for (CDocument* doc : m_pDocManager->GetDocuments())
                if (auto* qdoc = dynamic_cast<CQuorvexDoc*>(doc))
                    all = qdoc->SaveBackup() && all;
        if (all)
            m_bBackupDue = false;
    } else {
        OpenPendingFile();
    }
    return CWinApp::OnIdle(count);
}

void CQuorvexApp::OpenPendingFile()
{
    CString path;
    {
        std::lock_guard<std::mutex> guard(m_PendingLock);
        if (m_PendingFiles.empty())
            return;
        path = m_PendingFiles.front();
        m_PendingFiles.erase(m_PendingFiles.begin());
    }
    OpenDocumentFile(path);
}

std::vector<CString> CQuorvexApp::GetPendingFiles() const
{
    std::lock_guard<std::mutex> guard(m_PendingLock);
    return m_PendingFiles;
}

int CQuorvexApp::ExitInstance()
{
    if (m_pDataFile) {
        if (GetEquipmentDataFile() == m_pDataFile)
            SetEquipmentDataFile(nullptr);
        delete m_pDataFile;
        m_pDataFile = nullptr;
    }
    return CWinApp::ExitInstance();
}

void CQuorvexApp::OnSecondInstance(CString commandLine)
{
    // This application's main window comes to the front (another application object may be the
    // current one while a later start is being made in the same process).
    if (m_pMainWnd)
        m_pMainWnd->ActivateFrame();
    const std::vector<CString> args = SplitCommandLine(commandLine);
    std::lock_guard<std::mutex> guard(m_PendingLock);
    for (std::size_t i = 1; i < args.size(); ++i)
        m_PendingFiles.push_back(args[i]);
}

std::vector<CString> CQuorvexApp::SplitCommandLine(const CString& line)
{
    std::vector<CString> args;
    std::string current;
    bool inQuotes = false;
    bool pendingBackslash = false;
    char previous = 0;
    const std::string& text = line.str();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ' ' && !inQuotes) {
            if (!current.empty())
                args.emplace_back(current);
            current.clear();
        } else if (ch == '"') {
            if (previous == '\\' && !pendingBackslash && !current.empty())
                current.back() = '"';
            else
                inQuotes = !inQuotes;
            pendingBackslash = false;
        } else if (ch == '\\') {
            const bool quoteFollows = i + 1 < text.size() && text[i + 1] == '"';
            if (!quoteFollows || previous != '\\')
                current += ch;
            else
                pendingBackslash = true; // dropped: the pair stands for one backslash
        } else {
            current += ch;
        }
        previous = ch;
    }
    if (!current.empty())
        args.emplace_back(current);
    return args;
}

void CQuorvexApp::FindBackupFolder()
{
    m_strBackupFolder.Empty();
    std::vector<CString> roots;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/')
        roots.emplace_back(dataHome);
    else if (home && *home == '/')
        roots.emplace_back(CString(home) + "/.local/share");
    if (home && *home == '/')
        roots.emplace_back(CString(home) + "/Documents");
    for (const char* var : {"TEMP", "TMP"})
        if (const char* value = std::getenv(var); value && *value == '/' && std::strlen(value) <= 260)
            roots.emplace_back(value);
    roots.emplace_back("/tmp");
    for (const CString& root : roots) {
        const CString candidate = root + "/Quorvex, Inc./Vantrel Designer/3.4/Backup/";
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(candidate.str()), ec);
        if (std::filesystem::is_directory(std::filesystem::path(candidate.str()), ec)) {
            m_strBackupFolder = candidate;
            return;
        }
    }
}

bool CQuorvexApp::RecoverBackups()
{
    m_bRecoveryChecked = true;
    // The recovery lock: held by every running process of this version for its whole run.
    CString folder = m_strRuntimeFolder;
    if (folder.IsEmpty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        folder = runtime && *runtime == '/' ? CString(runtime) : CString("/tmp");
    }
    CString lockPath;
    lockPath.Format("%s/%s %d.%d.lock", folder.GetString(), "Vantrel Designer", 3, 4);
    if (m_nRecoveryLock < 0)
        m_nRecoveryLock = ::open(lockPath.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_nRecoveryLock >= 0) {
        // Alone when the lock can be had exclusively; then it is shared, so that a later
        // process learns that this one runs.
        const bool alone = ::flock(m_nRecoveryLock, LOCK_EX | LOCK_NB) == 0;
        ::flock(m_nRecoveryLock, LOCK_SH | LOCK_NB);
        if (!alone)
            return true; // another running process of this version: its backups are its own
    }
    // Without a backup folder there is nothing of ours to recover, and nothing to delete.
    if (m_strBackupFolder.IsEmpty())
        return true;
    namespace fs = std::filesystem;
    const std::string suffix = "." + m_strProjectExtension.str();
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(m_strBackupFolder.str()), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (!fs::is_regular_file(it->symlink_status(statusError)))
            continue;
        const std::string name = it->path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(it->path());
    }
    if (files.empty())
        return true;
    const int answer =
        AfxMessageBox("Backup files found.\n\nThe program did not exit normally during its last use.\nA backup file "
                      "contains the last backup copy of your project.\n\nDo you want to recover the backup files?",
                      MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDNO)
        return false;
    for (const fs::path& file : files) {
        bool remove = answer == IDNO; // the user discarded it
        if (answer == IDYES) {
            CDocument* doc = OpenDocumentFile(CString(file.string()));
            if (doc) {
                if (m_pRecentFileList)
                    m_pRecentFileList->RemoveNoCase(CString(file.string()));
                if (auto* qdoc = dynamic_cast<CQuorvexDoc*>(doc))
                    qdoc->MakeRecoveredUntitled();
                else
                    doc->SetModifiedFlag(true);
                remove = true;
            }
            // A backup that did not open stays for a later attempt.
        }
        if (remove) {
            std::error_code removeError;
            fs::remove(file, removeError);
        }
    }
    return true;
}

void CQuorvexApp::CloseSplash()
{
    delete m_pSplashWnd;
    m_pSplashWnd = nullptr;
}

void CQuorvexApp::OnOptionsSaved()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        frame->ArmBackupTimer();
}

// ---- Commands

void CQuorvexApp::OnAppFileNew()
{
    if (auto* manager = DocManagerOf(*this))
        manager->ResetOpenMode();
    OnFileNew();
}

void CQuorvexApp::OnAppFileOpen()
{
    if (auto* manager = DocManagerOf(*this))
        manager->ResetOpenMode();
    OnFileOpen();
}

void CQuorvexApp::OnFileOpenExample()
{
    auto* manager = DocManagerOf(*this);
    if (!manager)
        return;
    manager->ResetOpenMode();
    manager->m_bExamplesMode = true;
    manager->OnFileOpen();
}

void CQuorvexApp::OnAppOpenRecentFile(UINT id)
{
    if (auto* manager = DocManagerOf(*this))
        manager->ResetOpenMode();
    OnOpenRecentFile(id);
}

namespace {
// The document manager's import kind of an Import command; 0 for none.
int ImportKindOf(UINT id)
{
    switch (id) {
    case ID_IMPORT_ARDELUNE:
        return 1;
    case ID_IMPORT_PELLIMAR_LOAD:
        return 2;
    case ID_IMPORT_DIDID:
        return 3;
    case ID_IMPORT_GBXML:
        return 4;
    default:
        return 0;
    }
}
} // namespace

void CQuorvexApp::OnImport(UINT id)
{
    auto* manager = DocManagerOf(*this);
    const int kind = ImportKindOf(id);
    if (!manager || kind == 0 || !CQuorvexDocManager::HasImportReader(kind))
        return;
    manager->ResetOpenMode();
    manager->m_nImportKind = kind;
    manager->OnFileOpen();
}

void CQuorvexApp::OnUpdateImport(CCmdUI* cmdUI)
{
    cmdUI->Enable(CQuorvexDocManager::HasImportReader(ImportKindOf(cmdUI->m_nID)));
}

void CQuorvexApp::OnUpdateThirdParty(CCmdUI* cmdUI)
{
    // The outside programs register their file types only with another system's registry: none
    // is ever found here.
    cmdUI->Enable(FALSE);
}

void CQuorvexApp::OnThirdParty(UINT) {}

void CQuorvexApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}
