// Flow-path walking over the connection table. A path is an array of node handles that grows as
// a breadth-first frontier: a walk appends its start, extends from it once with the exit flag,
// then visits the nodes behind it in order and extends from those it passes.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/project/RequestNames.h"
#include "platform/core/Exceptions.h"

namespace {

// Objects that may recur on one path: several flows pass through them.
bool MayRecur(const CProject& project, const CProjectDispObj* obj)
{
    switch (obj->m_ClassTag) {
    case ClassTag::ManifoldHydronic:
    case ClassTag::ManifoldDomestic:
    case ClassTag::FloorPlanDetail:
        return true;
    default:
        break;
    }
    const auto* component = dynamic_cast<const CComponent*>(obj);
    return component && project.GetFloorPlanDetailHost(component) != nullptr;
}

bool IsTwoWayTee(const CComponent* component)
{
    return component &&
           (component->m_ClassTag == ClassTag::TeePipeHydronic || component->m_ClassTag == ClassTag::TeePipeDomestic);
}

// The option tests of a link from a port of role e to a linked port of role g.
bool OptionsPass(BYTE e, BYTE g, int options)
{
    return ((options & 1) && (e == ConnectFlow::Dual || g == ConnectFlow::Dual)) ||
           ((options & 2) && (e == ConnectFlow::NoFlow || g == ConnectFlow::NoFlow)) ||
           ((options & 4) && (e == ConnectFlow::Dual || e == ConnectFlow::NoFlow) &&
            (g == ConnectFlow::Enters || g == ConnectFlow::Leaves));
}

} // namespace

int CProject::AppendPathNode(CMyArray<int, int>& path, int handle) const
{
    const CProjectDispObj* obj = GetConnectInfoObject(handle);
    if (!obj)
        return -2;
    if (!MayRecur(*this, obj)) {
        for (const int node : path) {
            if (GetConnectInfoObject(node) == obj)
                return node;
        }
    }
    path.Add(handle);
    return -1;
}

int CProject::ExtendPath(int season, CMyArray<int, int>& path, int position, bool startMode, int options, int teeMode)
{
    if (position < 0 || position >= path.GetSize())
        AfxThrowInvalidArgException();
    const int node = path[position];
    const int r = NodeHandle::Index(node);
    if (r >= m_ConnectInfoArray.GetSize())
        AfxThrowInvalidArgException();
    const CConnectInfo& info = m_ConnectInfoArray[r];
    if (!info.m_pComponent)
        return -2;

    // Connector side (or plain): across the connector, or back to the component at this end.
    if (!NodeHandle::IsComponentSide(node))
        return AppendPathNode(path, NodeHandle::Component(startMode ? r : r ^ 1));

    int result = -2;
    if (startMode) {
        if (info.m_pConnector)
            return AppendPathNode(path, NodeHandle::Connector(r));
    } else {
        const bool validSeason = season == 0 || season == 1;
        const BYTE e = validSeason ? info.m_FlowRole[season] : BYTE{0};
        const bool twoWayTee = teeMode && IsTwoWayTee(info.m_pComponent);
        const CMyArray<int, int>& links = info.m_LinkArray;
        for (INT_PTR i = 0; i < links.GetSize(); ++i) {
            const int l = links[i];
            const CConnectInfo& linked = RecordAt(l);
            const BYTE g = validSeason ? linked.m_FlowRole[season] : BYTE{0};
            bool follow;
            if (twoWayTee)
                follow = g != 0 || OptionsPass(e, g, options);
            else if (teeMode)
                follow = true;
            else
                follow = (e == ConnectFlow::Enters && g == ConnectFlow::Leaves) ||
                         (e == ConnectFlow::Leaves && g == ConnectFlow::Enters) || OptionsPass(e, g, options);
            if (follow && linked.m_pConnector)
                result = AppendPathNode(path, NodeHandle::Connector(l));
        }
    }
    // A component placed in a container passes on to the container.
    if (info.m_nHostRecord != -1) {
        RecordAt(info.m_nHostRecord);
        result = AppendPathNode(path, NodeHandle::Component(info.m_nHostRecord));
    }
    return result;
}

INT_PTR CProject::StartPathAt(int season, CMyArray<int, int>& path, int record, int options, int teeMode)
{
    path.RemoveAll();
    AppendPathNode(path, NodeHandle::Component(record));
    const INT_PTR first = path.GetSize();
    if (first > 0)
        ExtendPath(season, path, 0, true, options, teeMode);
    return first;
}

void CProject::GetAdjacentComponents(int season, CComponentArray& components, CMyArray<int, int>& ports,
                                     CComponent* component, int port)
{
    components.RemoveAll();
    ports.RemoveAll();
    CMyArray<int, int> records;
    FindConnectInfos(records, component, port);
    CMyArray<int, int> path;
    for (const int record : records) {
        if (StartPathAt(season, path, record, 4, 0) == 0)
            continue;
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            const int node = path[i];
            if (CComponent* reached = GetConnectInfoComponent(node)) {
                if (!IsTeeComponent(reached)) {
                    components.Add(reached);
                    ports.Add(GetConnectInfoPort(node));
                    continue;
                }
                ExtendPath(season, path, static_cast<int>(i), false, 4, 0);
            } else {
                ExtendPath(season, path, static_cast<int>(i), false, 0, 0);
            }
        }
    }
}

void CProject::FindComponentsThrough(int mode, CComponentArray& components, CMyArray<int, int>& ports,
                                     CComponent* component, int port) const
{
    // The walk reads the table only; the path it grows is its own.
    const_cast<CProject*>(this)->GetAdjacentComponents(mode, components, ports, component, port);
}

bool CProject::IsFlowBoundaryAt(CComponent* component, int port)
{
    if (!component)
        return false;
    double flow = 0.0;
    const BYTE status = component->AnswerPathRequest(&flow, Request::Flow << 16, port);
    return status != 1 && status != 8;
}
