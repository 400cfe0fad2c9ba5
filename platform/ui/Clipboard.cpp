#include "platform/ui/Clipboard.h"

#include <cctype>
#include <map>
#include <string>

namespace {

constexpr UINT FirstRegisteredFormat = 0xC000;
constexpr UINT LastRegisteredFormat = 0xFFFF;

} // namespace

UINT RegisterClipboardFormat(const char* name)
{
    if (!name || !*name)
        return 0;
    // The headless system's table of registered names, in the order of first registration; it
    // lives as long as the process, as the system's own table does.
    static std::map<std::string, UINT> formats;
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const auto found = formats.find(key); found != formats.end())
        return found->second;
    const UINT id = FirstRegisteredFormat + static_cast<UINT>(formats.size());
    if (id > LastRegisteredFormat)
        return 0;
    formats.emplace(std::move(key), id);
    return id;
}
