// Tracing, trimming and the condensate flow of the drip-trap paths.
#include "model/CSteamDripTrapFlowInfo.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/ClassTags.h"
#include "model/PathNodeRequest.h"
#include "model/project/CProject.h"

#include <algorithm>

namespace {

// A steam pipe of a service that carries steam.
bool IsSteamCarryingPipe(CProject* project, int node)
{
    const CConnector* pipe = project->GetConnectInfoConnector(node);
    if (!pipe || pipe->m_ClassTag != ClassTag::PipeSteam)
        return false;
    const BYTE service = pipe->GetSteamServiceCode();
    return service >= 1 && service <= 3;
}

} // namespace

void CSteamDripTrapFlowInfo::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

CSteamDripTrapFlowInfo& CSteamDripTrapFlowInfo::operator=(const CSteamDripTrapFlowInfo& other)
{
    if (this == &other)
        return *this;
    Reset();
    m_Season = other.m_Season;
    m_pComponent = other.m_pComponent;
    m_Port = other.m_Port;
    m_pProject = other.m_pProject;
    m_bTraced = other.m_bTraced;
    for (const CPath* path : other.m_PathArray)
        m_PathArray.Add(new CPath(*path));
    m_NodeArray.Copy(other.m_NodeArray);
    m_Flow = other.m_Flow;
    m_Status = other.m_Status;
    return *this;
}

void CSteamDripTrapFlowInfo::Init(int season, CComponent* trap, int port)
{
    m_Season = season;
    m_pComponent = trap;
    m_Port = port;
    m_pProject = trap ? trap->m_pProject : nullptr;
    Reset();
}

void CSteamDripTrapFlowInfo::Reset()
{
    m_Status = 4;
    m_Flow = 0.0;
    m_bTraced = 0;
    m_PathArray.DeleteAll();
    m_NodeArray.RemoveAll();
}

void CSteamDripTrapFlowInfo::SendToNodes(void* lineList)
{
    if (!lineList || !m_pProject)
        return;
    for (const int node : m_NodeArray)
        AskPathNode(m_pProject, node, lineList, SummaryRequest * 0x10000 + m_Season);
}

void CSteamDripTrapFlowInfo::TracePaths()
{
    if (m_bTraced || !m_pComponent || !m_pProject)
        return;
    m_bTraced = 1;

    const int record = m_pProject->FindConnectInfo(m_pComponent, m_Port);
    if (record >= 0) {
        auto* path = new CPath(m_Season, m_pProject);
        path->m_NodeArray.Add(NodeHandle::Component(record));
        m_pProject->ExtendPath(m_Season, path->m_NodeArray, 0, true, 1, 0);
        if (path->GetNodeCount() == 1)
            path->SetClosed(true);
        m_PathArray.Add(path);
    }

    for (bool changed = true; changed;) {
        changed = false;
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.IsClosed())
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            int teeMode = 0;
            if (CComponent* component = m_pProject->GetConnectInfoComponent(last)) {
                const int port = m_pProject->GetConnectInfoPort(last);
                const WORD tag = component->m_ClassTag;
                if (component->IsSteamSourceAt(m_Season, port)) {
                    // The steam main ends at the source's outlet.
                    if (component->GetConnectPointFlowRole(port) != 2)
                        nodes.RemoveAll();
                    path.SetClosed(true);
                    continue;
                }
                if (component->IsSteamLoadAt(m_Season, port) || tag == ClassTag::SteamTrap ||
                    tag == ClassTag::AutomaticPumpTrap) {
                    // Piping that another trap or a load drains is not this trap's.
                    nodes.RemoveAll();
                    path.SetClosed(true);
                    continue;
                }
                if (tag == ClassTag::ValveControl2Way || tag == ClassTag::ValvePressureReducing) {
                    path.SetClosed(true);
                    continue;
                }
                teeMode = tag == ClassTag::TeePipeSteam ? 1 : 0;
            }
            m_pProject->ExtendPath(m_Season, nodes, n - 1, false, 1, teeMode);
            const int appended = path.GetNodeCount() - n;
            if (appended == 0) {
                path.SetClosed(true);
                if (NodeHandle::IsComponentSide(last) || !m_pProject->GetConnectInfoConnector(last)) {
                    nodes.RemoveAll();
                } else {
                    const int farEnd = NodeHandle::Component(NodeHandle::Index(last) ^ 1);
                    nodes.Add(farEnd);
                    if (m_pProject->GetConnectInfoComponent(farEnd))
                        nodes.RemoveAll();
                }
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
    for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0; --i) {
        if (m_PathArray[i]->GetNodeCount() == 0) {
            delete m_PathArray[i];
            m_PathArray.RemoveAt(i);
        }
    }
}

void CSteamDripTrapFlowInfo::TrimToSteamPipe()
{
    bool changed = false;
    for (CPath* path : m_PathArray) {
        INT_PTR cut = 0;
        while (cut < path->m_NodeArray.GetSize() && !IsSteamCarryingPipe(m_pProject, path->m_NodeArray[cut]))
            ++cut;
        if (cut > 0) {
            path->m_NodeArray.RemoveAt(0, cut);
            changed = true;
        }
    }
    if (changed)
        RemoveDuplicatePaths();
}

void CSteamDripTrapFlowInfo::RemoveSharedTails(const CSteamDripTrapFlowInfo& other)
{
    for (const CPath* shorter : other.m_PathArray) {
        const INT_PTR length = shorter->m_NodeArray.GetSize();
        for (INT_PTR q = m_PathArray.GetSize() - 1; q >= 0; --q) {
            CPath& path = *m_PathArray[q];
            const INT_PTR count = path.m_NodeArray.GetSize();
            if (count <= length)
                continue;
            if (!std::equal(shorter->m_NodeArray.begin(), shorter->m_NodeArray.end(),
                            path.m_NodeArray.begin() + (count - length)))
                continue;
            const int last = path.m_NodeArray[count - 1];
            const CConnectInfo* info = m_pProject->GetConnectInfo(NodeHandle::Index(last));
            const bool entersLast = info && (m_Season == 0 || m_Season == 1) && info->m_FlowRole[m_Season] == 1;
            if (!m_pProject->GetConnectInfoObject(last) || !info || !info->m_pComponent || entersLast) {
                delete m_PathArray[q];
                m_PathArray.RemoveAt(q);
            } else {
                // The shared stretch drains to the nearer trap.
                path.m_NodeArray.SetSize(count - length);
            }
        }
    }
}

void CSteamDripTrapFlowInfo::RemoveDuplicatePaths()
{
    for (INT_PTR a = m_PathArray.GetSize() - 1; a >= 1; --a) {
        for (INT_PTR c = a - 1; c >= 0; --c) {
            const CMyArray<int, int>& x = m_PathArray[a]->m_NodeArray;
            const CMyArray<int, int>& y = m_PathArray[c]->m_NodeArray;
            if (x.GetSize() == y.GetSize() && std::equal(x.begin(), x.end(), y.begin())) {
                delete m_PathArray[a];
                m_PathArray.RemoveAt(a);
                break;
            }
        }
    }
}

void CSteamDripTrapFlowInfo::CalculateFlow()
{
    m_NodeArray.RemoveAll();
    for (const CPath* path : m_PathArray) {
        for (const int node : path->m_NodeArray) {
            if (std::find(m_NodeArray.begin(), m_NodeArray.end(), node) == m_NodeArray.end())
                m_NodeArray.Add(node);
        }
    }
    m_Flow = 0.0;
    if (m_bTraced) {
        m_Status = 0;
        for (const int node : m_NodeArray) {
            double value = 0.0;
            const BYTE status = AskPathNode(m_pProject, node, &value, FlowRequest * 0x10000 + m_Season);
            if (status == 1)
                continue;
            m_Flow += value;
            m_Status |= status;
        }
        if (m_Status == 0)
            m_Status = 2;
    } else {
        m_Status = 4;
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
