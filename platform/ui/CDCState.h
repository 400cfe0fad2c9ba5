// The attributes of a device context at one moment: the descriptions of the selected pen,
// brush and font, colours and modes, the mapping, the clip rectangle and the current
// position. Headless device contexts keep one as their state, save copies of it, and give a
// copy with every call they record.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/GdiTypes.h"

struct CDCState {
    EXTLOGPEN m_Pen;                 // the selected pen
    LOGBRUSH m_Brush;                // the selected brush
    LOGFONT m_Font;                  // the selected font
    COLORREF m_TextColor = RGB(0, 0, 0);
    COLORREF m_BkColor = RGB(255, 255, 255);
    int m_BkMode = OPAQUE;
    UINT m_TextAlign = TA_LEFT | TA_TOP;
    int m_ArcDirection = AD_COUNTERCLOCKWISE;
    int m_MapMode = MM_TEXT;
    CPoint m_WindowOrg;              // logical units
    CPoint m_ViewportOrg;            // device pixels
    CSize m_WindowExt{1, 1};         // logical units, MM_ANISOTROPIC only
    CSize m_ViewportExt{1, 1};       // device pixels, MM_ANISOTROPIC only
    bool m_Clipped = false;          // a clip rectangle has been set
    CRect m_ClipRect;                // device pixels, when clipped
    CPoint m_Position;               // logical units, the current position

    // Device pixels per logical unit along x and y (1 in MM_TEXT).
    double ScaleX() const;
    double ScaleY() const;
    // Logical to device and back, rounded to the nearest pixel, halves away from zero.
    CPoint ToDevice(const CPoint& p) const;
    CRect ToDevice(const CRect& r) const;
    CPoint ToLogical(const CPoint& p) const;
    CRect ToLogical(const CRect& r) const;

    friend bool operator==(const CDCState&, const CDCState&) = default;
};
