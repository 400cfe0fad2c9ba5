// The connector's drawing: the render data made from the route (lines broken where other
// connectors cross, double outlines, riser lines, flow arrows, multiple-wires marks), the colour
// and line style, the draw and highlight operations, the display bounds and hit tests, and the
// labels that stand in for the line of a connector drawn as end labels only.
#include "model/CConnector.h"

#include "common/Utilities.h"
#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/CLinePen.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/GdiTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double SchematicHalfWidth = 0.02;    // drawing units before the schematic scale
constexpr double FloorPlanHalfWidth = 1.0;     // drawing units before the floor-plan scale
constexpr double SchematicArrowHalfSize = 0.03; // drawing units before the schematic scale
constexpr double FloorPlanArrowHalfSize = 2.0; // drawing units before the floor-plan and object scales
constexpr double SchematicTickUnit = 0.02;     // drawing units before the schematic scale
constexpr double FloorPlanTickUnit = 1.0;      // drawing units before the floor-plan and object scales
constexpr double NoSpacing = 1e9;              // drawing units: spacing of marks when none is set
// No piece carries more marks than this: a spacing damaged to almost nothing must not fill the
// memory with marks that would all overlap anyway.
constexpr double MaxMarksPerPiece = 10000.0;
constexpr double ConnectorHighlightMargin = 0.1; // drawing units
constexpr double HitSquare = 0.01;             // drawing units: side of the square a point hits with
constexpr double RiserMarkRadius = 0.05;       // drawing units
constexpr double EndLabelGap = 0.005;          // drawing units between a port and its end label

constexpr COLORREF DualFlowColour = 0x80FF80;   // light green
constexpr COLORREF NoFlowColour = 0x008000;     // green
constexpr COLORREF DirectedFlowColour = 0x40C040;
constexpr COLORREF RiserMarkColour = 0x8080FF;
constexpr COLORREF RiserLineColour = 0xC0C0C0;

constexpr int UnknownFlowStyle = 2;     // pen style while the network solve found no direction
constexpr int ConflictingFlowStyle = 1; // pen style while the two ends disagree

// Annotation items of the end labels: beside a side port, and above or below a top or bottom
// port (where the texts and tags take a line each).
constexpr WORD StartLabelItem = 614;
constexpr WORD FinishLabelItem = 615;
constexpr WORD StartLabelItemStacked = 616;
constexpr WORD FinishLabelItemStacked = 617;
// The path request a component answers with the name of its terminal at a port.
constexpr int TerminalNameRequest = 0x110000;

double SchematicScale(const CProject* project)
{
    return project ? project->ApplyDrawingScale(1.0, false) : 1.0;
}

double FloorPlanScale(const CProject* project)
{
    return project ? project->ApplyDrawingScale(1.0, true) : 1.0;
}

double Sign(double value)
{
    return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0);
}

// The last connector of the link chain: the one whose settings a viewport copy shows.
const CConnector& EndOfLinks(const CConnector& connector)
{
    const CConnector* last = &connector;
    while (last->m_pLinkedConnector)
        last = last->m_pLinkedConnector;
    return *last;
}

// The route with crossings, and for each piece (points j to j + 1) whether it is a riser.
struct CRoutePieces {
    CPointDArray m_Points;
    std::vector<bool> m_Riser;
};

// The flow direction along the route that both seasons' computed flows allow: 1 from start to
// finish, -1 back, 0 when they disagree or neither has one.
int ArrowDirection(const BYTE computed[2])
{
    const bool firstDirected = computed[0] == FlowDirection::StartToEnd || computed[0] == FlowDirection::EndToStart;
    if ((computed[0] == FlowDirection::StartToEnd && computed[1] != FlowDirection::EndToStart) ||
        (!firstDirected && computed[1] == FlowDirection::StartToEnd))
        return 1;
    if ((computed[0] == FlowDirection::EndToStart && computed[1] != FlowDirection::StartToEnd) ||
        (!firstDirected && computed[1] == FlowDirection::EndToStart))
        return -1;
    return 0;
}

// Visits the evenly spaced places of marks along every horizontal piece, and every vertical
// piece that is not a riser, at least minLength long: one mark in the middle of a piece shorter
// than the spacing, else as many as the spacing fits, centred on the piece. visit(position,
// unit vector along the piece).
template <class Visit>
void ForEachMarkPlace(const CRoutePieces& pieces, double minLength, double spacing, Visit&& visit)
{
    for (INT_PTR j = 0; j + 1 < pieces.m_Points.GetSize(); ++j) {
        const CPointD& a = pieces.m_Points[j];
        const CPointD& b = pieces.m_Points[j + 1];
        double length = 0.0; // signed, along the piece's axis
        CPointD along(0.0, 0.0);
        if (a.y == b.y && a.x != b.x) {
            length = b.x - a.x;
            along = CPointD(Sign(length), 0.0);
        } else if (a.x == b.x && a.y != b.y && !pieces.m_Riser[static_cast<std::size_t>(j)]) {
            length = b.y - a.y;
            along = CPointD(0.0, Sign(length));
        } else {
            continue;
        }
        const double size = std::fabs(length);
        if (size < minLength || length == 0.0)
            continue;
        const int count = spacing > size ? 1 : static_cast<int>(std::min(size / spacing, MaxMarksPerPiece));
        const double first = (size - spacing * (count - 1)) / 2.0;
        for (int i = 0; i < count; ++i) {
            const double at = first + spacing * i;
            visit(CPointD(a.x + along.x * at, a.y + along.y * at), along);
        }
    }
}

// Half a pen width in device units, rounded up: how far line ends reach past a corner so that
// flat ends overlap.
int HalfPenWidth(int penWidth)
{
    return (penWidth + 1) / 2;
}

void DrawDeviceLine(CMyDC& dc, CPoint from, CPoint to, int extendFrom, int extendTo)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0) {
        from.x -= RoundToInt(dx / length * extendFrom);
        from.y -= RoundToInt(dy / length * extendFrom);
        to.x += RoundToInt(dx / length * extendTo);
        to.y += RoundToInt(dy / length * extendTo);
    }
    dc.MoveTo(from);
    dc.LineTo(to);
}

CRect DeviceRect(CMyDC& dc, const CRectD& r)
{
    CRect device = dc.ToDeviceRect(r);
    device.NormalizeRect();
    return device;
}

// Circles, in the colour with a pen of width 0, where each riser leaves and reaches its floors
// and at every floor it passes between them (floor spacing apart).
void DrawRiserMarks(CMyDC& dc, const CConnectorRenderDataArray& lines, COLORREF colour, double floorSpacing)
{
    CPen pen(PS_SOLID, 0, colour);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const auto circle = [&dc](const CPointD& c) {
        dc.Ellipse(DeviceRect(dc, CRectD(c.x - RiserMarkRadius, c.y - RiserMarkRadius, c.x + RiserMarkRadius,
                                         c.y + RiserMarkRadius)));
    };
    for (const CConnectorRenderData& line : lines) {
        if (!line.m_Riser)
            continue;
        circle(line.m_From);
        if (floorSpacing > 0.0) {
            const double rise = line.m_To.y - line.m_From.y;
            const int floors = RoundToInt(std::fabs(rise) / floorSpacing);
            for (int i = 1; i < floors; ++i)
                circle(CPointD(line.m_From.x, line.m_From.y + Sign(rise) * floorSpacing * i));
        }
        circle(line.m_To);
    }
    if (oldBrush)
        dc.SelectObject(oldBrush);
    if (oldPen)
        dc.SelectObject(oldPen);
}

} // namespace

// ---- Lengths

double CConnector::GetHalfWidth() const
{
    return IsFloorPlanConnector() ? FloorPlanHalfWidth * FloorPlanScale(m_pProject)
                                  : SchematicHalfWidth * SchematicScale(m_pProject);
}

// The line extent X: the pen width of a single line, both outlines and their pens for a double
// line.
static double GetLineExtent(const CConnector& connector)
{
    const double width = connector.GetLineWidth();
    return connector.m_bSingleLine ? width : 2.0 * connector.GetHalfWidth() + 2.0 * width;
}

// ---- Crossings

void CConnector::GetRouteWithCrossings(CPointDArray& out) const
{
    out.RemoveAll();
    if (m_Route.IsEmpty())
        return;
    out.Reserve(m_Route.GetSize() * 2);
    out.Add(m_Route[0]);
    CMyArray<double, double> crossings;
    for (INT_PTR k = 1; k < m_Route.GetSize(); ++k) {
        const CPointD& a = m_Route[k - 1];
        const CPointD& b = m_Route[k];
        crossings.RemoveAll();
        if (m_pProject && !IsRiserSegment(static_cast<int>(k - 1)))
            m_pProject->FindCrossings(a, b, crossings);
        const bool horizontal = a.y == b.y;
        for (const double at : crossings)
            out.Add(horizontal ? CPointD(at, a.y) : CPointD(a.x, at));
        out.Add(b);
    }
}

// ---- Render data

namespace {

// Appends the lines of one connector's route to its render data and, when pieces is given, the
// route with crossings to it (one crossing search per segment serves both).
class CRenderBuilder {
public:
    CRenderBuilder(CConnector& connector, CRoutePieces* pieces)
        : m_Connector(connector), m_Route(connector.m_Route), m_HalfWidth(connector.GetHalfWidth()),
          m_Gap(connector.GetCrossingGap()), m_pPieces(pieces)
    {
        if (m_pPieces && !m_Route.IsEmpty()) {
            m_pPieces->m_Points.Reserve(m_Route.GetSize() * 2);
            m_pPieces->m_Riser.reserve(static_cast<std::size_t>(m_Route.GetSize() * 2));
            m_pPieces->m_Points.Add(m_Route[0]);
        }
        // Room for the crossings of a segment at once, rather than growing step by step.
        m_Crossings.Reserve(CrossingsRoom);
    }

    void AddSegment(int k)
    {
        const CPointD& a = m_Route[k - 1];
        const CPointD& b = m_Route[k];
        const bool riser = m_Connector.IsRiserSegment(k - 1);
        m_Crossings.RemoveAll();
        if (m_Connector.IsSegmentVertical(k)) {
            AddPiece(k, a, b, true, true, riser);
            if (m_pPieces && !riser && m_Connector.m_pProject)
                m_Connector.m_pProject->FindCrossings(a, b, m_Crossings);
            AddToPieces(a, b, riser);
            return;
        }
        if (m_Connector.m_pProject)
            m_Connector.m_pProject->FindCrossings(a, b, m_Crossings);
        AddToPieces(a, b, riser);
        // Only a truly level segment is broken (a two-point route just begun at a sideways port
        // may still run up or down).
        if (m_Crossings.IsEmpty() || a.y != b.y) {
            AddPiece(k, a, b, true, true, false);
            return;
        }
        // The crossings are x positions ordered from a. A gap reaches L either side of a crossing;
        // crossings no more than 2 L apart share one gap. A piece that a gap swallows whole (when
        // this connector's L is larger than the crossing one's) is left out.
        const double direction = Sign(b.x - a.x);
        double pieceStart = a.x;
        bool first = true;
        const INT_PTR count = m_Crossings.GetSize();
        for (INT_PTR i = 0; i < count;) {
            const double gapFirst = m_Crossings[i];
            double gapLast = gapFirst;
            while (++i < count && std::fabs(m_Crossings[i] - gapLast) <= 2.0 * m_Gap)
                gapLast = m_Crossings[i];
            const double gapStart = gapFirst - direction * m_Gap;
            if ((gapStart - pieceStart) * direction > 0.0)
                AddPiece(k, CPointD(pieceStart, a.y), CPointD(gapStart, a.y), first, false, false);
            pieceStart = gapLast + direction * m_Gap;
            first = false;
        }
        if ((b.x - pieceStart) * direction > 0.0)
            AddPiece(k, CPointD(pieceStart, a.y), b, first, true, false);
    }

private:
    // One line, or two outlines w0 either side, from p to q along segment k. At a route vertex
    // that is not an end (fromVertex / toVertex: p or q is the segment's own vertex) each outline
    // is lengthened or shortened by w0 along the segment so that it meets the neighbouring
    // segment's outline on the same side; at the route's first and last points it ends flush.
    void AddPiece(int k, const CPointD& p, const CPointD& q, bool fromVertex, bool toVertex, bool riser)
    {
        if (m_Connector.m_bSingleLine) {
            Add(p, q, riser);
            return;
        }
        const INT_PTR last = m_Route.GetSize() - 1;
        const CPointD& a = m_Route[k - 1];
        const CPointD& b = m_Route[k];
        const bool vertical = m_Connector.IsSegmentVertical(k);
        // Travel along the segment, and across it at the neighbouring segments.
        const double along = vertical ? Sign(b.y - a.y) : Sign(b.x - a.x);
        double acrossBefore = 0.0;
        double acrossAfter = 0.0;
        if (fromVertex && k > 1) {
            const CPointD& before = m_Route[k - 2];
            acrossBefore = vertical ? Sign(a.x - before.x) : Sign(a.y - before.y);
        }
        if (toVertex && k < last) {
            const CPointD& after = m_Route[k + 1];
            acrossAfter = vertical ? Sign(after.x - b.x) : Sign(after.y - b.y);
        }
        for (const double offset : {-m_HalfWidth, m_HalfWidth}) {
            // The outline on the side that the offset names meets the neighbour's outline on the
            // same side of the travel: outside a turn it runs on by w0, inside it stops w0 short.
            const double side = -offset * along;
            const double startShift = side * acrossBefore;
            const double endShift = side * acrossAfter;
            if (vertical)
                Add(CPointD(p.x + offset, p.y + startShift), CPointD(q.x + offset, q.y + endShift), false);
            else
                Add(CPointD(p.x + startShift, p.y + offset), CPointD(q.x + endShift, q.y + offset), false);
        }
    }

    // The crossings found on segment a-b, then b, into the route with crossings.
    void AddToPieces(const CPointD& a, const CPointD& b, bool riser)
    {
        if (!m_pPieces)
            return;
        const bool horizontal = a.y == b.y;
        for (const double at : m_Crossings) {
            m_pPieces->m_Points.Add(horizontal ? CPointD(at, a.y) : CPointD(a.x, at));
            m_pPieces->m_Riser.push_back(false);
        }
        m_pPieces->m_Points.Add(b);
        m_pPieces->m_Riser.push_back(riser);
    }

    void Add(const CPointD& from, const CPointD& to, bool riser)
    {
        CConnectorRenderData line;
        line.m_From = from;
        line.m_To = to;
        line.m_Riser = riser ? 1 : 0;
        m_Connector.m_RenderSegments.Add(line);
    }

    CConnector& m_Connector;
    const CPointDArray& m_Route;
    double m_HalfWidth; // drawing units: w0
    double m_Gap;       // drawing units: L
    static constexpr INT_PTR CrossingsRoom = 16;
    CRoutePieces* m_pPieces; // null: not wanted
    CMyArray<double, double> m_Crossings;
};

} // namespace

void CConnector::BuildRenderData()
{
    ClearRenderData();
    const bool showArrows = m_bFlowArrows && m_pProject &&
                            (m_pProject->m_OptionFlags & ProjectOption::ShowFlowArrows) != 0;
    const int direction = ArrowDirection(m_ComputedFlow);
    const bool showMarks = !m_bFlowArrows && m_bWireIndicators && m_pProject && m_pProject->m_bShowWireCount &&
                           GetWireCount() > 1;
    const bool marked = (showArrows && direction != 0) || showMarks;

    CRoutePieces pieces;
    CRenderBuilder builder(*this, marked ? &pieces : nullptr);
    for (int k = 1; k < static_cast<int>(m_Route.GetSize()); ++k)
        builder.AddSegment(k);

    const bool floorPlan = IsFloorPlanConnector();
    const double schematicScale = SchematicScale(m_pProject);
    const double floorPlanScale = FloorPlanScale(m_pProject);
    const double halfWidth = GetHalfWidth();

    if (marked) {
        if (showArrows && direction != 0) {
            const double f = floorPlan ? FloorPlanArrowHalfSize * floorPlanScale * m_ZoomFactor
                                       : SchematicArrowHalfSize * schematicScale;
            const double minLength = std::max(m_pProject->m_ArrowMinLength * m_ZoomFactor, 2.0 * f);
            double spacing = m_pProject->m_ArrowSpacing * m_ZoomFactor;
            if (spacing <= 0.0)
                spacing = NoSpacing;
            const double h = m_bSingleLine ? 0.0 : halfWidth;
            ForEachMarkPlace(pieces, minLength, spacing, [&](const CPointD& at, const CPointD& along) {
                CConnectorArrowRenderData arrow;
                arrow.SetHead(at, along * static_cast<double>(direction), f, h);
                m_RenderArrows.Add(arrow);
            });
        }
        if (showMarks) {
            const double unit = floorPlan ? FloorPlanTickUnit * floorPlanScale * m_ZoomFactor
                                          : SchematicTickUnit * schematicScale;
            const double minLength = std::max(m_pProject->m_WireMarkMinLength * m_ZoomFactor, 2.0 * unit);
            double spacing = m_pProject->m_WireMarkSpacing * m_ZoomFactor;
            if (spacing <= 0.0)
                spacing = NoSpacing;
            // The ticks' own size follows the start component when that is a floor-plan instance.
            const double c = m_pStartComponent && m_pStartComponent->m_bFloorPlan
                                 ? FloorPlanTickUnit * floorPlanScale * m_pStartComponent->m_ZoomFactor
                                 : SchematicTickUnit * schematicScale;
            const int wires = GetWireCount();
            const double h = halfWidth;
            ForEachMarkPlace(pieces, minLength, spacing, [&](const CPointD& at, const CPointD& along) {
                auto* mark = new CConnectorMultipleWiresIndicatorRenderData;
                mark->m_bValid = true;
                // Ticks every 2c along the piece's axis, centred on the place.
                const CPointD axis(std::fabs(along.x), std::fabs(along.y));
                const double first = -(wires / 2) * 2.0 * c + (wires % 2 == 0 ? c : 0.0);
                for (int t = 0; t < wires; ++t) {
                    const double offset = first + 2.0 * c * t;
                    const double x = at.x + axis.x * offset;
                    const double y = at.y + axis.y * offset;
                    if (m_bSingleLine) {
                        mark->m_TickLines.Add(CPointD(x - 2.0 * c, y + 2.0 * c));
                        mark->m_TickLines.Add(CPointD(x + 2.0 * c, y - 2.0 * c));
                    } else {
                        mark->m_TickLines.Add(CPointD(x - h, y + h));
                        mark->m_TickLines.Add(CPointD(x - h - 2.0 * c, y + h + 2.0 * c));
                        mark->m_TickLines.Add(CPointD(x + h, y - h));
                        mark->m_TickLines.Add(CPointD(x + h + 2.0 * c, y - h - 2.0 * c));
                    }
                }
                m_WireIndicators.Add(mark);
            });
        }
    }

    UpdateCallouts();
}

// ---- Colour and line style

COLORREF CConnector::GetDisplayColour() const
{
    const CConnector& r = EndOfLinks(*this);
    if (r.m_bCustomColour)
        return r.m_CustomColour;
    if (!r.m_bPlainColour) {
        const BYTE* user = r.m_FlowDirection;
        const BYTE* computed = r.m_ComputedFlow;
        if (user[0] == FlowDirection::Dual || user[1] == FlowDirection::Dual ||
            (computed[0] == FlowDirection::Dual && computed[1] == FlowDirection::Dual))
            return DualFlowColour;
        if (user[0] == FlowDirection::None || user[1] == FlowDirection::None ||
            (computed[0] == FlowDirection::None && computed[1] == FlowDirection::None))
            return NoFlowColour;
        const auto directed = [](BYTE code) {
            return code == FlowDirection::StartToEnd || code == FlowDirection::EndToStart;
        };
        if (directed(user[0]) || directed(user[1]))
            return DirectedFlowColour;
    }
    return r.GetDrawColour();
}

int CConnector::GetEffectiveLineStyle(bool printing) const
{
    const CConnector& r = EndOfLinks(*this);
    if (r.m_bSolidLine)
        return 0;
    if (!r.m_bFixedLineStyle) {
        if (r.m_ComputedFlow[0] == FlowDirection::Automatic && r.m_ComputedFlow[1] == FlowDirection::Automatic)
            return UnknownFlowStyle;
        if (r.m_ComputedFlow[0] == FlowDirection::Conflicting && r.m_ComputedFlow[1] == FlowDirection::Conflicting)
            return ConflictingFlowStyle;
    }
    return r.GetLineStyle(printing);
}

// ---- Drawing

void CConnector::Draw(CMyDC& dc)
{
    UpdateEndLabels();
    if (m_bEndLabelsOnly) {
        for (CAnnotationConnector* label : m_pEndLabel) {
            if (!label)
                continue;
            CRectD bounds;
            label->GetDisplayBounds(bounds, false);
            if (dc.RectVisible(DeviceRect(dc, bounds)))
                label->Draw(dc);
        }
        return;
    }

    BuildRenderData();
    const int output = dc.GetOutputKind();
    const bool screen = output == DCOutputScreen;
    const auto mapColour = [this](COLORREF colour, int flags) {
        return m_pProject ? m_pProject->MapColor(colour, flags) : colour;
    };
    const BYTE style = static_cast<BYTE>(GetEffectiveLineStyle(output == DCOutputPrinting));
    const double width = GetLineWidth();
    const COLORREF colour = mapColour(GetDisplayColour(), 0);

    // The line pen stays selected throughout: the riser marks and lines put it back when done.
    CLinePen linePen(&dc, style, width, colour);
    const int halfPen = HalfPenWidth(dc.ScaleX(width));
    const bool risers = std::any_of(m_RenderSegments.begin(), m_RenderSegments.end(),
                                    [](const CConnectorRenderData& line) { return line.m_Riser != 0; });
    if (screen && risers)
        DrawRiserMarks(dc, m_RenderSegments, mapColour(RiserMarkColour, 1), m_pProject ? m_pProject->m_FloorSpacing : 0.0);

    // Line ends meet at corners: each end reaches half the pen past its vertex, except at the
    // route's own ends, which stop at their port. A double line lays down its two outlines
    // side by side, so the route's ends are both outlines of the first and of the last piece;
    // exempting only the first and last line would let one outline run half a pen past the
    // port while its twin stops there (on a floor plan, where the pen is as wide as w0, a
    // quarter of the duct's width).
    const INT_PTR count = m_RenderSegments.GetSize();
    const INT_PTR flush = m_bSingleLine ? 1 : 2;
    for (INT_PTR i = 0; i < count; ++i) {
        const CConnectorRenderData& line = m_RenderSegments[i];
        if (line.m_Riser) {
            if (!screen)
                continue;
            CPen dotted(PS_DOT, 0, mapColour(RiserLineColour, 0));
            CPen* old = dc.SelectObject(&dotted);
            dc.MoveTo(dc.ToDevicePoint(line.m_From));
            dc.LineTo(dc.ToDevicePoint(line.m_To));
            if (old)
                dc.SelectObject(old);
            continue;
        }
        DrawDeviceLine(dc, dc.ToDevicePoint(line.m_From), dc.ToDevicePoint(line.m_To), i < flush ? 0 : halfPen,
                       i >= count - flush ? 0 : halfPen);
    }

    for (const CConnectorArrowRenderData& arrow : m_RenderArrows)
        arrow.Draw(dc);
    for (const CConnectorMultipleWiresIndicatorRenderData* mark : m_WireIndicators) {
        if (!mark->m_bValid)
            continue;
        for (INT_PTR i = 0; i + 1 < mark->m_TickLines.GetSize(); i += 2) {
            dc.MoveTo(dc.ToDevicePoint(mark->m_TickLines[i]));
            dc.LineTo(dc.ToDevicePoint(mark->m_TickLines[i + 1]));
        }
    }
    for (CAnnotationConnector* callout : m_Callouts)
        callout->Draw(dc);
}

void CConnector::DrawHighlight(CMyDC& dc)
{
    if (dc.GetOutputKind() != DCOutputScreen || m_bEndLabelsOnly)
        return;
    CPen pen(PS_SOLID, 1, GetHighlightColour());
    CBrush brush(GetHighlightColour());
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    for (INT_PTR k = 1; k < m_Route.GetSize(); ++k) {
        CRectD box(m_Route[k - 1], m_Route[k]);
        box.NormalizeRect();
        box.InflateRect(ConnectorHighlightMargin, ConnectorHighlightMargin);
        dc.Rectangle(DeviceRect(dc, box));
    }
    if (oldBrush)
        dc.SelectObject(oldBrush);
    if (oldPen)
        dc.SelectObject(oldPen);
}

// ---- Extents and hit tests

void CConnector::GetDisplayBounds(CRectD& out, bool withoutAnnotations) const
{
    if (m_Route.IsEmpty()) {
        out.SetRectEmpty();
    } else {
        out = m_Route.GetBoundingRect();
        out.NormalizeRect();
        const double grow = std::max(2.0 * GetLineExtent(*this) + GetCrossingGap(), GetCalloutHeight());
        out.InflateRect(grow, grow);
    }
    const auto join = [&out](const CAnnotationConnector* annotation) {
        CRectD bounds;
        annotation->GetDisplayBounds(bounds, false);
        const CRectD own = out;
        out.UnionRect(own, bounds);
    };
    if (m_bEndLabelsOnly) {
        for (const CAnnotationConnector* label : m_pEndLabel) {
            if (label)
                join(label);
        }
    }
    if (!withoutAnnotations) {
        for (const CAnnotationConnector* callout : m_Callouts)
            join(callout);
    }
}

bool CConnector::IntersectsRect(const CRectD& r) const
{
    return !m_bEndLabelsOnly && HitSegment(r) != 0;
}

int CConnector::HitSegment(const CRectD& r) const
{
    CRectD query = r;
    query.NormalizeRect();
    const double widen = std::max(GetLineExtent(*this) + GetCrossingGap(), GetCalloutHeight());
    for (int k = 1; k < static_cast<int>(m_Route.GetSize()); ++k) {
        CRectD segment(m_Route[k - 1], m_Route[k]);
        segment.NormalizeRect();
        if (IsSegmentVertical(k))
            segment.InflateRect(widen, 0.0);
        else
            segment.InflateRect(0.0, widen);
        CRectD overlap;
        if (!overlap.IntersectRect(segment, query))
            return k;
    }
    return 0;
}

int CConnector::HitSegmentAt(const CPointD& point) const
{
    return HitSegment(CRectD(point.x, point.y, point.x + HitSquare, point.y + HitSquare));
}

bool CConnector::IsNearEndPoint(const CPointD& point) const
{
    if (m_Route.IsEmpty())
        return false;
    const CRectD square(point.x, point.y, point.x + HitSquare, point.y + HitSquare);
    const CPointD& end = m_Route[m_Route.GetSize() - 1];
    CRectD near(end, end);
    const double reach = GetLineExtent(*this) + GetCrossingGap();
    near.InflateRect(reach, reach);
    CRectD overlap;
    return !overlap.IntersectRect(square, near);
}

// ---- End labels

void CConnector::UpdateEndLabels()
{
    if (!m_bEndLabelsOnly || !m_pStartComponent || !m_pEndComponent) {
        DeleteEndLabels();
        return;
    }
    for (int end = 0; end < 2; ++end) {
        CComponent* component = end == 0 ? m_pStartComponent : m_pEndComponent;
        const int port = end == 0 ? m_nStartPort : m_nEndPort;

        WORD item = end == 0 ? StartLabelItem : FinishLabelItem;
        CPointD at = component->GetPortPosition(port);
        BYTE anchor = 0;
        if (component->GetConnectPoint(port)) {
            switch (component->GetPortDirection(port)) {
            case PortDirection::Left:
                at.x -= EndLabelGap;
                anchor = 4;
                break;
            case PortDirection::Right:
                at.x += EndLabelGap;
                anchor = 8;
                break;
            case PortDirection::Top:
                at.y -= EndLabelGap;
                anchor = 6;
                item = end == 0 ? StartLabelItemStacked : FinishLabelItemStacked;
                break;
            case PortDirection::Bottom:
                at.y += EndLabelGap;
                anchor = 2;
                item = end == 0 ? StartLabelItemStacked : FinishLabelItemStacked;
                break;
            default:
                break;
            }
        }

        // A tee names nothing: what lies beyond it is named by the labels of its own connectors.
        m_EndLabelComponents[end].RemoveAll();
        m_EndLabelPorts[end].RemoveAll();
        if (!IsTeeComponent(component) && m_pProject)
            m_pProject->FindComponentsThrough(0, m_EndLabelComponents[end], m_EndLabelPorts[end], component, port);

        CAnnotationConnector*& label = m_pEndLabel[end];
        if (m_EndLabelComponents[end].IsEmpty()) {
            delete label;
            label = nullptr;
            continue;
        }
        if (label && label->m_Anchor == anchor && label->m_ItemIds.GetSize() == 1 && label->m_ItemIds[0] == item)
            continue;
        CMyArray<WORD, WORD> items;
        items.Add(item);
        if (label) {
            const CAnnotationConnector replacement(m_pProject, at, anchor, nullptr, this, items);
            label->Assign(&replacement);
        } else {
            label = new CAnnotationConnector(m_pProject, at, anchor, nullptr, this, items);
        }
    }
}

void CConnector::FormatEndLabelItem(WORD item, CAnnotation* text)
{
    const int end = item == StartLabelItem || item == StartLabelItemStacked ? 0 : 1;
    const CComponentArray& components = m_EndLabelComponents[end];
    const CMyArray<int, int>& ports = m_EndLabelPorts[end];
    CString texts;
    CString tags;
    for (INT_PTR i = 0; i < components.GetSize(); ++i) {
        CComponent* component = components[i];
        if (!component)
            continue;
        CString answer;
        component->AnswerPathRequest(&answer, TerminalNameRequest, i < ports.GetSize() ? ports[i] : -1);
        AppendDelimited(texts, answer, ", ");
        CString tag;
        component->GetTag(tag);
        AppendDelimited(tags, tag, ", ");
    }
    const bool withTags = m_pProject && m_pProject->m_bShowTagsInEndLabels;
    if (texts.IsEmpty()) {
        AddAnnotationTextLine(text, tags);
    } else if (!withTags) {
        AddAnnotationTextLine(text, texts);
    } else if (item == StartLabelItemStacked || item == FinishLabelItemStacked) {
        AddAnnotationTextLine(text, texts);
        AddAnnotationTextLine(text, tags);
    } else {
        CString line;
        line.Format("%s %s", texts.GetString(), tags.GetString());
        AddAnnotationTextLine(text, line);
    }
}

void CConnector::UpdateLabels()
{
    for (CAnnotationConnector* label : m_pEndLabel) {
        if (label)
            label->RebuildTexts();
    }
    for (CAnnotationConnector* callout : m_Callouts)
        callout->RebuildTexts();
}

void CConnector::RecalcLabelExtents()
{
    for (CAnnotationConnector* label : m_pEndLabel) {
        if (label)
            label->RecalcTextExtent();
    }
    for (CAnnotationConnector* callout : m_Callouts)
        callout->RecalcTextExtent();
}
