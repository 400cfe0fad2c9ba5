// The component's drawing: extents, primitives, port marks, annotations, the selection
// highlight, and the colour codes through which one symbol shows the state of its component.
#include "model/CComponent.h"

#include "model/CAnnotationComponent.h"
#include "model/CDispObj.h"
#include "model/CMyDC.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/GdiTypes.h"

#include <algorithm>

namespace {

constexpr COLORREF BothCircuitsColour = 0x00FF00;    // a pair of different usages; a non-air device's stream
constexpr COLORREF UnconnectedPortColour = 0x0080FF; // RGB(255, 128, 0)
constexpr double SchematicPortWidth = 0.01;          // inches
constexpr double DisplayMargin = 0.05;               // inches, times the object scale
constexpr double HighlightMargin = 0.1;              // inches
constexpr BYTE FirstUnmarkedConnectionType = 252;    // connection types with no port mark
constexpr BYTE AirStreamColourCode = 3;
constexpr BYTE FilterColourCode = 13;
constexpr BYTE FirstPortColourCode = 24; // codes 24-43: ports 0-19
constexpr BYTE LastPortColourCode = 43;
constexpr BYTE SpaceColourCode = 61;
constexpr BYTE VentilationMethodASHRAE62 = 6; // CSpace::m_VentilationMethod
constexpr BYTE VentilationMethodASHRAE170 = 7;

// The groups of three codes that show a usage pair: the pair, its first usage, its second.
struct UsageCodes {
    BYTE m_First;
    ColourUsagePair m_Pair;
};
constexpr UsageCodes UsageCodeGroups[] = {
    {4, ColourUsagePair::Coil},      {7, ColourUsagePair::FanCoilFirstCoil},   {10, ColourUsagePair::FanCoilSecondCoil},
    {14, ColourUsagePair::HeatPump}, {20, ColourUsagePair::ImposedLoad},       {44, ColourUsagePair::FanCoilSupply},
    {47, ColourUsagePair::BeamCoil}, {50, ColourUsagePair::BeamSecondCircuit}, {53, ColourUsagePair::BeamThirdCircuit},
};

// Colour code 3 of an air device.
COLORREF AirDeviceColour(AirStreamColourBy by, BYTE value, const CComponent& drawn, WORD masterId)
{
    switch (by) {
    case AirStreamColourBy::None:
        break;
    case AirStreamColourBy::AirStream:
        return GetAirStreamColour(value, false);
    case AirStreamColourBy::HoodKind:
        switch (value) {
        case 1:
            return GetAirStreamColour(1, false); // outside air
        case 2:
            return GetAirStreamColour(5, false); // relief air
        case 3:
        case 4:
            return 0x0000FF;
        case 5:
            return GetAirStreamColour(6, false); // exhaust air
        default:
            return drawn.GetColourForCode(2, masterId);
        }
    case AirStreamColourBy::StackKind:
        switch (value) {
        case 1:
            return GetAirStreamColour(5, false); // relief air
        case 2:
            return GetAirStreamColour(6, false); // exhaust air
        default:
            return drawn.GetColourForCode(2, masterId);
        }
    }
    return BothCircuitsColour; // not an air device
}

// Colour code 61 of a space: its ventilation state under ASHRAE 62, one colour under ASHRAE 170,
// else whether it is shown from the top.
COLORREF SpaceColour(const CSpace& space, VentilationReport report)
{
    switch (space.m_VentilationMethod) {
    case VentilationMethodASHRAE62:
        switch (report) {
        case VentilationReport::NeedsMoreAirflow:
            return 0x0000FF;
        case VentilationReport::CriticalSpace:
            return 0x00C800;
        case VentilationReport::None:
            break;
        }
        return 0x80FF80;
    case VentilationMethodASHRAE170:
        return 0xFFBE8C;
    default:
        return space.m_bTopView ? 0xFFFFFF : 0xC0C0C0;
    }
}

// The pen and brush of a symbol's primitives. Neighbouring primitives mostly draw with the same
// ones, so a pen or brush is made and selected only when it differs from the one selected for
// the primitive before; two of each take turns, so the one made anew is never the one selected.
// Each primitive draws with exactly the pen and brush it would get from a pair of its own, and
// the device context gets its own back when the primitives are done.
class CPrimitiveSelection {
public:
    explicit CPrimitiveSelection(CMyDC& dc) : m_DC(dc) {}
    ~CPrimitiveSelection() { Restore(); }
    CPrimitiveSelection(const CPrimitiveSelection&) = delete;
    CPrimitiveSelection& operator=(const CPrimitiveSelection&) = delete;

    void Select(int penWidth, COLORREF penColour, COLORREF brushColour)
    {
        if (m_Pen < 0 || penWidth != m_PenWidth || penColour != m_PenColour) {
            const int next = m_Pen == 0 ? 1 : 0;
            m_Pens[next].DeleteObject();
            m_Pens[next].CreatePen(PS_SOLID, penWidth, penColour);
            if (CPen* previous = m_DC.SelectObject(&m_Pens[next])) {
                if (m_pOldPen == nullptr)
                    m_pOldPen = previous;
                m_Pen = next;
                m_PenWidth = penWidth;
                m_PenColour = penColour;
            } else if (m_Pen >= 0) {
                // A pen that cannot be made leaves the primitive the device context's own.
                m_DC.SelectObject(m_pOldPen);
                m_Pen = -1;
            }
        }
        if (m_Brush < 0 || brushColour != m_BrushColour) {
            const int next = m_Brush == 0 ? 1 : 0;
            m_Brushes[next].DeleteObject();
            m_Brushes[next].CreateSolidBrush(brushColour);
            if (CBrush* previous = m_DC.SelectObject(&m_Brushes[next])) {
                if (m_pOldBrush == nullptr)
                    m_pOldBrush = previous;
                m_Brush = next;
                m_BrushColour = brushColour;
            } else if (m_Brush >= 0) {
                m_DC.SelectObject(m_pOldBrush);
                m_Brush = -1;
            }
        }
    }

    // Selects the device context's own pen and brush again.
    void Restore()
    {
        if (m_pOldBrush != nullptr && m_Brush >= 0)
            m_DC.SelectObject(m_pOldBrush);
        if (m_pOldPen != nullptr && m_Pen >= 0)
            m_DC.SelectObject(m_pOldPen);
        m_Brush = -1;
        m_Pen = -1;
    }

private:
    CMyDC& m_DC;
    CPen m_Pens[2];
    CBrush m_Brushes[2];
    int m_Pen = -1;   // which of m_Pens is selected; -1: none of them
    int m_Brush = -1; // which of m_Brushes is selected; -1: none of them
    int m_PenWidth = 0;          // logical units
    COLORREF m_PenColour = 0;
    COLORREF m_BrushColour = 0;
    CPen* m_pOldPen = nullptr;     // the device context's own, selected before the first of ours
    CBrush* m_pOldBrush = nullptr;
};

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
    CPrimitiveSelection selection(dc);
    for (const CDispObj* primitive : m_DispObjArray) {
        const COLORREF penColour = primitive->m_PenColourCode != 0
                                       ? GetColourForCode(primitive->m_PenColourCode, masterId)
                                       : primitive->m_PenColour;
        const COLORREF brushColour = primitive->m_BrushColourCode != 0
                                         ? GetColourForCode(primitive->m_BrushColourCode, masterId)
                                         : primitive->m_BrushColour;
        if (penColour == NoDrawColour || brushColour == NoDrawColour)
            continue;
        selection.Select(dc.ScaleX(primitive->m_LineWidth), mapColour(penColour, 1), mapColour(brushColour, 1));
        primitive->Draw(dc, m_Position);
    }
    selection.Restore();

    const CComponentArray& highlighted = GetUnconnectedHighlightList();
    const bool inHighlightList = std::find(highlighted.begin(), highlighted.end(), this) != highlighted.end();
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

COLORREF CComponent::GetColourForCode(BYTE code, WORD masterId) const
{
    // An accessory shows the state of the unit it belongs to.
    const CComponent* target = GetOutermostHost();

    if (code == AirStreamColourCode) {
        BYTE value = 0;
        const AirStreamColourBy by = target->GetAirStreamColourSource(value);
        return AirDeviceColour(by, value, *this, masterId);
    }
    if (code >= FirstPortColourCode && code <= LastPortColourCode)
        return target->GetPortColour(code - FirstPortColourCode);
    if (code == FilterColourCode) {
        BYTE efficiency = 0;
        if (target->GetFilterEfficiencyCode(efficiency))
            return GetFilterEfficiencyColour(efficiency, masterId);
        return GetColourForCode(static_cast<int>(code));
    }
    if (code == SpaceColourCode && target->IsKindOf(RUNTIME_CLASS(CSpace)))
        return SpaceColour(static_cast<const CSpace&>(*target), target->GetVentilationReport());

    for (const UsageCodes& group : UsageCodeGroups) {
        if (code < group.m_First || code > group.m_First + 2)
            continue;
        BYTE first = 0;
        BYTE second = 0;
        switch (target->GetColourUsagePair(group.m_Pair, first, second)) {
        case ColourUsageAnswer::NotOfClass:
            break;
        case ColourUsageAnswer::Missing:
            return NoDrawColour;
        case ColourUsageAnswer::Present:
            if (code == group.m_First)
                return GetUsagePairColour(first, second, group.m_First, masterId);
            return GetUsageColour(code == group.m_First + 1 ? first : second);
        }
        break;
    }
    return GetColourForCode(static_cast<int>(code));
}

COLORREF CComponent::GetUsagePairColour(BYTE a, BYTE b, BYTE n, WORD masterId) const
{
    if (b != a && b != 0)
        return a != 0 ? BothCircuitsColour : GetColourForCode(static_cast<BYTE>(n + 2), masterId);
    return GetColourForCode(static_cast<BYTE>(n + 1), masterId);
}

COLORREF CComponent::GetFilterEfficiencyColour(BYTE efficiency, WORD masterId) const
{
    if (efficiency == 0)
        return GetColourForCode(2, masterId);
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
    return GetColourForCode(static_cast<int>(FilterColourCode));
}

// ---- The state the colour codes read: none in the base

AirStreamColourBy CComponent::GetAirStreamColourSource(BYTE& value) const
{
    value = 0;
    return AirStreamColourBy::None;
}

ColourUsageAnswer CComponent::GetColourUsagePair(ColourUsagePair /*pair*/, BYTE& first, BYTE& second) const
{
    first = 0;
    second = 0;
    return ColourUsageAnswer::NotOfClass;
}

bool CComponent::GetFilterEfficiencyCode(BYTE& efficiency) const
{
    efficiency = 0;
    return false;
}

VentilationReport CComponent::GetVentilationReport() const
{
    return VentilationReport::None;
}
