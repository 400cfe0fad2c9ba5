#include "platform/ui/CShellService.h"

#include <cctype>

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
    // A file address names an absolute path: "file://", then the path from its root with every
    // byte but the unreserved characters and '/' written as %XX, so that '#', '%' or '?' in a
    // file name stay part of the name.
    static constexpr char Hex[] = "0123456789ABCDEF";
    CString url = "file://";
    if (path[0] != '/')
        url += "/";
    for (int i = 0; i < path.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += Hex[c >> 4];
            url += Hex[c & 0xF];
        }
    }
    return OpenUrl(url);
}
