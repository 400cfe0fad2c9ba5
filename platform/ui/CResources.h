// The program's resource tables: menus, toolbar button lists and strings by resource id. The
// shell registers its tables once at start-up; LoadMenu and LoadString read them.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <functional>
#include <vector>

class CMenu;

// A bitmap resource: pixels row by row, top row first (COLORREF values).
struct BitmapResource {
    int width = 0;  // pixels
    int height = 0; // pixels
    std::vector<COLORREF> pixels;
};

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
    // A bitmap drawn as rows of characters, each character a palette key; false (nothing
    // registered) when the rows are empty or of unequal length or a character has no colour.
    static bool RegisterBitmap(UINT id, const std::vector<const char*>& rows,
                               const std::vector<std::pair<char, COLORREF>>& palette);

    // False (and an empty menu) when the id has no menu.
    static bool LoadMenu(UINT id, CMenu& menu);
    // Null when the id has no toolbar.
    static const std::vector<ToolBarButtonResource>* FindToolBar(UINT id);
    // False (and an empty text) when the id has no string.
    static bool LoadString(UINT id, CString& text);
    // Null when the id has no bitmap.
    static const BitmapResource* FindBitmap(UINT id);
};
