#include "platform/ui/CMultiDocTemplate.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CCmdTarget)

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, std::function<CDocument*()> newDocument,
                                     std::function<CMDIChildWnd*()> newFrame, std::function<CView*()> newView)
    : m_nIDResource(resourceId), m_NewDocument(std::move(newDocument)), m_NewFrame(std::move(newFrame)),
      m_NewView(std::move(newView))
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    for (CDocument* doc : m_Docs)
        doc->m_pDocTemplate = nullptr;
}

bool CMultiDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    CString all;
    if (!CResources::LoadString(m_nIDResource, all))
        return false;
    int start = 0;
    for (int i = 0; i <= static_cast<int>(index); ++i) {
        const int end = all.Find('\n', start);
        if (i == static_cast<int>(index)) {
            text = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
            return !text.IsEmpty();
        }
        if (end < 0)
            return false;
        start = end + 1;
    }
    return false;
}

CMultiDocTemplate::Confidence CMultiDocTemplate::MatchDocType(const char* path, CDocument*& match) const
{
    match = nullptr;
    const CString target = path ? path : "";
    for (CDocument* doc : m_Docs) {
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName() == target) {
            match = doc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    if (GetDocString(ext, filterExt) && !ext.IsEmpty()) {
        const int dot = target.ReverseFind('.');
        const int slash = target.ReverseFind('/');
        if (dot > slash && target.Mid(dot).CompareNoCase(ext) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

CDocument* CMultiDocTemplate::CreateNewDocument()
{
    CDocument* doc = m_NewDocument ? m_NewDocument() : nullptr;
    if (doc)
        AddDocument(doc);
    return doc;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument* doc)
{
    CMDIChildWnd* frame = m_NewFrame ? m_NewFrame() : nullptr;
    if (!frame)
        return nullptr;
    CWinApp* app = AfxGetApp();
    auto* mainFrame = app ? dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd) : nullptr;
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewDocTemplate = this;
    context.m_NewView = m_NewView;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, mainFrame, &context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString name;
    if (!GetDocString(name, docName))
        name = "Untitled";
    CString title;
    title.Format("%s%u", name.GetString(), ++m_nUntitledCount);
    doc->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, bool makeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    const bool autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = false; // a failed frame must not take the document with it
    CMDIChildWnd* frame = CreateNewFrame(doc);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    if (!path) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            if (std::find(m_Docs.begin(), m_Docs.end(), doc) != m_Docs.end())
                delete doc;
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            frame->DestroyWindow();
            if (std::find(m_Docs.begin(), m_Docs.end(), doc) != m_Docs.end())
                delete doc;
            return nullptr;
        }
        doc->SetPathName(path);
    }
    frame->InitialUpdateFrame(doc, makeVisible);
    return doc;
}

void CMultiDocTemplate::AddDocument(CDocument* doc)
{
    m_Docs.push_back(doc);
    doc->m_pDocTemplate = this;
}

void CMultiDocTemplate::RemoveDocument(CDocument* doc)
{
    m_Docs.erase(std::remove(m_Docs.begin(), m_Docs.end(), doc), m_Docs.end());
    if (doc->m_pDocTemplate == this)
        doc->m_pDocTemplate = nullptr;
}

void CMultiDocTemplate::CloseAllDocuments()
{
    const std::vector<CDocument*> docs = m_Docs;
    for (CDocument* doc : docs)
        doc->OnCloseDocument();
}
