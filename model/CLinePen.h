// Scoped selection of the program's line pen: a solid brush of the colour and a geometric pen
// of the colour with flat ends and mitred joins, its width and its dash pattern given in model
// inches and converted to device pixels by the drawing device context. The previous pen and
// brush are selected back, and the two made here deleted, when it ends. A pen or brush that
// cannot be made leaves the device context's own selected.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <span>

class CMyDC;

// The dash pattern of a line style: alternating dash and gap lengths in inches. Styles
// outside 1-15 have none and draw solid.
std::span<const double> GetLineStylePattern(int lineStyle);

class CLinePen {
public:
    CLinePen(CMyDC* dc, BYTE lineStyle, double width, COLORREF colour); // width: inches
    ~CLinePen();
    CLinePen(const CLinePen&) = delete;
    CLinePen& operator=(const CLinePen&) = delete;

private:
    CMyDC* m_pDC;
    CPen m_Pen;
    CBrush m_Brush;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
};

// The same selector under the name the view's drawing code uses.
using CPenBrushSelector = CLinePen;
