// Pop-up menus tracked at a screen point (CMenu::TrackPopupMenu). The window system shows the
// menu and answers the command the user chose; headless, a script answers and every menu shown
// is kept, so that a test reads which items a pop-up offered and in what state.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"
#include "platform/ui/CMenu.h"

#include <deque>
#include <vector>

class CWnd;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CPopupMenuService {
public:
    virtual ~CPopupMenuService() = default;
    // Shows the pop-up at the screen point until the user chose an item or dismissed it; the
    // chosen command id, 0 when none was chosen.
    virtual UINT Track(const CMenu& popup, UINT flags, CPoint screenPoint, CWnd* owner) = 0;

    static CPopupMenuService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CPopupMenuService* Install(CPopupMenuService* service);
};

// The headless pop-up: answers the scripted command ids in turn (0, dismissed, once they are
// used up) and keeps a copy of each menu it was given, with its flags and point.
class CScriptedPopupMenu : public CPopupMenuService {
public:
    struct Shown {
        CMenu menu;
        UINT flags = 0;
        CPoint point;
    };

    UINT Track(const CMenu& popup, UINT flags, CPoint screenPoint, CWnd* owner) override;

    std::deque<UINT> m_Answers;
    std::vector<Shown> m_Shown;
};
