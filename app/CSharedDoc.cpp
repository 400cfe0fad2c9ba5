#include "app/CSharedDoc.h"

#include "app/CHeldFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/FrameworkIds.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

IMPLEMENT_DYNAMIC(CSharedDoc, CDocument)

namespace {

// Why a path that could not be opened at all cannot be: a missing file, a folder, a file the user
// may not read; empty when the system gives no cause.
CString OpenFailureReason(const char* path)
{
    if (!path || !*path)
        return CString();
    struct stat st {};
    if (::stat(path, &st) != 0)
        return errno == ENOENT ? CString("There is no file of that name.") : CString(std::strerror(errno)) + ".";
    if (S_ISDIR(st.st_mode))
        return "It is a folder, not a file.";
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return CString();
    }
    if (errno == EACCES || errno == EPERM)
        return "Permission to read it was denied.";
    return CString(std::strerror(errno)) + ".";
}

} // namespace

CSharedDoc::~CSharedDoc()
{
    ReleaseHeldFile();
}

void CSharedDoc::ReleaseHeldFile()
{
    if (!m_pHeldFile)
        return;
    m_pHeldFile->Abort();
    delete m_pHeldFile;
    m_pHeldFile = nullptr;
}

CHeldFile* CSharedDoc::OpenHeldFile(const char* path, bool& inUse, bool& readOnly, bool create)
{
    inUse = true;
    readOnly = false;
    auto* file = new CHeldFile;
    if (file->OpenForWork(path, create)) {
        inUse = false;
        file->SeekToBegin();
    } else if (create || !file->OpenForReading(path)) {
        delete file;
        file = nullptr;
    } else {
        file->SeekToBegin();
    }
    // The file system's read-only mark: nobody may write the file (the owner's write bit is off).
    struct stat st {};
    if (path && ::stat(path, &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
        readOnly = true;
        inUse = false;
    }
    return file;
}

BOOL CSharedDoc::OnOpenDocument(const char* path)
{
    ReleaseHeldFile();
    CHeldFile* file = OpenHeldFile(path, m_bInUse, m_bReadOnly, false);
    if (!file) {
        CString text;
        text.Format("Unable to open file %s", path ? path : "");
        if (const CString reason = OpenFailureReason(path); !reason.IsEmpty())
            text += "\n\n" + reason;
        AfxMessageBox(text);
        return FALSE;
    }
    if (m_bInUse) {
        CString text;
        text.Format("%s is already in use.\nYou will be able to edit the file, but it must be saved to a different "
                    "filename.",
                    path);
        AfxMessageBox(text);
    }
    m_pHeldFile = file;
    const BOOL result = CDocument::OnOpenDocument(path);
    if (!result)
        ReleaseHeldFile();
    return result;
}

BOOL CSharedDoc::OnSaveDocument(const char* path)
{
    const CString target = path ? path : "";
    const bool same = m_pHeldFile && m_pHeldFile->GetFilePath() == target;
    CHeldFile* newFile = nullptr;
    bool inUse = false;
    bool readOnly = false;
    bool created = false;
    if (same) {
        inUse = m_bInUse;
        readOnly = m_bReadOnly;
    } else {
        created = ::access(target.GetString(), F_OK) != 0;
        newFile = OpenHeldFile(target, inUse, readOnly, true);
    }
    if ((!same && (!newFile || inUse)) || (same && inUse)) {
        if (newFile) {
            delete newFile;
            newFile = nullptr;
        }
        CString text;
        text.Format("%s is already in use.\nSave with a different name.", target.GetString());
        AfxMessageBox(text);
        return FALSE;
    }
    if (readOnly) {
        // A read-only file stays as it is; the document stays modified.
        delete newFile;
        CFileException e(CFileException::accessDenied, EACCES, target);
        ReportSaveLoadException(target, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    if (newFile) {
        ReleaseHeldFile(); // the old file is released once the new one is open
        m_pHeldFile = newFile;
        m_bInUse = false;
        m_bReadOnly = readOnly;
    }
    // The held file keeps other writers out while the new contents are written beside it.
    const BOOL result = CDocument::OnSaveDocument(target);
    if (!result) {
        if (created) {
            ReleaseHeldFile();
            ::unlink(target.GetString()); // the empty file made for this save only
        }
        return FALSE;
    }
    // The target is now the new file: hold that one.
    ReleaseHeldFile();
    bool nowInUse = false;
    bool nowReadOnly = false;
    m_pHeldFile = OpenHeldFile(target, nowInUse, nowReadOnly, false);
    m_bInUse = m_pHeldFile ? nowInUse : false;
    m_bReadOnly = m_pHeldFile ? nowReadOnly : false;
    return TRUE;
}

CFile* CSharedDoc::GetFile(const char* path, UINT openFlags, CFileException* error)
{
    if ((openFlags & CFile::modeCreate) == 0 && m_pHeldFile && path && m_pHeldFile->GetFilePath() == path) {
        m_pHeldFile->SeekToBegin();
        return m_pHeldFile;
    }
    return CDocument::GetFile(path, openFlags, error);
}

void CSharedDoc::ReleaseFile(CFile* file, BOOL abort)
{
    if (!file || file != m_pHeldFile) {
        CDocument::ReleaseFile(file, abort);
        return;
    }
    if (abort) {
        ReleaseHeldFile();
        return;
    }
    // The held file stays open; a read never needs a flush.
}

BOOL CSharedDoc::DoFileSave()
{
    if (m_bInUse || m_bReadOnly)
        return DoSave(nullptr, TRUE);
    return CDocument::DoFileSave();
}

void CSharedDoc::OnCloseDocument()
{
    ReleaseHeldFile();
    CDocument::OnCloseDocument();
}

void CSharedDoc::SetTitle(const char* title)
{
    CString text = title ? title : "";
    if (m_pHeldFile) {
        if (m_bInUse)
            text += " (in use)";
        else if (m_bReadOnly)
            text += " (read-only)";
    }
    CDocument::SetTitle(text);
}
