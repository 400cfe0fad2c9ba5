// Joining two connectors into one where the component between them goes away, and how a
// connector measures its route.
#include "model/CConnector.h"

#include "model/CComponent.h"
#include "model/project/CProject.h"

#include <cmath>

namespace {

constexpr double InchesPerFoot = 12.0;      // drawing units at scale 1 per length unit
constexpr double RiserLength = 120.0;       // drawing units before the floor-plan scale: 10 length units a riser
constexpr double StraightTolerance = 0.001; // drawing units: a segment within it of a level or plumb line runs so

// Which ends of the two connectors meet at the component.
enum class Join { StartStart, StartFinish, FinishStart, FinishFinish };

BYTE Opposite(BYTE code)
{
    if (code == FlowDirection::StartToEnd)
        return FlowDirection::EndToStart;
    if (code == FlowDirection::EndToStart)
        return FlowDirection::StartToEnd;
    return code;
}

} // namespace

bool CConnector::MergeWith(CConnector* other, CComponent* between)
{
    if (!other || other == this)
        return false;
    const INT_PTR tn = m_Route.GetSize();
    const INT_PTR on = other->m_Route.GetSize();
    // Both routes need a leg at the joined ends; without one nothing is joined and the other
    // connector stays as it is.
    if (tn < 2 || on < 2)
        return false;
    Join join;
    if (m_pStartComponent == between && other->m_pStartComponent == between)
        join = Join::StartStart;
    else if (m_pStartComponent == between && other->m_pEndComponent == between)
        join = Join::StartFinish;
    else if (m_pEndComponent == between && other->m_pStartComponent == between)
        join = Join::FinishStart;
    else if (m_pEndComponent == between && other->m_pEndComponent == between)
        join = Join::FinishFinish;
    else
        return false;

    Invalidate();
    const bool atStart = join == Join::StartStart || join == Join::StartFinish;
    const bool otherAtStart = join == Join::StartStart || join == Join::FinishStart;
    // The orientations of the two legs that meet, taken while both connectors still end there.
    const bool v = IsSegmentVertical(atStart ? 1 : static_cast<int>(tn - 1));
    const bool w = other->IsSegmentVertical(otherAtStart ? 1 : static_cast<int>(on - 1));

    // The joined end of this route, and of a copy of the other's (the other connector keeps its
    // own route for its undo record).
    CPointDArray points;
    points.Copy(other->m_Route);
    const INT_PTR tEnd = atStart ? 0 : tn - 1;
    const INT_PTR oEnd = otherAtStart ? 0 : on - 1;
    const INT_PTR oNext = otherAtStart ? 1 : on - 2; // the other's point next to the joined end
    bool removeOwnEnd = false;
    bool skipOtherEnd = false;
    if (v == w) {
        // Parallel legs: in line, the two end points go; otherwise a linking leg joins them.
        if (Across(points[oEnd], v) == Across(m_Route[tEnd], v)) {
            removeOwnEnd = true;
            skipOtherEnd = true;
        } else {
            Along(points[oEnd], v) = Along(m_Route[tEnd], v);
        }
    } else {
        // Legs across each other meet in one corner.
        Along(m_Route[tEnd], v) = Along(points[oNext], v);
        skipOtherEnd = true;
    }

    // The far end of the other connector becomes this connector's end.
    CComponent* farComponent = otherAtStart ? other->m_pEndComponent : other->m_pStartComponent;
    const int farPort = otherAtStart ? other->m_nEndPort : other->m_nStartPort;
    if (atStart) {
        m_pStartComponent = farComponent;
        m_nStartPort = farPort;
    } else {
        m_pEndComponent = farComponent;
        m_nEndPort = farPort;
    }
    NoteEndsChanged();
    if (removeOwnEnd)
        m_Route.RemoveAt(tEnd);

    // The other's points from its far end to the joined end (in front of this route) or from the
    // joined end to its far end (after it).
    const INT_PTR first = otherAtStart && skipOtherEnd ? 1 : 0;
    const INT_PTR last = !otherAtStart && skipOtherEnd ? on - 2 : on - 1;
    if (atStart) {
        if (otherAtStart) {
            for (INT_PTR i = first; i <= last; ++i)
                m_Route.InsertAt(0, points[i]);
        } else {
            for (INT_PTR i = last; i >= first; --i)
                m_Route.InsertAt(0, points[i]);
        }
    } else {
        if (otherAtStart) {
            for (INT_PTR i = first; i <= last; ++i)
                m_Route.Add(points[i]);
        } else {
            for (INT_PTR i = last; i >= first; --i)
                m_Route.Add(points[i]);
        }
    }

    // A connected end comes first.
    bool reversed = false;
    if (!m_pStartComponent) {
        Reverse();
        reversed = true;
    }
    // Where this connector's flow direction was Automatic it takes the other's. A code of 1 or 2
    // names a direction along the route's own order, so copied as it stands it would turn the
    // flow the user set on the other pipe round wherever the other's points now run backwards:
    // their order was turned when the two joined with the same kind of end (start to start,
    // finish to finish), and again if this route was reversed. The code is turned with them,
    // as reversing a route turns its own codes, so the flow keeps its way along the pipe.
    const bool otherTurned = (join == Join::StartStart || join == Join::FinishFinish) != reversed;
    for (int s = 0; s < 2; ++s) {
        if (m_FlowDirection[s] == FlowDirection::Automatic && other->m_FlowDirection[s] != FlowDirection::Automatic)
            m_FlowDirection[s] = otherTurned ? Opposite(other->m_FlowDirection[s]) : other->m_FlowDirection[s];
    }
    TidyRoute(nullptr);
    Invalidate();
    ResetFlowDirectionAtFixedPorts();
    other->SetEnds(nullptr, -1, nullptr, -1);
    return m_pProject ? m_pProject->RemoveObject(other) : false;
}

void CConnector::GetSegmentLengths(CMyArray<double, double>& out) const
{
    const double floorPlanScale = m_pProject ? m_pProject->ApplyDrawingScale(1.0, true) : 1.0;
    for (INT_PTR k = 1; k < m_Route.GetSize(); ++k) {
        const CPointD& a = m_Route[k - 1];
        const CPointD& b = m_Route[k];
        const double dx = std::fabs(a.x - b.x);
        const double dy = std::fabs(a.y - b.y);
        double length;
        if (dy < StraightTolerance)
            length = dx;
        else if (dx < StraightTolerance)
            length = IsRiserSegment(static_cast<int>(k - 1)) ? RiserLength * floorPlanScale : dy;
        else
            length = std::sqrt(dx * dx + dy * dy);
        out.Add(length / InchesPerFoot / floorPlanScale / m_ZoomFactor);
    }
}

double CConnector::GetLength() const
{
    CMyArray<double, double> lengths;
    GetSegmentLengths(lengths);
    double total = 0.0;
    for (double length : lengths)
        total += length;
    return total;
}

bool CConnector::GetStockLengthKey(BYTE&, double&) const
{
    return false;
}

int CConnector::GetJointCount() const
{
    return 0;
}

void CConnector::SetJointCount(int) {}

int CConnector::GetBendCount() const
{
    int bends = 0;
    for (INT_PTR k = 1; k + 1 < m_Route.GetSize(); ++k) {
        if (IsSegmentVertical(static_cast<int>(k + 1)) != IsSegmentVertical(static_cast<int>(k)))
            ++bends;
    }
    return bends;
}
