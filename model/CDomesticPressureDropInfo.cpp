// Tracing, reduction, sums and selection of the domestic-water pressure-drop paths.
#include "model/CDomesticPressureDropInfo.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ClassTags.h"
#include "model/PathNodeRequest.h"
#include "model/PathRepeats.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <vector>

namespace {

BYTE DomesticRoleOf(CProject* project, int handle, int season)
{
    const CConnectInfo* info = project->GetConnectInfo(NodeHandle::Index(handle));
    return info && (season == 0 || season == 1) ? info->m_FlowRole[season] : BYTE{0};
}

std::vector<const CProjectDispObj*> DomesticObjectsOf(const CDomesticPressureDropInfo::CPath& path)
{
    std::vector<const CProjectDispObj*> objects;
    for (const int node : path.m_NodeArray)
        objects.push_back(path.m_pProject->GetConnectInfoObject(node));
    return objects;
}

// A domestic tee that splits or merges the season's flow.
bool IsDividingDomesticTee(const CProjectDispObj* obj, int season)
{
    if (!obj || obj->m_ClassTag != ClassTag::TeePipeDomestic)
        return false;
    const auto* tee = dynamic_cast<const CTee*>(obj);
    return tee && (tee->IsSplitting(season) || tee->IsMerging(season));
}

} // namespace

// ---- CPath

CDomesticPressureDropInfo::CPath::CPath(const CPath& other)
    : m_Season(other.m_Season), m_pProject(other.m_pProject), m_MajorPressureDrop(other.m_MajorPressureDrop),
      m_MajorStatus(other.m_MajorStatus), m_MinorPressureDrop(other.m_MinorPressureDrop),
      m_MinorStatus(other.m_MinorStatus), m_PipingPressureDrop(other.m_PipingPressureDrop),
      m_PipingStatus(other.m_PipingStatus)
{
    m_NodeArray.Copy(other.m_NodeArray);
    m_MajorArray.Copy(other.m_MajorArray);
    m_MinorArray.Copy(other.m_MinorArray);
    m_PipingArray.Copy(other.m_PipingArray);
}

bool CDomesticPressureDropInfo::CPath::IsClosedLoop() const
{
    const INT_PTR n = m_NodeArray.GetSize();
    if (n <= 1)
        return false;
    const CProjectDispObj* first = m_pProject->GetConnectInfoObject(m_NodeArray[0]);
    return first && first == m_pProject->GetConnectInfoObject(m_NodeArray[n - 1]);
}

bool CDomesticPressureDropInfo::CPath::StartsAtInlet() const
{
    return m_NodeArray.GetSize() > 0 && DomesticRoleOf(m_pProject, m_NodeArray[0], m_Season) == ConnectFlow::Enters;
}

void CDomesticPressureDropInfo::CPath::CalculatePressureDrop()
{
    m_MajorPressureDrop = m_MinorPressureDrop = m_PipingPressureDrop = 0.0;
    m_MajorStatus = m_MinorStatus = m_PipingStatus = 0;

    // Trailing pipes beyond what the pump serves (their compared value above the pump's) are
    // not part of its path.
    if (!IsClosedLoop() && GetNodeCount() > 0) {
        const int first = m_NodeArray[0];
        if (CComponent* pump = m_pProject->GetConnectInfoComponent(first);
            pump && GetOwnedInfo(m_pProject, first, m_Season)) {
            double limit = 0.0;
            pump->AnswerPathRequest(&limit, CompareRequest * 0x10000 + m_Season, m_pProject->GetConnectInfoPort(first));
            for (int i = GetNodeCount() - 1; i >= 1 && i < GetNodeCount(); --i) {
                const CProjectDispObj* obj = m_pProject->GetConnectInfoObject(m_NodeArray[i]);
                if (!obj) {
                    m_NodeArray.RemoveAt(i);
                    continue;
                }
                if (IsDividingDomesticTee(obj, m_Season))
                    break;
                auto* pipe = m_pProject->GetConnectInfoConnector(m_NodeArray[i]);
                if (!pipe || pipe->m_ClassTag != ClassTag::PipeDomestic)
                    continue;
                int at = i;
                if (pipe->m_FlowDirection[m_Season] == 3 && i >= 3) {
                    if (auto* earlier = m_pProject->GetConnectInfoConnector(m_NodeArray[i - 2]);
                        earlier && earlier->m_ClassTag == ClassTag::PipeDomestic) {
                        pipe = earlier;
                        at = i - 2;
                    }
                }
                double value = 0.0;
                pipe->AnswerPathRequest(&value, CompareRequest * 0x10000 + m_Season, nullptr, -1);
                if (value <= limit)
                    break;
                m_NodeArray.SetSize(at);
                i = at;
            }
        }
    }

    m_MajorArray.RemoveAll();
    m_MinorArray.RemoveAll();
    m_PipingArray.RemoveAll();
    const int code = PressureDropRequest * 0x10000 + m_Season;
    for (int i = GetNodeCount() - 1; i >= 1; --i) {
        const int node = m_NodeArray[i];
        double value = 0.0;
        if (CComponent* component = m_pProject->GetConnectInfoComponent(node)) {
            component->Recalculate();
            const BYTE status = component->AnswerPathRequest(&value, code, m_pProject->GetConnectInfoPort(node));
            if (status == 1)
                continue;
            if (component->IsMajorComponent()) {
                m_MajorArray.Add(node);
                m_MajorPressureDrop += value;
                m_MajorStatus |= status;
            } else {
                m_MinorArray.Add(node);
                m_MinorPressureDrop += value;
                m_MinorStatus |= status;
            }
        } else if (m_pProject->GetConnectInfoConnector(node)) {
            const BYTE status = AskPathNode(m_pProject, node, &value, code);
            if (status == 1)
                continue;
            m_PipingArray.Add(node);
            m_PipingPressureDrop += value;
            m_PipingStatus |= status;
        }
    }
    for (BYTE* status : {&m_MajorStatus, &m_MinorStatus, &m_PipingStatus}) {
        if (*status == 0)
            *status = 2;
    }
}

void CDomesticPressureDropInfo::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void CDomesticPressureDropInfo::CPathArray::DeleteAt(INT_PTR index)
{
    delete GetAt(index);
    RemoveAt(index);
}

// ---- CDomesticPressureDropInfo

CDomesticPressureDropInfo* CDomesticPressureDropInfo::GetOwnedInfo(CProject* project, int handle, int season)
{
    if (!project || !NodeHandle::IsComponentSide(handle))
        return nullptr;
    CComponent* component = project->GetConnectInfoComponent(handle);
    if (!component)
        return nullptr;
    CDomesticPressureDropInfo* info = nullptr;
    component->AnswerPathRequest(&info, InfoRequest * 0x10000 + season, project->GetConnectInfoPort(handle));
    return info;
}

CDomesticPressureDropInfo& CDomesticPressureDropInfo::operator=(const CDomesticPressureDropInfo& other)
{
    if (this == &other)
        return *this;
    Reset();
    m_Season = other.m_Season;
    m_pComponent = other.m_pComponent;
    m_PortArray.Copy(other.m_PortArray);
    m_pProject = other.m_pProject;
    m_bTraced = other.m_bTraced;
    for (const CPath* path : other.m_PathArray)
        m_PathArray.Add(new CPath(*path));
    m_MajorStatus = other.m_MajorStatus;
    m_MinorStatus = other.m_MinorStatus;
    m_PipingStatus = other.m_PipingStatus;
    m_SelectedPath1 = other.m_SelectedPath1;
    m_SelectedPath2 = other.m_SelectedPath2;
    m_bHasClosedLoop = other.m_bHasClosedLoop;
    return *this;
}

void CDomesticPressureDropInfo::Init(int season, CComponent* pump, int portA, int portB)
{
    m_Season = season;
    m_pComponent = pump;
    m_PortArray.RemoveAll();
    m_PortArray.Add(portA);
    m_PortArray.Add(portB);
    m_pProject = pump ? pump->m_pProject : nullptr;
    Reset();
}

void CDomesticPressureDropInfo::Reset()
{
    m_MajorStatus = m_MinorStatus = m_PipingStatus = 4;
    m_SelectedPath1 = m_SelectedPath2 = -1;
    m_bHasClosedLoop = 0;
    m_bTraced = 0;
    m_PathArray.DeleteAll();
}

double CDomesticPressureDropInfo::SelectedSum(double CPath::*sum) const
{
    double total = 0.0;
    for (const int selected : {m_SelectedPath1, m_SelectedPath2}) {
        if (selected >= 0 && selected < m_PathArray.GetSize())
            total += m_PathArray[selected]->*sum;
    }
    return total;
}

double CDomesticPressureDropInfo::GetMajorPressureDrop() const
{
    return SelectedSum(&CPath::m_MajorPressureDrop);
}

double CDomesticPressureDropInfo::GetMinorPressureDrop() const
{
    return SelectedSum(&CPath::m_MinorPressureDrop);
}

double CDomesticPressureDropInfo::GetPipingPressureDrop() const
{
    return SelectedSum(&CPath::m_PipingPressureDrop);
}

void CDomesticPressureDropInfo::SendToPathList(void* lineList, CMyArray<int, int> CPath::*list)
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

void CDomesticPressureDropInfo::SendToPathMajorComponents(void* lineList)
{
    SendToPathList(lineList, &CPath::m_MajorArray);
}

void CDomesticPressureDropInfo::SendToPathMinorComponents(void* lineList)
{
    SendToPathList(lineList, &CPath::m_MinorArray);
}

void CDomesticPressureDropInfo::SendToPathPiping(void* lineList)
{
    SendToPathList(lineList, &CPath::m_PipingArray);
}

void CDomesticPressureDropInfo::GetPathObjects(CObArray& out) const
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
                bool listed = !obj;
                for (INT_PTR i = 0; i < out.GetSize() && !listed; ++i)
                    listed = out[i] == obj;
                if (!listed)
                    out.Add(obj);
            }
        }
    }
}

void CDomesticPressureDropInfo::TracePaths()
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
    const int dropCode = PressureDropRequest * 0x10000 + m_Season;
    for (bool changed = true; changed;) {
        changed = false;
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.m_bClosed)
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            if (NodeHandle::IsComponentSide(last)) {
                if (DomesticRoleOf(m_pProject, nodes[0], m_Season) == DomesticRoleOf(m_pProject, last, m_Season)) {
                    nodes.SetSize(std::max(n - 2, 0));
                    path.m_bClosed = 1;
                    continue;
                }
                CComponent* component = m_pProject->GetConnectInfoComponent(last);
                if (GetOwnedInfo(m_pProject, last, m_Season) && component != m_pComponent) {
                    path.m_bClosed = 1;
                    continue;
                }
                double drop = 0.0;
                if (component &&
                    component->AnswerPathRequest(&drop, dropCode, m_pProject->GetConnectInfoPort(last)) == 8) {
                    nodes.SetSize(std::max(n - 2, 0));
                    path.m_bClosed = 1;
                    continue;
                }
            }
            m_pProject->ExtendPath(m_Season, nodes, n - 1, false, 1, 0);
            const int appended = path.GetNodeCount() - n;
            if (appended == 0) {
                path.m_bClosed = 1;
                if (!NodeHandle::IsComponentSide(last))
                    nodes.Add(NodeHandle::Component(NodeHandle::Index(last) ^ 1));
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
}

void CDomesticPressureDropInfo::RemoveDuplicatePaths()
{
    RemoveRepeatedPaths(m_PathArray, DomesticObjectsOf);
}

void CDomesticPressureDropInfo::KeepClosedLoops()
{
    bool any = false;
    for (const CPath* path : m_PathArray)
        any = any || path->IsClosedLoop();
    if (any) {
        m_bHasClosedLoop = 1;
        for (INT_PTR i = m_PathArray.GetSize() - 1; i >= 0; --i) {
            if (!m_PathArray[i]->IsClosedLoop())
                m_PathArray.DeleteAt(i);
        }
    }
    RemoveDuplicatePaths();
}

void CDomesticPressureDropInfo::TrimOpenPaths()
{
    bool cut = false;
    for (CPath* path : m_PathArray) {
        if (path->IsClosedLoop())
            continue;
        while (path->GetNodeCount() > 1) {
            const BYTE role = DomesticRoleOf(m_pProject, path->m_NodeArray[path->GetNodeCount() - 1], m_Season);
            if (role == ConnectFlow::Enters || role == ConnectFlow::Leaves)
                break;
            path->m_NodeArray.SetSize(std::max(path->GetNodeCount() - 2, 1));
            cut = true;
        }
    }
    if (cut)
        RemoveDuplicatePaths();
}

void CDomesticPressureDropInfo::RemoveSuctionPathsOffLoop()
{
    bool deleted = false;
    for (INT_PTR p = m_PathArray.GetSize() - 1; p >= 0; --p) {
        const CPath& path = *m_PathArray[p];
        if (!path.StartsAtInlet() || path.IsClosedLoop())
            continue;
        const CComponent* pump = m_pProject->GetConnectInfoComponent(path.m_NodeArray[0]);
        const BYTE firstRole = DomesticRoleOf(m_pProject, path.m_NodeArray[0], m_Season);
        // The suction branch is walked on: it belongs to the pump's loop when it comes back to a
        // pipe at the pump.
        CMyArray<int, int> walk;
        walk.Copy(path.m_NodeArray);
        bool joined = false;
        for (INT_PTR i = walk.GetSize() - 1; i < walk.GetSize() && !joined; ++i) {
            const int node = walk[i];
            if (!m_pProject->GetConnectInfoObject(node))
                continue;
            if (const CConnector* connector = m_pProject->GetConnectInfoConnector(node)) {
                if (pump && (connector->m_pStartComponent == pump || connector->m_pEndComponent == pump)) {
                    joined = true;
                    continue;
                }
            } else if (DomesticRoleOf(m_pProject, node, m_Season) == firstRole) {
                continue;
            }
            m_pProject->ExtendPath(m_Season, walk, static_cast<int>(i), false, 1, 0);
        }
        if (!joined) {
            m_PathArray.DeleteAt(p);
            deleted = true;
        }
    }
    if (deleted)
        RemoveDuplicatePaths();
}

void CDomesticPressureDropInfo::SplitAtFlowBoundaries()
{
    for (INT_PTR p = m_PathArray.GetSize() - 1; p >= 0; --p) {
        CPath& path = *m_PathArray[p];
        const int n = path.GetNodeCount();
        if (n == 0)
            continue;
        const CComponent* first = m_pProject->GetConnectInfoComponent(path.m_NodeArray[0]);
        const CComponent* last = m_pProject->GetConnectInfoComponent(path.m_NodeArray[n - 1]);
        if (!GetOwnedInfo(m_pProject, path.m_NodeArray[n - 1], m_Season) || first == last)
            continue;
        const auto isTee = [&](int i) {
            return IsDividingDomesticTee(m_pProject->GetConnectInfoObject(path.m_NodeArray[i]), m_Season);
        };
        if (path.StartsAtInlet()) {
            int at = -1;
            for (int i = 0; i < n && at < 0; ++i)
                at = isTee(i) ? i : -1;
            if (at < 0)
                m_PathArray.DeleteAt(p);
            else
                path.m_NodeArray.SetSize(at + 1);
        } else {
            for (int i = n - 1; i >= 0; --i) {
                if (isTee(i)) {
                    path.m_NodeArray.SetSize(i + 1);
                    break;
                }
            }
        }
    }
    RemoveDuplicatePaths();
}

void CDomesticPressureDropInfo::TrimAtClosedLoopsOf(const CDomesticPressureDropInfo& other)
{
    const auto onOther = [&](const CProjectDispObj* obj) {
        for (const CPath* path : other.m_PathArray) {
            for (const int node : path->m_NodeArray) {
                if (m_pProject->GetConnectInfoObject(node) == obj)
                    return true;
            }
        }
        return false;
    };
    for (CPath* path : m_PathArray) {
        CMyArray<int, int>& nodes = path->m_NodeArray;
        while (nodes.GetSize() >= 3 && onOther(m_pProject->GetConnectInfoObject(nodes[nodes.GetSize() - 2])))
            nodes.SetSize(nodes.GetSize() - 2);
    }
}

void CDomesticPressureDropInfo::SelectCriticalPaths()
{
    for (CPath* path : m_PathArray)
        path->CalculatePressureDrop();
    RemoveDuplicatePaths();
    m_SelectedPath1 = m_SelectedPath2 = -1;
    if (m_bTraced)
        m_MajorStatus = m_MinorStatus = m_PipingStatus = 0;
    int best[4] = {-1, -1, -1, -1}; // by class: 1 suction, 2 discharge, 3 both
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        const CPath& path = *m_PathArray[i];
        m_MajorStatus |= path.m_MajorStatus;
        m_MinorStatus |= path.m_MinorStatus;
        m_PipingStatus |= path.m_PipingStatus;
        int kind = 0;
        for (const int node : path.m_NodeArray) {
            if (!GetOwnedInfo(m_pProject, node, m_Season))
                continue;
            const BYTE role = DomesticRoleOf(m_pProject, node, m_Season);
            kind |= role == ConnectFlow::Enters ? 1 : role == ConnectFlow::Leaves ? 2 : 0;
        }
        if (kind == 0)
            continue;
        int& slot = best[kind];
        if (slot < 0 || path.GetTotalPressureDrop() > m_PathArray[slot]->GetTotalPressureDrop())
            slot = static_cast<int>(i);
    }
    const int in = best[1];
    const int out = best[2];
    const int through = best[3];
    const auto total = [this](int i) { return m_PathArray[i]->GetTotalPressureDrop(); };
    if (in >= 0 && out >= 0 && through >= 0) {
        if (total(in) + total(out) <= total(through)) {
            m_SelectedPath1 = through;
        } else {
            m_SelectedPath1 = in;
            m_SelectedPath2 = out;
        }
    } else if (in >= 0 && out >= 0) {
        m_SelectedPath1 = in;
        m_SelectedPath2 = out;
    } else if (in >= 0 && through >= 0) {
        m_SelectedPath1 = total(in) <= total(through) ? through : in;
    } else if (out >= 0 && through >= 0) {
        m_SelectedPath1 = total(through) >= total(out) ? through : out;
    } else {
        m_SelectedPath1 = in >= 0 ? in : out >= 0 ? out : through;
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
