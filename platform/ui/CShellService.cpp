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
