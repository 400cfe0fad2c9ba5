// Tracing and mutual reduction of the hydronic loop records.
#include "model/CHydronicLoopInfo.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/ClassTags.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

std::vector<const CProjectDispObj*> LoopObjectsOf(const CHydronicLoopInfo::CPath& path)
{
    std::vector<const CProjectDispObj*> objects;
    objects.reserve(static_cast<std::size_t>(path.GetNodeCount()));
    for (const int node : path.m_NodeArray)
        objects.push_back(path.m_pProject->GetConnectInfoObject(node));
    return objects;
}

} // namespace

bool CHydronicLoopInfo::CPath::IsClosedLoop() const
{
    const INT_PTR n = m_NodeArray.GetSize();
    if (n <= 1)
        return false;
    const CProjectDispObj* first = m_pProject->GetConnectInfoObject(m_NodeArray[0]);
    return first && first == m_pProject->GetConnectInfoObject(m_NodeArray[n - 1]);
}

void CHydronicLoopInfo::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void CHydronicLoopInfo::Init(BYTE sourceSide, int season, CComponent* component, int firstPort, int secondPort)
{
    m_bSourceSide = sourceSide;
    m_Season = season;
    m_pComponent = component;
    m_PortArray.RemoveAll();
    for (const int port : {firstPort, secondPort}) {
        if (port != -1)
            m_PortArray.Add(port);
    }
    m_pProject = component ? component->m_pProject : nullptr;
    m_bTraced = 0;
    m_PathArray.DeleteAll();
}

void CHydronicLoopInfo::TraceLoops()
{
    if (m_bTraced || !m_pComponent || !m_pProject)
        return;
    m_bTraced = 1;
    for (const int port : m_PortArray) {
        const int record = m_pProject->FindConnectInfo(m_pComponent, port);
        if (record < 0)
            continue;
        auto* path = new CPath(m_Season, m_pProject);
        path->m_NodeArray.Add(NodeHandle::Component(record));
        m_pProject->ExtendPath(m_Season, path->m_NodeArray, 0, true, 1, 0);
        if (path->GetNodeCount() == 1)
            path->SetClosed(true);
        m_PathArray.Add(path);
    }

    const auto role = [this](int handle) {
        const CConnectInfo* info = m_pProject->GetConnectInfo(NodeHandle::Index(handle));
        return info && (m_Season == 0 || m_Season == 1) ? info->m_FlowRole[m_Season] : BYTE{0};
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.IsClosed())
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            if (const CConnector* connector = m_pProject->GetConnectInfoConnector(last);
                connector && !NodeHandle::IsComponentSide(last) && connector->m_ClassTag != ClassTag::PipeHydronic) {
                nodes.RemoveAll();
                path.SetClosed(true);
                continue;
            }
            if (CComponent* component = m_pProject->GetConnectInfoComponent(last)) {
                if (role(last) == role(nodes[0])) {
                    nodes.RemoveAll();
                    path.SetClosed(true);
                    continue;
                }
                const int port = m_pProject->GetConnectInfoPort(last);
                const bool counterpart = m_bSourceSide ? component->IsHydronicLoadAt(m_Season, port)
                                                       : component->IsHydronicSourceAt(m_Season, port);
                if (counterpart) {
                    path.SetClosed(true);
                    continue;
                }
            }
            m_pProject->ExtendPath(m_Season, nodes, n - 1, false, 1, 0);
            const int appended = path.GetNodeCount() - n;
            if (appended == 0) {
                path.SetClosed(true);
                if (!NodeHandle::IsComponentSide(last))
                    nodes.Add(NodeHandle::Component(NodeHandle::Index(last) ^ 1));
                // A dead end anywhere but back on the start component is no loop.
                if (m_pProject->GetConnectInfoObject(nodes[nodes.GetSize() - 1]) != m_pComponent)
                    nodes.RemoveAll();
                continue;
            }
            changed = true;
            for (int k = 1; k < appended; ++k) {
                auto* copy = new CPath(path);
                copy->m_NodeArray.SetSize(n + 1);
                copy->m_NodeArray[n] = nodes[n + k];
                m_PathArray.Add(copy);
            }
            nodes.SetSize(n + 1);
        }
    }
    RemoveEmptyAndDuplicatePaths();
}

bool CHydronicLoopInfo::HasClosedLoop() const
{
    for (const CPath* path : m_PathArray) {
        if (path->IsClosedLoop())
            return true;
    }
    return false;
}

void CHydronicLoopInfo::RemoveEmptyAndDuplicatePaths()
{
    for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0; --i) {
        if (m_PathArray[i]->GetNodeCount() == 0) {
            delete m_PathArray[i];
            m_PathArray.RemoveAt(i);
        }
    }
    for (INT_PTR a = m_PathArray.GetSize() - 1; a >= 1; --a) {
        const auto objectsA = LoopObjectsOf(*m_PathArray[a]);
        for (INT_PTR c = a - 1; c >= 0; --c) {
            const auto objectsC = LoopObjectsOf(*m_PathArray[c]);
            if (objectsA == objectsC || (objectsA.size() == objectsC.size() &&
                                         std::equal(objectsA.begin(), objectsA.end(), objectsC.rbegin()))) {
                delete m_PathArray[a];
                m_PathArray.RemoveAt(a);
                break;
            }
        }
    }
}

void CHydronicLoopInfo::RemoveLoopsSharedWith(CHydronicLoopInfo& other) const
{
    for (INT_PTR p = m_PathArray.GetSize() - 1; p >= 0; --p) {
        const CPath& loop = *m_PathArray[p];
        if (!loop.IsClosedLoop())
            continue;
        const auto mine = LoopObjectsOf(loop);
        const std::unordered_set<const CProjectDispObj*> objects(mine.begin(), mine.end());
        for (INT_PTR q = other.m_PathArray.GetSize() - 1; q >= 0; --q) {
            const CPath& theirs = *other.m_PathArray[q];
            if (!theirs.IsClosedLoop())
                continue;
            bool shared = false;
            for (const int node : theirs.m_NodeArray) {
                if (objects.count(m_pProject->GetConnectInfoObject(node))) {
                    shared = true;
                    break;
                }
            }
            if (shared) {
                delete other.m_PathArray[q];
                other.m_PathArray.RemoveAt(q);
            }
        }
    }
    other.RemoveEmptyAndDuplicatePaths();
}

void CHydronicLoopInfo::RemoveOverlapFrom(CHydronicLoopInfo& other) const
{
    for (INT_PTR p = m_PathArray.GetSize() - 1; p >= 0; --p) {
        const CPath& loop = *m_PathArray[p];
        if (!loop.IsClosedLoop())
            continue;
        const auto mine = LoopObjectsOf(loop);
        const std::unordered_set<const CProjectDispObj*> objects(mine.begin(), mine.end());
        const int loopEnd = NodeHandle::Index(loop.m_NodeArray[loop.GetNodeCount() - 1]);
        for (INT_PTR q = other.m_PathArray.GetSize() - 1; q >= 0; --q) {
            CPath& open = *other.m_PathArray[q];
            if (open.IsClosedLoop())
                continue;
            if (m_bSourceSide != other.m_bSourceSide) {
                // Across sides only a branch that ends where the loop ends counts: it is open.
                if (open.GetNodeCount() == 0 || NodeHandle::Index(open.m_NodeArray[open.GetNodeCount() - 1]) != loopEnd)
                    continue;
                open.SetOpenBranch(true);
            }
            CMyArray<int, int>& nodes = open.m_NodeArray;
            for (INT_PTR i = nodes.GetSize() - 1; i >= 0; --i) {
                if (objects.count(m_pProject->GetConnectInfoObject(nodes[i])))
                    nodes.RemoveAt(i);
            }
        }
    }
    other.RemoveEmptyAndDuplicatePaths();
}

void CHydronicLoopInfo::MarkOpenBranchPipes() const
{
    for (const CPath* path : m_PathArray) {
        if (path->IsClosedLoop() || !path->IsOpenBranch())
            continue;
        for (const int node : path->m_NodeArray) {
            CConnector* pipe = m_pProject->GetConnectInfoConnector(node);
            if (pipe && !NodeHandle::IsComponentSide(node) && pipe->m_ClassTag == ClassTag::PipeHydronic)
                pipe->SetOpenBranch(true);
        }
    }
}
