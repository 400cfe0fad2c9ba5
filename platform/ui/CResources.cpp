#include "platform/ui/CResources.h"

#include "platform/ui/CMenu.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {
struct ResourceTables {
    std::map<UINT, CResources::MenuBuilder> menus;
    std::map<UINT, std::vector<ToolBarButtonResource>> toolbars;
    std::map<UINT, CString> strings;
    std::map<UINT, BitmapResource> bitmaps;
};

ResourceTables& Tables()
{
    static ResourceTables tables;
    return tables;
}
} // namespace

void CResources::RegisterMenu(UINT id, MenuBuilder builder)
{
    Tables().menus[id] = builder;
}

void CResources::RegisterToolBar(UINT id, std::vector<ToolBarButtonResource> buttons)
{
    Tables().toolbars[id] = std::move(buttons);
}

void CResources::RegisterString(UINT id, const char* text)
{
    Tables().strings[id] = text;
}

bool CResources::LoadMenu(UINT id, CMenu& menu)
{
    menu.RemoveAll();
    auto it = Tables().menus.find(id);
    if (it == Tables().menus.end() || !it->second)
        return false;
    it->second(menu);
    return true;
}

const std::vector<ToolBarButtonResource>* CResources::FindToolBar(UINT id)
{
    auto it = Tables().toolbars.find(id);
    return it == Tables().toolbars.end() ? nullptr : &it->second;
}

bool CResources::LoadString(UINT id, CString& text)
{
    auto it = Tables().strings.find(id);
    if (it == Tables().strings.end()) {
        text.Empty();
        return false;
    }
    text = it->second;
    return true;
}

bool CResources::RegisterBitmap(UINT id, const std::vector<const char*>& rows,
                                const std::vector<std::pair<char, COLORREF>>& palette)
{
    if (rows.empty() || !rows.front())
        return false;
    BitmapResource bitmap;
    bitmap.width = static_cast<int>(std::strlen(rows.front()));
    bitmap.height = static_cast<int>(rows.size());
    if (bitmap.width == 0)
        return false;
    for (const char* row : rows) {
        if (!row || static_cast<int>(std::strlen(row)) != bitmap.width)
            return false;
        for (const char* c = row; *c; ++c) {
            auto it =
                std::find_if(palette.begin(), palette.end(), [c](const auto& entry) { return entry.first == *c; });
            if (it == palette.end())
                return false;
            bitmap.pixels.push_back(it->second);
        }
    }
    Tables().bitmaps[id] = std::move(bitmap);
    return true;
}

const BitmapResource* CResources::FindBitmap(UINT id)
{
    auto it = Tables().bitmaps.find(id);
    return it == Tables().bitmaps.end() ? nullptr : &it->second;
}
