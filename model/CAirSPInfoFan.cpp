// Tracing, sums and selection of the fan static-pressure paths.
#include "model/CAirSPInfoFan.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ClassTags.h"
#include "model/PathNodeRequest.h"
#include "model/PathRepeats.h"
#include "model/project/CProject.h"

#include <algorithm>

namespace {

BYTE FanRoleOf(CProject* project, int handle, int season)
{
    const CConnectInfo* info = project->GetConnectInfo(NodeHandle::Index(handle));
    return info && (season == 0 || season == 1) ? info->m_FlowRole[season] : BYTE{0};
}

bool IsMergingDuctTee(CProject* project, int node, int season)
{
    const CComponent* component = project->GetConnectInfoComponent(node);
    if (!component || component->m_ClassTag != ClassTag::TeeDuct)
        return false;
    const auto* tee = dynamic_cast<const CTee*>(component);
    return tee && tee->IsMerging(season);
}

} // namespace

// ---- CPath

CAirSPInfoFan::CPath::CPath(const CPath& other)
    : m_Season(other.m_Season), m_pProject(other.m_pProject), m_StaticPressure(other.m_StaticPressure),
      m_InternalStaticPressure(other.m_InternalStaticPressure),
      m_ExternalStaticPressure(other.m_ExternalStaticPressure), m_Status(other.m_Status),
      m_SpaceIndex(other.m_SpaceIndex)
{
    m_NodeArray.Copy(other.m_NodeArray);
    m_InternalArray.Copy(other.m_InternalArray);
    m_ExternalArray.Copy(other.m_ExternalArray);
}

bool CAirSPInfoFan::CPath::IsClosedLoop() const
{
    const INT_PTR n = m_NodeArray.GetSize();
    if (n <= 1)
        return false;
    const CProjectDispObj* first = m_pProject->GetConnectInfoObject(m_NodeArray[0]);
    return first && first == m_pProject->GetConnectInfoObject(m_NodeArray[n - 1]);
}

bool CAirSPInfoFan::CPath::StartsAtInlet() const
{
    return m_NodeArray.GetSize() > 0 && FanRoleOf(m_pProject, m_NodeArray[0], m_Season) == ConnectFlow::Enters;
}

void CAirSPInfoFan::CPath::CalculateStaticPressure()
{
    const int n = GetNodeCount();
    const CComponent* unit = nullptr;
    if (n > 0) {
        if (const CComponent* fan = m_pProject->GetConnectInfoComponent(m_NodeArray[0]))
            unit = m_pProject->FindOutermostContainer(fan->GetOutermostHost(), false);
    }
    m_StaticPressure = m_InternalStaticPressure = m_ExternalStaticPressure = 0.0;
    m_InternalArray.RemoveAll();
    m_ExternalArray.RemoveAll();
    m_Status = 0;

    const auto isInternal = [](const CComponent* component) { return component->IsConfiguration17OrHost(); };
    // The nearest component on one side of a duct, past duct tees and empty nodes: inside the
    // unit, or none at all.
    const auto sideInside = [&](int from, int step) {
        for (int j = from; j >= 0 && j < n; j += step) {
            const CProjectDispObj* obj = m_pProject->GetConnectInfoObject(m_NodeArray[j]);
            if (!obj || obj->m_ClassTag == ClassTag::TeeDuct)
                continue;
            const CComponent* component = m_pProject->GetConnectInfoComponent(m_NodeArray[j]);
            return !component || isInternal(component);
        }
        return true;
    };
    const int code = StaticPressureRequest * 0x10000 + m_Season;
    for (int i = 1; i < n; ++i) {
        const int node = m_NodeArray[i];
        double value = 0.0;
        const BYTE status = AskPathNode(m_pProject, node, &value, code);
        if (status == 1)
            continue;
        bool internal = false;
        if (unit) {
            if (const CComponent* component = m_pProject->GetConnectInfoComponent(node)) {
                internal = isInternal(component);
            } else if (const CConnector* duct = m_pProject->GetConnectInfoConnector(node);
                       duct && duct->m_ClassTag == ClassTag::Duct) {
                internal = sideInside(i - 1, -2) && sideInside(i + 1, 2);
            }
        }
        m_StaticPressure += value;
        if (internal) {
            m_InternalStaticPressure += value;
            m_InternalArray.Add(node);
        } else {
            m_ExternalStaticPressure += value;
            m_ExternalArray.Add(node);
        }
        m_Status |= status;
    }
    if (m_Status == 0)
        m_Status = 2;
}

void CAirSPInfoFan::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void CAirSPInfoFan::CPathArray::DeleteAt(INT_PTR index)
{
    delete GetAt(index);
    RemoveAt(index);
}

// ---- CAirSPInfoFan

CAirSPInfoFan* CAirSPInfoFan::GetOwnedInfo(CProject* project, int handle, int season)
{
    if (!project || !NodeHandle::IsComponentSide(handle))
        return nullptr;
    CComponent* component = project->GetConnectInfoComponent(handle);
    if (!component)
        return nullptr;
    CAirSPInfoFan* info = nullptr;
    component->AnswerPathRequest(&info, InfoRequest * 0x10000 + season, project->GetConnectInfoPort(handle));
    return info;
}

CAirSPInfoFan& CAirSPInfoFan::operator=(const CAirSPInfoFan& other)
{
    if (this == &other)
        return *this;
    Reset();
    m_bLoopMode = other.m_bLoopMode;
    m_Season = other.m_Season;
    m_pComponent = other.m_pComponent;
    m_PortArray.Copy(other.m_PortArray);
    m_pProject = other.m_pProject;
    m_bTraced = other.m_bTraced;
    for (const CPath* path : other.m_PathArray)
        m_PathArray.Add(new CPath(*path));
    m_Status = other.m_Status;
    m_SelectedPath1 = other.m_SelectedPath1;
    m_SelectedPath2 = other.m_SelectedPath2;
    return *this;
}

void CAirSPInfoFan::Init(int, int season, CComponent* owner, int port1, int port2)
{
    m_bLoopMode = 0;
    m_Season = season;
    m_pComponent = owner;
    m_PortArray.RemoveAll();
    m_PortArray.Add(port1);
    m_PortArray.Add(port2);
    m_pProject = owner ? owner->m_pProject : nullptr;
    Reset();
}

void CAirSPInfoFan::Reset()
{
    m_Status = 4;
    m_SelectedPath1 = m_SelectedPath2 = -1;
    m_bTraced = 0;
    m_PathArray.DeleteAll();
}

double CAirSPInfoFan::SelectedSum(double CPath::*sum) const
{
    double total = 0.0;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected >= 0 && selected < m_PathArray.GetSize())
            total += m_PathArray[selected]->*sum;
    }
    return total;
}

double CAirSPInfoFan::GetInternalStaticPressure() const
{
    return SelectedSum(&CPath::m_InternalStaticPressure);
}

double CAirSPInfoFan::GetExternalStaticPressure() const
{
    return SelectedSum(&CPath::m_ExternalStaticPressure);
}

void CAirSPInfoFan::SendToPathList(void* lineList, CMyArray<int, int> CPath::*list)
{
    if (!lineList || !m_pProject)
        return;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected < 0 || selected >= m_PathArray.GetSize())
            continue;
        for (const int node : m_PathArray[selected]->*list)
            AskPathNode(m_pProject, node, lineList, SummaryRequest * 0x10000 + m_Season);
    }
}

void CAirSPInfoFan::SendToPathInternal(void* lineList)
{
    SendToPathList(lineList, &CPath::m_InternalArray);
}

void CAirSPInfoFan::SendToPathExternal(void* lineList)
{
    SendToPathList(lineList, &CPath::m_ExternalArray);
}

void CAirSPInfoFan::GetPathObjects(CObArray& out) const
{
    if (!m_pProject)
        return;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected < 0 || selected >= m_PathArray.GetSize())
            continue;
        const CPath* path = m_PathArray[selected];
        for (const CMyArray<int, int>* list : {&path->m_InternalArray, &path->m_ExternalArray}) {
            for (const int handle : *list) {
                CProjectDispObj* obj = m_pProject->GetConnectInfoObject(handle);
                bool listed = !obj;
                for (INT_PTR i = 0; i < out.GetSize() && !listed; ++i)
                    listed = out[i] == obj;
                if (!listed)
                    out.Add(obj);
            }
        }
    }
}

void CAirSPInfoFan::ContinueThroughSpaceContents(CPath& path, INT_PTR pathIndex)
{
    const int n = path.GetNodeCount();
    if (n < 2)
        return;
    CComponent* space = m_pProject->GetConnectInfoComponent(path.m_NodeArray[n - 1]);
    CComponent* upstream = m_pProject->GetConnectInfoComponent(path.m_NodeArray[n - 2] | NodeHandle::ComponentSide);
    if (!space || !upstream)
        return;
    BYTE upstreamCodes[2] = {0, 0};
    if (upstream->AnswerPathRequest(upstreamCodes, TerminalRoleRequest * 0x10000, 0) == 1 || upstreamCodes[0] < 1 ||
        upstreamCodes[0] > 5)
        return;
    const BYTE role = upstreamCodes[0];
    CComponentArray contents;
    m_pProject->GetContainedComponents(contents, space);
    int continued = 0; // nodes of the previous continuation
    for (CComponent* component : contents) {
        int port = -1;
        for (int p = 0; p < component->GetConnectPointCount() && port < 0; ++p)
            port = component->HasActivePort(p) ? p : -1;
        if (port < 0)
            continue;
        BYTE codes[2] = {0, 0};
        if (component->AnswerPathRequest(codes, TerminalRoleRequest * 0x10000, -1) == 1 || codes[1] < 1 || codes[1] > 5)
            continue;
        const bool qualifies = codes[1] <= 2 ? role >= 3 : role <= 2;
        const int record = m_pProject->FindConnectInfo(component, port);
        if (!qualifies || record < 0)
            continue;
        CPath* target = &path;
        if (continued > 0) {
            // A further port continues a copy without the previous continuation.
            target = new CPath(path);
            target->m_NodeArray.SetSize(target->GetNodeCount() - continued);
            m_PathArray.InsertAt(pathIndex + 1, target);
        }
        target->m_NodeArray.Add(NodeHandle::Component(record));
        continued = 1;
        if (m_pProject->GetConnectInfo(record)->m_pConnector) {
            target->m_NodeArray.Add(NodeHandle::Connector(record));
            continued = 2;
        }
    }
}

void CAirSPInfoFan::EndAtOtherFan(CPath& path) const
{
    CMyArray<int, int>& nodes = path.m_NodeArray;
    if (path.m_SpaceIndex >= 0) {
        nodes.SetSize(std::min<INT_PTR>(path.m_SpaceIndex + 1, nodes.GetSize()));
    } else if (!path.StartsAtInlet()) {
        nodes.SetSize(std::max<INT_PTR>(nodes.GetSize() - 1, 0));
        for (INT_PTR i = nodes.GetSize() - 1; i >= 0; --i) {
            if (IsMergingDuctTee(m_pProject, nodes[i], m_Season)) {
                nodes.SetSize(i + 1);
                break;
            }
        }
    } else {
        for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
            if (IsMergingDuctTee(m_pProject, nodes[i], m_Season)) {
                nodes.SetSize(i + 1);
                break;
            }
        }
    }
    path.m_bClosed = 1;
}

void CAirSPInfoFan::TracePaths()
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
            path->m_bClosed = 1;
        m_PathArray.Add(path);
    }

    for (bool changed = true; changed;) {
        changed = false;
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.m_bClosed)
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            const CProjectDispObj* obj = m_pProject->GetConnectInfoObject(last);
            if (obj && obj->m_ClassTag == ClassTag::Space && NodeHandle::IsComponentSide(last)) {
                // Through the room: from its supply side on at its return side.
                const CConnectInfo* record = m_pProject->GetConnectInfo(NodeHandle::Index(last));
                if (!record || !record->m_pComponent)
                    continue;
                if (path.m_SpaceIndex == -1)
                    path.m_SpaceIndex = n - 1;
                const int port = record->m_nPort;
                if (port == 0 || port == 1) {
                    const int other = m_pProject->FindConnectInfo(record->m_pComponent, 1 - port);
                    const int handle = NodeHandle::Component(other);
                    if (other >= 0 && std::find(nodes.begin(), nodes.end(), handle) != nodes.end()) {
                        // Back at a side of the room it has passed: the path would circle.
                        path.m_bClosed = 1;
                        continue;
                    }
                    if (other >= 0)
                        nodes.Add(handle);
                } else if (port == -1) {
                    ContinueThroughSpaceContents(path, p);
                } else {
                    path.m_bClosed = 1;
                    continue;
                }
            }
            if (NodeHandle::IsComponentSide(last)) {
                const CAirSPInfoFan* other = GetOwnedInfo(m_pProject, last, m_Season);
                if (other && other->m_pComponent != m_pComponent && !(!m_bLoopMode && other->m_bLoopMode)) {
                    EndAtOtherFan(path);
                    continue;
                }
            }
            const int before = path.GetNodeCount();
            m_pProject->ExtendPath(m_Season, nodes, n - 1, false, 1, 0);
            const int appended = path.GetNodeCount() - before;
            if (appended == 0 && before == n) {
                path.m_bClosed = 1;
                if (!NodeHandle::IsComponentSide(nodes[nodes.GetSize() - 1]))
                    nodes.Add(NodeHandle::Component(NodeHandle::Index(nodes[nodes.GetSize() - 1]) ^ 1));
                continue;
            }
            changed = true;
            for (int k = 1; k < appended; ++k) {
                auto* copy = new CPath(path);
                copy->m_NodeArray.SetSize(before + 1);
                copy->m_NodeArray[before] = nodes[before + k];
                m_PathArray.Add(copy);
            }
            if (appended > 1)
                nodes.SetSize(before + 1);
        }
    }

    if (m_bLoopMode) {
        bool anyLoop = false;
        for (const CPath* path : m_PathArray)
            anyLoop = anyLoop || path->IsClosedLoop();
        for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0 && anyLoop; --i) {
            if (!m_PathArray[i]->IsClosedLoop())
                m_PathArray.DeleteAt(i);
        }
        for (CPath* path : m_PathArray) {
            if (path->StartsAtInlet())
                path->m_NodeArray.SetSize(std::min(path->GetNodeCount(), 1));
            else if (path->m_SpaceIndex >= 0)
                path->m_NodeArray.SetSize(std::min(path->GetNodeCount(), path->m_SpaceIndex + 1));
        }
    }
}

void CAirSPInfoFan::RemoveDuplicatePaths()
{
    RemoveRepeatedPaths(m_PathArray, [](const CPath& path) -> const CMyArray<int, int>& { return path.m_NodeArray; });
}

void CAirSPInfoFan::RemoveNodesOf(const CAirSPInfoFan& other)
{
    for (CPath* path : m_PathArray) {
        CMyArray<int, int>& nodes = path->m_NodeArray;
        for (INT_PTR i = nodes.GetSize() - 1; i >= 0; --i) {
            bool found = false;
            for (const CPath* theirs : other.m_PathArray) {
                if (std::find(theirs->m_NodeArray.begin(), theirs->m_NodeArray.end(), nodes[i]) !=
                    theirs->m_NodeArray.end()) {
                    found = true;
                    break;
                }
            }
            if (found)
                nodes.RemoveAt(i);
        }
    }
}

void CAirSPInfoFan::SelectCriticalPaths()
{
    for (CPath* path : m_PathArray)
        path->CalculateStaticPressure();
    m_SelectedPath1 = m_SelectedPath2 = -1;
    if (m_bTraced)
        m_Status = 0;
    int best[4] = {-1, -1, -1, -1}; // by class: 1 suction, 2 discharge, 3 through the fan
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        const CPath& path = *m_PathArray[i];
        m_Status |= path.m_Status;
        int kind = 0;
        for (const int node : path.m_NodeArray) {
            if (m_pProject->GetConnectInfoComponent(node) != m_pComponent || !GetOwnedInfo(m_pProject, node, m_Season))
                continue;
            const BYTE role = FanRoleOf(m_pProject, node, m_Season);
            kind |= role == ConnectFlow::Enters ? 1 : role == ConnectFlow::Leaves ? 2 : 0;
        }
        if (kind == 0)
            continue;
        int& slot = best[kind];
        if (slot < 0 || path.m_StaticPressure > m_PathArray[slot]->m_StaticPressure)
            slot = static_cast<int>(i);
    }
    const int in = best[1];
    const int out = best[2];
    const int through = best[3];
    const auto total = [this](int i) { return m_PathArray[i]->m_StaticPressure; };
    if (in >= 0 && out >= 0 && through >= 0) {
        if (total(through) >= total(in) + total(out)) {
            m_SelectedPath1 = through;
        } else {
            m_SelectedPath1 = in;
            m_SelectedPath2 = out;
        }
    } else if (in >= 0 && out >= 0) {
        m_SelectedPath1 = in;
        m_SelectedPath2 = out;
    } else if (in >= 0 && through >= 0) {
        m_SelectedPath1 = total(in) > total(through) ? in : through;
    } else if (out >= 0 && through >= 0) {
        m_SelectedPath1 = total(through) >= total(out) ? through : out;
    } else {
        m_SelectedPath1 = in >= 0 ? in : out >= 0 ? out : through;
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
