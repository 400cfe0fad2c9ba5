#include "platform/ui/CResources.h"

#include "platform/ui/CMenu.h"

#include <map>

namespace {
struct ResourceTables {
    std::map<UINT, CResources::MenuBuilder> menus;
    std::map<UINT, std::vector<ToolBarButtonResource>> toolbars;
    std::map<UINT, CString> strings;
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
