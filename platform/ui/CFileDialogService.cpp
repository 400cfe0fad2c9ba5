#include "platform/ui/CFileDialogService.h"

namespace {
// Without a window system nobody can choose a file.
class CCancellingFileDialogs : public CFileDialogService {
public:
    bool Show(FileDialogRequest&) override { return false; }
};

CFileDialogService* g_pFileDialogs = nullptr;
} // namespace

CFileDialogService& CFileDialogService::Get()
{
    static CCancellingFileDialogs none;
    return g_pFileDialogs ? *g_pFileDialogs : none;
}

CFileDialogService* CFileDialogService::Install(CFileDialogService* service)
{
    CFileDialogService* previous = g_pFileDialogs;
    g_pFileDialogs = service;
    return previous;
}

CScriptedFileDialogs::CScriptedFileDialogs() : m_pPrevious(Install(this)) {}

CScriptedFileDialogs::~CScriptedFileDialogs()
{
    Install(m_pPrevious);
}

bool CScriptedFileDialogs::Show(FileDialogRequest& request)
{
    m_Requests.push_back(request);
    if (m_Answers.empty())
        return false;
    auto [ok, path] = m_Answers.front();
    m_Answers.pop_front();
    if (ok)
        request.fileName = path;
    return ok;
}
