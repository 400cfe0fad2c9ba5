// Shared pieces of the view tests: a view window of a given client size and the mouse and key
// messages a user's hand sends.
#pragma once

#include "model/GeometryD.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowMessages.h"

namespace ViewTestKit {

// Creates the view's window at the origin with the client size.
inline void CreateWindowOf(CWnd& view, int width, int height)
{
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 1);
}

// The view over the project's sheets of 11 x 8.5 in paper with margins of 0.5 in (printable
// 10 x 7.5 in), pages across by down (0: as the project has them), in a window of 960 x 720.
template <class View, class Project>
void ShowSheets(View& view, Project& project, int across = 0, int down = 0)
{
    project.m_PageLayoutSize = CSizeD(11.0, 8.5);
    project.m_PageMargins = CRectD(0.5, 0.5, 0.5, 0.5);
    if (across > 0)
        project.m_PagesAcross = across;
    if (down > 0)
        project.m_PagesDown = down;
    view.SetProject(&project);
    CreateWindowOf(view, 960, 720);
    view.UpdateScrollBars(false);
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
