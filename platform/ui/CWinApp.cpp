#include "platform/ui/CWinApp.h"

#include "platform/ui/CDocManager.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/FrameworkIds.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnUpdateRecentFileMenu)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(const char* appName) : m_strAppName(appName ? appName : ""), m_pPreviousApp(g_pApp)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (m_pMainWnd) {
        CFrameWnd* frame = m_pMainWnd;
        m_pMainWnd = nullptr;
        if (frame->GetSafeHwnd())
            frame->DestroyWindow();
    }
    delete m_pDocManager;
    m_pDocManager = nullptr;
    if (g_pApp == this)
        g_pApp = m_pPreviousApp; // an application made for a while inside another's run
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count == 0 && m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->UpdateCommandUI();
    return FALSE;
}

void CWinApp::RunIdle()
{
    for (LONG count = 0; OnIdle(count); ++count) {
    }
}

void CWinApp::AddDocTemplate(CMultiDocTemplate* tmpl)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(tmpl);
}

CDocument* CWinApp::OpenDocumentFile(const char* path)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(path) : nullptr;
}

BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(bool endSession)
{
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(endSession);
}

bool CWinApp::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog,
                               CMultiDocTemplate* tmpl)
{
    return m_pDocManager && m_pDocManager->DoPromptFileName(fileName, titleId, flags, openFileDialog, tmpl);
}

void CWinApp::LoadStdProfileSettings(UINT maxRecent)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(static_cast<int>(maxRecent));
    if (CProfileStore* profile = GetProfileStore())
        m_pRecentFileList->ReadList(*profile);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        if (CProfileStore* profile = GetProfileStore())
            m_pRecentFileList->WriteList(*profile);
}

void CWinApp::AddToRecentFileList(const char* path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnOpenRecentFile(UINT id)
{
    if (!m_pRecentFileList)
        return;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize())
        return;
    const CString path = (*m_pRecentFileList)[index];
    // A file that cannot be opened any more leaves the list.
    if (!OpenDocumentFile(path))
        m_pRecentFileList->RemoveNoCase(path);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI)
{
    (void)cmdUI; // enabled: the items are rewritten from the list by the update pass
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnMainWindowDestroyed()
{
    m_pMainWnd = nullptr;
    m_bQuit = true;
}
