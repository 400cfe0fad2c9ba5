// The connection table: its rebuild from the connectors, components and physical connections,
// its look-ups, the network numbers and caches, the duct and steam-trap marks, the path circuits
// and the medium change of a network.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CPhysicalConnection.h"
#include "model/CTee.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/RequestNames.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct CProject::CConnectInfoIndex {
    std::unordered_map<const CComponent*, std::vector<int>> m_Records; // ascending record indices

    // The records of a component; null for none (or no component).
    const std::vector<int>* RecordsOf(const CComponent* component) const
    {
        const auto it = component ? m_Records.find(component) : m_Records.end();
        return it != m_Records.end() ? &it->second : nullptr;
    }
};

bool CProject::s_bPortRolesChanged = false;

namespace {

bool HasTag(const CProjectDispObj* obj, WORD tag)
{
    return obj && obj->m_ClassTag == tag;
}

bool IsFloorPlanDetail(const CComponent* component)
{
    return HasTag(component, ClassTag::FloorPlanDetail);
}

// The role a record starts with in the season: the component's own role at the port, unless the
// connector's direction for the season decides it.
BYTE InitialRole(const CComponent* component, int port, const CConnector* connector, int season)
{
    BYTE role = component ? component->GetConnectPointFlowRoleFor(season, port) : BYTE{0};
    if (!connector)
        return role;
    // Both ends on one component take the first end's role: the component is compared with the
    // first end first.
    const bool firstEnd = component == connector->m_pStartComponent;
    switch (connector->m_FlowDirection[season]) {
    case FlowDirection::StartToEnd:
        role = firstEnd ? ConnectFlow::Leaves : ConnectFlow::Enters;
        break;
    case FlowDirection::EndToStart:
        role = firstEnd ? ConnectFlow::Enters : ConnectFlow::Leaves;
        break;
    case FlowDirection::Dual:
        role = ConnectFlow::Dual;
        break;
    case FlowDirection::None:
        role = ConnectFlow::NoFlow;
        break;
    default:
        break;
    }
    return role;
}

CConnectInfo MakeRecord(CComponent* component, int port, CConnector* connector)
{
    CConnectInfo info;
    info.m_pComponent = component;
    info.m_nPort = port;
    info.m_pConnector = connector;
    for (int s = 0; s < 2; ++s)
        info.m_FlowRole[s] = InitialRole(component, port, connector, s);
    return info;
}

void AddLinkOnce(CConnectInfo& info, int index)
{
    for (const int link : info.m_LinkArray) {
        if (link == index)
            return;
    }
    info.m_LinkArray.Add(index);
}

} // namespace

// ---- Look-ups

CConnectInfo& CProject::RecordAt(int index)
{
    if (index < 0 || index >= m_ConnectInfoArray.GetSize())
        AfxThrowInvalidArgException();
    return m_ConnectInfoArray[index];
}

void CProject::FindConnectInfos(CMyArray<int, int>& out, const CComponent* component, int port) const
{
    const std::vector<int>* records = m_pConnectInfoIndex ? m_pConnectInfoIndex->RecordsOf(component) : nullptr;
    if (!records)
        return;
    for (const int index : *records) {
        if (m_ConnectInfoArray[index].m_nPort == port)
            out.Add(index);
    }
}

int CProject::FindConnectInfo(const CComponent* component, int port) const
{
    const std::vector<int>* records = m_pConnectInfoIndex ? m_pConnectInfoIndex->RecordsOf(component) : nullptr;
    if (!records)
        return -1;
    int found = -1;
    for (const int index : *records) {
        if (m_ConnectInfoArray[index].m_nPort != port)
            continue;
        if (found != -1)
            return -1;
        found = index;
    }
    return found;
}

int CProject::GetPortNetwork(const CComponent* component, int port) const
{
    const std::vector<int>* records = m_pConnectInfoIndex ? m_pConnectInfoIndex->RecordsOf(component) : nullptr;
    if (!records)
        return -1;
    for (const int index : *records) {
        const CConnectInfo& info = m_ConnectInfoArray[index];
        if (info.m_nPort == port && info.m_pConnector)
            return info.m_nNetwork;
    }
    return -1;
}

CConnectInfo* CProject::GetConnectInfo(int handle)
{
    const int index = NodeHandle::Index(handle);
    return index < m_ConnectInfoArray.GetSize() ? &m_ConnectInfoArray[index] : nullptr;
}

int CProject::GetConnectInfoPort(int handle) const
{
    const int index = NodeHandle::Index(handle);
    return index < m_ConnectInfoArray.GetSize() ? m_ConnectInfoArray[index].m_nPort : -1;
}

CProjectDispObj* CProject::GetConnectInfoObject(int handle) const
{
    const int index = NodeHandle::Index(handle);
    if (index >= m_ConnectInfoArray.GetSize())
        return nullptr;
    if (NodeHandle::IsComponentSide(handle))
        return m_ConnectInfoArray[index].m_pComponent;
    if (NodeHandle::IsConnectorSide(handle))
        return m_ConnectInfoArray[index].m_pConnector;
    return nullptr;
}

CComponent* CProject::GetConnectInfoComponent(int handle) const
{
    const int index = NodeHandle::Index(handle);
    if (index >= m_ConnectInfoArray.GetSize() || !NodeHandle::IsComponentSide(handle))
        return nullptr;
    return m_ConnectInfoArray[index].m_pComponent;
}

CConnector* CProject::GetConnectInfoConnector(int handle) const
{
    const int index = NodeHandle::Index(handle);
    if (index >= m_ConnectInfoArray.GetSize() || (static_cast<DWORD>(handle) & NodeHandle::ConnectorSide) == 0)
        return nullptr;
    return m_ConnectInfoArray[index].m_pConnector;
}

BYTE CProject::GetDuctPositionClass(const CConnector* duct) const
{
    const int k = FindListPosition(duct, ProjectList::Connector);
    return k >= 0 && k < m_DuctPositionClass.GetSize() ? m_DuctPositionClass[k] : BYTE{0};
}

bool CProject::IsTrapDownstreamMarked(const CComponent* trap) const
{
    const int c = FindListPosition(trap, ProjectList::Component);
    return c >= 0 && c < m_TrapDownstreamMark.GetSize() && m_TrapDownstreamMark[c] != 0;
}

// ---- The rebuild

void CProject::RebuildNetwork()
{
    if (m_NetworkRebuildSuspend != 0)
        return;
    m_CircuitFlags = 0;
    m_bNetworkUnsettled = false;
    ++m_NetworkGeneration;

    const int connectorCount = static_cast<int>(m_ConnectorArray.GetSize());
    auto index = std::make_shared<CConnectInfoIndex>();
    auto& byComponent = index->m_Records;
    byComponent.reserve(static_cast<std::size_t>(m_ComponentArray.GetSize()));
    std::vector<CConnectInfo> table;
    table.reserve(static_cast<std::size_t>(2 * connectorCount) +
                  std::max<std::size_t>(100, static_cast<std::size_t>(connectorCount / 4)));
    auto append = [&](const CConnectInfo& info) {
        const int at = static_cast<int>(table.size());
        table.push_back(info);
        if (info.m_pComponent)
            byComponent[info.m_pComponent].push_back(at);
        return at;
    };

    // Connector k gives records 2k (first end) and 2k + 1 (second end).
    for (int k = 0; k < connectorCount; ++k) {
        CConnector* connector = m_ConnectorArray[k];
        connector->Recalculate();
        append(MakeRecord(connector->m_pStartComponent, connector->m_nStartPort, connector));
        append(MakeRecord(connector->m_pEndComponent, connector->m_nEndPort, connector));
    }

    // Each component: its free ports, the links between the ports joined inside it, its host's
    // whole-component record.
    std::unordered_set<const CComponent*> wholeRecords;
    std::vector<int> gathered;
    for (CComponent* component : m_ComponentArray) {
        component->Recalculate();
        gathered.clear();
        const bool hostIsDetail = IsFloorPlanDetail(component->m_pHost);
        const bool isDetail = IsFloorPlanDetail(component);
        if (hostIsDetail || isDetail) {
            // A detail and the components placed in it share their ports' records.
            for (int r = 0; r < static_cast<int>(table.size()); ++r) {
                const CComponent* c = table[r].m_pComponent;
                if (c == component || (hostIsDetail && IsFloorPlanDetail(c)) ||
                    (isDetail && c && IsFloorPlanDetail(c->m_pHost)))
                    gathered.push_back(r);
            }
        } else if (const auto it = byComponent.find(component); it != byComponent.end()) {
            gathered = it->second;
        }
        const int portCount = component->GetConnectPointCount();
        for (int p = 0; p < portCount; ++p) {
            const bool present =
                std::any_of(gathered.begin(), gathered.end(), [&](int r) { return table[r].m_nPort == p; });
            if (!present)
                gathered.push_back(append(MakeRecord(component, p, nullptr)));
        }
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            for (std::size_t j = i + 1; j < gathered.size(); ++j) {
                CConnectInfo& a = table[gathered[i]];
                CConnectInfo& b = table[gathered[j]];
                if (a.m_nPort == -1 || b.m_nPort == -1 || !a.m_pComponent || !b.m_pComponent)
                    continue;
                const bool together =
                    a.m_pComponent == b.m_pComponent ||
                    (IsFloorPlanDetail(a.m_pComponent) && IsFloorPlanDetail(b.m_pComponent->m_pHost)) ||
                    (IsFloorPlanDetail(b.m_pComponent) && IsFloorPlanDetail(a.m_pComponent->m_pHost));
                if (!together || a.m_pComponent->GetPortCircuit(a.m_nPort) != b.m_pComponent->GetPortCircuit(b.m_nPort))
                    continue;
                AddLinkOnce(a, gathered[j]);
                AddLinkOnce(b, gathered[i]);
            }
        }
        if (CComponent* host = component->m_pHost; host && !wholeRecords.count(host)) {
            append(MakeRecord(host, -1, nullptr));
            wholeRecords.insert(host);
        }
    }

    // Physical connections, the last first: every record of the contained component points at
    // the container's whole-component record.
    for (INT_PTR i = m_PhysicalConnectionArray.GetSize() - 1; i >= 0; --i) {
        const CPhysicalConnection* connection = m_PhysicalConnectionArray[i];
        auto* container = dynamic_cast<CComponent*>(connection->m_pContainer);
        auto* contained = dynamic_cast<CComponent*>(connection->m_pContained);
        if (!container || !contained)
            continue;
        auto wholeOf = [&](const CComponent* c) {
            int found = -1;
            if (const auto it = byComponent.find(c); it != byComponent.end()) {
                for (const int r : it->second) {
                    if (table[r].m_nPort != -1)
                        continue;
                    if (found != -1)
                        return -1;
                    found = r;
                }
            }
            return found;
        };
        int containerRecord = wholeOf(container);
        if (containerRecord == -1) {
            containerRecord = append(MakeRecord(container, -1, nullptr));
            wholeRecords.insert(container);
        }
        bool ownWhole = false;
        if (const auto it = byComponent.find(contained); it != byComponent.end()) {
            for (const int r : it->second) {
                table[r].m_nHostRecord = containerRecord;
                ownWhole = ownWhole || table[r].m_nPort == -1;
            }
        }
        if (!ownWhole) {
            CConnectInfo whole = MakeRecord(contained, -1, nullptr);
            whole.m_nHostRecord = containerRecord;
            append(whole);
            wholeRecords.insert(contained);
        }
    }

    m_ConnectInfoArray.RemoveAll();
    m_ConnectInfoArray.SetSize(static_cast<INT_PTR>(table.size()));
    for (std::size_t r = 0; r < table.size(); ++r)
        m_ConnectInfoArray[static_cast<INT_PTR>(r)] = std::move(table[r]);
    m_pConnectInfoIndex = std::move(index);

    ResolveFlowRoles();
    NumberNetworks();

    m_NetworkFluidArray.RemoveAll();
    m_NetworkFluidArray.SetSize(m_NetworkCount);
    m_NetworkFluidKnown.RemoveAll();
    m_NetworkFluidKnown.SetSize(m_NetworkCount);
    for (CMyArray<double, double>* temps : {&m_NetworkHighTemp, &m_NetworkLowTemp}) {
        temps->RemoveAll();
        temps->SetSize(2 * m_NetworkCount);
        for (double& t : *temps)
            t = -999.0;
    }
    for (CMyArray<BYTE, BYTE>* known : {&m_NetworkFluidKnown, &m_NetworkHighTempKnown, &m_NetworkLowTempKnown}) {
        if (known != &m_NetworkFluidKnown) {
            known->RemoveAll();
            known->SetSize(2 * m_NetworkCount);
        }
        for (BYTE& b : *known)
            b = 0;
    }

    ClassifyDucts();
    MarkSteamTraps();
    FindOpenHydronicBranches();

    SolveNetwork();

    // The ventilation system lists are built by the ventilation calculation's own work.

    FindPathCircuits();
}

void CProject::NumberNetworks()
{
    m_NetworkCount = 0;
    const int size = static_cast<int>(m_ConnectInfoArray.GetSize());
    std::vector<int> queue;
    for (int start = 0; start < size; start += 2) {
        CConnectInfo& first = m_ConnectInfoArray[start];
        if (first.m_nPort == -1 || first.m_nNetwork != -1)
            continue;
        const int number = m_NetworkCount++;
        queue.assign(1, start);
        first.m_nNetwork = number;
        // Each record is numbered as it enters the list, so none enters twice.
        auto enter = [&](int r) {
            if (r < 0 || r >= size || m_ConnectInfoArray[r].m_nNetwork != -1)
                return;
            m_ConnectInfoArray[r].m_nNetwork = number;
            queue.push_back(r);
        };
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int r = queue[i];
            if (m_ConnectInfoArray[r].m_pConnector)
                enter(r ^ 1);
            for (const int link : m_ConnectInfoArray[r].m_LinkArray) {
                enter(link);
                if (m_ConnectInfoArray[link].m_pConnector)
                    enter(link ^ 1);
            }
        }
    }
}

// Duct position classes: 1 for the ducts upstream of a primary-air inlet up to the next
// component other than a duct tee; 2 to 5 for the ducts upstream of a space, by the tees,
// joints and dampers met on the way.
void CProject::ClassifyDucts()
{
    const int connectorCount = static_cast<int>(m_ConnectorArray.GetSize());
    m_DuctPositionClass.RemoveAll();
    m_DuctPositionClass.SetSize(connectorCount);
    for (BYTE& c : m_DuctPositionClass)
        c = 0;
    auto ductIndex = [&](int node) -> int {
        if (!NodeHandle::IsConnectorSide(node))
            return -1;
        const int k = NodeHandle::Index(node) / 2;
        return k < connectorCount && HasTag(m_ConnectorArray[k], ClassTag::Duct) ? k : -1;
    };
    auto isPrimaryAirInlet = [](const CComponent* c, int port) {
        switch (c->m_ClassTag) {
        case ClassTag::ActiveChilledBeam:
            return port == 4;
        case ClassTag::TerminalUnitSingleDuctGroup:
        case ClassTag::TerminalUnitSingleDuct:
        case ClassTag::TerminalUnitFanPoweredGroup:
        case ClassTag::TerminalUnitFanPowered:
            return port == 2;
        case ClassTag::TerminalUnitDualDuctGroup:
        case ClassTag::TerminalUnitDualDuct:
            return port == 0 || port == 1;
        default:
            return false;
        }
    };

    const int size = static_cast<int>(m_ConnectInfoArray.GetSize());
    CMyArray<int, int> path;
    for (int r = 0; r < size; ++r) {
        const CConnectInfo& info = m_ConnectInfoArray[r];
        if (!info.m_pComponent || !isPrimaryAirInlet(info.m_pComponent, info.m_nPort))
            continue;
        const INT_PTR first = StartPathAt(0, path, r, 3, 0);
        if (first == 0)
            continue;
        for (INT_PTR i = first; i < path.GetSize(); ++i) {
            const int node = path[i];
            if (const int k = ductIndex(node); k >= 0) {
                m_DuctPositionClass[k] = 1;
            } else if (const CComponent* c = GetConnectInfoComponent(node)) {
                if (!HasTag(c, ClassTag::TeeDuct))
                    continue;
            }
            ExtendPath(0, path, static_cast<int>(i), false, 3, 0);
        }
    }

    // From every space inlet. (Diffusers, grilles and registers of the exhaust air stream start
    // such walks too once their family answers its air stream.)
    std::vector<int> lists[4];
    for (int r = 0; r < size; ++r) {
        const CConnectInfo& info = m_ConnectInfoArray[r];
        if (!info.m_pComponent || !HasTag(info.m_pComponent, ClassTag::Space) || info.m_nPort != 0)
            continue;
        for (auto& list : lists)
            list.clear();
        int current = 0;
        const INT_PTR first = StartPathAt(0, path, r, 3, 0);
        if (first == 0)
            continue;
        for (INT_PTR i = first; i < path.GetSize(); ++i) {
            const int node = path[i];
            if (const int k = ductIndex(node); k >= 0) {
                lists[current].push_back(k);
            } else if (CComponent* c = GetConnectInfoComponent(node)) {
                if (HasTag(c, ClassTag::TeeDuct)) {
                    bool both = true;
                    for (int s = 0; s < 2; ++s) {
                        int roles[3] = {0, 0, 0};
                        for (int p = 0; p < 3; ++p) {
                            const int rp = FindConnectInfo(c, p);
                            roles[p] = rp >= 0 ? m_ConnectInfoArray[rp].m_FlowRole[s] : 0;
                        }
                        const int in = static_cast<int>(std::count(roles, roles + 3, ConnectFlow::Enters));
                        const int out = static_cast<int>(std::count(roles, roles + 3, ConnectFlow::Leaves));
                        both = both && in + out == 3 && in >= 1 && out >= 1;
                    }
                    if (both && current < 3)
                        ++current;
                } else if (HasTag(c, ClassTag::JointDuct)) {
                    if (current == 0)
                        current = 1;
                } else if (HasTag(c, ClassTag::Damper) || HasTag(c->m_pHost, ClassTag::Damper)) {
                    current = 2;
                } else {
                    continue;
                }
            }
            ExtendPath(0, path, static_cast<int>(i), false, 3, 0);
        }
        if (!lists[0].empty() && lists[1].empty())
            std::swap(lists[0], lists[1]);
        if (!lists[1].empty() && lists[2].empty())
            std::swap(lists[1], lists[2]);
        static constexpr BYTE Classes[4] = {5, 4, 3, 2};
        for (int l = 0; l < 4; ++l) {
            for (const int k : lists[l])
                m_DuctPositionClass[k] = Classes[l];
        }
    }
}

// A steam trap is marked when the steam side upstream of its inlet reaches a steam source (or a
// steam pipe flagged as carrying steam) before any load or other end.
void CProject::MarkSteamTraps()
{
    const int componentCount = static_cast<int>(m_ComponentArray.GetSize());
    m_TrapDownstreamMark.RemoveAll();
    m_TrapDownstreamMark.SetSize(componentCount);
    for (BYTE& m : m_TrapDownstreamMark)
        m = 0;
    const int size = static_cast<int>(m_ConnectInfoArray.GetSize());
    CMyArray<int, int> path;
    for (int r = 0; r < size; ++r) {
        CComponent* trap = m_ConnectInfoArray[r].m_pComponent;
        const int port = m_ConnectInfoArray[r].m_nPort;
        if (!trap || port == -1 || !(HasTag(trap, ClassTag::SteamTrap) || HasTag(trap, ClassTag::AutomaticPumpTrap)) ||
            trap->GetConnectPointFlowRole(port) != ConnectFlow::Enters || trap->GetPortCircuit(port) != 0)
            continue;
        bool mark = false;
        if (StartPathAt(0, path, r, 0, 0) == 0)
            continue;
        for (INT_PTR i = 1; i < path.GetSize(); ++i) {
            const int node = path[i];
            CComponent* c = GetConnectInfoComponent(node);
            if (c) {
                const int q = GetConnectInfoPort(node);
                bool ends = false;
                for (int s = 0; s < 2; ++s) {
                    if (c->IsSteamSourceAt(s, q)) {
                        mark = true;
                        ends = true;
                    }
                    ends =
                        ends || c->IsSteamLoadAt(s, q) || c->IsSteamOtherLoadAt(s, q) || c->IsSteamOtherSourceAt(s, q);
                }
                if (ends)
                    continue;
            }
            // The flag bytes of steam pipes that also mark a trap come with the steam pipe.
            ExtendPath(0, path, static_cast<int>(i), false, 0, 0);
        }
        const int c = FindListPosition(trap, ProjectList::Component);
        if (c >= 0 && c < componentCount && mark)
            m_TrapDownstreamMark[c] = 1;
    }
}

// Which path circuits the project contains: the first component that answers a circuit's path
// request at a port, in either season, sets the circuit's bit.
void CProject::FindPathCircuits()
{
    static constexpr struct {
        DWORD bit;
        int kind;
    } Circuits[] = {
        {CircuitFlag::HydronicHead, Request::HeadInfo},
        {CircuitFlag::DomesticPressureDrop, Request::PressureDropInfo},
        {CircuitFlag::FanStaticPressure, Request::FanStaticPressureInfo},
        {CircuitFlag::DownstreamStatic, Request::DownstreamStaticInfo},
        {CircuitFlag::SteamBackPressure, Request::SteamBackPressureInfo},
        {CircuitFlag::DripTrapFlow, Request::DripTrapFlowInfo},
    };
    for (CComponent* component : m_ComponentArray) {
        component->PreparePathCalculation();
        const int portCount = component->GetConnectPointCount();
        for (const auto& circuit : Circuits) {
            if (m_CircuitFlags & circuit.bit)
                continue;
            for (int p = 0; p < portCount; ++p) {
                for (int s = 0; s < 2; ++s) {
                    void* answer = nullptr;
                    component->AnswerPathRequest(&answer, circuit.kind << 16 | s, p);
                    if (answer) {
                        m_CircuitFlags |= circuit.bit;
                        break;
                    }
                }
            }
        }
    }
}

// ---- The medium change

void CProject::ChangeNetworkMedium(BYTE medium, CComponent* component, int port, int port2)
{
    RebuildNetwork();
    std::vector<int> networks;
    auto addNetwork = [&](int n) {
        if (n != -1 && std::find(networks.begin(), networks.end(), n) == networks.end())
            networks.push_back(n);
    };
    addNetwork(GetPortNetwork(component, port));
    if (port2 != -1)
        addNetwork(GetPortNetwork(component, port2));
    if (networks.empty())
        return;

    std::vector<CProjectDispObj*> components;
    std::vector<CProjectDispObj*> connectors;
    auto addOnce = [](std::vector<CProjectDispObj*>& list, CProjectDispObj* obj) {
        if (obj && std::find(list.begin(), list.end(), obj) == list.end())
            list.push_back(obj);
    };
    for (const CConnectInfo& info : m_ConnectInfoArray) {
        if (std::find(networks.begin(), networks.end(), info.m_nNetwork) == networks.end())
            continue;
        if (!info.m_pComponent)
            continue;
        if (info.m_nPort == -1 || !info.m_pComponent->AdoptMedium(medium, info.m_nPort)) {
            addOnce(components, info.m_pComponent);
            addOnce(connectors, info.m_pConnector);
        }
    }
    for (CProjectDispObj* obj : components)
        RemoveObject(obj);
    for (CProjectDispObj* obj : connectors)
        RemoveObject(obj);
    ReconnectAllComponents();
}
