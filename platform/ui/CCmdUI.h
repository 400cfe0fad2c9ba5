// The question "is this command available, checked, what is its text" put to the command route
// before a menu shows and on idle. Each user-interface element (menu item, toolbar button,
// status pane) has its own kind that writes the answer into that element's data.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CMenu;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    virtual void SetText(const char* text);
    // The handler leaves the question to the next target of the route.
    void ContinueRouting() { m_bContinueRouting = true; }

    // Asks the target (which routes further); when nobody answers and disableIfNoHandler, the
    // element is disabled. True when a handler answered.
    bool DoUpdate(CCmdTarget* target, bool disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    // For a menu item: its menu (null for other elements) and the menu's item count, which a
    // handler that adds or removes items of the menu sets to the new count.
    CMenu* m_pMenu = nullptr;
    UINT m_nIndexMax = 0;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;

    // What the handlers said (for an element without data of its own, and for tests).
    bool m_bEnabled = true;
    int m_nCheck = 0;
    bool m_bTextSet = false;
    CString m_strText;
};
