// A menu as data: items with command ids, texts, pop-ups, separators, and the enabled and check
// states that the update pass writes. The window system's implementation builds its real menus
// from it; headless tests read it.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

class CMenu;
class CWnd;

struct CMenuItem {
    UINT nID = 0; // command id; 0 for a separator or a pop-up
    CString text; // with "&" before the access key and "\t" before the shortcut
    bool separator = false;
    bool enabled = true; // written by the update pass
    int check = 0;       // 0 unchecked, 1 checked; written by the update pass
    std::shared_ptr<CMenu> popup;
};

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu& other);
    CMenu& operator=(const CMenu& other);

    // Loads the menu of a resource id from the resource tables; false when there is none.
    bool LoadMenu(UINT resourceId);
    void AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    // A new pop-up appended at the end; owned by this menu.
    CMenu* AppendPopup(const char* text);
    void RemoveAll() { m_Items.clear(); }
    // Removes an item: by command (every item with the id, in the pop-ups too) or by position.
    // FALSE when there was none.
    BOOL DeleteMenu(UINT idOrPosition, UINT flags);
    // Shows the menu as a pop-up at the screen point (CPopupMenuService). A frame as owner runs
    // its update pass over the items first. With TPM_RETURNCMD the chosen command id is
    // answered (0: none); otherwise the owner runs the chosen command and the answer is
    // whether one was chosen.
    UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

    int GetMenuItemCount() const { return static_cast<int>(m_Items.size()); }
    // The command id at a position; 0 for a separator, (UINT)-1 for a pop-up or a bad position.
    UINT GetMenuItemID(int position) const;
    CString GetMenuString(int position) const;
    CMenu* GetSubMenu(int position) const;
    CMenuItem* GetItem(int position);
    const CMenuItem* GetItem(int position) const;
    // The first item with the command id, searched depth first through the pop-ups; null when
    // there is none.
    CMenuItem* FindItem(UINT id);
    // The pop-up whose text (without "&") equals the title, searched depth first; null when none.
    CMenu* FindPopup(const char* title);

    std::vector<CMenuItem> m_Items;
};

// A menu text without its access-key marks and without the shortcut after a tab.
CString StripMenuText(const CString& text);
