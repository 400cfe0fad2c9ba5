#include "platform/ui/CDocument.h"

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CDocManager.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMirrorFile.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {
// The file name of a path, for titles and prompts.
CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}
} // namespace

CDocument::~CDocument()
{
    for (CView* view : m_Views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title)
{
    m_strTitle = title ? title : "";
    for (CView* view : m_Views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(true);
}

void CDocument::SetPathName(const char* path, bool addToRecent)
{
    m_strPathName = path ? path : "";
    SetTitle(FileNameOf(m_strPathName));
    if (addToRecent && !m_strPathName.IsEmpty())
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end())
        return;
    m_Views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    m_Views.erase(std::remove(m_Views.begin(), m_Views.end(), view), m_Views.end());
    if (view && view->m_pDocument == this)
        view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    const std::vector<CView*> views = m_Views;
    for (CView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path)
{
    CFileException fe;
    CFile* file = GetFile(path, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!file) {
        ReportSaveLoadException(path, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(true); // dirty while loading
    try {
        CArchive ar(file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
        ReleaseFile(file, FALSE);
    } catch (CException& e) {
        ReleaseFile(file, TRUE);
        DeleteContents();
        ReportSaveLoadException(path, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path)
{
    CFileException fe;
    CFile* file = GetFile(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!file) {
        ReportSaveLoadException(path, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive ar(file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
        ReleaseFile(file, FALSE);
    } catch (CException& e) {
        ReleaseFile(file, TRUE);
        ReportSaveLoadException(path, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    SetModifiedFlag(false);
    return TRUE;
}

CFile* CDocument::GetFile(const char* path, UINT openFlags, CFileException* error)
{
    std::unique_ptr<CFile> file;
    if (openFlags & CFile::modeCreate)
        file = std::make_unique<CMirrorFile>();
    else
        file = std::make_unique<CFile>();
    if (!file->Open(path, openFlags, error))
        return nullptr;
    return file.release();
}

void CDocument::ReleaseFile(CFile* file, BOOL abort)
{
    if (!file)
        return;
    std::unique_ptr<CFile> owned(file);
    if (abort)
        owned->Abort();
    else
        owned->Close(); // a save's Close replaces the target; its failure reaches the caller
}

void CDocument::OnCloseDocument()
{
    const bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false; // not while its frames go
    const std::vector<CView*> views = m_Views;
    for (CView* view : views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
    CString prompt;
    prompt.Format(GetFrameworkString(AFX_IDP_ASK_TO_SAVE), name.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::DoFileSave()
{
    CFileStatus status;
    const bool readOnlyFile = !m_strPathName.IsEmpty() && CFile::GetStatus(m_strPathName, status) &&
                              (status.m_attribute & CFile::readOnly) != 0;
    if (m_strPathName.IsEmpty() || readOnlyFile)
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const char* path, BOOL replace)
{
    CString newName = path ? path : "";
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (newName.IsEmpty()) {
            newName = m_strTitle;
            CString ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CMultiDocTemplate::filterExt) && !ext.IsEmpty() &&
                newName.Find('.') < 0)
                newName += ext;
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                           m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE; // the save went through a new file, so nothing of an old one was touched
    if (replace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const char* path, CException* e, BOOL saving, UINT defaultId)
{
    if (dynamic_cast<CUserException*>(e))
        return; // already reported
    CString text;
    // What went wrong, in the user's words, after the general text; empty when nothing more is known.
    CString reason;
    if (auto* fe = dynamic_cast<CFileException*>(e)) {
        if (fe->m_cause == CFileException::sharingViolation || fe->m_cause == CFileException::lockViolation) {
            text.Format("Unable to read from %s, it is opened by someone else.", path ? path : "");
        } else if (fe->m_cause != CFileException::none) {
            text = fe->GetErrorMessage();
        }
    } else if (auto* ae = dynamic_cast<CArchiveException*>(e)) {
        if (!saving && (ae->m_cause == CArchiveException::endOfFile || ae->m_cause == CArchiveException::badSchema ||
                        ae->m_cause == CArchiveException::badClass || ae->m_cause == CArchiveException::badIndex)) {
            text = GetFrameworkString(AFX_IDP_FAILED_INVALID_FORMAT);
            reason = ae->m_cause == CArchiveException::endOfFile
                         ? "Its contents run past the end of the file: it is empty, cut short or damaged."
                         : "The file holds something other than what this program writes, or it is damaged.";
        }
    } else if (dynamic_cast<CMemoryException*>(e)) {
        reason = "There is not enough memory to read the file.";
    }
    if (text.IsEmpty())
        text = GetFrameworkString(defaultId);
    // The framework's own texts say nothing of the file that failed to open: its name comes first,
    // the cause after.
    if (!saving &&
        (text == GetFrameworkString(defaultId) || text == GetFrameworkString(AFX_IDP_FAILED_INVALID_FORMAT))) {
        if (!reason.IsEmpty())
            text += "\n" + reason;
        if (path && *path)
            text = CString(path) + "\n\n" + text;
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}
