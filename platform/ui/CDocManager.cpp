#include "platform/ui/CDocManager.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"

CDocManager::~CDocManager()
{
    for (CMultiDocTemplate* tmpl : m_Templates)
        delete tmpl;
}

void CDocManager::AddDocTemplate(CMultiDocTemplate* tmpl)
{
    if (tmpl)
        m_Templates.push_back(tmpl);
}

void CDocManager::OnFileNew()
{
    if (!m_Templates.empty())
        m_Templates.front()->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString name;
    if (!DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, nullptr))
        return;
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(name);
    else
        OpenDocumentFile(name);
}

CDocument* CDocManager::OpenDocumentFile(const char* path)
{
    if (!path || !*path)
        return nullptr;
    CMultiDocTemplate* best = nullptr;
    CMultiDocTemplate::Confidence bestMatch = CMultiDocTemplate::noAttempt;
    CDocument* open = nullptr;
    for (CMultiDocTemplate* tmpl : m_Templates) {
        CDocument* match = nullptr;
        const auto confidence = tmpl->MatchDocType(path, match);
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = tmpl;
            open = match;
        }
        if (confidence == CMultiDocTemplate::yesAlreadyOpen)
            break;
    }
    if (bestMatch == CMultiDocTemplate::yesAlreadyOpen && open) {
        // Bring its frame forward.
        for (CView* view : open->GetViews())
            if (auto* child = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame())) {
                child->MDIActivate();
                break;
            }
        return open;
    }
    return best ? best->OpenDocumentFile(path) : nullptr;
}

bool CDocManager::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog,
                                   CMultiDocTemplate* tmpl)
{
    FileDialogRequest request;
    request.bOpen = openFileDialog;
    request.title = GetFrameworkString(titleId);
    request.flags = flags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    request.fileName = fileName;
    for (CMultiDocTemplate* t : m_Templates) {
        if (tmpl && t != tmpl)
            continue;
        CString name, ext;
        if (t->GetDocString(name, CMultiDocTemplate::filterName) &&
            t->GetDocString(ext, CMultiDocTemplate::filterExt)) {
            if (request.defaultExt.IsEmpty())
                request.defaultExt = ext.Mid(ext[0] == '.' ? 1 : 0);
            request.filters.emplace_back(name, "*" + ext);
        }
    }
    request.filters.emplace_back(GetFrameworkString(AFX_IDS_ALLFILTER), "*.*");
    if (!CFileDialogService::Get().Show(request))
        return false;
    fileName = request.fileName;
    return true;
}

bool CDocManager::SaveAllModified()
{
    for (CDocument* doc : GetDocuments())
        if (!doc->SaveModified())
            return false;
    return true;
}

void CDocManager::CloseAllDocuments(bool)
{
    for (CMultiDocTemplate* tmpl : m_Templates)
        tmpl->CloseAllDocuments();
}

int CDocManager::GetOpenDocumentCount() const
{
    return static_cast<int>(GetDocuments().size());
}

std::vector<CDocument*> CDocManager::GetDocuments() const
{
    std::vector<CDocument*> docs;
    for (CMultiDocTemplate* tmpl : m_Templates)
        docs.insert(docs.end(), tmpl->GetDocuments().begin(), tmpl->GetDocuments().end());
    return docs;
}
