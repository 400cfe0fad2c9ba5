// Pop-up menus as QMenu: the items, separators and pop-ups of the menu with their texts (access
// keys and the shortcut column), enabled and check states, shown at the screen point until the
// user chooses or dismisses.
#pragma once

#include "platform/ui/CPopupMenuService.h"

class QMenu;
class QWidget;

class CQtPopupMenu : public CPopupMenuService {
public:
    UINT Track(const CMenu& popup, UINT flags, CPoint screenPoint, CWnd* owner) override;

    // Fills the QMenu with the menu's items; each action's data is its command id.
    static void Fill(QMenu& qmenu, const CMenu& menu);
};
