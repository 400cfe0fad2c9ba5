#include "model/tests/TestProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ObjectArrays.h"

const CConnectInfo* CTestProject::RecordOf(int handle) const
{
    const std::size_t index = static_cast<std::size_t>(NodeHandle::Index(handle));
    return index < m_ConnectInfos.size() ? &m_ConnectInfos[index] : nullptr;
}

// The record's component for the component side, its connector for the connector side.
CProjectDispObj* CTestProject::DesignatedObject(int handle) const
{
    const CConnectInfo* info = RecordOf(handle);
    if (!info)
        return nullptr;
    if (NodeHandle::IsComponentSide(handle))
        return info->m_pComponent;
    if (NodeHandle::IsConnectorSide(handle))
        return info->m_pConnector;
    return nullptr;
}

// -2 for a handle that designates nothing; the handle of the node already designating the
// object; else -1 once appended.
int CTestProject::AppendTestNode(CMyArray<int, int>& path, int handle) const
{
    const CProjectDispObj* obj = DesignatedObject(handle);
    if (!obj)
        return -2;
    for (const int node : path) {
        if (DesignatedObject(node) == obj)
            return node;
    }
    path.Add(handle);
    return -1;
}

namespace {
// Whether a port whose season code is `code` continues a path that entered the component with
// `entry`.
bool PortPasses(BYTE entry, BYTE code, int options, bool teeMode, bool flowTee)
{
    bool passes = (entry == 1 && code == 2) || (entry == 2 && code == 1);
    if (options & 1)
        passes = passes || entry == 3 || code == 3;
    if (options & 2)
        passes = passes || entry == 4 || code == 4;
    if (options & 4)
        passes = passes || ((entry == 3 || entry == 4) && (code == 1 || code == 2));
    if (teeMode)
        passes = passes || !flowTee || code != 0;
    return passes;
}
} // namespace

int CTestProject::FindConnectInfo(const CComponent* component, int port) const
{
    CMyArray<int, int> found;
    FindConnectInfos(found, component, port);
    return found.GetSize() == 1 ? found[0] : -1;
}

void CTestProject::FindConnectInfos(CMyArray<int, int>& out, const CComponent* component, int port) const
{
    for (std::size_t i = 0; i < m_ConnectInfos.size(); ++i) {
        if (m_ConnectInfos[i].m_pComponent == component && m_ConnectInfos[i].m_nPort == port)
            out.Add(static_cast<int>(i));
    }
}

CConnectInfo* CTestProject::GetConnectInfo(int handle)
{
    return const_cast<CConnectInfo*>(RecordOf(handle));
}

CComponent* CTestProject::GetConnectInfoComponent(int handle) const
{
    const CConnectInfo* info = RecordOf(handle);
    return info && NodeHandle::IsComponentSide(handle) ? info->m_pComponent : nullptr;
}

CProjectDispObj* CTestProject::GetConnectInfoObject(int handle) const
{
    return DesignatedObject(handle);
}

int CTestProject::GetConnectInfoPort(int handle) const
{
    const CConnectInfo* info = RecordOf(handle);
    return info ? info->m_nPort : -1;
}

int CTestProject::ExtendPath(int season, CMyArray<int, int>& path, int position, bool startMode, int options,
                             int teeMode)
{
    const bool inPath = position >= 0 && position < path.GetSize();
    const int node = inPath ? path[position] : -1;
    m_PathSteps.push_back({season, position, node, startMode, options, teeMode});
    const CConnectInfo* info = inPath ? RecordOf(node) : nullptr;
    if (!info)
        return -2;
    const int index = NodeHandle::Index(node);
    if (NodeHandle::IsConnectorSide(node))
        return AppendTestNode(path, NodeHandle::Component(startMode ? index : index ^ 1));
    if (!NodeHandle::IsComponentSide(node))
        return -2;
    if (startMode) {
        if (info->m_pConnector)
            return AppendTestNode(path, NodeHandle::Connector(index));
        return info->m_nHostRecord >= 0 ? AppendTestNode(path, NodeHandle::Component(info->m_nHostRecord)) : -2;
    }
    const bool validSeason = season == 0 || season == 1;
    const BYTE entry = validSeason ? info->m_FlowRole[season] : BYTE{0};
    const bool flowTee = m_FlowTees.count(info->m_pComponent) != 0;
    int result = -2;
    for (const int other : info->m_LinkArray) {
        const CConnectInfo* port = RecordOf(other);
        if (!port || !port->m_pConnector)
            continue;
        const BYTE code = validSeason ? port->m_FlowRole[season] : BYTE{0};
        if (PortPasses(entry, code, options, teeMode != 0, flowTee))
            result = AppendTestNode(path, NodeHandle::Connector(other));
    }
    if (info->m_nHostRecord >= 0)
        result = AppendTestNode(path, NodeHandle::Component(info->m_nHostRecord));
    return result;
}

void CTestProject::FindComponentsThrough(int, CComponentArray& components, CMyArray<int, int>& ports,
                                         CComponent* component, int port) const
{
    components.RemoveAll();
    ports.RemoveAll();
    m_NetworkQueries.emplace_back(component, port);
    const auto it = m_NetworkReach.find({component, port});
    if (it == m_NetworkReach.end())
        return;
    for (const auto& [reached, reachedPort] : it->second) {
        components.Add(reached);
        ports.Add(reachedPort);
    }
}

void CTestProject::RerouteConnectors(CComponent* component, bool tidy)
{
    m_Reroutes.emplace_back(component, tidy);
}

void CTestProject::ReconnectAllComponents()
{
    ++m_ReconnectAllCalls;
}

void CTestProject::InvalidateControlsViewports(CProjectDispObj* changed)
{
    m_ViewportInvalidations.push_back(changed);
}

bool CTestProject::IsConnectingInActiveView(const CProjectDispObj* obj) const
{
    return obj && obj == m_ConnectingInActiveView;
}
