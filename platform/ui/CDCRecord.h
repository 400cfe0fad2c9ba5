// One call made on a headless device context: which call, its arguments, whether it
// succeeded, and the device context's attributes when it was made (before it took effect).
// Queries (extents, metrics, clip box, capabilities) change nothing and are not recorded.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CDCState.h"
#include "platform/ui/GdiTypes.h"

#include <utility>
#include <vector>

class CDC;
struct CDIBitmap;

enum class DCCall {
    SelectPen,         // m_Pen: the pen selected
    SelectBrush,       // m_Brush: the brush selected
    SelectFont,        // m_Font: the font selected
    SelectBitmap,      // m_Rect: (0, 0, width, height) of the bitmap
    SelectStockObject, // m_Value: the stock id
    SetTextColor,      // m_Color
    SetBkColor,        // m_Color
    SetBkMode,         // m_Value
    SetTextAlign,      // m_Value
    SetArcDirection,   // m_Value
    SetMapMode,        // m_Value
    SetWindowOrg,      // m_Points[0]
    SetViewportOrg,    // m_Points[0]
    SetWindowExt,      // m_Points[0]: (cx, cy)
    SetViewportExt,    // m_Points[0]: (cx, cy)
    IntersectClipRect, // m_Rect
    SaveDC,            // m_Value: the level saved
    RestoreDC,         // m_Value: the level asked for
    MoveTo,            // m_Points[0]; the position before is m_State.m_Position
    LineTo,            // m_Points[0]: the end; the start is m_State.m_Position
    Polyline,          // m_Points
    Polygon,           // m_Points
    Rectangle,         // m_Rect
    RoundRect,         // m_Rect; m_Points[0]: corner ellipse (width, height)
    Ellipse,           // m_Rect
    Arc,               // m_Rect; m_Points: start, end radial points
    FillRect,          // m_Rect; m_Brush: the brush given
    FillSolidRect,     // m_Rect; m_Color
    TextOut,           // m_Points[0]; m_Text
    ExtTextOut,        // m_Points[0]; m_Value: options; m_Rect when given; m_Text; m_Dx
    DrawText,          // m_Rect; m_Value: format; m_Text; m_Lines: the lines as laid out
    BitBlt,            // m_Rect: destination (x, y, x + w, y + h); m_Points[0]: source point;
                       // m_Value: raster operation; m_SourceRecords: what the source recorded
    StretchDIBits,     // m_Rect: destination (x, y, x + w, y + h); m_Points: source point and
                       // source size (cx, cy); m_Value: raster operation
};

const char* GetDCCallName(DCCall call);

struct CDCRecord {
    DCCall m_Call = DCCall::MoveTo;
    bool m_Result = true;            // false when the call failed or was refused
    long long m_Value = 0;           // the call's code or number, as listed above
    COLORREF m_Color = 0;
    std::vector<CPoint> m_Points;    // logical units
    CRect m_Rect;                    // logical units
    bool m_HasRect = false;
    CString m_Text;
    std::vector<int> m_Dx;           // logical units, one per byte of m_Text
    std::vector<std::pair<CPoint, CString>> m_Lines; // DrawText: top-left (logical) and text of each line
    EXTLOGPEN m_Pen;                 // SelectPen
    LOGBRUSH m_Brush;                // SelectBrush, FillRect
    LOGFONT m_Font;                  // SelectFont
    CDCState m_State;                // the attributes when the call was made
    std::vector<CDCRecord> m_SourceRecords; // BitBlt from a recording memory device context
    const CDC* m_pSource = nullptr;  // BitBlt: the source, while the call is being made only
};

// One call as a headless device context hands it on while the call is being made, before it
// takes effect: the fields of a record without the attributes (which come beside it), the
// larger arguments by reference to the caller's data. Cheap to make, so that a device context
// that keeps little or nothing pays little; valid during the call only.
struct CDCCallArgs {
    explicit CDCCallArgs(DCCall call) : m_Call(call) {}
    CDCCallArgs(const CDCCallArgs&) = delete; // m_pPoints may point into it
    CDCCallArgs& operator=(const CDCCallArgs&) = delete;

    // One or two points of the call's own, held here.
    void SetPoint(const CPoint& point)
    {
        m_Held[0] = point;
        m_pPoints = m_Held;
        m_PointCount = 1;
    }
    void SetPoints(const CPoint& first, const CPoint& second)
    {
        m_Held[0] = first;
        m_Held[1] = second;
        m_pPoints = m_Held;
        m_PointCount = 2;
    }
    void SetRect(const CRect& rect)
    {
        m_Rect = rect;
        m_HasRect = true;
    }
    // The record of the call with the attributes given: every field copied.
    CDCRecord ToRecord(const CDCState& state) const;

    DCCall m_Call;
    bool m_Result = true;
    long long m_Value = 0;
    COLORREF m_Color = 0;
    const CPoint* m_pPoints = nullptr; // m_PointCount points, logical units
    int m_PointCount = 0;
    CRect m_Rect;                      // logical units
    bool m_HasRect = false;
    const CString* m_pText = nullptr;
    const int* m_pDx = nullptr;        // m_DxCount widths, logical units
    int m_DxCount = 0;
    const std::vector<std::pair<CPoint, CString>>* m_pLines = nullptr; // DrawText
    const EXTLOGPEN* m_pPen = nullptr;     // the pen selected
    const LOGBRUSH* m_pBrush = nullptr;    // the brush selected or given
    const LOGFONT* m_pFont = nullptr;      // the font selected
    const CDC* m_pSource = nullptr;        // BitBlt
    const CDIBitmap* m_pBits = nullptr;    // StretchDIBits: the pixels

private:
    CPoint m_Held[2];
};
