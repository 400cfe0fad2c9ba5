// The grips of a selected display object. They are drawn through the drawing context of the
// schematic (CMyDC), which lives with the application shell; the rest of CProjectDispObj is in
// the model.
#include "model/CProjectDispObj.h"

#include "model/CMyDC.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

void CProjectDispObj::DrawHandles(CMyDC& dc)
{
    CRectD bounds;
    GetDisplayBounds(bounds, false);
    CRect area = dc.ToDeviceRect(bounds);
    // Bounds stored inverted still cover the same area.
    area.NormalizeRect();
    if (!dc.RectVisible(area))
        return;

    for (int grip = 1; grip <= GetHandleCount(); ++grip) {
        const COLORREF colour = GetHandleColour(grip);
        CPointD position;
        GetHandlePosition(position, grip);
        CRect square;
        GetHandleRect(square, dc.ToDevicePoint(position));

        CBrush brush(colour);
        CPen pen(PS_SOLID, 1, colour);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&pen);
        dc.Rectangle(square);
        if (oldBrush)
            dc.SelectObject(oldBrush);
        if (oldPen)
            dc.SelectObject(oldPen);
    }
}
