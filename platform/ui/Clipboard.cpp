#include "platform/ui/Clipboard.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr UINT FirstRegisteredFormat = 0xC000;
constexpr UINT LastRegisteredFormat = 0xFFFF;

// The headless system's table of registered names (folded to lower case) and the spelling each
// was first registered with, by id; it lives as long as the process, as the system's own does.
std::map<std::string, UINT>& RegisteredFormatIds()
{
    static std::map<std::string, UINT> formats;
    return formats;
}

std::map<UINT, std::string>& RegisteredFormatNames()
{
    static std::map<UINT, std::string> names;
    return names;
}

} // namespace

UINT RegisterClipboardFormat(const char* name)
{
    if (!name || !*name)
        return 0;
    std::map<std::string, UINT>& formats = RegisteredFormatIds();
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const auto found = formats.find(key); found != formats.end())
        return found->second;
    const UINT id = FirstRegisteredFormat + static_cast<UINT>(formats.size());
    if (id > LastRegisteredFormat)
        return 0;
    formats.emplace(std::move(key), id);
    RegisteredFormatNames().emplace(id, std::string(name));
    return id;
}

CString GetClipboardFormatName(UINT format)
{
    const std::map<UINT, std::string>& names = RegisteredFormatNames();
    const auto found = names.find(format);
    return found == names.end() ? CString() : CString(found->second.c_str());
}

namespace {
CClipboardService* g_pClipboard = nullptr;
}

CClipboardService& CClipboardService::Get()
{
    static CMemoryClipboard headless;
    return g_pClipboard ? *g_pClipboard : headless;
}

CClipboardService* CClipboardService::Install(CClipboardService* service)
{
    CClipboardService* previous = g_pClipboard;
    g_pClipboard = service;
    return previous;
}

bool CMemoryClipboard::Open(CWnd*)
{
    if (m_bOpen)
        return false;
    m_bOpen = true;
    return true;
}

bool CMemoryClipboard::IsFormatAvailable(UINT format)
{
    for (const auto& [held, bytes] : m_Data)
        if (held == format)
            return true;
    return false;
}

bool CMemoryClipboard::Empty()
{
    if (!m_bOpen)
        return false;
    m_Data.clear();
    return true;
}

bool CMemoryClipboard::SetData(UINT format, std::vector<BYTE> data)
{
    if (!m_bOpen || format == 0)
        return false;
    for (auto& [held, bytes] : m_Data)
        if (held == format) {
            bytes = std::move(data);
            return true;
        }
    m_Data.emplace_back(format, std::move(data));
    return true;
}

bool CMemoryClipboard::GetData(UINT format, std::vector<BYTE>& out)
{
    out.clear();
    if (!m_bOpen)
        return false;
    for (const auto& [held, bytes] : m_Data)
        if (held == format) {
            out = bytes;
            return true;
        }
    return false;
}
