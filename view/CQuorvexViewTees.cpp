// Components dropped where connectors meet: a three-port in-line component takes the place of
// an automatic tee, and a component of one port of the connector's medium is teed off the
// connector with a short branch.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ConnectionTypes.h"
#include "model/OrientGeometry.h"
#include "model/project/CUndoItems.h"
#include "model/project/ProjectClassFactory.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

// in: how far a teed-off component's port lies from the connector's line.
constexpr double TeeBranchOffset = 0.1;

// The one direction code (1-4) that none of the three has; 0 when they are not three
// different codes.
BYTE MissingDirection(const std::array<BYTE, 3>& directions)
{
    bool seen[5] = {};
    for (const BYTE d : directions) {
        if (d < 1 || d > 4 || seen[d])
            return 0;
        seen[d] = true;
    }
    for (BYTE d = 1; d <= 4; ++d)
        if (!seen[d])
            return d;
    return 0;
}

// The port of c (among the first three) with the direction code; -1 when none.
int PortFacing(const CComponent* c, BYTE direction)
{
    for (int port = 0; port < 3; ++port)
        if (c->GetPortDirection(port) == direction)
            return port;
    return -1;
}

// The connectors other than the pending objects that meet c's bounds with its ports.
void CollectConnectorsMet(const CProject& project, const CComponent* c, const CProjectDispObjArray& pending,
                          CMyArray<CConnector*, CConnector*>& out)
{
    CRectD rect;
    c->GetBoundsWithConnectPoints(rect);
    rect.NormalizeRect();
    for (CConnector* connector : project.m_ConnectorArray)
        if (connector && pending.Find(connector) < 0 && connector->IntersectsRect(rect))
            out.Add(connector);
}

} // namespace

CConnector* CQuorvexView::MakeConnectorAt(CProject* project, BYTE medium, CComponent* from, int port,
                                          const CConnector* templ, double stub)
{
    if (!project || !from)
        return nullptr;
    if (s_pMakeConnector)
        return s_pMakeConnector(project, medium, from, port, templ);
    const WORD tag = GetConnectorClassTag(medium);
    CObject* obj = tag ? ProjectClassFactory::Create(ProjectClassFactory::List::Connector, tag, project) : nullptr;
    if (!obj || !obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
        delete obj;
        return nullptr;
    }
    auto* made = static_cast<CConnector*>(obj);
    const CPointD at = from->GetPortPosition(port);
    made->m_pStartComponent = from;
    made->m_nStartPort = port;
    made->m_Route.RemoveAll();
    made->m_Route.Add(at);
    made->m_Route.Add(at + StepAlong(from->GetPortDirection(port), stub));
    return made;
}

bool CQuorvexView::ReplaceTee(bool preview, CComponent* c)
{
    CProject* project = GetProject();
    if (!project || !c || !c->IsInline() || c->m_bSharesHostPorts || c->GetConnectPointCount() < 3)
        return false;
    CMyArray<CConnector*, CConnector*> met;
    CollectConnectorsMet(*project, c, m_PendingArray, met);
    if (met.GetSize() != 3)
        return false;
    // The three connectors end on one automatic tee, each at a port of its own.
    CTee* tee = nullptr;
    int teePort[3] = {-1, -1, -1};
    bool atStart[3] = {};
    for (int i = 0; i < 3; ++i) {
        CConnector* k = met[i];
        const bool startAtTee = k->m_pStartComponent && k->m_pStartComponent->IsKindOf(RUNTIME_CLASS(CTee)) &&
                                (!tee || k->m_pStartComponent == tee);
        const bool endAtTee = k->m_pEndComponent && k->m_pEndComponent->IsKindOf(RUNTIME_CLASS(CTee)) &&
                              (!tee || k->m_pEndComponent == tee);
        if (startAtTee == endAtTee)
            return false;
        CComponent* end = startAtTee ? k->m_pStartComponent : k->m_pEndComponent;
        tee = static_cast<CTee*>(end);
        atStart[i] = startAtTee;
        teePort[i] = startAtTee ? k->m_nStartPort : k->m_nEndPort;
    }
    if (!tee || tee->GetMasterId(tee) != MasterId::NoSymbol || m_PendingArray.Find(tee) >= 0)
        return false;
    const bool portsDiffer = teePort[0] != teePort[1] && teePort[1] != teePort[2] && teePort[0] != teePort[2];
    if (!portsDiffer || teePort[0] < 0 || teePort[0] > 2 || teePort[1] < 0 || teePort[1] > 2 || teePort[2] < 0 ||
        teePort[2] > 2)
        return false;
    // c's ports 0, 1 and 2 carry the connectors' medium.
    const BYTE medium = met[0]->GetMedium();
    for (int port = 0; port < 3; ++port)
        if (c->GetPortType(port) != medium)
            return false;
    const BYTE teeMissing =
        MissingDirection({tee->GetPortDirection(0), tee->GetPortDirection(1), tee->GetPortDirection(2)});
    const BYTE ownMissing = MissingDirection({c->GetPortDirection(0), c->GetPortDirection(1), c->GetPortDirection(2)});
    if (teeMissing == 0 || ownMissing == 0)
        return false;
    if (preview) {
        CObArray path;
        path.Add(tee);
        ShowPath(path);
        return true;
    }
    if (const BYTE operation = GetPortTurn(ownMissing, teeMissing))
        c->ApplyOrientation(operation);
    // The branch port comes onto the tee's branch line and the run ports onto its run line.
    const BYTE branch = PortDirection::Opposite(teeMissing);
    const bool horizontalRun = teeMissing == 3 || teeMissing == 4;
    const int branchPort = PortFacing(c, branch);
    const int runPort = PortFacing(c, horizontalRun ? 1 : 3);
    if (branchPort < 0 || runPort < 0)
        return false;
    const CPointD at = tee->GetPosition();
    const CPointD branchAt = c->GetPortPosition(branchPort);
    const CPointD runAt = c->GetPortPosition(runPort);
    const CPointD position = c->GetPosition();
    const CPointD offset = horizontalRun ? CPointD(at.x - branchAt.x, at.y - runAt.y) : CPointD(at.x - runAt.x, at.y - branchAt.y);
    c->SetPosition(CPointD(position.x + offset.x, position.y + offset.y));
    // The flow types of three-way valves are the valves' own settings, kept by their classes.
    for (int i = 0; i < 3; ++i) {
        CConnector* k = met[i];
        const int port = PortFacing(c, tee->GetPortDirection(teePort[i]));
        if (port < 0)
            continue;
        project->AddUndoItem(new CUndoConnectorModify(k));
        if (atStart[i])
            k->SetStart(c, port, true);
        else
            k->SetEnd(c, port, true);
    }
    project->RemoveObject(tee);
    return true;
}

bool CQuorvexView::TeeOffConnector(bool preview, CComponent* c, CConnector* k, int segment, int port)
{
    CProject* project = GetProject();
    if (!project || !c || !k || segment < 1 || port < 0)
        return false;
    if (preview) {
        CObArray path;
        path.Add(k);
        ShowPath(path);
        return true;
    }
    CComponent* t = k->CreateTee();
    if (!t)
        return false;
    const bool vertical = k->IsSegmentVertical(segment);
    // Put back as it was when the pipe refuses the tee.
    const CPointD position = c->GetPosition();
    BYTE operation = 0; // a quarter turn one way (1) or the other (3)
    if (c->IsInline()) {
        const BYTE d0 = c->GetPortDirection(port);
        if (vertical)
            operation = d0 == 3 ? 1 : (d0 == 4 ? 3 : 0);
        else
            operation = d0 == 1 ? 1 : (d0 == 2 ? 3 : 0);
        if (operation)
            c->ApplyOrientation(operation);
    }
    const BYTE d0 = c->GetPortDirection(port);
    const CPointD portAt = c->GetPortPosition(port);
    CPointD teeAt;
    CPointD target;
    if (vertical) {
        const double sx = k->GetX(segment);
        t->SetPortDirection(0, 3);
        t->SetPortDirection(1, 4);
        t->SetPortDirection(2, 2);
        teeAt = CPointD(sx, portAt.y);
        target = CPointD(d0 == 2 ? sx - TeeBranchOffset : sx + TeeBranchOffset, portAt.y);
    } else {
        const double sy = k->GetY(segment);
        t->SetPortDirection(0, 1);
        t->SetPortDirection(1, 2);
        t->SetPortDirection(2, 4);
        teeAt = CPointD(portAt.x, sy);
        target = CPointD(portAt.x, d0 == 3 ? sy + TeeBranchOffset : sy - TeeBranchOffset);
    }
    c->MovePortTo(port, target);
    t->SetPosition(teeAt);
    auto pipeBefore = std::make_unique<CUndoConnectorModify>(k);
    CConnector* k2 = k->SplitAtComponent(segment, t, 0, 1);
    if (!k2) {
        // A class that does not split takes no tee; k is unchanged.
        delete t;
        if (operation)
            c->ApplyOrientation(operation == 1 ? 3 : 1);
        c->SetPosition(position);
        return false;
    }
    project->AddUndoItem(pipeBefore.release());
    ++RedrawSuppressCount;
    project->InsertComponent(t, nullptr);
    t->AttachToFloorPlanDetail(k);
    project->InsertConnector(k2);
    k2->AttachToFloorPlanDetail(k);
    --RedrawSuppressCount;
    // The branch: a connector of the port's medium from the tee's branch port to the component,
    // with the settings of the new part. Media without a piped or ducted class get none.
    const BYTE medium = c->GetPortType(port);
    const bool piped = medium == ConnectionType::Hydronic || medium == ConnectionType::Air ||
                       medium == ConnectionType::Steam || medium == ConnectionType::Domestic ||
                       medium == ConnectionType::DrainWasteVent;
    if (piped)
        if (CConnector* branch = MakeConnectorAt(project, medium, t, 2, k2)) {
            branch->SetEnd(c, port, false);
            project->InsertConnector(branch);
            branch->AttachToFloorPlanDetail(k);
        }
    project->RebuildNetwork();
    return true;
}
