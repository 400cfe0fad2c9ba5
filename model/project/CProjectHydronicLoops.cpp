// The open-branch marks of the hydronic pipes: loops traced from every hydronic source's and
// load's outlet, reduced against each other, and the pipes on the branches that remain open
// marked.
#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CHydronicLoopInfo.h"

#include <map>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

using LoopInfoList = std::vector<std::unique_ptr<CHydronicLoopInfo>>;

// The analysis of one group of infos that may share objects, in the order the whole project's
// analysis takes them (infos of other groups share nothing with these, so every step between
// two groups changes nothing).
void ReduceLoopGroup(LoopInfoList& sources, LoopInfoList& loads)
{
    const auto dropUnlooped = [](std::unique_ptr<CHydronicLoopInfo>& info) {
        if (info && !info->HasClosedLoop())
            info.reset();
    };
    for (auto s = sources.rbegin(); s != sources.rend(); ++s) {
        for (auto l = loads.rbegin(); l != loads.rend(); ++l) {
            if (*s && *l) {
                (*s)->RemoveLoopsSharedWith(**l);
                dropUnlooped(*l);
            }
        }
    }
    const auto overlap = [&](LoopInfoList& from, LoopInfoList& to) {
        for (auto& a : from) {
            for (auto& b : to) {
                if (a && b) {
                    a->RemoveOverlapFrom(*b);
                    dropUnlooped(b);
                }
            }
        }
    };
    overlap(sources, sources);
    overlap(loads, loads);
    overlap(sources, loads);
    overlap(loads, sources);
    for (const LoopInfoList* list : {&sources, &loads}) {
        for (const auto& info : *list) {
            if (info)
                info->MarkOpenBranchPipes();
        }
    }
}

} // namespace

void CProject::FindOpenHydronicBranches()
{
    // Networks joined through a component with ports in both (or a container and what it holds)
    // form one group: only infos of one group can share an object.
    std::vector<int> parent(static_cast<std::size_t>(std::max(m_NetworkCount, 0)));
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](int n) {
        while (parent[static_cast<std::size_t>(n)] != n)
            n = parent[static_cast<std::size_t>(n)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(n)])];
        return n;
    };
    const auto join = [&](int a, int b) {
        if (a >= 0 && b >= 0 && a < m_NetworkCount && b < m_NetworkCount)
            parent[static_cast<std::size_t>(root(a))] = root(b);
    };
    std::unordered_map<const CComponent*, int> componentNetwork;
    for (const CConnectInfo& record : m_ConnectInfoArray) {
        if (!record.m_pComponent || record.m_nNetwork < 0)
            continue;
        const auto [it, inserted] = componentNetwork.emplace(record.m_pComponent, record.m_nNetwork);
        if (!inserted)
            join(it->second, record.m_nNetwork);
    }
    for (const CConnectInfo& record : m_ConnectInfoArray) {
        if (!record.m_pComponent || record.m_nHostRecord < 0 || record.m_nHostRecord >= m_ConnectInfoArray.GetSize())
            continue;
        const CComponent* host = m_ConnectInfoArray[record.m_nHostRecord].m_pComponent;
        const auto mine = componentNetwork.find(record.m_pComponent);
        const auto theirs = componentNetwork.find(host);
        if (mine != componentNetwork.end() && theirs != componentNetwork.end())
            join(mine->second, theirs->second);
    }

    // Group -> (sources, loads), in collection order.
    std::map<int, std::pair<LoopInfoList, LoopInfoList>> groups;
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* component = m_ComponentArray[i];
        const int ports = component->GetConnectPointCount();
        for (int port = 0; port < ports; ++port) {
            if (!component->HasActivePort(port))
                continue;
            for (int season = 0; season < 2; ++season) {
                if (component->GetConnectPointFlowRoleFor(season, port) != 2)
                    continue;
                const bool source = component->IsHydronicSourceAt(season, port);
                if (!source && !component->IsHydronicLoadAt(season, port))
                    continue;
                auto info = std::make_unique<CHydronicLoopInfo>();
                info->Init(source ? 1 : 0, season, component, port, 0);
                info->TraceLoops();
                if (!info->HasClosedLoop())
                    continue;
                const int record = FindConnectInfo(component, port);
                const int network = record >= 0 ? m_ConnectInfoArray[record].m_nNetwork : -1;
                const int group = network >= 0 && network < m_NetworkCount ? root(network) : -1;
                auto& lists = groups[group];
                (source ? lists.first : lists.second).push_back(std::move(info));
            }
        }
    }

    for (CConnector* connector : m_ConnectorArray) {
        if (connector->m_ClassTag == ClassTag::PipeHydronic)
            connector->SetOpenBranch(false);
    }
    for (auto& [group, lists] : groups)
        ReduceLoopGroup(lists.first, lists.second);
}
