// The component seen through its ports: single port properties, finding ports, the walks over
// the project's connection table, and the rejoining and moving of the connectors at the ports.

#include "model/CComponent.h"

#include "model/CComponentMaster.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "model/ConnectionTypes.h"
#include "model/project/RequestNames.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using NodeList = CMyArray<int, int>;

// Largest Manhattan distance (drawing units, exclusive) at which a point hits a port.
constexpr double PortHitDistance = 0.1;

// Path-request kinds the walks ask, shifted into the request code's high word; the season is
// added in the low word.
constexpr int SteamPathRequest = Request::SteamFlow << 16;
constexpr int DrainageClassRequest = Request::DrainClass << 16;
// Status bit of a path request: the circuit is closed at the component.
constexpr BYTE PathClosed = 8;

// Drain-waste-vent service codes that a drainage walk sorts by.
bool IsSanitaryDrainageClass(BYTE code)
{
    return code == 1 || code == 3 || code == 5 || code == 6 || code == 7;
}
constexpr BYTE BuildingDrainClass = 9;
bool IsVentClass(BYTE code)
{
    return code == 2 || code == 4 || code == 8;
}

bool Holds(const NodeList& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

int SecondListIndex(INT_PTR j)
{
    return static_cast<int>(static_cast<DWORD>(j) | PortIndex::SecondList);
}

// What a walk does with a component node.
enum class Step {
    PassThrough,    // continue past it
    Stop,           // neither collected nor continued
    Collect,        // collected, not continued
    CollectAndPass, // collected, and continued past it
    CollectAndEnd,  // collected, and the walk ends
};

// The common scheme of the walks: from the port's single record through its connector, then
// node after node as the path grows. decide is asked for every component node (component,
// port, handle) and answers what to do; connector nodes are always passed.
template <class Decide>
void WalkFrom(const CComponent& start, CProject* project, int season, int port, int teeOption, Decide decide)
{
    if (!project)
        return;
    const int record = project->FindConnectInfo(&start, port);
    if (record == -1)
        return;
    NodeList path;
    path.Add(NodeHandle::Component(record));
    project->ExtendPath(season, path, 0, true, 0, 0);
    for (INT_PTR i = 1; i < path.GetSize(); ++i) {
        const int node = path[i];
        CComponent* component = project->GetConnectInfoComponent(node);
        Step step = Step::PassThrough;
        if (component)
            step = decide(*component, project->GetConnectInfoPort(node), node);
        if (step == Step::CollectAndEnd)
            return;
        if (step == Step::PassThrough || step == Step::CollectAndPass)
            project->ExtendPath(season, path, static_cast<int>(i), false, 0, teeOption);
    }
}

// Whether some node of list designates obj.
bool Designates(const CProject& project, const NodeList& list, const CProjectDispObj* obj)
{
    for (const int node : list) {
        if (project.GetConnectInfoObject(node) == obj)
            return true;
    }
    return false;
}

// Every node of a designates an object that some node of b designates.
bool AllDesignatedIn(const CProject* project, const NodeList& a, const NodeList& b)
{
    for (const int node : a) {
        const CProjectDispObj* obj = project ? project->GetConnectInfoObject(node) : nullptr;
        if (!obj || !Designates(*project, b, obj))
            return false;
    }
    return true;
}

// The flow role that a connector's computed heating-season flow shows at the component's port:
// 1 the flow enters the component there, 2 it leaves, 0 unknown.
BYTE ObservedRole(const CConnector* connector, const CComponent* component, int port)
{
    if (!connector)
        return PortFlowRole::Unknown;
    const BYTE flow = connector->m_ComputedFlow[0];
    if (connector->IsStartAt(component, port)) {
        if (flow == FlowDirection::StartToEnd)
            return PortFlowRole::Outlet;
        if (flow == FlowDirection::EndToStart)
            return PortFlowRole::Inlet;
    } else if (connector->IsEndAt(component, port)) {
        if (flow == FlowDirection::StartToEnd)
            return PortFlowRole::Inlet;
        if (flow == FlowDirection::EndToStart)
            return PortFlowRole::Outlet;
    }
    return PortFlowRole::Unknown;
}

// Where the three connectors meet: on the line that two of the ends share (the first pair, in
// this order, whose coordinates agree exactly), level with the third; else at the first end.
CPointD TeePoint(const CPointD& p0, const CPointD& p1, const CPointD& p2)
{
    if (p1.x == p0.x)
        return CPointD(p0.x, p2.y);
    if (p2.x == p0.x)
        return CPointD(p0.x, p1.y);
    if (p2.x == p1.x)
        return CPointD(p1.x, p0.y);
    if (p1.y == p0.y)
        return CPointD(p2.x, p0.y);
    if (p2.y == p0.y)
        return CPointD(p1.x, p0.y);
    if (p2.y == p1.y)
        return CPointD(p0.x, p1.y);
    return p0;
}

} // namespace

// ---- Single ports

BYTE CComponent::GetPortDirection(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_DisplayData.m_Direction : BYTE{0};
}

double CComponent::GetPortStubLength(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_DisplayData.m_StubLength : 0.0;
}

BYTE CComponent::GetPortCircuit(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_CircuitIndex : BYTE{0};
}

BYTE CComponent::GetPortType(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_ConnectionType : ConnectionType::Unknown;
}

CPointD CComponent::GetPortOffset(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_DisplayData.m_Offset : CPointD(0.0, 0.0);
}

bool CComponent::SetPortDirection(int port, BYTE direction)
{
    // A symbol sets the directions of its ports at every rebuild; only a component drawn as a
    // point keeps the directions it is given.
    CConnectPoint* point = GetConnectPoint(port);
    if (!point || GetMasterId(this) != MasterId::NoSymbol)
        return false;
    point->m_DisplayData.m_Direction = direction;
    return true;
}

void CComponent::SetConnectPointFlowRole(int port, BYTE role)
{
    if (CConnectPoint* point = GetConnectPoint(port))
        point->m_FlowRole = role;
}

// ---- Finding ports

int CComponent::FindPort(BYTE circuit, BYTE type, BYTE role, int n) const
{
    int seen = 0;
    auto matches = [&](const CConnectPoint& point) {
        return point.m_CircuitIndex == circuit && point.m_ConnectionType == type && point.m_FlowRole == role;
    };
    for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i) {
        if (matches(m_ConnectPointArray[i]) && seen++ == n)
            return static_cast<int>(i);
    }
    for (INT_PTR j = 0; j < m_ControlConnectPointArray.GetSize(); ++j) {
        if (matches(m_ControlConnectPointArray[j]) && seen++ == n)
            return SecondListIndex(j);
    }
    return -1;
}

int CComponent::FindNearestPort(const CPointD& point, int type, bool includeConnected) const
{
    RebuildIfNeeded();
    const bool hasSymbol = GetMasterId(this) != MasterId::NoSymbol;
    auto skipped = [&](int index, const CConnectPoint& port) {
        if (!IsSignalWiringType(port.m_ConnectionType) && !includeConnected && m_pProject &&
            m_pProject->HasConnectorAtPort(this, index))
            return true;
        if (hasSymbol && !Holds(m_ActivePortArray, index))
            return true;
        return type != -2 && port.m_ConnectionType != type;
    };
    double best = PortHitDistance;
    int result = -1;
    auto consider = [&](int index, const CPointD& nearest) {
        const double d = std::fabs(point.x - nearest.x) + std::fabs(point.y - nearest.y);
        if (d < best) {
            best = d;
            result = index;
        }
    };

    for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i) {
        const CConnectPoint& port = m_ConnectPointArray[i];
        const int index = static_cast<int>(i);
        if (skipped(index, port))
            continue;
        // The stub runs from the port point into the symbol, against the port's direction.
        const CPointD offset = port.m_DisplayData.m_Offset;
        const double stub = port.m_DisplayData.m_StubLength * m_ZoomFactor;
        CPointD inner = offset;
        switch (port.m_DisplayData.m_Direction) {
        case PortDirection::Left:
            inner.x += stub * m_SizeFactorX;
            break;
        case PortDirection::Right:
            inner.x -= stub * m_SizeFactorX;
            break;
        case PortDirection::Top:
            inner.y += stub * m_SizeFactorY;
            break;
        case PortDirection::Bottom:
            inner.y -= stub * m_SizeFactorY;
            break;
        default:
            break;
        }
        const CPointD from = m_Position + CSizeD(offset);
        const CPointD to = m_Position + CSizeD(inner);
        consider(index, point.NearestPointOnSegment(from, to));
    }
    for (INT_PTR j = 0; j < m_ControlConnectPointArray.GetSize(); ++j) {
        const CConnectPoint& port = m_ControlConnectPointArray[j];
        const int index = SecondListIndex(j);
        if (skipped(index, port))
            continue;
        consider(index, m_Position + CSizeD(port.m_DisplayData.m_Offset));
    }
    return result;
}

int CComponent::CountPortsWithoutRole(BYTE type) const
{
    int count = 0;
    for (const CConnectPointArray* list : {&m_ConnectPointArray, &m_ControlConnectPointArray}) {
        for (const CConnectPoint& port : *list) {
            if (port.m_ConnectionType == type && port.m_FlowRole == PortFlowRole::Unknown)
                ++count;
        }
    }
    return count;
}

int CComponent::FindOnlyPortOfType(BYTE type) const
{
    RebuildIfNeeded();
    int found = -1;
    int count = 0;
    for (const int index : m_ActivePortArray) {
        if (index < 0)
            continue; // the second list is searched whole below
        const CConnectPoint* port = GetConnectPoint(index);
        if (port && port->m_ConnectionType == type) {
            found = index;
            ++count;
        }
    }
    for (INT_PTR j = 0; j < m_ControlConnectPointArray.GetSize(); ++j) {
        if (m_ControlConnectPointArray[j].m_ConnectionType == type) {
            found = SecondListIndex(j);
            ++count;
        }
    }
    return count == 1 ? found : -1;
}

bool CComponent::FindActivePortPair(BYTE type, BYTE role1, BYTE role2, int& first, int& second) const
{
    RebuildIfNeeded();
    first = -1;
    second = -1;
    for (const int index : m_ActivePortArray) {
        const CConnectPoint* port = GetConnectPoint(index);
        if (!port || port->m_ConnectionType != type)
            continue;
        if (first == -1 && port->m_FlowRole == role1)
            first = index;
        else if (second == -1 && port->m_FlowRole == role2)
            second = index;
    }
    return first != -1 && second != -1;
}

bool CComponent::HasActivePorts() const
{
    RebuildIfNeeded();
    return !m_ActivePortArray.IsEmpty();
}

bool CComponent::IsConnected() const
{
    RebuildIfNeeded();
    if (!m_pProject)
        return false;
    for (const int index : m_ActivePortArray) {
        if (m_pProject->HasConnectorAtPort(this, index))
            return true;
    }
    return false;
}

bool CComponent::HasUnconnectedActivePort() const
{
    RebuildIfNeeded();
    for (const int index : m_ActivePortArray) {
        if (!m_pProject || !m_pProject->HasConnectorAtPort(this, index))
            return true;
    }
    return false;
}

bool CComponent::IsHeldByRiser(const CConnector* except) const
{
    if (GetMasterId(this) != MasterId::NoSymbol || !m_pProject)
        return false;
    auto heldAt = [&](int index) {
        const CConnector* connector = m_pProject->FindConnectorAtPort(this, index);
        return connector && connector != except && connector->HasRiserAtEnd(this);
    };
    for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i) {
        if (heldAt(static_cast<int>(i)))
            return true;
    }
    for (INT_PTR j = 0; j < m_ControlConnectPointArray.GetSize(); ++j) {
        if (heldAt(SecondListIndex(j)))
            return true;
    }
    return false;
}

bool CComponent::IsHydronicLoadInAnySeason(int port) const
{
    return IsHydronicLoadAt(0, port) || IsHydronicLoadAt(1, port);
}

// ---- Network walks

bool CComponent::FindHydronicLoadsOrSources(bool firstOnly, int season, bool loads, int port, NodeList& found,
                                            bool& heatingAndCooling) const
{
    found.RemoveAll();
    heatingAndCooling = false;
    WalkFrom(*this, m_pProject, season, port, 0, [&](CComponent& component, int q, int node) {
        bool sought = false;
        if (component.IsHydronicLoadAt(season, q))
            sought = loads;
        else if (component.IsHydronicSourceAt(season, q))
            sought = !loads;
        else
            return Step::PassThrough;
        if (!sought)
            return Step::Stop;
        found.Add(node);
        if (component.IsHeatingAndCoolingAt(season, q))
            heatingAndCooling = true;
        return firstOnly ? Step::CollectAndEnd : Step::CollectAndPass;
    });
    return !found.IsEmpty();
}

void CComponent::FindSteamEnds(int season, int port, NodeList& loads, NodeList& sources, NodeList& others) const
{
    loads.RemoveAll();
    sources.RemoveAll();
    others.RemoveAll();
    WalkFrom(*this, m_pProject, season, port, 0, [&](CComponent& component, int q, int node) {
        double flow = 0.0; // the request's answer is a steam flow; only the status counts here
        const BYTE status = component.AnswerPathRequest(&flow, SteamPathRequest + season, q);
        if (status & PathClosed)
            return Step::Stop;
        if (component.IsSteamLoadAt(season, q))
            loads.Add(node);
        else if (component.IsSteamSourceAt(season, q))
            sources.Add(node);
        else if (component.IsSteamOtherLoadAt(season, q) || component.IsSteamOtherSourceAt(season, q))
            others.Add(node);
        else
            return Step::PassThrough;
        return Step::Collect;
    });
    if (!loads.IsEmpty() || !sources.IsEmpty())
        others.RemoveAll();
}

void CComponent::ClassifyDrainageNetwork(int season, int port, NodeList& drainage, NodeList& buildingDrains,
                                         NodeList& vents, int teeOption) const
{
    drainage.RemoveAll();
    buildingDrains.RemoveAll();
    vents.RemoveAll();
    WalkFrom(*this, m_pProject, season, port, teeOption, [&](CComponent& component, int q, int node) {
        if (IsTeeComponent(&component))
            return Step::PassThrough;
        // Cleared before every request: a component that answers without a class must not be
        // sorted by the class the previous component gave.
        BYTE serviceClass = 0;
        const BYTE status = component.AnswerPathRequest(&serviceClass, DrainageClassRequest + season, q);
        if (status & PathClosed)
            return Step::Stop;
        if (IsSanitaryDrainageClass(serviceClass))
            drainage.Add(node);
        else if (serviceClass == BuildingDrainClass)
            buildingDrains.Add(node);
        else if (IsVentClass(serviceClass))
            vents.Add(node);
        else
            return Step::PassThrough;
        return Step::Collect;
    });
}

bool CComponent::FindDomesticWaterEnds(bool firstOnly, int season, bool uses, bool hot, int port, NodeList& found) const
{
    found.RemoveAll();
    WalkFrom(*this, m_pProject, season, port, 0, [&](CComponent& component, int q, int node) {
        bool sought = false;
        if (component.IsHotWaterUseAt(season, q))
            sought = uses && hot;
        else if (component.IsHotWaterSourceAt(season, q))
            sought = !uses && hot;
        else if (component.IsColdWaterUseAt(season, q))
            sought = uses && !hot;
        else if (component.IsColdWaterSourceAt(season, q))
            sought = !uses && !hot;
        else
            return Step::PassThrough;
        if (!sought)
            return Step::Stop;
        found.Add(node);
        return firstOnly ? Step::CollectAndEnd : Step::CollectAndPass;
    });
    return !found.IsEmpty();
}

bool CComponent::HaveSameComponents(const NodeList& a, const NodeList& b) const
{
    return a.GetSize() == b.GetSize() && AllDesignatedIn(m_pProject, a, b);
}

bool CComponent::AreComponentsWithin(const NodeList& a, const NodeList& b) const
{
    return !a.IsEmpty() && !b.IsEmpty() && AllDesignatedIn(m_pProject, a, b);
}

// ---- Connectors at the ports

void CComponent::MergeConnectedConnectors()
{
    if (!m_pProject)
        return;
    for (const CConnectPointArray* list : {&m_ConnectPointArray, &m_ControlConnectPointArray}) {
        const bool second = list == &m_ControlConnectPointArray;
        const INT_PTR n = list->GetSize();
        for (INT_PTR i = 0; i < n; ++i) {
            const CConnectPoint& head = (*list)[i];
            auto sameGroup = [&](const CConnectPoint& port) {
                return port.m_ConnectionType == head.m_ConnectionType && port.m_CircuitIndex == head.m_CircuitIndex;
            };
            bool started = false;
            for (INT_PTR k = 0; k < i && !started; ++k)
                started = sameGroup((*list)[k]);
            if (started)
                continue; // an earlier port of the group has gathered it
            CConnector* group[3] = {nullptr, nullptr, nullptr};
            int count = 0;
            for (INT_PTR l = i; l < n; ++l) {
                if (!sameGroup((*list)[l]))
                    continue;
                const int index = second ? SecondListIndex(l) : static_cast<int>(l);
                CConnector* connector = m_pProject->FindConnectorAtPort(this, index);
                if (!connector || (connector->m_pStartComponent != this && connector->m_pEndComponent != this))
                    continue;
                if (count < 3)
                    group[count] = connector;
                ++count;
            }
            if (count == 2)
                MergeTwoConnectors(group[0], group[1]);
            else if (count == 3)
                JoinWithTee(group[0], group[1], group[2]);
        }
    }
}

void CComponent::MergeConnectorsAcross()
{
    CConnector* at[4] = {nullptr, nullptr, nullptr, nullptr};
    bool all = m_pProject != nullptr;
    for (int p = 0; p < 4 && all; ++p) {
        at[p] = m_pProject->FindConnectorAtPort(this, p);
        all = at[p] != nullptr;
    }
    if (all)
        JoinWithCross(at[0], at[3], at[1], at[2]);
    else
        CComponent::MergeConnectedConnectors();
}

bool CComponent::MergeTwoConnectors(CConnector* a, CConnector* b)
{
    if (!a || !b || a == b)
        return false;
    if (m_pProject) {
        m_pProject->AddConnectorModifyUndo(a);
        m_pProject->AddConnectorModifyUndo(b);
    }
    return a->MergeWith(b, this);
}

void CComponent::JoinWithTee(CConnector* c0, CConnector* c1, CConnector* c2)
{
    if (!m_pProject || !c0 || !c1 || !c2 || c0 == c1 || c0 == c2 || c1 == c2)
        return;
    const CPointD at = TeePoint(c0->GetEndPointAt(this), c1->GetEndPointAt(this), c2->GetEndPointAt(this));
    CComponent* tee = c0->CreateTee();
    if (!tee)
        return;
    tee->SetPosition(at);
    m_pProject->InsertComponent(tee, nullptr);
    m_pProject->AddConnectorModifyUndo(c0);
    m_pProject->AddConnectorModifyUndo(c1);
    m_pProject->AddConnectorModifyUndo(c2);
    c0->ReattachEnd(this, tee, 0);
    c1->ReattachEnd(this, tee, 1);
    c2->ReattachEnd(this, tee, 2);
}

void CComponent::JoinWithCross(CConnector* c0, CConnector* c1, CConnector* c2, CConnector* c3)
{
    if (!m_pProject || !c0 || !c1 || !c2 || !c3)
        return;
    if (c0 == c1 || c0 == c2 || c0 == c3 || c1 == c2 || c1 == c3 || c2 == c3)
        return;
    const CPointD p0 = c0->GetEndPointAt(this);
    const CPointD p1 = c1->GetEndPointAt(this);
    const CPointD p2 = c2->GetEndPointAt(this);
    const CPointD p3 = c3->GetEndPointAt(this);
    CPointD a = p0;
    CPointD b = p2;
    if (p2.x == p0.x) {
        a = CPointD(p0.x, p1.y);
        b = CPointD(p2.x, p3.y);
    } else if (p2.y == p0.y) {
        a = CPointD(p1.x, p0.y);
        b = CPointD(p3.x, p2.y);
    }
    CComponent* first = c0->CreateTee();
    CComponent* second = first ? c0->CreateTee() : nullptr;
    CConnector* link = second ? c0->Clone() : nullptr;
    if (!link) {
        delete first;
        delete second;
        return;
    }
    first->SetPosition(a);
    second->SetPosition(b);
    link->SetStart(first, 0, true);
    link->SetEnd(second, 0, true);
    m_pProject->InsertComponent(first, nullptr);
    m_pProject->InsertComponent(second, nullptr);
    m_pProject->InsertConnector(link);
    m_pProject->AddConnectorModifyUndo(c0);
    m_pProject->AddConnectorModifyUndo(c1);
    m_pProject->AddConnectorModifyUndo(c2);
    m_pProject->AddConnectorModifyUndo(c3);
    c0->ReattachEnd(this, first, 1);
    c1->ReattachEnd(this, first, 2);
    c2->ReattachEnd(this, second, 1);
    c3->ReattachEnd(this, second, 2);
}

void CComponent::SwapPortConnectors(int a, int b)
{
    if (!m_pProject)
        return;
    CConnector* atA = m_pProject->FindConnectorAtPort(this, a);
    CConnector* atB = m_pProject->FindConnectorAtPort(this, b);
    auto move = [&](CConnector* connector, int from, int to) {
        if (!connector)
            return;
        m_pProject->AddConnectorModifyUndo(connector);
        if (connector->IsStartAt(this, from))
            connector->SetStart(this, to, true);
        else if (connector->IsEndAt(this, from))
            connector->SetEnd(this, to, true);
    };
    move(atA, a, b);
    move(atB, b, a);
}

bool CComponent::AlignPortsWithFlow(int inlet, int outlet)
{
    // The stored roles, not what a class answers for them.
    if (CComponent::GetConnectPointFlowRole(inlet) == PortFlowRole::Inlet &&
        CComponent::GetConnectPointFlowRole(outlet) == PortFlowRole::Outlet)
        return false;
    const BYTE observedIn =
        m_pProject ? ObservedRole(m_pProject->FindConnectorAtPort(this, inlet), this, inlet) : PortFlowRole::Unknown;
    const BYTE observedOut =
        m_pProject ? ObservedRole(m_pProject->FindConnectorAtPort(this, outlet), this, outlet) : PortFlowRole::Unknown;
    SetConnectPointFlowRole(inlet, PortFlowRole::Inlet);
    SetConnectPointFlowRole(outlet, PortFlowRole::Outlet);
    if (observedIn == PortFlowRole::Inlet && observedOut == PortFlowRole::Outlet)
        return true;
    const CPointD a = GetPortOffset(inlet);
    const CPointD b = GetPortOffset(outlet);
    const bool vertical = a.x == b.x && a.y != b.y;
    const bool horizontal = a.y == b.y && a.x != b.x;
    if (!vertical && !horizontal)
        return true;
    SwapPortConnectors(inlet, outlet);
    if (!m_pProject)
        return true;
    // Until the project rebuilds its network, the records keep each connector under the port it
    // came from: the inlet's records hold the connector that takes the flow away, the outlet's
    // the one that brings it. Both connectors follow the ports' roles again.
    auto setFlow = [&](int port, BYTE code) {
        NodeList records;
        m_pProject->FindConnectInfos(records, this, port);
        for (const int index : records) {
            CConnectInfo* info = m_pProject->GetConnectInfo(index);
            if (!info)
                continue;
            info->m_FlowRole[0] = code;
            info->m_FlowRole[1] = code;
            if (info->m_pConnector)
                info->m_pConnector->SetFlowDirection(FlowDirection::Automatic);
        }
    };
    setFlow(inlet, ConnectFlow::Leaves);
    setFlow(outlet, ConnectFlow::Enters);
    return true;
}

bool CComponent::MatchPortsForSwap(const CComponent* other, NodeList& mine, NodeList& theirs) const
{
    mine.RemoveAll();
    theirs.RemoveAll();
    if (!other)
        return false;
    RebuildIfNeeded();
    other->RebuildIfNeeded();
    if (m_ActivePortArray.GetSize() != other->m_ActivePortArray.GetSize())
        return false;
    for (const int p : m_ActivePortArray) {
        const CConnectPoint* port = GetConnectPoint(p);
        if (!port)
            continue;
        int partner = -1;
        for (const int q : other->m_ActivePortArray) {
            const CConnectPoint* candidate = other->GetConnectPoint(q);
            if (candidate && !Holds(theirs, q) && candidate->m_ConnectionType == port->m_ConnectionType &&
                candidate->m_FlowRole == port->m_FlowRole) {
                partner = q;
                break;
            }
        }
        if (partner == -1)
            return false;
        mine.Add(p);
        theirs.Add(partner);
    }
    return !mine.IsEmpty() && mine.GetSize() == theirs.GetSize();
}

bool CComponent::MatchConnections(const CComponent& other, CMyArray<int, int>& mine,
                                  CMyArray<int, int>& theirs) const
{
    mine.RemoveAll();
    theirs.RemoveAll();
    const int count = static_cast<int>(m_ConnectPointArray.GetSize());
    if (count != static_cast<int>(other.m_ConnectPointArray.GetSize()))
        return false;
    std::vector<bool> taken(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        if (!GetConnectPoint(i))
            continue;
        int partner = -1;
        for (int j = 0; j < count && partner < 0; ++j)
            if (!taken[static_cast<size_t>(j)] && other.GetConnectPoint(j) && other.GetPortType(j) == GetPortType(i) &&
                other.GetConnectPointFlowRole(j) == GetConnectPointFlowRole(i))
                partner = j;
        if (partner < 0)
            return false;
        taken[static_cast<size_t>(partner)] = true;
        mine.Add(i);
        theirs.Add(partner);
    }
    return mine.GetSize() > 0;
}
