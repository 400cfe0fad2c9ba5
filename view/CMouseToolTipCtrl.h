// The small window that follows the mouse over the schematic and names what lies under it (a
// component's port, a space's ventilation method) or what is being drawn (a wall's length, a
// door's width). Its text may hold several lines separated by '\n'.
#pragma once

#include "platform/ui/CWnd.h"

class CComponent;
class CDC;

class CMouseToolTipCtrl : public CWnd {
public:
    CMouseToolTipCtrl() = default;

    // A hidden bordered pop-up; true when the window exists afterwards.
    bool CreateTip();
    // The size of the window text in Arial of 14 pixels: the widest line + 6 by the sum of the
    // line heights + 2. When draw is set, each line is drawn at x 2, below the lines before it.
    void MeasureText(CSize& out, CDC* dc, bool draw);
    // Fills the client area with the tip colour and draws the lines.
    void OnPaint(CDC* dc);
    // Sizes the tip to its text and shows it, without activating it, with its bottom-left
    // corner 16 pixels right of the screen point and level with it.
    void ShowAt(CPoint screenPoint);
    // The text to show becomes the name of the component's port; a component drawn without a
    // symbol, or a port it does not have, leaves the text alone.
    void SetPortText(CComponent* component, int port);

    CString m_TextToShow; // built during each mouse message; empty: no tip
    CString m_TextShown;  // the window text last set
    int m_LastX = -1;     // screen position where the tip was last shown; -1, -1 when hidden
    int m_LastY = -1;

protected:
    LRESULT OnPaintMsg(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
