// What makes documents of one kind: its string resource (title, names, file filter and
// extension, file-type id and name, separated by "\n") and the factories of its document, frame
// and view. It keeps the documents it made.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"

#include <functional>
#include <vector>

class CDocument;
class CFrameWnd;
class CMDIChildWnd;
class CView;

class CMultiDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    CMultiDocTemplate(UINT resourceId, std::function<CDocument*()> newDocument, std::function<CMDIChildWnd*()> newFrame,
                      std::function<CView*()> newView);
    ~CMultiDocTemplate() override;

    UINT GetResourceId() const { return m_nIDResource; }
    // One part of the string resource; false (and empty) when it has none.
    bool GetDocString(CString& text, DocStringIndex index) const;

    // How well the path suits this template; the document already open for it is reported.
    Confidence MatchDocType(const char* path, CDocument*& match) const;
    // A new document (null path: new, else opened from the path) in a new frame; null when the
    // document's new or open step failed (the document and its frame are then gone).
    virtual CDocument* OpenDocumentFile(const char* path, bool makeVisible = true);
    // A document and its frame with view, not yet filled.
    CDocument* CreateNewDocument();
    CMDIChildWnd* CreateNewFrame(CDocument* doc);
    void SetDefaultTitle(CDocument* doc);

    void AddDocument(CDocument* doc);
    void RemoveDocument(CDocument* doc);
    const std::vector<CDocument*>& GetDocuments() const { return m_Docs; }
    // Closes every document without asking.
    void CloseAllDocuments();

private:
    UINT m_nIDResource;
    std::function<CDocument*()> m_NewDocument;
    std::function<CMDIChildWnd*()> m_NewFrame;
    std::function<CView*()> m_NewView;
    std::vector<CDocument*> m_Docs; // not owned: each document deletes itself
    UINT m_nUntitledCount = 0;
};
