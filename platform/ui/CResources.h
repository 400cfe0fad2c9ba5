// The program's resource tables: menus, toolbar button lists and strings by resource id. The
// shell registers its tables once at start-up; LoadMenu and LoadString read them.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>
#include <vector>

class CMenu;

// One toolbar button of a toolbar resource; id 0 is a separator.
struct ToolBarButtonResource {
    UINT nID;
    const char* tooltip;
};

class CResources {
public:
    using MenuBuilder = std::function<void(CMenu& menu)>;

    static void RegisterMenu(UINT id, MenuBuilder builder);
    static void RegisterToolBar(UINT id, std::vector<ToolBarButtonResource> buttons);
    static void RegisterString(UINT id, const char* text);

    // False (and an empty menu) when the id has no menu.
    static bool LoadMenu(UINT id, CMenu& menu);
    // Null when the id has no toolbar.
    static const std::vector<ToolBarButtonResource>* FindToolBar(UINT id);
    // False (and an empty text) when the id has no string.
    static bool LoadString(UINT id, CString& text);
};
