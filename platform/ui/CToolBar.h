// A toolbar as data: buttons with command ids and tooltips, separators, drop-down buttons with
// their menu, text labels; the enabled and check states that the update pass writes; whether
// the bar is shown and where it is docked. A tabbed bar holds other bars as its tabs.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/ui/CMenu.h"

#include <memory>
#include <vector>

enum class DockSide { Top, Bottom, Left, Right, Floating };

struct CToolBarButton {
    UINT nID = 0; // 0 for a separator
    CString tooltip;
    bool separator = false;
    bool dropDown = false; // shows its menu's first pop-up beside the button
    std::shared_ptr<CMenu> menu;
    bool label = false; // a text shown as a button that always looks enabled
    bool enabled = true;
    int check = 0;
};

class CToolBar {
public:
    CToolBar() = default;

    // Makes the bar: its control id and window title.
    void Create(UINT barId, const char* title, DockSide side);
    // The buttons of a toolbar resource; false when there is none.
    bool LoadToolBar(UINT resourceId);
    // The index of the button with the command id, -1 when none.
    int CommandToIndex(UINT id) const;
    // Replaces a button by a drop-down button carrying the menu.
    void SetDropDown(int index, std::shared_ptr<CMenu> menu);
    void SetLabel(int index, const CString& text);

    void AddTab(CToolBar* bar) { m_Tabs.push_back(bar); }
    bool IsTabbed() const { return !m_Tabs.empty(); }

    UINT m_nBarID = 0;
    CString m_strTitle;
    DockSide m_Side = DockSide::Top;
    bool m_bVisible = true;
    std::vector<CToolBarButton> m_Buttons;
    std::vector<CToolBar*> m_Tabs; // not owned
    int m_nActiveTab = 0;
    CToolBar* m_pTabHost = nullptr; // the tabbed bar that shows this one
};
