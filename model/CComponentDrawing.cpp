// The component's drawing: extents, primitives, port marks, annotations, the selection
// highlight, and the colour codes through which one symbol shows the state of its component.
#include "model/CComponent.h"

#include "model/CAnnotationComponent.h"
#include "model/CDispObj.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/GdiTypes.h"

#include <algorithm>

namespace {

constexpr COLORREF BothCircuitsColour = 0x00FF00;   // a pair of different usages; a non-air device's stream
constexpr COLORREF UnconnectedPortColour = 0x0080FF; // RGB(255, 128, 0)
constexpr double SchematicPortWidth = 0.01;          // inches
constexpr double DisplayMargin = 0.05;               // inches, times the object scale
constexpr double HighlightMargin = 0.1;              // inches
constexpr BYTE FirstPortColourCode = 24;             // codes 24-43: ports 0-19
constexpr BYTE LastPortColourCode = 43;
constexpr BYTE FirstUnmarkedConnectionType = 252;    // connection types with no port mark

} // namespace

// ---- Palettes

COLORREF GetAirStreamColour(BYTE airStream, bool alternative)
{
    switch (airStream) {
    case 1:
        return 0xFF0000;
    case 2:
        return 0x800080;
    case 3:
        return 0x0000FF;
    case 4:
        return 0x0080FF;
    case 5:
        return alternative ? 0x00AAAA : 0x00FFFF;
    case 6:
        return 0x008000;
    case 7:
    case 8:
    case 9:
        return 0x13458B;
    default:
        return 0;
    }
}

COLORREF GetUsageColour(BYTE usage)
{
    switch (usage) {
    case 0:
        return 0xFFFFFF;
    case 1:
        return 0x0000FF;
    case 2:
        return 0xFF0000;
    case 3:
    case 8:
        return 0xC00080;
    case 4:
    case 9:
        return 0x8000C0;
    case 5:
    case 11:
        return 0x0000C0;
    case 6:
        return 0xC00000;
    case 7:
        return 0x8080FF;
    case 10:
        return 0x808080;
    default:
        return 0;
    }
}

COLORREF GetDomesticServiceColour(BYTE service)
{
    switch (service) {
    case 1:
        return 0xFF0000;
    case 2:
        return 0x0000FF;
    case 3:
        return 0x0080FF;
    default:
        return 0;
    }
}

COLORREF GetDWVServiceColour(BYTE service)
{
    switch (service) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
        return 0x00A000;
    case 4:
    case 8:
        return 0xA000A0;
    default:
        return 0;
    }
}

CComponentArray& GetUnconnectedHighlightList()
{
    static CComponentArray list;
    return list;
}

// ---- Extents

void CComponent::GetDisplayBounds(CRectD& out, bool withoutAnnotations) const
{
    GetBoundsWithConnectPoints(out);
    out.NormalizeRect();
    if (out.IsRectEmpty())
        return;
    double widest = 0.0;
    for (const CDispObj* primitive : m_DispObjArray)
        widest = std::max(widest, primitive->m_LineWidth * m_ZoomFactor);
    out.InflateRect(widest / 2.0, widest / 2.0);
    out.InflateRect(DisplayMargin * m_ZoomFactor, DisplayMargin * m_ZoomFactor);
    if (withoutAnnotations)
        return;
    for (const CAnnotationComponent* annotation : m_AnnotationArray) {
        if (annotation->m_TextSize.cx == 0.0 || annotation->m_TextSize.cy == 0.0)
            continue;
        CRectD bounds;
        annotation->GetDisplayBounds(bounds, false);
        const CRectD own = out;
        out.UnionRect(own, bounds);
    }
}

bool CComponent::IntersectsRect(const CRectD& r) const
{
    CRectD bounds;
    GetDisplayBounds(bounds, true);
    CRectD overlap;
    overlap.IntersectRect(bounds, r);
    overlap.NormalizeRect();
    return !overlap.IsRectEmpty();
}

// ---- Drawing

void CComponent::Draw(CMyDC& dc)
{
    if (IsUnplaced())
        return;
    RebuildFromMaster(false, true);

    const auto mapColour = [this](COLORREF colour, int flags) {
        return m_pProject ? m_pProject->MapColor(colour, flags) : colour;
    };

    const WORD masterId = GetMasterId(this);
    for (const CDispObj* primitive : m_DispObjArray) {
        const COLORREF penColour = primitive->m_PenColourCode != 0
                                       ? GetColourForCode(primitive->m_PenColourCode, masterId)
                                       : primitive->m_PenColour;
        const COLORREF brushColour = primitive->m_BrushColourCode != 0
                                         ? GetColourForCode(primitive->m_BrushColourCode, masterId)
                                         : primitive->m_BrushColour;
        if (penColour == NoDrawColour || brushColour == NoDrawColour)
            continue;
        CPen pen(PS_SOLID, dc.ScaleX(primitive->m_LineWidth), mapColour(penColour, 1));
        CBrush brush(mapColour(brushColour, 1));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        primitive->Draw(dc, m_Position);
        if (oldBrush)
            dc.SelectObject(oldBrush);
        if (oldPen)
            dc.SelectObject(oldPen);
    }

    const CComponentArray& highlighted = GetUnconnectedHighlightList();
    const bool inHighlightList =
        std::find(highlighted.begin(), highlighted.end(), this) != highlighted.end();
    CPortMarkerFrame frame;
    frame.m_Position = m_Position;
    frame.m_SizeFactorX = m_SizeFactorX;
    frame.m_SizeFactorY = m_SizeFactorY;
    frame.m_ObjectScale = m_ZoomFactor;
    frame.m_bFloorPlan = m_bFloorPlan;
    frame.m_FloorPlanScale = m_pProject ? m_pProject->ApplyDrawingScale(1.0, true) : 1.0;
    frame.m_SchematicScale = m_pProject ? m_pProject->ApplyDrawingScale(1.0, false) : 1.0;
    for (const int index : m_ActivePortArray) {
        CConnectPoint* port = GetConnectPoint(index);
        if (!port || port->m_ConnectionType >= FirstUnmarkedConnectionType)
            continue;
        const bool connected = m_pProject && m_pProject->HasConnectorAtPort(this, index);
        if (m_bFloorPlan && connected)
            continue;
        COLORREF colour = mapColour(GetPortColour(index), 0);
        double width = m_bFloorPlan ? frame.m_FloorPlanScale * m_ZoomFactor : SchematicPortWidth;
        if (inHighlightList && !connected) {
            colour = UnconnectedPortColour;
            width *= 2.0;
        }
        port->UpdateMarker(frame, GetConnectPointFlowRole(index));
        port->DrawMarker(dc, colour, width);
    }

    for (CAnnotationComponent* annotation : m_AnnotationArray) {
        if (annotation->m_TextSize.cx == 0.0 || annotation->m_TextSize.cy == 0.0)
            continue;
        CRectD bounds;
        annotation->GetDisplayBounds(bounds, false);
        CRect device = dc.ToDeviceRect(bounds);
        device.NormalizeRect();
        if (dc.RectVisible(device))
            annotation->Draw(dc);
    }
}

void CComponent::DrawHighlight(CMyDC& dc)
{
    if (dc.IsPrinting())
        return;
    CRectD box;
    GetDisplayBounds(box, true);
    if (box.IsRectEmpty())
        return; // unplaced: nothing to show, not a box at the origin
    box.InflateRect(HighlightMargin, HighlightMargin);
    CRect device = dc.ToDeviceRect(box);
    device.NormalizeRect();
    if (!dc.RectVisible(device))
        return;
    CPen pen(PS_SOLID, 1, GetHighlightColour());
    CBrush brush(GetHighlightColour());
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(device);
    if (oldBrush)
        dc.SelectObject(oldBrush);
    if (oldPen)
        dc.SelectObject(oldPen);
}

// ---- Colours

COLORREF CComponent::GetPortColour(int port) const
{
    COLORREF colour = 0;
    if (GetConnectPoint(port) && m_pProject && m_pProject->GetSingleConnectorColourAtPort(this, port, colour))
        return colour;
    return GetConnectPointColour(port);
}

COLORREF CComponent::GetColourForCode(BYTE code, WORD /*masterId*/) const
{
    // The rows that belong to the classes of the families (air devices, coils, fan coils,
    // filters, heat pumps, imposed loads, chilled beams, spaces) are answered by those classes;
    // here only what every component shares.
    if (code == 3)
        return BothCircuitsColour; // not an air device
    if (code >= FirstPortColourCode && code <= LastPortColourCode)
        return GetPortColour(code - FirstPortColourCode);
    return CProjectDispObj::GetColourForCode(code);
}

COLORREF CComponent::GetUsagePairColour(BYTE a, BYTE b, BYTE n, WORD masterId) const
{
    if (b != a && b != 0)
        return a != 0 ? BothCircuitsColour : GetColourForCode(static_cast<BYTE>(n + 2), masterId);
    return GetColourForCode(static_cast<BYTE>(n + 1), masterId);
}

COLORREF CComponent::GetFilterEfficiencyColour(BYTE efficiency) const
{
    if (efficiency == 0)
        return CProjectDispObj::GetColourForCode(2);
    if (efficiency <= 20) {
        // MERV 20 is pure yellow; each step down darkens it by 64/20, truncated.
        const int darkening = (20 - efficiency) * 64 / 20;
        const COLORREF level = static_cast<COLORREF>(255 - darkening);
        return level | (level << 8);
    }
    if (efficiency == 21)
        return 0x404040;
    if (efficiency == 22)
        return 0xC4C4C4;
    return CProjectDispObj::GetColourForCode(13);
}
