// The route of a connector: its geometry, how it is fitted to the ports, tidied and edited with
// grips, and the questions other parts ask about it. Also the component's side of a rebuild:
// the connectors at a rebuilt port follow the port.
#include "model/CConnector.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationArray.h"
#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CFloorPlanDetail.h"
#include "model/project/CProject.h"
#include "model/ConnectionTypes.h"
#include "model/ObjectArrays.h"
#include "model/OrientGeometry.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double SchematicTolerance = 0.125; // drawing units before the schematic scale: E
constexpr double FloorPlanTolerance = 1.0;   // drawing units before the floor-plan scale: E
constexpr double TrimStub = 0.01;            // drawing units: the stub at an end cut for a split
constexpr double EndNudge = 0.001;           // drawing units: keeps the two ends of a route apart
constexpr double AlignTolerance = 1e-6;      // drawing units: two port positions in line
constexpr double LevelTolerance = 0.001;     // drawing units: rise and fall of the ends
constexpr COLORREF SegmentGripColour = 0x00FF00;
constexpr COLORREF RiserGripColour = 0x00FFFF;

bool IsAutomaticTee(const CComponent* component)
{
    return component && component->GetMasterId(component) == MasterId::NoSymbol;
}

bool IsZero(const CSizeD& offset)
{
    return offset.cx == 0.0 && offset.cy == 0.0;
}

// Where the jog of an automatic Z route lies between the start's coordinate s and the finish's
// f: a jog offset from the start toward the finish (1), from the finish toward the start (2), or
// midway.
double JogCoordinate(double s, double f, int jogPosition, double offset)
{
    switch (jogPosition) {
    case 1:
        return s < f ? s + offset : s - offset;
    case 2:
        return s < f ? f - offset : f + offset;
    default:
        return s + (f - s) / 2.0;
    }
}

// The route changed without an undo item (which would have said so): the project finds the
// crossings again before it next draws.
void ForgetCrossings(CProject* project)
{
    if (project)
        project->InvalidateCrossings();
}

// The points of a route as they were, to tell afterwards whether it changed. Routes are short:
// they are kept in place up to a few points.
class CRouteBefore {
public:
    explicit CRouteBefore(const CPointDArray& route) : m_Count(route.GetSize())
    {
        if (m_Count <= static_cast<INT_PTR>(m_Short.size()))
            std::copy(route.begin(), route.end(), m_Short.begin());
        else
            m_Long.assign(route.begin(), route.end());
    }
    bool Differs(const CPointDArray& route) const
    {
        if (route.GetSize() != m_Count)
            return true;
        const CPointD* before = m_Count <= static_cast<INT_PTR>(m_Short.size()) ? m_Short.data() : m_Long.data();
        return !std::equal(route.begin(), route.end(), before);
    }

private:
    INT_PTR m_Count;
    std::array<CPointD, 8> m_Short;
    std::vector<CPointD> m_Long;
};

// Moves the component by the offset with redraws around it.
void MoveComponentBy(CComponent& component, const CSizeD& offset)
{
    component.Invalidate();
    component.MoveBy(CPointD(offset));
    component.Invalidate();
}

// The project refits the connectors at the component's ports (without tidying); answers whether
// that changed the number of points of the route.
bool RerouteChangedCount(CProject* project, CComponent* component, const CPointDArray& route)
{
    if (!project)
        return false;
    const INT_PTR before = route.GetSize();
    project->RerouteConnectors(component, false);
    return route.GetSize() != before;
}

} // namespace

// ---- Lengths and segments

double CConnector::GetRouteTolerance() const
{
    const bool floorPlan = IsFloorPlanConnector();
    const double tolerance = floorPlan ? FloorPlanTolerance : SchematicTolerance;
    return m_pProject ? m_pProject->ApplyDrawingScale(tolerance, floorPlan) : tolerance;
}

bool CConnector::IsSegmentVertical(int k) const
{
    const INT_PTR n = m_Route.GetSize();
    if (m_pStartComponent && n <= 2) {
        const BYTE direction = m_pStartComponent->GetPortDirection(m_nStartPort);
        if (PortDirection::IsSideways(direction))
            return false;
        if (PortDirection::IsUpOrDown(direction))
            return true;
    }
    // No segment yet: the route is being begun.
    if (n <= 1)
        return true;
    bool sameSense = true;
    int tries = 0;
    INT_PTR j = k;
    for (;;) {
        const CPointD& a = m_Route[j - 1];
        const CPointD& b = m_Route[j];
        if (a != b || tries >= 2)
            return (a.x == b.x) == sameSense;
        // A zero-length segment: look back for the nearest segment with a length, then on from
        // the first segment when there is none before it.
        if (tries == 0) {
            if (j == 1) {
                tries = 1;
            } else {
                --j;
                sameSense = !sameSense;
            }
        } else if (j == n - 1) {
            tries = 2;
        } else {
            ++j;
            sameSense = !sameSense;
        }
    }
}

int CConnector::GetFloorChange(const CPointD& p, const CPointD& q) const
{
    if (!m_pProject || !IsFloorPlanConnector())
        return 0;
    return m_pProject->GetFloorIndex(q) - m_pProject->GetFloorIndex(p);
}

bool CConnector::IsRiserSegment(int i) const
{
    return i >= 0 && i < m_Route.GetSize() - 1 && GetFloorChange(m_Route[i], m_Route[i + 1]) != 0;
}

bool CConnector::HasRiserAtEnd(const CComponent* component) const
{
    const int n = static_cast<int>(m_Route.GetSize());
    return (component == m_pStartComponent && IsRiserSegment(0)) ||
           (component == m_pEndComponent && IsRiserSegment(n - 2));
}

// ---- Moving the ends

void CConnector::MoveStartTo(const CPointD& point)
{
    const INT_PTR n = m_Route.GetSize();
    if (n == 0) {
        m_Route.Add(point);
        return;
    }
    if (point == m_Route[0])
        return;
    ForgetCrossings(m_pProject);
    if (n == 1) {
        // A route being begun: its only point moves.
        Invalidate();
        m_Route[0] = point;
        Invalidate();
        return;
    }
    const bool vertical = IsSegmentVertical(1);
    CPointD p = point;
    if (p == m_Route[n - 1]) {
        if (vertical)
            p.y += EndNudge;
        else
            p.x += EndNudge;
    }
    Invalidate();
    bool changed;
    if (vertical) {
        changed = std::fabs(m_Route[1].x - p.x) >= AlignTolerance || std::fabs(m_Route[0].x - p.x) >= AlignTolerance;
        m_Route[1].x = p.x;
    } else {
        changed = std::fabs(m_Route[1].y - p.y) >= AlignTolerance || std::fabs(m_Route[0].y - p.y) >= AlignTolerance;
        m_Route[1].y = p.y;
    }
    m_Route[0] = p;
    if (n == 2 && changed && (MoveEndComponentToRoute() || MoveEndHostToRoute()) && m_pProject)
        m_pProject->RerouteConnectors(m_pEndComponent, false);
    if (m_Route.GetSize() >= 2) {
        const int g = GetFloorChange(m_Route[0], m_Route[1]);
        if (g != 0)
            m_Route[1].y = m_Route[0].y - g * m_pProject->m_FloorSpacing;
    }
    Invalidate();
}

void CConnector::MoveEndTo(const CPointD& point)
{
    INT_PTR n = m_Route.GetSize();
    if (n < 2) {
        m_Route.Add(point);
        ForgetCrossings(m_pProject);
        return;
    }
    if (point == m_Route[n - 1])
        return;
    ForgetCrossings(m_pProject);
    CPointD p = point;
    if (p == m_Route[0]) {
        if (IsSegmentVertical(static_cast<int>(n - 1)))
            p.y += EndNudge;
        else
            p.x += EndNudge;
    }
    Invalidate();
    if (n == 2) {
        // Only the coordinate along the segment moves; FitToPorts squares the route.
        if (IsSegmentVertical(1))
            m_Route[1].y = p.y;
        else
            m_Route[1].x = p.x;
    } else {
        if (IsSegmentVertical(static_cast<int>(n - 1)))
            m_Route[n - 2].x = p.x;
        else
            m_Route[n - 2].y = p.y;
        m_Route[n - 1] = p;
        if (IsRiserSegment(static_cast<int>(n - 3))) {
            const int o = GetFloorChange(m_Route[n - 3], m_Route[n - 2]);
            m_Route[n - 2].y = m_Route[n - 3].y - o * m_pProject->m_FloorSpacing;
            m_Route[n - 1].y = m_Route[n - 2].y;
            if (p.y != m_Route[n - 1].y) {
                CPointD copy = m_Route[n - 1];
                copy.y = p.y;
                m_Route.Add(copy);
                m_Route.Add(p);
            }
        }
    }
    n = m_Route.GetSize();
    if (IsRiserSegment(static_cast<int>(n - 2))) {
        const int h = GetFloorChange(m_Route[n - 2], m_Route[n - 1]);
        m_Route[n - 1].y = m_Route[n - 2].y - h * m_pProject->m_FloorSpacing;
        if (m_pEndComponent && m_Route[n - 1] != p) {
            const CPointD copy = m_Route[n - 1];
            m_Route.Add(copy);
            m_Route.Add(p);
            m_Route[n].x = p.x;
        }
    }
    Invalidate();
}

// ---- Fitting and tidying

void CConnector::FitToPorts(bool moveHosts)
{
    if (moveHosts) {
        MoveStartHostToRoute();
        MoveEndHostToRoute();
    }
    if (m_pStartComponent)
        MoveStartTo(m_pStartComponent->GetPortPosition(m_nStartPort));
    if (m_pEndComponent)
        MoveEndTo(m_pEndComponent->GetPortPosition(m_nEndPort));
    if (m_Route.GetSize() != 2 || !m_pStartComponent || !m_pEndComponent)
        return;

    const CPointD s = m_pStartComponent->GetPortPosition(m_nStartPort);
    const CPointD f = m_pEndComponent->GetPortPosition(m_nEndPort);
    const BYTE finishDirection = m_pEndComponent->GetPortDirection(m_nEndPort);
    const bool alignedX = std::fabs(s.x - f.x) < AlignTolerance;
    const bool alignedY = std::fabs(s.y - f.y) < AlignTolerance;
    if (alignedX || alignedY) {
        // Ports in line keep a straight route. When they lie in line across the way the segment
        // leaves the start (a start port facing sideways above the finish port, say), moving the
        // end along the segment stopped beside the start: the end goes onto its port.
        CPointD& last = m_Route[1];
        if (alignedX != alignedY &&
            (std::fabs(last.x - f.x) >= AlignTolerance || std::fabs(last.y - f.y) >= AlignTolerance)) {
            Invalidate();
            last = f;
            RefreshAnnotations();
            Invalidate();
            SetProjectModified();
        }
        return;
    }
    Invalidate();
    const double offset = GetCrossingGap();
    if (IsSegmentVertical(1)) {
        if (PortDirection::IsSideways(finishDirection)) {
            m_Route.InsertAt(1, CPointD(m_Route[0].x, m_Route[1].y));
            MoveEndTo(f);
        } else {
            const double m = JogCoordinate(s.y, f.y, m_nJogPosition, offset);
            m_Route.RemoveAll();
            m_Route.Add(s);
            m_Route.Add(CPointD(s.x, m));
            m_Route.Add(CPointD(f.x, m));
            m_Route.Add(f);
        }
    } else {
        if (PortDirection::IsUpOrDown(finishDirection)) {
            m_Route.InsertAt(1, CPointD(m_Route[1].x, m_Route[0].y));
            MoveEndTo(f);
        } else {
            const double m = JogCoordinate(s.x, f.x, m_nJogPosition, offset);
            m_Route.RemoveAll();
            m_Route.Add(s);
            m_Route.Add(CPointD(m, s.y));
            m_Route.Add(CPointD(m, f.y));
            m_Route.Add(f);
        }
    }
    RefreshAnnotations();
    Invalidate();
    SetProjectModified();
}

void CConnector::TidyRoute(CComponent* moved)
{
    const double e = GetRouteTolerance();
    const CRouteBefore before(m_Route);
    Invalidate();

    // A stub of length E where the route leaves a port across the port's direction.
    if (m_pStartComponent && m_Route.GetSize() >= 2) {
        const BYTE direction = m_pStartComponent->GetPortDirection(m_nStartPort);
        const bool vertical = IsSegmentVertical(1);
        if ((PortDirection::IsSideways(direction) && vertical) || (PortDirection::IsUpOrDown(direction) && !vertical)) {
            const CPointD first = m_Route[0];
            m_Route.InsertAt(0, first);
            const CSizeD step = StepAlong(direction, e);
            m_Route[1] += step;
            m_Route[2] += step;
        }
    }
    if (m_pEndComponent && m_Route.GetSize() >= 2) {
        const BYTE direction = m_pEndComponent->GetPortDirection(m_nEndPort);
        const bool vertical = IsSegmentVertical(static_cast<int>(m_Route.GetSize() - 1));
        if ((PortDirection::IsSideways(direction) && vertical) || (PortDirection::IsUpOrDown(direction) && !vertical)) {
            // With two points the stub would take the start end off its port: it keeps a point
            // of its own there.
            if (m_Route.GetSize() == 2 && m_pStartComponent) {
                const CPointD first = m_Route[0];
                m_Route.InsertAt(0, first);
            }
            const CPointD last = m_Route[m_Route.GetSize() - 1];
            m_Route.Add(last);
            const INT_PTR n = m_Route.GetSize();
            const CSizeD step = StepAlong(direction, e);
            m_Route[n - 2] += step;
            m_Route[n - 3] += step;
        }
    }

    // Short jogs: segment k + 1, between segments k and k + 2, goes when it is not longer than E.
    const auto riser = [this](INT_PTR segment) { return IsRiserSegment(static_cast<int>(segment - 1)); };
    const auto startMayMove = [&] {
        return m_pStartComponent && (IsAutomaticTee(m_pStartComponent) || m_pStartComponent == moved);
    };
    const auto finishMayMove = [&] {
        return m_pEndComponent && (IsAutomaticTee(m_pEndComponent) || m_pEndComponent == moved);
    };
    INT_PTR k = 1;
    while (k < m_Route.GetSize() - 2) {
        const INT_PTR n = m_Route.GetSize();
        const bool vertical = IsSegmentVertical(static_cast<int>(k));
        const double jog =
            vertical ? std::fabs(m_Route[k].x - m_Route[k + 1].x) : std::fabs(m_Route[k].y - m_Route[k + 1].y);
        bool remove;
        if (vertical)
            remove = !riser(k) && !riser(k + 2) && jog <= e;
        else
            remove = jog <= e && (jog == 0.0 || (!riser(k - 1) && !riser(k + 2)));
        if (!remove) {
            ++k;
            continue;
        }

        bool removed = false;
        bool countChanged = false; // by re-routing a moved component
        // The jog goes at the start: the start component moves across, or the route meets it.
        const auto removeAtStart = [&] {
            m_Route.RemoveAt(1, 2);
            if (startMayMove()) {
                Across(m_Route[0], vertical) = Across(m_Route[1], vertical);
                MoveComponentBy(*m_pStartComponent, m_Route[0] - m_pStartComponent->GetPortPosition(m_nStartPort));
                countChanged = RerouteChangedCount(m_pProject, m_pStartComponent, m_Route);
            } else {
                Across(m_Route[1], vertical) = Across(m_Route[0], vertical);
            }
            removed = true;
        };
        // The jog goes at the finish: the finish component moves across, or the route meets it.
        const auto removeAtFinish = [&] {
            m_Route.RemoveAt(k, 2);
            const INT_PTR last = m_Route.GetSize() - 1;
            if (finishMayMove()) {
                Across(m_Route[last], vertical) = Across(m_Route[last - 1], vertical);
                MoveComponentBy(*m_pEndComponent, m_Route[last] - m_pEndComponent->GetPortPosition(m_nEndPort));
                countChanged = RerouteChangedCount(m_pProject, m_pEndComponent, m_Route);
            } else if (m_pEndComponent) {
                Across(m_Route[last - 1], vertical) = Across(m_Route[last], vertical);
            } else {
                Across(m_Route[last], vertical) = Across(m_Route[last - 1], vertical);
            }
            removed = true;
        };

        if (k > 1 && n != k + 3) {
            m_Route.RemoveAt(k, 2);
            Across(m_Route[k], vertical) = Across(m_Route[k - 1], vertical);
            removed = true;
        } else if (k == 1 && n != 4) {
            removeAtStart();
        } else if (k > 1) {
            removeAtFinish();
        } else if (jog == 0.0) {
            // Four points with a jog of no length: a straight route.
            m_Route.RemoveAt(1, 2);
            removed = true;
        } else if (startMayMove()) {
            removeAtStart();
        } else if (finishMayMove()) {
            removeAtFinish();
        } else if (!m_pEndComponent) {
            Across(m_Route[1], vertical) = Across(m_Route[0], vertical);
        }
        if (!removed || countChanged)
            ++k;
    }

    if (m_pStartComponent)
        m_pStartComponent->UpdateFromConnections();
    if (m_pEndComponent)
        m_pEndComponent->UpdateFromConnections();
    // A dangling finish leg not longer than E goes.
    const INT_PTR n = m_Route.GetSize();
    if (!m_pEndComponent && n > 2) {
        const CPointD& a = m_Route[n - 2];
        const CPointD& b = m_Route[n - 1];
        const double leg = IsSegmentVertical(static_cast<int>(n - 2)) ? std::fabs(a.x - b.x) : std::fabs(a.y - b.y);
        if (leg <= e)
            m_Route.RemoveAt(n - 1);
    }
    if (before.Differs(m_Route))
        ForgetCrossings(m_pProject);
    RefreshAnnotations();
    Invalidate();
}

// ---- Ends that follow the route

namespace {

// The end component lets the route's end move with it: a free end, or an automatic tee that no
// other connector holds through a riser next to the tee.
bool EndFollows(const CConnector& connector, const CComponent* end)
{
    if (!end)
        return true;
    if (!IsAutomaticTee(end))
        return false;
    if (!connector.m_pProject)
        return true;
    for (int port = 0; port < end->GetConnectPointCount(); ++port) {
        CProjectDispObjArray attached;
        connector.m_pProject->GetConnectorsAtPort(attached, end, port);
        for (CProjectDispObj* object : attached) {
            const CConnector* other = DYNAMIC_DOWNCAST(CConnector, object);
            if (other && other != &connector && other->HasRiserAtEnd(end))
                return false;
        }
    }
    return true;
}

} // namespace

bool CConnector::StartEndFollows() const
{
    return EndFollows(*this, m_pStartComponent);
}

bool CConnector::EndEndFollows() const
{
    return EndFollows(*this, m_pEndComponent);
}

namespace {

// An automatic tee at the end moves onto the route's end point.
bool MoveTeeToRoute(CComponent* component, int port, const CPointDArray& route, bool start)
{
    if (!IsAutomaticTee(component) || route.IsEmpty())
        return false;
    const CPointD& end = route[start ? 0 : route.GetSize() - 1];
    const CSizeD offset = end - component->GetPortPosition(port);
    if (IsZero(offset))
        return false;
    component->Invalidate();
    component->RecordMoveUndo();
    component->MoveBy(CPointD(offset));
    component->Invalidate();
    return true;
}

// The floor-plan detail at the end moves the end's connection onto the route's end point.
bool MoveHostToRoute(CProject* project, CComponent* component, int port, const CPointDArray& route, bool start)
{
    if (!component || route.IsEmpty())
        return false;
    CFloorPlanDetail* detail = component->IsKindOf(CFloorPlanDetail::RuntimeClassInfo())
                                   ? static_cast<CFloorPlanDetail*>(component)
                                   : (project ? project->GetFloorPlanDetailHost(component) : nullptr);
    if (!detail)
        return false;
    const CPointD& end = route[start ? 0 : route.GetSize() - 1];
    const CSizeD offset = end - component->GetPortPosition(port);
    if (IsZero(offset))
        return false;
    component->Invalidate();
    detail->RecordUndo();
    detail->MoveConnectionBy(component, port, offset);
    component->Invalidate();
    return true;
}

} // namespace

bool CConnector::MoveStartComponentToRoute()
{
    return MoveTeeToRoute(m_pStartComponent, m_nStartPort, m_Route, true);
}

bool CConnector::MoveEndComponentToRoute()
{
    return MoveTeeToRoute(m_pEndComponent, m_nEndPort, m_Route, false);
}

bool CConnector::MoveStartHostToRoute()
{
    return MoveHostToRoute(m_pProject, m_pStartComponent, m_nStartPort, m_Route, true);
}

bool CConnector::MoveEndHostToRoute()
{
    return MoveHostToRoute(m_pProject, m_pEndComponent, m_nEndPort, m_Route, false);
}

// ---- Grips

namespace {

// The points that touch a riser (the segment before or after them is one), from point 0.
std::vector<INT_PTR> RiserTouchingPoints(const CConnector& connector)
{
    std::vector<INT_PTR> points;
    for (INT_PTR i = 0; i < connector.m_Route.GetSize(); ++i) {
        const int index = static_cast<int>(i);
        if (connector.IsRiserBefore(index) || connector.IsRiserSegment(index))
            points.push_back(i);
    }
    return points;
}

} // namespace

int CConnector::GetHandleCount() const
{
    const INT_PTR n = m_Route.GetSize();
    if (n <= 1)
        return 0;
    return static_cast<int>(n - 1 + static_cast<INT_PTR>(RiserTouchingPoints(*this).size()));
}

void CConnector::GetHandlePosition(CPointD& out, int grip) const
{
    const INT_PTR n = m_Route.GetSize();
    out = CPointD(0.0, 0.0);
    if (grip < 1)
        return;
    if (grip <= n - 1) {
        out = m_Route[grip - 1].MidPoint(m_Route[grip]);
        return;
    }
    const std::vector<INT_PTR> risers = RiserTouchingPoints(*this);
    const INT_PTR ordinal = grip - (n - 1);
    if (ordinal <= static_cast<INT_PTR>(risers.size()))
        out = m_Route[risers[static_cast<std::size_t>(ordinal - 1)]];
}

COLORREF CConnector::GetHandleColour(int grip) const
{
    return grip > m_Route.GetSize() - 1 ? RiserGripColour : SegmentGripColour;
}

StandardCursor CConnector::GetHandleCursor(int grip) const
{
    if (grip >= 1 && grip <= m_Route.GetSize() - 1 && IsSegmentVertical(grip))
        return StandardCursor::SizeWE;
    return StandardCursor::SizeNS;
}

int CConnector::MoveHandle(int grip, const CPointD& to)
{
    Invalidate();
    if (grip < 1 || grip > GetHandleCount())
        return grip;
    const auto riser = [this](INT_PTR segment) { return IsRiserSegment(static_cast<int>(segment - 1)); };
    const auto reroute = [this](CComponent* component) {
        if (m_pProject)
            m_pProject->RerouteConnectors(component, false);
    };
    bool inserted = false;
    const INT_PTR n = m_Route.GetSize();

    if (grip <= n - 1) {
        // A segment grip: the segment moves across itself.
        INT_PTR seg = grip;
        const double s = (m_Route[seg].x - m_Route[seg - 1].x) / 4.0;
        const double t = (m_Route[seg].y - m_Route[seg - 1].y) / 4.0;
        // A fixed port, or a riser, before the segment keeps a quarter of the segment as a leg,
        // joined to the moved segment by a short leg.
        if ((seg == 1 && !StartEndFollows()) || riser(seg - 1)) {
            const CPointD from = m_Route[seg - 1];
            m_Route.InsertAt(seg, from, 2);
            seg += 2;
            grip += 2;
            inserted = true;
            if (!riser(seg)) {
                // The copies move along the zero-length segment from the fixed point to them.
                const bool vertical = IsSegmentVertical(static_cast<int>(seg - 2));
                const CSizeD step = vertical ? CSizeD(0.0, t) : CSizeD(s, 0.0);
                m_Route[seg - 2] += step;
                m_Route[seg - 1] += step;
            }
        }
        // Likewise after it.
        if ((seg == m_Route.GetSize() - 1 && !EndEndFollows()) || riser(seg + 1)) {
            const CPointD end = m_Route[seg];
            m_Route.InsertAt(seg, end, 2);
            inserted = true;
            if (!riser(seg)) {
                const bool vertical = IsSegmentVertical(static_cast<int>(seg + 2));
                const CSizeD step = vertical ? CSizeD(0.0, t) : CSizeD(s, 0.0);
                m_Route[seg] -= step;
                m_Route[seg + 1] -= step;
            }
        }
        if (IsSegmentVertical(static_cast<int>(seg))) {
            m_Route[seg - 1].x = to.x;
            m_Route[seg].x = to.x;
        } else {
            double y = to.y;
            const CPointD at = m_Route[seg];
            if (GetFloorChange(at, to) != 0) {
                // A floor-plan segment stays on its floor.
                y = to.y < at.y ? m_pProject->GetFloorBandStart(at) : m_pProject->GetFloorBandEnd(at);
            }
            m_Route[seg - 1].y = y;
            m_Route[seg].y = y;
        }
        if (seg == 1 && (MoveStartComponentToRoute() || MoveStartHostToRoute()))
            reroute(m_pStartComponent);
        if (seg == m_Route.GetSize() - 1 && (MoveEndComponentToRoute() || MoveEndHostToRoute()))
            reroute(m_pEndComponent);
    } else {
        // A riser grip: the riser and the horizontal segments beside it move up or down.
        const std::vector<INT_PTR> risers = RiserTouchingPoints(*this);
        const INT_PTR i = risers[static_cast<std::size_t>(grip - (n - 1) - 1)];
        const bool riserFollows = IsRiserSegment(static_cast<int>(i));
        const INT_PTR e = riserFollows ? i : i - 1;
        const INT_PTR f = riserFollows ? i + 1 : i;
        const double dy = to.y - m_Route[i].y;
        const double sb = e > 0 ? (m_Route[e].x - m_Route[e - 1].x) / 4.0 : 0.0;
        const double sa = f < n - 1 ? (m_Route[f + 1].x - m_Route[f].x) / 4.0 : 0.0;
        // Where the segment beside the riser may not move as a whole (a fixed end, another
        // riser), it gets a jog: the part next to the riser moves, the rest stays. A riser that
        // ends at a fixed finish end gets one too, as one that starts at a fixed start end does
        // (a leg of height dy, with nothing beside it to keep). Moving that end point instead
        // would leave a fixed component's connector short of the port it stays attached to
        // until the component itself moves, or drag along a tee that another connector's riser
        // holds in place.
        const bool jogBefore = (e <= 1 && !StartEndFollows()) || IsRiserBefore(static_cast<int>(e - 1));
        const bool jogAfter = (f >= n - 2 && !EndEndFollows()) || IsRiserSegment(static_cast<int>(f + 1));
        const CSizeD down(0.0, dy);
        CPointDArray route;
        for (INT_PTR p = 0; p < n; ++p) {
            if (p == e && jogBefore) {
                const CPointD stays(m_Route[e].x - sb, m_Route[e].y);
                route.Add(stays);
                route.Add(stays + down);
            }
            const bool moves = p == e || p == f || (p == e - 1 && !jogBefore) || (p == f + 1 && !jogAfter);
            route.Add(moves ? m_Route[p] + down : m_Route[p]);
            if (p == f && jogAfter) {
                const CPointD stays(m_Route[f].x + sa, m_Route[f].y);
                route.Add(stays + down);
                route.Add(stays);
            }
        }
        m_Route.Copy(route);
        if (jogBefore)
            grip += 2;
        if (jogAfter)
            grip += 2;
        inserted = jogBefore || jogAfter;
        if (e <= 1 && (MoveStartComponentToRoute() || MoveStartHostToRoute()))
            reroute(m_pStartComponent);
        if (f >= n - 2 && (MoveEndComponentToRoute() || MoveEndHostToRoute()))
            reroute(m_pEndComponent);
    }
    if (inserted)
        RefreshAnnotations();
    Invalidate();
    SetProjectModified();
    return grip;
}

// ---- Points while drawing and splitting

void CConnector::AddPoint(const CPointD& point)
{
    const INT_PTR n = m_Route.GetSize();
    if (n < 2 || !point.IsEqual(m_Route[n - 2], GetRouteTolerance())) {
        CPointD added = point;
        // After a riser the new point lies at the level of the riser's top.
        if (IsRiserSegment(static_cast<int>(n - 3)))
            added.y = m_Route[n - 2].y;
        m_Route.Add(added);
    }
    MoveEndTo(point);
    RefreshAnnotations();
    SetProjectModified();
}

void CConnector::InsertPoint(int index, const CPointD& point)
{
    if (index < 0 || index > m_Route.GetSize())
        AfxThrowInvalidArgException();
    m_Route.InsertAt(index, point);
    RefreshAnnotations();
    SetProjectModified();
}

void CConnector::ExtendToPort(const CComponent* component, int port)
{
    if (IsStartAt(component, port))
        m_Route.InsertAt(0, component->GetPortPosition(port));
    else if (IsEndAt(component, port))
        m_Route.Add(component->GetPortPosition(port));
    RefreshAnnotations();
    SetProjectModified();
}

void CConnector::RemoveEndPoint(const CComponent* component, int port)
{
    if (!m_Route.IsEmpty())
        m_Route.RemoveAt(IsStartAt(component, port) ? 0 : m_Route.GetSize() - 1);
    RefreshAnnotations();
    SetProjectModified();
}

namespace {

// The stub point 0.01 from the cut end, against the direction of the inserted component's port
// (so that the route leaves the port in its direction); false when the direction runs along the
// segment.
bool TrimStubPoint(bool vertical, BYTE direction, CPointD& point)
{
    if (vertical) {
        if (direction == PortDirection::Left)
            point.x += TrimStub;
        else if (direction == PortDirection::Right)
            point.x -= TrimStub;
        else
            return false;
    } else {
        if (direction == PortDirection::Top)
            point.y += TrimStub;
        else if (direction == PortDirection::Bottom)
            point.y -= TrimStub;
        else
            return false;
    }
    return true;
}

} // namespace

void CConnector::TrimStartTo(int k, BYTE portDirection)
{
    if (k < 1 || k > m_Route.GetSize() - 1)
        AfxThrowInvalidArgException();
    if (k > 1) {
        Invalidate();
        m_Route.RemoveAt(0, k - 1);
        Invalidate();
        RefreshAnnotations();
    }
    CPointD stub = m_Route[0];
    if (TrimStubPoint(IsSegmentVertical(1), portDirection, stub))
        InsertPoint(0, stub);
}

void CConnector::TrimEndFrom(int k, BYTE portDirection)
{
    const INT_PTR n = m_Route.GetSize();
    if (k < 1 || k > n - 1)
        AfxThrowInvalidArgException();
    if (k < n - 1) {
        Invalidate();
        m_Route.RemoveAt(k + 1, n - 1 - k);
        Invalidate();
        RefreshAnnotations();
    }
    CPointD stub = m_Route[k];
    if (TrimStubPoint(IsSegmentVertical(k), portDirection, stub))
        AddPoint(stub);
}

// ---- Whole-route transforms

void CConnector::MoveBy(const CPointD& delta)
{
    for (CPointD& point : m_Route)
        point += delta;
    ForgetCrossings(m_pProject);
}

void CConnector::ScaleAbout(const CPointD& origin, const double& factor)
{
    for (CPointD& point : m_Route)
        point = origin + (point - origin) * factor;
    ForgetCrossings(m_pProject);
}

void CConnector::Rescale(double sx, double sy)
{
    for (CPointD& point : m_Route) {
        point.x *= sx;
        point.y *= sy;
    }
    ForgetCrossings(m_pProject);
    // The labels and callouts belong to this connector: those of a floor-plan connector keep
    // their places.
    if (IsFloorPlanConnector())
        return;
    const auto rescale = [sx, sy](CAnnotation* annotation) {
        annotation->Rescale(sx, sy);
        annotation->RecalcTextExtent();
    };
    for (CAnnotationConnector* label : m_pEndLabel) {
        if (label)
            rescale(label);
    }
    for (CAnnotationConnector* callout : m_Callouts)
        rescale(callout);
}

void CConnector::ChangeOrientation(BYTE operation, const CRectD& box)
{
    RecordUndo();
    Invalidate();
    for (CPointD& point : m_Route)
        OrientPoint(operation, box, point);
    if (m_pProject) {
        CAnnotationArray attached;
        m_pProject->GetAttachedAnnotations(this, attached);
        for (CAnnotation* annotation : attached)
            annotation->ApplyOrientation(operation);
    }
    Invalidate();
    SetProjectModified();
}

void CConnector::Reverse()
{
    std::reverse(m_Route.begin(), m_Route.end());
    std::swap(m_pStartComponent, m_pEndComponent);
    std::swap(m_nStartPort, m_nEndPort);
    const auto exchange = [](BYTE& code) {
        if (code == FlowDirection::StartToEnd)
            code = FlowDirection::EndToStart;
        else if (code == FlowDirection::EndToStart)
            code = FlowDirection::StartToEnd;
    };
    for (int s = 0; s < 2; ++s) {
        exchange(m_FlowDirection[s]);
        exchange(m_ComputedFlow[s]);
    }
}

void CConnector::RefreshAnnotations()
{
    if (!m_pProject)
        return;
    CAnnotationArray attached;
    m_pProject->GetAttachedAnnotations(this, attached);
    for (CAnnotation* annotation : attached)
        annotation->ReanchorOnOwner();
}

// ---- Queries

CPointD CConnector::GetPoint(int index) const
{
    const INT_PTR n = m_Route.GetSize();
    if (n == 0)
        return CPointD(0.0, 0.0);
    INT_PTR i = index;
    if (i < 0)
        i = std::max<INT_PTR>(i + n, 0);
    return m_Route[std::min(i, n - 1)];
}

double CConnector::GetX(int index) const
{
    const INT_PTR n = m_Route.GetSize();
    if (n == 0)
        return 0.0;
    return m_Route[index >= 0 && index < n ? index : n - 1].x;
}

double CConnector::GetY(int index) const
{
    const INT_PTR n = m_Route.GetSize();
    if (n == 0)
        return 0.0;
    return m_Route[index >= 0 && index < n ? index : n - 1].y;
}

CPointD CConnector::GetSegmentMidpoint(int index) const
{
    const INT_PTR n = m_Route.GetSize();
    if (n == 0)
        return CPointD(0.0, 0.0);
    if (n == 1)
        return m_Route[0];
    const INT_PTR i = index >= 0 && index <= n - 2 ? index : n - 2;
    return m_Route[i].MidPoint(m_Route[i + 1]);
}

CPointD CConnector::GetPointNextToEnd(const CComponent* component, int port) const
{
    return IsStartAt(component, port) ? GetPoint(1) : GetPoint(static_cast<int>(m_Route.GetSize() - 2));
}

CPointD CConnector::GetEndPointAt(const CComponent* component) const
{
    if (m_Route.IsEmpty())
        return CPointD(0.0, 0.0);
    if (component == m_pStartComponent)
        return m_Route[0];
    if (component == m_pEndComponent)
        return m_Route[m_Route.GetSize() - 1];
    return CPointD(0.0, 0.0);
}

BYTE CConnector::GetEntryDirection(int k) const
{
    const INT_PTR n = m_Route.GetSize();
    INT_PTR i = k;
    if (i < 0 || i > n - 1)
        i = n - 1;
    // No segment ends at the first point.
    if (i < 1)
        return PortDirection::None;
    const CPointD& a = m_Route[i - 1];
    const CPointD& b = m_Route[i];
    if (IsSegmentVertical(static_cast<int>(i)))
        return b.y >= a.y ? PortDirection::Top : PortDirection::Bottom;
    return b.x >= a.x ? PortDirection::Left : PortDirection::Right;
}

BYTE CConnector::GetEndDirection(const CComponent* component, int port) const
{
    const INT_PTR n = m_Route.GetSize();
    if (n < 2)
        return PortDirection::None;
    INT_PTR end;
    INT_PTR next;
    int segment;
    if (IsStartAt(component, port)) {
        end = 0;
        next = 1;
        segment = 1;
    } else if (IsEndAt(component, port)) {
        end = n - 1;
        next = n - 2;
        segment = static_cast<int>(n - 1);
    } else {
        return PortDirection::None;
    }
    const CPointD& from = m_Route[end];
    const CPointD& to = m_Route[next];
    if (IsSegmentVertical(segment))
        return to.y >= from.y ? PortDirection::Bottom : PortDirection::Top;
    return to.x >= from.x ? PortDirection::Right : PortDirection::Left;
}

bool CConnector::IsMostlyVertical() const
{
    double vertical = 0.0;
    double horizontal = 0.0;
    for (INT_PTR k = 1; k < m_Route.GetSize(); ++k) {
        const double length = m_Route[k - 1].Distance(m_Route[k]);
        if (IsSegmentVertical(static_cast<int>(k)))
            vertical += length;
        else
            horizontal += length;
    }
    return vertical > horizontal;
}

namespace {

// The rise of the far end above the end at the port (drawing units, up positive); false when
// no end is at the port.
bool RiseFromEnd(const CConnector& connector, const CComponent* component, int port, double& rise)
{
    const CPointDArray& route = connector.m_Route;
    if (route.IsEmpty())
        return false;
    const double first = route[0].y;
    const double last = route[route.GetSize() - 1].y;
    if (connector.IsStartAt(component, port))
        rise = first - last;
    else if (connector.IsEndAt(component, port))
        rise = last - first;
    else
        return false;
    return true;
}

} // namespace

bool CConnector::RisesFrom(const CComponent* component, int port) const
{
    double rise = 0.0;
    return RiseFromEnd(*this, component, port, rise) && rise >= LevelTolerance;
}

bool CConnector::FallsFrom(const CComponent* component, int port) const
{
    double rise = 0.0;
    return RiseFromEnd(*this, component, port, rise) && -rise >= LevelTolerance;
}

bool CConnector::IsLevel() const
{
    if (m_Route.IsEmpty())
        return true;
    return std::fabs(m_Route[0].y - m_Route[m_Route.GetSize() - 1].y) < LevelTolerance;
}

// ---- The component's side

void CComponent::MoveConnectorsToPort(int port)
{
    if (!m_pProject)
        return;
    CProjectDispObjArray attached;
    m_pProject->GetConnectorsAtPort(attached, this, port);
    const CPointD at = GetPortPosition(port);
    for (CProjectDispObj* object : attached) {
        CConnector* connector = DYNAMIC_DOWNCAST(CConnector, object);
        if (!connector)
            continue;
        if (connector->IsStartAt(this, port))
            connector->MoveStartTo(at);
        if (connector->IsEndAt(this, port))
            connector->MoveEndTo(at);
        connector->TidyRoute(this);
    }
}
