#include "platform/ui/CShellService.h"

namespace {
CShellService* g_pShell = nullptr;
}

CShellService& CShellService::Get()
{
    static CRecordingShellService headless;
    return g_pShell ? *g_pShell : headless;
}

CShellService* CShellService::Install(CShellService* service)
{
    CShellService* previous = g_pShell;
    g_pShell = service;
    return previous;
}

bool CShellService::OpenFile(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // A file address names an absolute path: "file://" followed by the path from its root.
    CString url = "file://";
    if (path[0] != '/')
        url += "/";
    url += path;
    return OpenUrl(url);
}
