// Drawing connectors in mode 17: a connector starts at a component port, bends where the user
// clicks on empty paper, and ends on another port, on another connector's open end (the two
// merge), or in a tee put into a connector. Each drawn connector is one undo step.
//
// The view depends on no component family: connectors are made through the installed maker or
// the project class factory, tees through the connector being split.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/OrientGeometry.h"
#include "model/project/CUndoItems.h"
#include "platform/core/MessageBox.h"

#include <cmath>

CQuorvexView::ConnectorMaker CQuorvexView::s_pMakeConnector = nullptr;

namespace {

// Drawing units: how far the second point of a new route lies from its port.
constexpr double NewRouteStub = 0.02;

// The first connector attached to another port of the component that carries the medium: the
// one whose settings a new connector of that medium copies. Viewport copies are not templates.
const CConnector* FindConnectorTemplate(const CProject& project, const CComponent* component, int port, BYTE medium)
{
    for (const CConnector* k : project.m_ConnectorArray) {
        if (!k || k->m_bViewportCopy || k->GetMedium() != medium)
            continue;
        if ((k->m_pStartComponent == component && k->m_nStartPort != port) ||
            (k->m_pEndComponent == component && k->m_nEndPort != port))
            return k;
    }
    return nullptr;
}

// The connector's open (free) finish end lies under the point.
bool HasOpenEndAt(const CConnector& k, const CPointD& point)
{
    return !k.m_pEndComponent && k.m_Route.GetSize() >= 2 && k.IsNearEndPoint(point);
}

// The connector, other than the one being drawn, under the point, or else one whose open end
// lies within its tolerance of the point. The pick square of the connector lookup reaches only
// right and down from the point, so a click exactly on the open end of a connector that ends
// there from the right or from below would miss it, though the free end snapped onto it.
CConnector* FindConnectorOrOpenEndAt(const CProject& project, const CPointD& point, const CConnector* skip)
{
    if (CConnector* k = project.FindConnectorAtPoint(point, skip))
        return k;
    for (INT_PTR i = project.m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        CConnector* k = project.m_ConnectorArray[i];
        if (k && k != skip && HasOpenEndAt(*k, point))
            return k;
    }
    return nullptr;
}

// The point lies within the route tolerance of an end of the connector that is attached to a
// port. A tee there would leave a connector of no length between it and the port, so a click
// on a taken port (whose connector starts under the mouse) puts no tee in.
bool IsAtAttachedEnd(const CConnector& k, const CPointD& point)
{
    const double e = k.GetRouteTolerance();
    auto near = [&](const CPointD& p) { return std::abs(p.x - point.x) <= e && std::abs(p.y - point.y) <= e; };
    return (k.m_pStartComponent && near(k.GetPoint(0))) || (k.m_pEndComponent && near(k.GetPoint(-1)));
}

void SetFreeEnd(CConnector& z, const CPointD& point)
{
    const INT_PTR n = z.m_Route.GetSize();
    if (n < 2)
        return;
    z.Invalidate();
    z.m_Route[n - 1] = point;
    z.Invalidate();
}

} // namespace

WORD CQuorvexView::GetConnectorClassTag(BYTE medium)
{
    switch (medium) {
    case ConnectionType::Hydronic:
        return ClassTag::PipeHydronic;
    case ConnectionType::Air:
        return ClassTag::Duct;
    case ConnectionType::Steam:
        return ClassTag::PipeSteam;
    // The control-wiring classes follow the steam pipe in the connector tags.
    case ConnectionType::WiringAnalog:
        return 0x214;
    case ConnectionType::WiringDigital:
        return 0x215;
    case ConnectionType::WiringNetwork:
        return 0x216;
    case ConnectionType::WiringPower:
        return 0x217;
    case ConnectionType::Domestic:
        return ClassTag::PipeDomestic;
    case ConnectionType::DrainWasteVent:
        return ClassTag::PipeDWV;
    default:
        return 0;
    }
}

CConnector* CQuorvexView::GetPendingConnector() const
{
    if (m_nEditMode != ModeConnect || m_PendingArray.GetSize() != 1)
        return nullptr;
    CProjectDispObj* obj = m_PendingArray[0];
    return obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(obj) : nullptr;
}

void CQuorvexView::ConnectClick(const CPointD& point)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    CPointD w = point;
    CConnector* z = GetPendingConnector();

    // What lies under the click: a component port wins over a connector.
    CComponent* c = project->FindComponentAtPoint(w, z);
    CConnector* k = FindConnectorOrOpenEndAt(*project, w, z);
    int hitPort = c ? c->FindNearestPort(w, -2, false) : -1;
    if (hitPort >= 0)
        k = nullptr;
    else
        c = nullptr;

    // Clicks on the start component of a connector that has not left it yet bend the connector,
    // so that it can be led around its own component.
    if (z && c && c == z->m_pStartComponent && z->m_Route.GetSize() <= 2) {
        const CPointD start = z->GetPoint(0);
        const double tolerance = z->GetRouteTolerance();
        const bool onStart = std::abs(start.x - w.x) <= tolerance && std::abs(start.y - w.y) <= tolerance;
        k = FindConnectorOrOpenEndAt(*project, w, z);
        if (!k || onStart) {
            z->AddPoint(w);
            return;
        }
        c = nullptr;
        hitPort = -1;
    }

    CComponent* tee = nullptr;
    if (k) {
        // On another connector's open end: the connector being drawn joins it, or, with nothing
        // drawn, that connector is continued from its open end.
        if (HasOpenEndAt(*k, w)) {
            if (!z)
                project->RequestNewUndoStep();
            k->RecordUndo();
            if (z) {
                SetFreeEnd(*z, k->GetPoint(-1));
                k->MergeWith(z, nullptr);
                ClearPending();
                project->Calculate(false);
                project->RequestNewUndoStep();
            } else {
                SetPending(k);
                SetFreeEnd(*k, w);
            }
            return;
        }
        // A connector of another medium is crossed: the one being drawn bends here.
        if (z && z->GetMedium() != k->GetMedium()) {
            z->AddPoint(w);
            return;
        }
        const int segment = k->HitSegmentAt(w);
        if (segment < 1 || IsAtAttachedEnd(*k, w))
            return;
        CComponent* t = k->CreateTee();
        if (!t)
            return;
        const bool vertical = k->IsSegmentVertical(segment);
        if (vertical) {
            w.x = k->GetX(segment);
            t->SetPortDirection(0, PortDirection::Top);
            t->SetPortDirection(1, PortDirection::Bottom);
            t->SetPortDirection(2, PortDirection::Right);
        } else {
            w.y = k->GetY(segment);
            t->SetPortDirection(0, PortDirection::Left);
            t->SetPortDirection(1, PortDirection::Right);
            t->SetPortDirection(2, PortDirection::Bottom);
        }
        t->SetPosition(w);
        // A branch drawn from a tee back into the same straight run would make a loop of no
        // length: the drawing starts over.
        if (z) {
            CComponent* from = z->m_pStartComponent;
            const bool sameClass = from && from->GetRuntimeClass() == t->GetRuntimeClass();
            const bool onRun =
                from && (k->m_pStartComponent == from || k->m_pEndComponent == from) &&
                (vertical ? std::abs(from->m_Position.x - w.x) < 1e-6 : std::abs(from->m_Position.y - w.y) < 1e-6);
            if (sameClass && onRun) {
                delete t;
                OnCancelMode();
                SetEditMode(ModeConnect);
                return;
            }
        }
        if (!z)
            project->RequestNewUndoStep();
        project->AddUndoItem(new CUndoConnectorModify(k));
        CConnector* k2 = k->SplitAtComponent(segment, t, 0, 1);
        if (!k2) {
            // A class that does not split takes no tee; the record of k stays harmless, as k is
            // unchanged.
            delete t;
            return;
        }
        project->InsertComponent(t, nullptr);
        project->InsertConnector(k2);
        // The tee and the new part belong to the floor-plan detail that holds the connector.
        t->AttachToFloorPlanDetail(k);
        k2->AttachToFloorPlanDetail(k);
        project->RebuildNetwork();
        tee = t;
        c = t;
        hitPort = 2;
    }

    if (!c) {
        // Empty paper: the connector being drawn bends at the click.
        if (z)
            z->AddPoint(w);
        return;
    }

    if (z) {
        // Finish at a port of the connector's medium; a port of another medium never ends it.
        const BYTE medium = z->GetMedium();
        const int port = tee ? 2 : c->FindNearestPort(w, medium, false);
        // The new tee's branch carries the split connector's medium, which is z's.
        if (port < 0 || (!tee && c->GetPortType(port) != medium))
            return;
        const BYTE startDirection = z->m_pStartComponent ? z->m_pStartComponent->GetPortDirection(z->m_nStartPort) : 0;
        const BYTE targetDirection = c->GetPortDirection(port);
        const bool parallel =
            (PortDirection::IsSideways(startDirection) && PortDirection::IsSideways(targetDirection)) ||
            (PortDirection::IsUpOrDown(startDirection) && PortDirection::IsUpOrDown(targetDirection));
        if (!tee && z->m_Route.GetSize() <= 2 && parallel) {
            // The target comes in line with the start so that the connector runs straight.
            const CPointD start = z->GetPoint(0);
            CPointD to = c->GetPortPosition(port);
            if (PortDirection::IsSideways(startDirection))
                to.y = start.y;
            else
                to.x = start.x;
            c->RecordMoveUndo();
            c->MovePortTo(port, to);
        }
        // A pump or mixing block may go in front of a hydronic load; then the pipe from it ends here.
        CConnector* last = tee ? z : FinishAtLoadPort(z, c, port);
        last->SetEnd(c, port, true);
        ClearPending();
        project->Calculate(false);
        project->RequestNewUndoStep();
        return;
    }

    // Start at a component port.
    if (c->m_pHost && c->m_bSharesHostPorts)
        return;
    const BYTE medium = tee ? k->GetMedium() : c->GetPortType(hitPort);
    const WORD tag = GetConnectorClassTag(medium);
    if (tag == 0)
        return;
    const CConnector* templ = FindConnectorTemplate(*project, c, hitPort, medium);
    CConnector* made = MakeConnectorAt(project, medium, c, hitPort, templ, NewRouteStub);
    if (!made)
        return;
    if (!tee)
        project->RequestNewUndoStep();
    // A pump or mixing block may go in front of a hydronic load; the drawing goes on from it.
    if (!tee)
        made = StartAtLoadPort(made, c, hitPort, templ);
    if (!made) {
        project->RebuildNetwork();
        return;
    }
    project->InsertConnector(made);
    // A connector begun in a floor-plan detail belongs to that detail.
    made->AttachToFloorPlanDetail(c);
    SetPending(made);
    SetFreeEnd(*made, w);
}

void CQuorvexView::ConnectMove(const CPointD& point)
{
    CConnector* z = GetPendingConnector();
    CProject* project = GetProject();
    if (!z || !project)
        return;
    CPointD to = point;
    const BYTE medium = z->GetMedium();
    // The connector does not snap back to its own start component before it has left it.
    const CProjectDispObj* skip = z->m_Route.GetSize() <= 2 ? z->m_pStartComponent : nullptr;
    CComponent* c = project->FindComponentAtPoint(point, skip);
    const int port = c ? c->FindNearestPort(point, medium, false) : -1;
    if (port >= 0 && c->GetPortType(port) == medium && !project->HasConnectorAtPort(c, port)) {
        to = c->GetPortPosition(port);
    } else if (CConnector* k = FindConnectorOrOpenEndAt(*project, point, z); k && HasOpenEndAt(*k, point)) {
        to = k->GetPoint(-1);
    }
    SetFreeEnd(*z, to);
}

void CQuorvexView::ConnectDoubleClick()
{
    CProject* project = GetProject();
    CConnector* z = GetPendingConnector();
    if (z) {
        // Still on its own start component: the double click is a pair of bends there.
        if (z->m_Route.GetSize() <= 2 && z->m_pStartComponent &&
            project->FindComponentAtPoint(DeviceToModel(m_LastMousePoint), z) == z->m_pStartComponent)
            return;
        // The first click of the pair added a bend at the end point: it goes again.
        const INT_PTR n = z->m_Route.GetSize();
        if (n >= 3) {
            const CPointD a = z->m_Route[n - 2];
            const CPointD b = z->m_Route[n - 1];
            if (std::abs(a.x - b.x) <= 0.01 && std::abs(a.y - b.y) <= 0.01)
                z->RemoveEndPoint(nullptr, -1);
        }
        if (AfxMessageBox("Do you want to terminate this connector?", MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
            return;
        z->TidyRoute(nullptr);
    }
    ClearPending();
    if (project)
        project->RequestNewUndoStep();
    SetEditMode(ModeSelect);
    if (z && z->m_pStartComponent && project) {
        z->Invalidate();
        z->m_pStartComponent->Invalidate();
        project->Calculate(false);
    }
}

void CQuorvexView::OnCommandConnect()
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    project->RequestNewUndoStep();
    SetEditMode(ModeConnect);
}
