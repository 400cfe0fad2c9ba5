// The project's drawing: the order of its layers, the north arrow of the floor plan, the colour
// scheme and the project's own annotation items.
#include "model/project/CProject.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewport.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CMyDC.h"
#include "model/CProjectShape.h"
#include "model/CQuorvexFont.h"
#include "platform/ui/CPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace ProjectDrawing {

constexpr double ArrowSquare = 0.25;   // drawing units: side of the north arrow's square
constexpr double ArrowInset = 0.002;   // drawing units: the arrow keeps this far inside its circle
constexpr double ArrowPenWidth = 0.01; // drawing units
constexpr double ArrowLetterPoints = 8.0;

// An object is drawn only where the context can show it.
void DrawIfVisible(CMyDC& dc, CProjectDispObj* obj)
{
    if (obj && CProject::IsShownOn(dc, obj))
        obj->Draw(dc);
}

// An annotation whose text block is empty draws nothing.
bool HasLaidOutText(const CAnnotation* annotation)
{
    return annotation->m_TextSize.cx != 0.0 && annotation->m_TextSize.cy != 0.0;
}

void DrawAnnotationsOf(CMyDC& dc, const CAnnotationArray& annotations, const CRuntimeClass* cls)
{
    for (CAnnotation* annotation : annotations)
        if (annotation && annotation->IsKindOf(cls) && HasLaidOutText(annotation))
            DrawIfVisible(dc, annotation);
}

void DrawShapes(CMyDC& dc, const CMyObArray<CProjectShape>& shapes, bool inFront)
{
    for (CProjectShape* shape : shapes)
        if (shape && IsProjectShapeInFront(shape) == inFront)
            DrawIfVisible(dc, shape);
}

// The fraction of a half turn that, added to a half turn, gives the angle of a position of
// north; positions outside 0..7 count as the top.
double NorthTurn(BYTE position)
{
    static constexpr double Turns[8] = {0.5, 0.25, 0.0, 1.75, 1.5, 1.25, 1.0, 0.75};
    return position < 8 ? Turns[position] : 0.5;
}

} // namespace ProjectDrawing

const char* GetCompassPositionName(BYTE position)
{
    static constexpr const char* Names[8] = {"Top",    "Top Right",   "Right", "Bottom Right",
                                             "Bottom", "Bottom Left", "Left",  "Top Left"};
    return position < 8 ? Names[position] : "";
}

void CProject::Draw(CMyDC& dc)
{
    using namespace ProjectDrawing;
    const long long pages = static_cast<long long>(m_PagesAcross) * m_PagesDown;
    if (IsFloorPlanShown())
        for (long long page = 1; page <= pages; ++page)
            DrawNorthArrow(dc, static_cast<int>(page));

    DrawShapes(dc, m_ProjectShapeArray, false);
    if (!dc.IsPrinting())
        for (CControlsViewport* viewport : m_ControlsViewportArray)
            DrawIfVisible(dc, viewport);
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray)
        DrawIfVisible(dc, room);
    for (CFloorPlanWall* wall : m_FloorPlanWallArray)
        DrawIfVisible(dc, wall);
    for (CFloorPlanObj* obj : m_FloorPlanObjArray)
        DrawIfVisible(dc, obj);
    DrawAnnotationsOf(dc, m_AnnotationArray, RUNTIME_CLASS(CAnnotationFloorPlanObj));
    for (CComponent* component : m_ComponentArray)
        DrawIfVisible(dc, component);

    // Each connector's labels, in list order, right after the connector.
    std::unordered_map<const CObject*, std::vector<CAnnotation*>> labels;
    for (CAnnotation* annotation : m_AnnotationArray)
        if (annotation && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)) && HasLaidOutText(annotation))
            if (const CObject* owner = static_cast<CAnnotationConnector*>(annotation)->m_pOwner)
                labels[owner].push_back(annotation);
    for (CConnector* connector : m_ConnectorArray) {
        if (!connector)
            continue;
        DrawIfVisible(dc, connector);
        const auto found = labels.find(connector);
        if (found != labels.end())
            for (CAnnotation* label : found->second)
                DrawIfVisible(dc, label);
    }

    DrawShapes(dc, m_ProjectShapeArray, true);
    DrawAnnotationsOf(dc, m_AnnotationArray, RUNTIME_CLASS(CAnnotationProject));
    DrawAnnotationsOf(dc, m_AnnotationArray, RUNTIME_CLASS(CAnnotationText));
}

void CProject::DrawNorthArrow(CMyDC& dc, int page)
{
    using namespace ProjectDrawing;
    if (!IsFloorPlanShown())
        return;

    const CPointD origin = GetPageContentOrigin(page);
    const double right = origin.x + GetPrintableWidth();
    const double bottom = origin.y + GetPrintableHeight();
    const CRectD square(right - ArrowSquare, bottom - ArrowSquare, right, bottom);
    const CPointD centre((square.left + square.right) / 2.0, (square.top + square.bottom) / 2.0);

    double angle = (NorthTurn(m_NorthOrientation) + 1.0) * std::numbers::pi;
    if (angle > 2.0 * std::numbers::pi)
        angle -= 2.0 * std::numbers::pi;
    // From north to south, in drawing coordinates whose y axis points down the page.
    const double dx = std::cos(angle);
    const double dy = -std::sin(angle);
    const double r = ArrowSquare / 2.0 - ArrowInset;
    const CPointD tip(centre.x - r * dx, centre.y - r * dy);
    const CPointD tail(centre.x + r * dx, centre.y + r * dy);
    const double barb = std::numbers::sqrt2 * r - ArrowInset;

    CPen pen(PS_SOLID, dc.ScaleX(ArrowPenWidth), RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 0));

    CRect circle = dc.ToDeviceRect(square);
    circle.NormalizeRect();
    const CPoint top = dc.ToDevicePoint(CPointD(centre.x, square.top));
    dc.Arc(circle, top, top);

    const CPoint tipDevice = dc.ToDevicePoint(tip);
    dc.MoveTo(tipDevice.x, tipDevice.y);
    const CPoint tailDevice = dc.ToDevicePoint(tail);
    dc.LineTo(tailDevice.x, tailDevice.y);
    // The arrowhead: d turned by -45 and +45 degrees.
    const double c = std::cos(std::numbers::pi / 4.0);
    for (const double s : {-c, c}) {
        const double bx = dx * c - dy * s;
        const double by = dx * s + dy * c;
        dc.MoveTo(tipDevice.x, tipDevice.y);
        const CPoint end = dc.ToDevicePoint(CPointD(tip.x + barb * bx, tip.y + barb * by));
        dc.LineTo(end.x, end.y);
    }

    CQuorvexFont letterFont("Arial", ArrowLetterPoints, false);
    CFont* oldFont = letterFont.SelectInto(dc);
    const CPoint middle = dc.ToDevicePoint(centre);
    CRect letterBox(middle.x, middle.y, middle.x, middle.y);
    dc.DrawText("N", &letterBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    if (oldFont)
        dc.SelectObject(oldFont);

    dc.SetTextColor(oldColour);
    dc.SelectObject(oldPen);
}

void CProject::FormatAnnotationItem(WORD item, CAnnotationProject* annotation) const
{
    if (!annotation)
        return;
    CString line;
    if (item == ProjectAnnotationItem::Name)
        line.Format("NAME: %s", m_ProjectName.GetString());
    else if (item == ProjectAnnotationItem::Location)
        line.Format("LOCATION: %s", m_ProjectLocation.GetString());
    else
        return;
    annotation->AddTextLine(line);
}

COLORREF CProject::MapColor(COLORREF colour, int fill) const
{
    const BYTE red = GetRValue(colour);
    const BYTE green = GetGValue(colour);
    const BYTE blue = GetBValue(colour);
    switch (m_ColourScheme) {
    case 1: {
        // Luma, rounded half away from zero, kept to its low 8 bits.
        const long luma = std::lround(0.299 * red + 0.587 * green + 0.114 * blue);
        const BYTE grey = static_cast<BYTE>(luma & 0xFF);
        return RGB(grey, grey, grey);
    }
    case 2:
        if (fill)
            return (colour & 0xFFFFFF) == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        return (colour & 0xFFFFFF) == 0xFFFFFF ? RGB(255, 255, 255) : RGB(0, 0, 0);
    default:
        return colour;
    }
}

bool CProject::IsShownOn(CMyDC& dc, const CProjectDispObj* obj)
{
    CRectD bounds;
    obj->GetDisplayBounds(bounds, false);
    CRect device = dc.ToDeviceRect(bounds);
    device.NormalizeRect();
    // A straight line along an axis has no area but still shows one pixel wide.
    device.right = std::max(device.right, device.left + 1);
    device.bottom = std::max(device.bottom, device.top + 1);
    return dc.RectVisible(device);
}
