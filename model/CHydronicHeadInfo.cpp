// Tracing, reduction and sums of the hydronic head paths.
#include "model/CHydronicHeadInfo.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ClassTags.h"
#include "model/PathNodeRequest.h"
#include "model/PathRepeats.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Flows that differ by less than this are the same flow.
constexpr double FlowTolerance = 0.001; // gpm
// The start of a running minimum of path lengths or pump counts.
constexpr int NoMinimum = 999999;

bool IsComponentNode(int handle)
{
    return NodeHandle::IsComponentSide(handle);
}

CProjectDispObj* ObjectOf(CProject* project, int handle)
{
    return project ? project->GetConnectInfoObject(handle) : nullptr;
}

BYTE FlowRoleOf(CProject* project, int handle, int season)
{
    const CConnectInfo* info = project->GetConnectInfo(NodeHandle::Index(handle));
    return info && (season == 0 || season == 1) ? info->m_FlowRole[season] : BYTE{0};
}

// The objects that the nodes designate, in path order.
std::vector<const CProjectDispObj*> ObjectsOf(const CHydronicHeadInfo::CPath& path)
{
    std::vector<const CProjectDispObj*> objects;
    objects.reserve(static_cast<std::size_t>(path.GetNodeCount()));
    for (const int node : path.m_NodeArray)
        objects.push_back(ObjectOf(path.m_pProject, node));
    return objects;
}

bool IsHeaderOrManifold(const CComponent* component)
{
    return component &&
           (component->m_ClassTag == ClassTag::HeaderHydronic || component->m_ClassTag == ClassTag::ManifoldHydronic);
}

// A hydronic tee that splits or merges the season's flow.
bool IsDividingTee(const CComponent* component, int season)
{
    if (!component || component->m_ClassTag != ClassTag::TeePipeHydronic)
        return false;
    const auto* tee = dynamic_cast<const CTee*>(component);
    return tee && (tee->IsSplitting(season) || tee->IsMerging(season));
}

void Truncate(CMyArray<int, int>& nodes, INT_PTR count)
{
    nodes.SetSize(std::max<INT_PTR>(count, 0));
}

} // namespace

// ---- CPath

CHydronicHeadInfo::CPath::CPath(const CPath& other)
    : m_Season(other.m_Season), m_pProject(other.m_pProject), m_MajorHeadLoss(other.m_MajorHeadLoss),
      m_MajorStatus(other.m_MajorStatus), m_MinorHeadLoss(other.m_MinorHeadLoss), m_MinorStatus(other.m_MinorStatus),
      m_PipingHeadLoss(other.m_PipingHeadLoss), m_PipingStatus(other.m_PipingStatus)
{
    m_NodeArray.Copy(other.m_NodeArray);
    m_MajorArray.Copy(other.m_MajorArray);
    m_MinorArray.Copy(other.m_MinorArray);
    m_PipingArray.Copy(other.m_PipingArray);
}

bool CHydronicHeadInfo::CPath::IsClosedLoop() const
{
    const INT_PTR n = m_NodeArray.GetSize();
    if (n <= 1)
        return false;
    const CProjectDispObj* first = ObjectOf(m_pProject, m_NodeArray[0]);
    return first && first == ObjectOf(m_pProject, m_NodeArray[n - 1]);
}

bool CHydronicHeadInfo::CPath::StartsAtInlet() const
{
    return m_NodeArray.GetSize() > 0 && FlowRoleOf(m_pProject, m_NodeArray[0], m_Season) == ConnectFlow::Enters;
}

void CHydronicHeadInfo::CPath::CalculateHeadLoss()
{
    const int n = GetNodeCount();
    bool stopAtPump = false;
    for (const int node : m_NodeArray) {
        const CHydronicHeadInfo* owned = GetOwnedInfo(m_pProject, node, m_Season);
        if (owned && owned->m_StopAtNextPump) {
            stopAtPump = true;
            break;
        }
    }
    m_MajorHeadLoss = m_MinorHeadLoss = m_PipingHeadLoss = 0.0;
    m_MajorStatus = m_MinorStatus = m_PipingStatus = 0;
    m_MajorArray.RemoveAll();
    m_MinorArray.RemoveAll();
    m_PipingArray.RemoveAll();

    // The owner's own inlet is not a loss of its path; a loop's last node is its first again.
    const int from = StartsAtInlet() ? 1 : 0;
    const int to = IsClosedLoop() ? n - 2 : n - 1;
    const int code = HeadLossRequest * 0x10000 + m_Season;
    for (int i = from; i <= to; ++i) {
        const int node = m_NodeArray[i];
        const int port = m_pProject->GetConnectInfoPort(node);
        if (IsComponentNode(node)) {
            CComponent* component = m_pProject->GetConnectInfoComponent(node);
            if (!component)
                continue;
            if (stopAtPump && i != 0 && GetOwnedInfo(m_pProject, node, m_Season))
                break;
            component->Recalculate();
            double value = 0.0;
            const BYTE status = component->AnswerPathRequest(&value, code, port);
            if (status == 1)
                continue;
            if (component->IsMajorComponent()) {
                m_MajorArray.Add(node);
                m_MajorHeadLoss += value;
                m_MajorStatus |= status;
            } else {
                m_MinorArray.Add(node);
                m_MinorHeadLoss += value;
                m_MinorStatus |= status;
            }
        } else {
            CConnector* connector = m_pProject->GetConnectInfoConnector(node);
            if (!connector)
                continue;
            const CConnectInfo* info = m_pProject->GetConnectInfo(NodeHandle::Index(node));
            double value = 0.0;
            const BYTE status = connector->AnswerPathRequest(&value, code, info ? info->m_pComponent : nullptr, port);
            if (status == 1)
                continue;
            m_PipingArray.Add(node);
            m_PipingHeadLoss += value;
            m_PipingStatus |= status;
        }
    }
    for (BYTE* status : {&m_MajorStatus, &m_MinorStatus, &m_PipingStatus}) {
        if (*status == 0)
            *status = 2;
    }
}

int CHydronicHeadInfo::CPath::GetSeriesPumpCount() const
{
    std::vector<const CHydronicHeadInfo*> infos;
    for (const int node : m_NodeArray) {
        const CHydronicHeadInfo* owned = GetOwnedInfo(m_pProject, node, m_Season);
        if (!owned)
            continue;
        if (owned->m_StopAtNextPump)
            return 1;
        if (std::find(infos.begin(), infos.end(), owned) == infos.end())
            infos.push_back(owned);
    }
    return static_cast<int>(infos.size());
}

// ---- CPathArray

void CHydronicHeadInfo::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void CHydronicHeadInfo::CPathArray::DeleteAt(INT_PTR index)
{
    delete GetAt(index);
    RemoveAt(index);
}

// ---- CHydronicHeadInfo

CHydronicHeadInfo* CHydronicHeadInfo::GetOwnedInfo(CProject* project, int handle, int season)
{
    if (!project || !IsComponentNode(handle))
        return nullptr;
    CComponent* component = project->GetConnectInfoComponent(handle);
    if (!component)
        return nullptr;
    CHydronicHeadInfo* info = nullptr;
    component->AnswerPathRequest(&info, HeadInfoRequest * 0x10000 + season, project->GetConnectInfoPort(handle));
    return info;
}

CHydronicHeadInfo& CHydronicHeadInfo::operator=(const CHydronicHeadInfo& other)
{
    if (this == &other)
        return *this;
    Reset();
    m_Season = other.m_Season;
    m_pComponent = other.m_pComponent;
    m_PortA = other.m_PortA;
    m_PortB = other.m_PortB;
    m_Flow = other.m_Flow;
    m_StopAtNextPump = other.m_StopAtNextPump;
    m_pProject = other.m_pProject;
    m_bTraced = other.m_bTraced;
    for (const CPath* path : other.m_PathArray)
        m_PathArray.Add(new CPath(*path));
    for (const CPath* path : other.m_ExtendedPathArray)
        m_ExtendedPathArray.Add(new CPath(*path));
    m_MajorStatus = other.m_MajorStatus;
    m_MinorStatus = other.m_MinorStatus;
    m_PipingStatus = other.m_PipingStatus;
    m_SelectedPath1 = other.m_SelectedPath1;
    m_SelectedPath2 = other.m_SelectedPath2;
    m_bHasClosedLoop = other.m_bHasClosedLoop;
    return *this;
}

void CHydronicHeadInfo::Init(int season, CComponent* owner, int portA, int portB, bool stopAtNextPump)
{
    m_Season = season;
    m_pComponent = owner;
    m_PortA = portA;
    m_PortB = portB;
    m_Flow = 0.0;
    m_StopAtNextPump = stopAtNextPump ? 1 : 0;
    m_pProject = owner ? owner->m_pProject : nullptr;
    Reset();
}

void CHydronicHeadInfo::Reset()
{
    m_MajorStatus = m_MinorStatus = m_PipingStatus = 4;
    m_SelectedPath1 = m_SelectedPath2 = -1;
    m_bHasClosedLoop = 0;
    m_bTraced = 0;
    m_PathArray.DeleteAll();
    m_ExtendedPathArray.DeleteAll();
}

double CHydronicHeadInfo::SelectedSum(double CPath::*sum) const
{
    double total = 0.0;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected < 0 || selected >= m_PathArray.GetSize()) {
            if (selected == m_SelectedPath1)
                return 0.0;
            continue;
        }
        const CPath* path = m_PathArray[selected];
        const int pumps = std::max(path->GetSeriesPumpCount(), 1);
        total += path->*sum / pumps;
    }
    return total;
}

double CHydronicHeadInfo::GetMajorComponentHeadLoss() const
{
    return SelectedSum(&CPath::m_MajorHeadLoss);
}

double CHydronicHeadInfo::GetMinorComponentHeadLoss() const
{
    return SelectedSum(&CPath::m_MinorHeadLoss);
}

double CHydronicHeadInfo::GetPipingHeadLoss() const
{
    return SelectedSum(&CPath::m_PipingHeadLoss);
}

void CHydronicHeadInfo::SendToPathList(void* lineList, CMyArray<int, int> CPath::*list)
{
    if (!lineList || !m_pProject)
        return;
    CMyArray<int, int> handles;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected >= 0 && selected < m_PathArray.GetSize())
            handles.Append(m_PathArray[selected]->*list);
    }
    const int code = Code(SummaryRequest);
    for (const int handle : handles)
        AskPathNode(m_pProject, handle, lineList, code);
}

void CHydronicHeadInfo::SendToPathMajorComponents(void* lineList)
{
    SendToPathList(lineList, &CPath::m_MajorArray);
}

void CHydronicHeadInfo::SendToPathMinorComponents(void* lineList)
{
    SendToPathList(lineList, &CPath::m_MinorArray);
}

void CHydronicHeadInfo::SendToPathPiping(void* lineList)
{
    SendToPathList(lineList, &CPath::m_PipingArray);
}

void CHydronicHeadInfo::GetPathObjects(CObArray& out) const
{
    if (!m_pProject)
        return;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected < 0 || selected >= m_PathArray.GetSize())
            continue;
        const CPath* path = m_PathArray[selected];
        for (const CMyArray<int, int>* list : {&path->m_MajorArray, &path->m_MinorArray, &path->m_PipingArray}) {
            for (const int handle : *list) {
                CProjectDispObj* obj = m_pProject->GetConnectInfoObject(handle);
                if (!obj)
                    continue;
                bool listed = false;
                for (INT_PTR i = 0; i < out.GetSize() && !listed; ++i)
                    listed = out[i] == obj;
                if (!listed)
                    out.Add(obj);
            }
        }
    }
}

// ---- Tracing

void CHydronicHeadInfo::TracePaths()
{
    if (m_bTraced || !m_pComponent || !m_pProject)
        return;
    m_bTraced = 1;

    const BYTE flowStatus = m_pComponent->AnswerPathRequest(&m_Flow, Code(FlowRequest), m_PortB);
    if (flowStatus != 8 && m_Flow == 0.0)
        return;

    for (const int port : {m_PortA, m_PortB}) {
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

    for (bool changed = true; changed;) {
        changed = false;
        // Forks append copies that this same pass visits.
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.IsClosed())
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            if (IsComponentNode(last)) {
                if (FlowRoleOf(m_pProject, nodes[0], m_Season) == FlowRoleOf(m_pProject, last, m_Season)) {
                    // Met against the flow: not a path of this pump.
                    Truncate(nodes, n - 2);
                    path.SetClosed(true);
                    continue;
                }
                CComponent* component = m_pProject->GetConnectInfoComponent(last);
                const CHydronicHeadInfo* owned = GetOwnedInfo(m_pProject, last, m_Season);
                if (owned && component != m_pComponent) {
                    // Another pump's path goes on from here.
                    path.SetClosed(true);
                    continue;
                }
                double loss = 0.0;
                if (component && component->AnswerPathRequest(&loss, Code(HeadLossRequest),
                                                              m_pProject->GetConnectInfoPort(last)) == 8) {
                    // A closed valve or the end of the circuit: neither it nor its connector counts.
                    Truncate(nodes, n - 2);
                    path.SetClosed(true);
                    continue;
                }
            }
            m_pProject->ExtendPath(m_Season, nodes, n - 1, false, 1, 0);
            const int appended = path.GetNodeCount() - n;
            if (appended == 0) {
                path.SetClosed(true);
                // A path that came back to its start ends on the start component.
                if (!IsComponentNode(last))
                    nodes.Add(NodeHandle::Component(NodeHandle::Index(last) ^ 1));
                continue;
            }
            changed = true;
            if (appended > 1) {
                // A fork: one path per branch, this one keeping the first.
                for (int k = 1; k < appended; ++k) {
                    auto* copy = new CPath(path);
                    Truncate(copy->m_NodeArray, n + 1);
                    copy->m_NodeArray[n] = nodes[n + k];
                    m_PathArray.Add(copy);
                }
                Truncate(nodes, n + 1);
            }
        }
    }
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::RemoveDuplicatePaths()
{
    RemoveRepeatedPaths(m_PathArray, ObjectsOf);
}

void CHydronicHeadInfo::KeepShortestClosedLoops()
{
    int fewest = NoMinimum;
    bool any = false;
    for (const CPath* path : m_PathArray) {
        if (path->IsClosedLoop()) {
            any = true;
            fewest = std::min(fewest, path->GetSeriesPumpCount());
        }
    }
    if (!any)
        return;
    m_bHasClosedLoop = 1;
    for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0; --i) {
        const CPath* path = m_PathArray[i];
        if (!path->IsClosedLoop() || path->GetSeriesPumpCount() > fewest)
            m_PathArray.DeleteAt(i);
    }
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::TrimOpenPaths()
{
    if (m_bHasClosedLoop)
        return;
    bool cut = false;
    for (CPath* path : m_PathArray) {
        if (path->IsClosedLoop())
            continue;
        // An open path ends where the flow enters or leaves a component, not in a dual branch.
        while (path->GetNodeCount() > 1) {
            const BYTE role = FlowRoleOf(m_pProject, path->m_NodeArray[path->GetNodeCount() - 1], m_Season);
            if (role == ConnectFlow::Enters || role == ConnectFlow::Leaves)
                break;
            Truncate(path->m_NodeArray, std::max(path->GetNodeCount() - 2, 1));
            cut = true;
        }
    }
    if (cut)
        RemoveDuplicatePaths();
}

void CHydronicHeadInfo::ExtendThroughHeadInfos()
{
    m_ExtendedPathArray.DeleteAll();
    if (m_bHasClosedLoop || m_PathArray.GetSize() == 0)
        return;

    std::vector<std::unique_ptr<CExtend>> extends;
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        auto extend = std::make_unique<CExtend>();
        extend->m_Entries.Add(CExtendPath{this, static_cast<int>(i)});
        extends.push_back(std::move(extend));
    }

    const auto lengthOf = [](const CExtend& x) {
        const INT_PTR count = x.m_Entries.GetSize();
        const bool circular = x.m_Entries[0].m_pInfo == x.m_Entries[count - 1].m_pInfo;
        return static_cast<int>(circular ? count : count + 1);
    };
    int shortest = NoMinimum;
    for (std::size_t e = 0; e < extends.size(); ++e) {
        CExtend& x = *extends[e];
        const INT_PTR count = x.m_Entries.GetSize();
        const CExtendPath& tail = x.m_Entries[count - 1];
        const CPath& path = *tail.m_pInfo->m_PathArray[tail.m_Path];
        const int lastNode = path.m_NodeArray[path.GetNodeCount() - 1];
        CHydronicHeadInfo* next = GetOwnedInfo(m_pProject, lastNode, m_Season);
        if (next && m_pProject->GetConnectInfoObject(lastNode) == m_pProject->GetConnectInfoObject(path.m_NodeArray[0]))
            next = nullptr;
        if (!next)
            continue;
        if (std::fabs(next->m_Flow - m_Flow) >= FlowTolerance) {
            extends[e].reset();
            continue;
        }
        const int length = lengthOf(x);
        if (next == this) {
            if (length <= shortest)
                shortest = length;
            else
                extends[e].reset();
            continue;
        }
        bool repeated = false;
        for (INT_PTR i = 0; i < count && !repeated; ++i) {
            for (INT_PTR j = i + 1; j < count && !repeated; ++j)
                repeated = x.m_Entries[i].m_pInfo == x.m_Entries[j].m_pInfo;
        }
        if (repeated || length > shortest) {
            extends[e].reset();
            continue;
        }
        // Through the next owner: out of its other traced port.
        const int entered = m_pProject->GetConnectInfoPort(lastNode);
        const int leave = entered == next->m_PortA ? next->m_PortB : next->m_PortA;
        bool appended = false;
        for (INT_PTR j = 0; j < next->m_PathArray.GetSize(); ++j) {
            const CPath& candidate = *next->m_PathArray[j];
            if (candidate.GetNodeCount() == 0 || m_pProject->GetConnectInfoPort(candidate.m_NodeArray[0]) != leave)
                continue;
            auto longer = std::make_unique<CExtend>();
            longer->m_Entries.Copy(x.m_Entries);
            longer->m_Entries.Add(CExtendPath{next, static_cast<int>(j)});
            extends.push_back(std::move(longer));
            appended = true;
        }
        if (appended)
            extends[e].reset();
    }

    for (const auto& extend : extends) {
        if (!extend)
            continue;
        auto* joined = new CPath(m_Season, m_pProject);
        for (INT_PTR i = 0; i < extend->m_Entries.GetSize(); ++i) {
            const CExtendPath& entry = extend->m_Entries[i];
            const CMyArray<int, int>& nodes = entry.m_pInfo->m_PathArray[entry.m_Path]->m_NodeArray;
            for (INT_PTR k = i == 0 ? 0 : 1; k < nodes.GetSize(); ++k)
                joined->m_NodeArray.Add(nodes[k]);
        }
        m_ExtendedPathArray.Add(joined);
    }
}

void CHydronicHeadInfo::AdoptExtendedPaths()
{
    if (m_ExtendedPathArray.GetSize() == 0)
        return;
    m_PathArray.DeleteAll();
    for (CPath* path : m_ExtendedPathArray)
        m_PathArray.Add(path);
    m_ExtendedPathArray.RemoveAll();
    RemoveDuplicatePaths();
}

bool CHydronicHeadInfo::CutAtJunction(CPath& path) const
{
    const int n = path.GetNodeCount();
    if (n == 0)
        return false;
    const CHydronicHeadInfo* first = GetOwnedInfo(m_pProject, path.m_NodeArray[0], m_Season);
    const CHydronicHeadInfo* last = GetOwnedInfo(m_pProject, path.m_NodeArray[n - 1], m_Season);
    if (!first || !last || first == last)
        return false;

    bool headerOrManifold = false;
    for (const int node : path.m_NodeArray) {
        if (IsComponentNode(node) && IsHeaderOrManifold(m_pProject->GetConnectInfoComponent(node)))
            headerOrManifold = true;
    }
    const auto isJunction = [&](int node) {
        if (!IsComponentNode(node))
            return false;
        const CComponent* component = m_pProject->GetConnectInfoComponent(node);
        return IsHeaderOrManifold(component) || (!headerOrManifold && IsDividingTee(component, m_Season));
    };
    // From the end of the smaller flow toward the other.
    const bool forward = last->m_Flow - first->m_Flow >= FlowTolerance;
    for (int k = 0; k < n; ++k) {
        const int i = forward ? k : n - 1 - k;
        if (isJunction(path.m_NodeArray[i])) {
            Truncate(path.m_NodeArray, i + 1);
            return false;
        }
    }
    return std::fabs(first->m_Flow - last->m_Flow) >= FlowTolerance;
}

void CHydronicHeadInfo::SplitAtFlowBoundaries()
{
    for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0; --i) {
        if (CutAtJunction(*m_PathArray[i]))
            m_PathArray.DeleteAt(i);
    }
    RemoveDuplicatePaths();
}

void CHydronicHeadInfo::TrimAtClosedLoopsOf(const CHydronicHeadInfo& other)
{
    if (m_bHasClosedLoop)
        return;
    const auto onOtherPath = [&](const CProjectDispObj* connector) {
        for (const CPath* path : other.m_PathArray) {
            for (const int node : path->m_NodeArray) {
                if (!IsComponentNode(node) && ObjectOf(m_pProject, node) == connector)
                    return true;
            }
        }
        return false;
    };
    for (CPath* path : m_PathArray) {
        CMyArray<int, int>& nodes = path->m_NodeArray;
        while (nodes.GetSize() > 2) {
            const int beforeLast = nodes[nodes.GetSize() - 2];
            if (IsComponentNode(beforeLast) || !onOtherPath(ObjectOf(m_pProject, beforeLast)))
                break;
            Truncate(nodes, nodes.GetSize() - 2);
        }
    }
}

void CHydronicHeadInfo::SelectCriticalPaths()
{
    for (CPath* path : m_PathArray)
        path->CalculateHeadLoss();
    RemoveDuplicatePaths();
    m_SelectedPath1 = m_SelectedPath2 = -1;
    if (m_bTraced)
        m_MajorStatus = m_MinorStatus = m_PipingStatus = 0;

    int loop = -1;
    int suction = -1;
    int discharge = -1;
    const auto larger = [this](int best, int candidate) {
        return best < 0 || m_PathArray[candidate]->GetTotalHeadLoss() > m_PathArray[best]->GetTotalHeadLoss();
    };
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        const CPath& path = *m_PathArray[i];
        m_MajorStatus |= path.m_MajorStatus;
        m_MinorStatus |= path.m_MinorStatus;
        m_PipingStatus |= path.m_PipingStatus;
        const int index = static_cast<int>(i);
        if (m_bHasClosedLoop) {
            if (larger(loop, index))
                loop = index;
        } else if (path.StartsAtInlet()) {
            if (larger(suction, index))
                suction = index;
        } else if (larger(discharge, index)) {
            discharge = index;
        }
    }
    if (m_bHasClosedLoop) {
        m_SelectedPath1 = loop;
    } else {
        m_SelectedPath1 = suction >= 0 ? suction : discharge;
        if (suction >= 0 && discharge >= 0)
            m_SelectedPath2 = discharge;
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
