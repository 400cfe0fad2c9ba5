// Tracing, sums and selection of the steam back-pressure paths.
#include "model/CSteamBackPressureInfo.h"

#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/PathNodeRequest.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <vector>

namespace {

// The object's answer to a path request at the node: a component at its port, a connector with
// its record's component and port.
} // namespace

CSteamBackPressureInfo::CPath::CPath(const CPath& other)
    : m_Season(other.m_Season), m_pProject(other.m_pProject), m_BackPressure(other.m_BackPressure),
      m_Status(other.m_Status), m_bStopAtComponent(other.m_bStopAtComponent)
{
    m_NodeArray.Copy(other.m_NodeArray);
}

void CSteamBackPressureInfo::CPath::CalculateBackPressure()
{
    m_BackPressure = 0.0;
    m_Status = 0;
    const int code = BackPressureRequest * 0x10000 + m_Season;
    for (int i = GetNodeCount() - 1; i >= 1; --i) {
        const int node = m_NodeArray[i];
        double value = 0.0;
        const BYTE status = AskPathNode(m_pProject, node, &value, code);
        if (status == 1)
            continue;
        if (m_bStopAtComponent && NodeHandle::IsComponentSide(node)) {
            m_bReachedComponent = 1;
            break;
        }
        m_BackPressure += value;
        m_Status |= status;
    }
    if (m_Status == 0)
        m_Status = 2;
}

void CSteamBackPressureInfo::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

CSteamBackPressureInfo& CSteamBackPressureInfo::operator=(const CSteamBackPressureInfo& other)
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
    m_Status = other.m_Status;
    m_SelectedPath = other.m_SelectedPath;
    m_bStopAtComponent = other.m_bStopAtComponent;
    m_bReachedComponent = other.m_bReachedComponent;
    return *this;
}

void CSteamBackPressureInfo::Init(int season, CComponent* owner, int port)
{
    m_Season = season;
    m_pComponent = owner;
    m_Port = port;
    m_pProject = owner ? owner->m_pProject : nullptr;
    Reset();
}

void CSteamBackPressureInfo::Reset()
{
    m_Status = 4;
    m_SelectedPath = -1;
    m_bTraced = 0;
    m_bStopAtComponent = 0;
    m_bReachedComponent = 0;
    m_PathArray.DeleteAll();
}

double CSteamBackPressureInfo::GetBackPressure() const
{
    if (m_SelectedPath < 0 || m_SelectedPath >= m_PathArray.GetSize())
        return 0.0;
    return m_PathArray[m_SelectedPath]->m_BackPressure;
}

void CSteamBackPressureInfo::SendToPathObjects(void* lineList)
{
    if (!lineList || !m_pProject || m_SelectedPath < 0 || m_SelectedPath >= m_PathArray.GetSize())
        return;
    const CMyArray<int, int>& nodes = m_PathArray[m_SelectedPath]->m_NodeArray;
    for (INT_PTR i = 1; i < nodes.GetSize(); ++i)
        AskPathNode(m_pProject, nodes[i], lineList, SummaryRequest * 0x10000 + m_Season);
}

void CSteamBackPressureInfo::TracePaths()
{
    if (m_bTraced || !m_pComponent || !m_pProject)
        return;
    m_bTraced = 1;

    const int record = m_pProject->FindConnectInfo(m_pComponent, m_Port);
    if (record >= 0) {
        auto* path = new CPath(m_Season, m_pProject);
        path->m_bStopAtComponent = m_bStopAtComponent;
        path->m_NodeArray.Add(NodeHandle::Component(record));
        m_pProject->ExtendPath(m_Season, path->m_NodeArray, 0, true, 1, 0);
        if (path->GetNodeCount() == 1)
            path->m_bClosed = 1;
        m_PathArray.Add(path);
    }

    const int infoCode = InfoRequest * 0x10000 + m_Season;
    for (bool changed = true; changed;) {
        changed = false;
        for (INT_PTR p = 0; p < m_PathArray.GetSize(); ++p) {
            CPath& path = *m_PathArray[p];
            if (path.m_bClosed)
                continue;
            CMyArray<int, int>& nodes = path.m_NodeArray;
            const int n = path.GetNodeCount();
            const int last = nodes[n - 1];
            if (CComponent* component = m_pProject->GetConnectInfoComponent(last)) {
                if (component->IsSteamSourceAt(m_Season, m_pProject->GetConnectInfoPort(last)) ||
                    component->IsSteamOrigin()) {
                    path.m_bClosed = 1;
                    continue;
                }
            }
            // The condensate runs into another owner: that one answers for what lies beyond.
            void* other = nullptr;
            if (AskPathNode(m_pProject, last, &other, infoCode) == 8 || other) {
                nodes.SetSize(1);
                path.m_bClosed = 1;
                continue;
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
    SelectCriticalPath();
}

void CSteamBackPressureInfo::SelectCriticalPath()
{
    bool reached = false;
    for (CPath* path : m_PathArray) {
        path->m_bStopAtComponent = m_bStopAtComponent;
        path->m_bReachedComponent = 0;
        path->CalculateBackPressure();
        reached = reached || path->m_bReachedComponent;
    }
    if (reached) {
        m_bReachedComponent = 1;
        return;
    }
    // The later of two paths through the same objects in the same order goes.
    for (INT_PTR a = m_PathArray.GetSize() - 1; a >= 1; --a) {
        for (INT_PTR c = a - 1; c >= 0; --c) {
            const CMyArray<int, int>& x = m_PathArray[a]->m_NodeArray;
            const CMyArray<int, int>& y = m_PathArray[c]->m_NodeArray;
            bool same = x.GetSize() == y.GetSize();
            for (INT_PTR i = 0; same && i < x.GetSize(); ++i)
                same = m_pProject->GetConnectInfoObject(x[i]) == m_pProject->GetConnectInfoObject(y[i]);
            if (same) {
                delete m_PathArray[a];
                m_PathArray.RemoveAt(a);
                break;
            }
        }
    }
    m_SelectedPath = -1;
    if (m_bTraced)
        m_Status = 0;
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        const CPath& path = *m_PathArray[i];
        m_Status |= path.m_Status;
        if (m_SelectedPath < 0 || path.m_BackPressure > m_PathArray[m_SelectedPath]->m_BackPressure)
            m_SelectedPath = static_cast<int>(i);
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
