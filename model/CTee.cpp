#include "model/CTee.h"

#include "model/CComponentMaster.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"
#include "model/GeometryD.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CTee, CComponent)

CTee::CTee(CProject* project) : CComponent(project)
{
    m_ClassTag = ClassTag::Tee;
    m_ConnectPointArray.SetSize(3);
    for (CConnectPoint& port : m_ConnectPointArray)
        port.SetKind(0, ConnectionType::Unknown, PortFlowRole::Unknown);
    Recalculate();
}

CTee::CTee(CProject* project, BYTE direction0, BYTE direction1, BYTE direction2) : CTee(project)
{
    SetPortDirections(direction0, direction1, direction2);
}

CTee::CTee(const CTee& other) : CComponent(other)
{
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p)
            m_FlowRole[s][p] = other.m_FlowRole[s][p];
}

void CTee::SetPortDirections(BYTE direction0, BYTE direction1, BYTE direction2)
{
    SetPortDirection(0, direction0);
    SetPortDirection(1, direction1);
    SetPortDirection(2, direction2);
}

void CTee::RefreshConnections()
{
    for (int p = 0; p < 3; ++p) {
        m_Connector[p] = m_pProject ? m_pProject->FindConnectorAtPort(this, p) : nullptr;
        const int record = m_pProject ? m_pProject->FindConnectInfo(this, p) : -1;
        const CConnectInfo* info = record >= 0 ? m_pProject->GetConnectInfo(record) : nullptr;
        for (int s = 0; s < 2; ++s)
            m_FlowRole[s][p] = info ? info->m_FlowRole[s] : BYTE{0};
    }
}

bool CTee::FindPortOrder(int season, BYTE r0, BYTE r1, BYTE r2, int& a, int& b, int& c) const
{
    if (season < 0 || season > 1)
        return false;
    static constexpr int Orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const BYTE* roles = m_FlowRole[season];
    for (const auto& order : Orders) {
        if (roles[order[0]] == r0 && roles[order[1]] == r1 && roles[order[2]] == r2) {
            a = order[0];
            b = order[1];
            c = order[2];
            return true;
        }
    }
    return false;
}

bool CTee::GetMergingPortOrder(int season, int& a, int& b, int& c) const
{
    return FindPortOrder(season, ConnectFlow::Enters, ConnectFlow::Enters, ConnectFlow::Leaves, a, b, c);
}

bool CTee::GetSplittingPortOrder(int season, int& a, int& b, int& c) const
{
    return FindPortOrder(season, ConnectFlow::Enters, ConnectFlow::Leaves, ConnectFlow::Leaves, a, b, c);
}

bool CTee::IsMerging(int season) const
{
    int a = 0, b = 0, c = 0;
    return GetMergingPortOrder(season, a, b, c);
}

bool CTee::IsSplitting(int season) const
{
    int a = 0, b = 0, c = 0;
    return GetSplittingPortOrder(season, a, b, c);
}

void CTee::SetPortRole(int port, BYTE role)
{
    if (!m_pProject || port < 0 || port > 2)
        return;
    const int record = m_pProject->FindConnectInfo(this, port);
    CConnectInfo* info = record >= 0 ? m_pProject->GetConnectInfo(record) : nullptr;
    if (!info)
        return;
    const BYTE opposite = role == ConnectFlow::Enters   ? ConnectFlow::Leaves
                          : role == ConnectFlow::Leaves ? ConnectFlow::Enters
                                                        : role;
    info->m_FlowRole[0] = info->m_FlowRole[1] = role;
    if (info->m_pConnector) {
        if (CConnectInfo* partner = m_pProject->GetConnectInfo(record ^ 1))
            partner->m_FlowRole[0] = partner->m_FlowRole[1] = opposite;
    }
    m_FlowRole[0][port] = m_FlowRole[1][port] = role;
    CProject::s_bPortRolesChanged = true;
}

void CTee::SetModified(bool recalculate)
{
    CComponent::SetModified(false);
    RefreshConnections();
    if (recalculate)
        Recalculate();
}

void CTee::QueueNetworkRequests() {}

const CRuntimeClass* CTee::GetConnectorClass() const
{
    return nullptr;
}

void CTee::ChangeOrientation(BYTE operation)
{
    CComponent::ChangeOrientation(operation);
    if (operation < 1 || operation > 7)
        return;
    // The direction a port's connector leaves in after the turn or mirror, by operation (rows
    // 1-7) and direction before it (columns 1-4: towards smaller x, larger x, smaller y, larger y).
    static constexpr BYTE Mapped[7][4] = {{4, 3, 1, 2}, {2, 1, 4, 3}, {3, 4, 2, 1}, {2, 1, 3, 4},
                                          {3, 4, 1, 2}, {1, 2, 4, 3}, {4, 3, 2, 1}};
    for (int p = 0; p < 3; ++p) {
        const BYTE d = GetPortDirection(p);
        if (d >= 1 && d <= 4)
            SetPortDirection(p, Mapped[operation - 1][d - 1]);
    }
}

namespace {
// The self-arrangement's guard, shared by every tee: a move re-routes the tee's connectors, which
// arrange the tees at their ends again.
int s_ArrangeDepth = 0;
bool s_ArrangeAbort = false;

constexpr bool SamePoint(const CPointD& a, const CPointD& b)
{
    return a.x == b.x && a.y == b.y;
}

// The point moved by the distance in the port direction.
CPointD StepToward(const CPointD& point, BYTE direction, double distance)
{
    switch (direction) {
    case PortDirection::Left:
        return {point.x - distance, point.y};
    case PortDirection::Right:
        return {point.x + distance, point.y};
    case PortDirection::Top:
        return {point.x, point.y - distance};
    case PortDirection::Bottom:
        return {point.x, point.y + distance};
    default:
        return point;
    }
}
} // namespace

double CTee::GetStubLength() const
{
    return m_Connector[0] ? m_Connector[0]->GetRouteTolerance() : 0.0;
}

void CTee::UpdateFromConnections()
{
    if (GetMasterId(this) != MasterId::NoSymbol)
        return;
    if (s_ArrangeDepth > 5 || s_ArrangeAbort) {
        s_ArrangeAbort = s_ArrangeDepth != 0;
        return;
    }
    struct Depth {
        Depth() { ++s_ArrangeDepth; }
        ~Depth() { --s_ArrangeDepth; }
    } depth;

    BYTE d[3] = {0, 0, 0};
    for (int p = 0; p < 3; ++p) {
        m_Connector[p] = m_pProject ? m_pProject->FindConnectorAtPort(this, p) : nullptr;
        if (m_Connector[p])
            d[p] = m_Connector[p]->GetEndDirection(this, p);
    }
    if (!m_Connector[0] || !m_Connector[1] || !m_Connector[2])
        return;
    SetPortDirections(d[0], d[1], d[2]);
    if (d[0] == d[1])
        ResolveCollision(0, 1, 2, d[0]);
    else if (d[0] == d[2])
        ResolveCollision(0, 2, 1, d[0]);
    else if (d[1] == d[2])
        ResolveCollision(1, 2, 0, d[1]);
    else
        StraightenShortLeg();
}

void CTee::ResolveCollision(int f, int h, int t, BYTE g)
{
    const CPointD nf = m_Connector[f]->GetPointNextToEnd(this, f);
    const CPointD nh = m_Connector[h]->GetPointNextToEnd(this, h);
    // The nearer of the two in the direction they leave; on equal coordinates, f.
    bool hNearer = false;
    switch (g) {
    case PortDirection::Left:
        hNearer = nh.x > nf.x;
        break;
    case PortDirection::Right:
        hNearer = nh.x < nf.x;
        break;
    case PortDirection::Top:
        hNearer = nh.y > nf.y;
        break;
    case PortDirection::Bottom:
        hNearer = nh.y < nf.y;
        break;
    default:
        return;
    }
    const int chosen = hNearer ? h : f;
    CConnector* connector = m_Connector[chosen];
    const CPointD next = hNearer ? nh : nf;
    const CPointD here = GetPosition();
    if (connector->m_Route.GetSize() == 2 || SamePoint(next, here)) {
        // Past the straight leg's far end by one stub: the two then leave opposite ways.
        const CPointD target = StepToward(next, g, GetStubLength());
        if (!SamePoint(target, here))
            SetPosition(target);
        return;
    }
    // The chosen connector bends: the tee takes its bend, the third port turns opposite to g
    // and the chosen port across it.
    BYTE third = 0;
    BYTE across = 0;
    switch (g) {
    case PortDirection::Left:
        third = PortDirection::Right;
        across = PortDirection::Top;
        break;
    case PortDirection::Right:
        third = PortDirection::Left;
        across = PortDirection::Bottom;
        break;
    case PortDirection::Top:
        third = PortDirection::Bottom;
        across = PortDirection::Right;
        break;
    default:
        third = PortDirection::Top;
        across = PortDirection::Left;
        break;
    }
    const BYTE previous = GetPortDirection(t);
    SetPortDirection(t, third);
    SetPortDirection(chosen, across);
    if (PortDirection::IsSideways(previous) != PortDirection::IsSideways(third)) {
        // A new point at the third connector's tee end, so that it can turn there.
        CConnector* other = m_Connector[t];
        if (other->IsStartAt(this, t))
            other->InsertPoint(0, other->GetPoint(0));
        else
            other->InsertPoint(static_cast<int>(other->m_Route.GetSize()), other->GetPoint(-1));
    }
    connector->RemoveEndPoint(this, chosen);
    SetPosition(next);
}

void CTee::StraightenShortLeg()
{
    const CPointD here = GetPosition();
    const double stub = GetStubLength();
    for (int p = 0; p < 3; ++p) {
        CConnector* connector = m_Connector[p];
        BYTE direction = GetPortDirection(p);
        const CPointD next = connector->GetPointNextToEnd(this, p);
        if (connector->m_Route.GetSize() == 2 || SamePoint(next, here)) {
            SetPortDirection(p, direction);
            continue;
        }
        double distance = 0.0;
        switch (direction) {
        case PortDirection::Left:
            distance = here.x - next.x;
            break;
        case PortDirection::Right:
            distance = next.x - here.x;
            break;
        case PortDirection::Top:
            distance = here.y - next.y;
            break;
        case PortDirection::Bottom:
            distance = next.y - here.y;
            break;
        default:
            SetPortDirection(p, direction);
            continue;
        }
        if (distance <= stub) {
            direction = PortDirection::IsSideways(direction) ? PortDirection::Top : PortDirection::Left;
            SetPortDirection(p, direction);
            connector->RemoveEndPoint(this, p);
            SetPosition(next);
            return;
        }
        SetPortDirection(p, direction);
    }
}

int CTee::ReconnectConnectors()
{
    CConnector* c[3] = {nullptr, nullptr, nullptr};
    for (int p = 0; p < 3; ++p)
        c[p] = m_pProject ? m_pProject->FindConnectorAtPort(this, p) : nullptr;
    if (c[0] && c[1] && c[2]) {
        if (c[0] != c[1] && c[0] != c[2] && c[1] != c[2])
            return 0;
        return 2;
    }
    CConnector* first = nullptr;
    CConnector* second = nullptr;
    for (CConnector* connector : c) {
        if (!connector)
            continue;
        if (!first)
            first = connector;
        else if (connector != first && !second)
            second = connector;
    }
    if (first && second && m_pProject) {
        m_pProject->AddUndoItem(new CUndoConnectorModify(first));
        m_pProject->AddUndoItem(new CUndoConnectorModify(second));
        first->MergeWith(second, this);
    }
    return 2;
}

void CTee::GetDefaultTagPrefix(CString& out) const
{
    out = "TEE";
}

void CTee::GetTypeName(CString& out) const
{
    out = "Tee";
}

void CTee::GetConnectPointName(int port)
{
    if (port < 0 || port > 2)
        AfxThrowInvalidArgException();
    if (CConnectPoint* point = GetConnectPoint(port)) {
        CString name;
        name.Format("Connection %d", port + 1);
        point->SetName(name);
    }
}

CComponent* CTee::Clone() const
{
    return new CTee(*this);
}

void CTee::CopyFrom(const CComponent* other)
{
    const auto* tee = dynamic_cast<const CTee*>(other);
    if (!tee)
        return;
    CComponent::operator=(*tee);
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p)
            m_FlowRole[s][p] = tee->m_FlowRole[s][p];
}

WORD CTee::GetMasterId(const CComponent*) const
{
    return MasterId::NoSymbol;
}
