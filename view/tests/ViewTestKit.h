// Shared pieces of the view tests: a view window of a given client size and the mouse and key
// messages a user's hand sends.
#pragma once

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowMessages.h"

namespace ViewTestKit {

// Creates the view's window at the origin with the client size.
inline void CreateWindowOf(CWnd& view, int width, int height)
{
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 1);
}

inline void Click(CWnd& view, int x, int y, UINT keys = 0)
{
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    view.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(x, y));
}

inline void Drag(CWnd& view, CPoint from, CPoint to, UINT keys = 0)
{
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(from.x, from.y));
    view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(to.x, to.y));
    view.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(to.x, to.y));
}

inline void Wheel(CWnd& view, short delta, CPoint screen)
{
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(screen.x, screen.y));
}

} // namespace ViewTestKit
