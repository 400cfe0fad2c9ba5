// What the system tells a control about itself: metrics, dialog base units and the colours of
// the colour scheme. The headless system answers the values of a 96 dpi display with the
// standard scheme; a renderer draws with the same values, so a control lays out alike in both.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_GRAYTEXT = 17;

// Pixels; 0 for an index the system does not answer.
int GetSystemMetrics(int nIndex);
// Low word: average character width of the system font; high word: its height (pixels).
LONG GetDialogBaseUnits();
// The scheme's colour; black for an index it does not hold.
COLORREF GetSysColor(int nIndex);
