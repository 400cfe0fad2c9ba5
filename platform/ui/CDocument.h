// A document: the data behind one or more views, with its path, title and modified flag, and the
// file steps of new, open, save, save as and close. Loading and saving go through GetFile and
// ReleaseFile, which a derived document may take over (to hold its file open, for example).
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"

#include <vector>

class CArchive;
class CException;
class CFile;
class CFileException;
class CFrameWnd;
class CMultiDocTemplate;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    // ---- Identity
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the file name); with addToRecent the path goes to the
    // application's recent-file list.
    virtual void SetPathName(const char* path, bool addToRecent = true);
    CMultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual bool IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // ---- Views
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_Views; }
    // Every view except the sender gets OnUpdate(sender, hint, hintObject).
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    // ---- File steps
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* path);
    virtual BOOL OnSaveDocument(const char* path);
    // Closes every frame of the document and deletes it.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Asks "Save changes to ...?" when modified: Yes saves (FALSE when that fails), No goes on,
    // Cancel stops (FALSE).
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);

    // The file of a load (open flags without modeCreate) or of a save (modeCreate): a save goes
    // through a new file beside the target that replaces it only when complete. Null on failure,
    // with the cause in *error.
    virtual CFile* GetFile(const char* path, UINT openFlags, CFileException* error);
    // Closes (abort: drops) and deletes the file. A save's Close replaces the target and throws
    // when that fails.
    virtual void ReleaseFile(CFile* file, BOOL abort);

    // Save: to the path when the document has one, else Save As. TRUE when saved.
    virtual BOOL DoFileSave();
    // With a null path asks for the name (proposing the current one); replace: the document
    // takes the new name.
    virtual BOOL DoSave(const char* path, BOOL replace = TRUE);
    // Shows what went wrong for the path: the file error's text, or the string defaultId. A user
    // exception has been reported already and shows nothing more.
    virtual void ReportSaveLoadException(const char* path, CException* e, BOOL saving, UINT defaultId);

    void Serialize(CArchive& ar) override;

    // Commands
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    bool m_bAutoDelete = true;

protected:
    friend class CMultiDocTemplate;
    CString m_strTitle;
    CString m_strPathName;
    CMultiDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_Views;
    bool m_bModified = false;

    DECLARE_MESSAGE_MAP()
};
