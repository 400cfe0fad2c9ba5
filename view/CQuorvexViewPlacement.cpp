// Inserting a component: it follows the mouse until a click places it under the placement
// rules of its configuration (air-handler and rooftop-unit sections into their unit, space
// devices into a space).
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"
#include "platform/core/MessageBox.h"

#include <algorithm>
#include <cmath>

namespace {

// Configuration codes that choose the placement rule.
constexpr BYTE ConfigurationAirHandlerSection = 1;
constexpr BYTE ConfigurationSpaceDevice = 4;
constexpr BYTE ConfigurationRooftopUnitSection = 7;

// A connector's flow direction for placement from its two seasons' computed codes (0 unknown,
// 1 start to finish, 2 finish to start, 3 dual, 4 none, 5 conflicting).
BYTE PlacementFlow(BYTE a, BYTE b)
{
    if (a == b)
        return a;
    if (a == 0 || a == 5)
        return b;
    if (b == 0 || b == 5)
        return a;
    if ((a == 1 || a == 2) && (b == 1 || b == 2))
        return 0;
    if (a == 1 || a == 2)
        return a; // the other is dual or none
    if (b == 1 || b == 2)
        return b;
    return 0; // dual against none
}

// The direction code of travel along the segment from the point a to b.
BYTE SegmentDirection(const CPointD& a, const CPointD& b)
{
    if (std::abs(b.x - a.x) >= std::abs(b.y - a.y))
        return b.x >= a.x ? 1 : 2;
    return b.y >= a.y ? 3 : 4;
}

// The direction a port code turns to under the quarter turn of operation 1 (3 to 1, 4 to 2,
// 2 to 3, 1 to 4).
BYTE TurnedByOperation1(BYTE d)
{
    switch (d) {
    case 3:
        return 1;
    case 4:
        return 2;
    case 2:
        return 3;
    case 1:
        return 4;
    default:
        return 0;
    }
}

} // namespace

void CQuorvexView::BeginInsertComponent(CComponent* c)
{
    CProject* project = GetProject();
    if (!c || !project || !project->CanEdit()) {
        // The view owns the new component until the project takes it: one that cannot be placed
        // is freed here.
        delete c;
        SetEditMode(ModeSelect);
        return;
    }
    OnCancelMode();
    project->RequestNewUndoStep();
    SetEditMode(ModeInsertComponent);
    project->InsertComponent(c, nullptr);
    c->UpdateAnnotations();
    SetPending(c);
    c->RecordMoveUndo();
    c->SetPosition(DeviceToModel(m_LastMousePoint));
    CreateAttachedForInsertion(c);
}

bool CQuorvexView::RunPlacementRule(bool preview, CComponent* c, const CPointD& point)
{
    switch (c->m_Configuration) {
    case ConfigurationAirHandlerSection:
        return PlaceInAirHandler(preview, c, point);
    case ConfigurationRooftopUnitSection:
        return PlaceInRooftopUnit(preview, c, point);
    case ConfigurationSpaceDevice:
        return PlaceInSpace(preview, c, point);
    default:
        return DropIntoConnector(preview, c);
    }
}

bool CQuorvexView::DropIntoConnector(bool preview, CComponent* c)
{
    CProject* project = GetProject();
    if (!project || !c || c->m_bSharesHostPorts)
        return false;
    CRectD rect;
    c->GetBoundsWithConnectPoints(rect);
    rect.NormalizeRect();
    CConnector* k = nullptr;
    int met = 0;
    for (CConnector* connector : project->m_ConnectorArray)
        if (connector && m_PendingArray.Find(connector) < 0 && connector->IntersectsRect(rect)) {
            k = connector;
            ++met;
        }
    // Several connectors: an automatic tee may be replaced.
    if (met != 1)
        return ReplaceTee(preview, c);
    const BYTE flow = PlacementFlow(k->m_ComputedFlow[0], k->m_ComputedFlow[1]);
    const int segment = k->HitSegment(rect);

    // The component's inlet and outlet of the connector's medium.
    const BYTE medium = k->GetMedium();
    int inlet = -1;
    int outlet = -1;
    for (int port = 0; port < c->GetConnectPointCount(); ++port) {
        if (c->GetPortType(port) != medium)
            continue;
        const BYTE role = c->GetConnectPointFlowRole(port);
        if (role == PortFlowRole::Inlet && inlet < 0)
            inlet = port;
        else if (role == PortFlowRole::Outlet && outlet < 0)
            outlet = port;
    }
    const CPointD from = segment > 0 ? k->m_Route[segment - 1] : CPointD();
    const CPointD to = segment > 0 ? k->m_Route[segment] : CPointD();
    const BYTE along = SegmentDirection(from, to);
    auto showTarget = [&] {
        CObArray path;
        path.Add(k);
        ShowPath(path);
        return true;
    };
    // The port x goes onto the segment's line, a quarter inch off it when it faces across;
    // the connector records its state and splits at the component between x and y.
    auto splitAt = [&](int x, int y) {
        CPointD point = c->GetPortPosition(x);
        const BYTE facing = c->GetPortDirection(x);
        if (PortDirection::IsSideways(along)) {
            point.y = from.y;
            if (facing == 3)
                point.y += 0.25;
            else if (facing == 4)
                point.y -= 0.25;
        } else {
            point.x = from.x;
            if (facing == 1)
                point.x += 0.25;
            else if (facing == 2)
                point.x -= 0.25;
        }
        c->MovePortTo(x, point);
        k->RecordUndo();
        if (CConnector* second = k->SplitAtComponent(segment, c, x, y)) {
            project->InsertConnector(second);
            second->AttachToFloorPlanDetail(k);
        }
        return true;
    };

    if (inlet >= 0 || outlet >= 0) {
        // In line with the flow.
        if (inlet < 0 || outlet < 0 || segment == 0 || (flow != 1 && flow != 2))
            return false;
        if (preview)
            return showTarget();
        // Turn the component so that its inlet takes the flow's direction along the segment.
        const BYTE target = flow == 1 ? along : PortDirection::Opposite(along);
        const BYTE in = c->GetPortDirection(inlet);
        const BYTE out = c->GetPortDirection(outlet);
        const bool acrossSegment = PortDirection::IsSideways(in) != PortDirection::IsSideways(target);
        if (in == PortDirection::Opposite(target) && out == target)
            c->ApplyOrientation(PortDirection::IsSideways(target) ? 4 : 6);
        else if (acrossSegment && out == PortDirection::Opposite(in) && c->IsInline())
            c->ApplyOrientation(TurnedByOperation1(in) == target ? 1 : 3);
        return flow == 1 ? splitAt(inlet, outlet) : splitAt(outlet, inlet);
    }

    // A pair of ports of equal roles (both ways, then unknown) goes in whatever the flow.
    int x = -1;
    int y = -1;
    for (const BYTE role : {PortFlowRole::Both, PortFlowRole::Unknown}) {
        x = y = -1;
        for (int port = 0; port < c->GetConnectPointCount() && y < 0; ++port)
            if (c->GetPortType(port) == medium && c->GetConnectPointFlowRole(port) == role) {
                if (x < 0)
                    x = port;
                else
                    y = port;
            }
        if (y >= 0)
            break;
    }
    if (y < 0) {
        // A pair of ports of no flow is teed off as one port, as is the component's one port of
        // the connector's medium.
        int single = -1;
        int count = 0;
        for (int port = 0; port < c->GetConnectPointCount(); ++port) {
            if (c->GetPortType(port) != medium)
                continue;
            ++count;
            if (single < 0 || (c->GetConnectPointFlowRole(port) == PortFlowRole::None &&
                               c->GetConnectPointFlowRole(single) != PortFlowRole::None))
                single = port;
        }
        bool nonePair = false;
        for (int port = 0, none = 0; port < c->GetConnectPointCount(); ++port)
            if (c->GetPortType(port) == medium && c->GetConnectPointFlowRole(port) == PortFlowRole::None)
                nonePair = ++none >= 2;
        if (count != 1 && !nonePair)
            return false;
        return TeeOffConnector(preview, c, k, segment, single);
    }
    if (segment == 0 || flow == 0 || flow == 5)
        return false;
    if (preview)
        return showTarget();
    const bool acrossSegment = PortDirection::IsSideways(c->GetPortDirection(x)) != PortDirection::IsSideways(along);
    if (!acrossSegment) {
        if (c->GetPortDirection(x) != along)
            std::swap(x, y);
    } else if (c->IsInline()) {
        if (along == 2 || along == 4)
            std::swap(x, y);
        c->ApplyOrientation(TurnedByOperation1(c->GetPortDirection(x)) == along ? 1 : 3);
    }
    return splitAt(x, y);
}
