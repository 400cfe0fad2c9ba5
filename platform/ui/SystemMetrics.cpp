#include "platform/ui/SystemMetrics.h"

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13; // the menu check mark of a 96 dpi display
    default:
        return 0;
    }
}

LONG GetDialogBaseUnits()
{
    return MAKELONG(8, 16); // the system font of a 96 dpi display
}

COLORREF GetSysColor(int nIndex)
{
    switch (nIndex) {
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_WINDOWTEXT:
    default:
        return RGB(0, 0, 0);
    }
}
