// Tracing, sums and selection of the downstream static-pressure paths of terminal units.
#include "model/CAirSPInfoDownstream.h"

#include "model/CAirSPInfoFan.h"
#include "model/CComponent.h"
#include "model/CConnectInfo.h"
#include "model/CConnector.h"
#include "model/ClassTags.h"
#include "model/PathNodeRequest.h"
#include "model/project/CProject.h"

#include <algorithm>

CAirSPInfoDownstream::CPath::CPath(const CPath& other)
    : m_Season(other.m_Season), m_pProject(other.m_pProject), m_StaticPressure(other.m_StaticPressure),
      m_Status(other.m_Status), m_bStopAtComponent(other.m_bStopAtComponent)
{
    m_NodeArray.Copy(other.m_NodeArray);
}

void CAirSPInfoDownstream::CPath::CalculateStaticPressure()
{
    m_StaticPressure = 0.0;
    m_Status = 0;
    const int code = CAirSPInfoFan::StaticPressureRequest * 0x10000 + m_Season;
    for (int i = 1; i < GetNodeCount(); ++i) {
        const int node = m_NodeArray[i];
        double value = 0.0;
        const BYTE status = AskPathNode(m_pProject, node, &value, code);
        if (status == 1)
            continue;
        if (m_bStopAtComponent && NodeHandle::IsComponentSide(node)) {
            m_bReachedComponent = 1;
            break;
        }
        m_StaticPressure += value;
        m_Status |= status;
    }
    if (m_Status == 0)
        m_Status = 2;
}

void CAirSPInfoDownstream::CPathArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

CAirSPInfoDownstream& CAirSPInfoDownstream::operator=(const CAirSPInfoDownstream& other)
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

void CAirSPInfoDownstream::Init(int season, CComponent* owner, int port)
{
    m_Season = season;
    m_pComponent = owner;
    m_Port = port;
    m_pProject = owner ? owner->m_pProject : nullptr;
    Reset();
}

void CAirSPInfoDownstream::Reset()
{
    m_Status = 4;
    m_SelectedPath = -1;
    m_bTraced = 0;
    m_bStopAtComponent = 0;
    m_bReachedComponent = 0;
    m_PathArray.DeleteAll();
}

double CAirSPInfoDownstream::GetStaticPressure() const
{
    if (m_SelectedPath < 0 || m_SelectedPath >= m_PathArray.GetSize())
        return 0.0;
    return m_PathArray[m_SelectedPath]->m_StaticPressure;
}

void CAirSPInfoDownstream::SendToPathObjects(void* lineList)
{
    if (!lineList || !m_pProject || m_SelectedPath < 0 || m_SelectedPath >= m_PathArray.GetSize())
        return;
    const CMyArray<int, int>& nodes = m_PathArray[m_SelectedPath]->m_NodeArray;
    for (INT_PTR i = 1; i < nodes.GetSize(); ++i)
        AskPathNode(m_pProject, nodes[i], lineList, CAirSPInfoFan::SummaryRequest * 0x10000 + m_Season);
}

void CAirSPInfoDownstream::GetPathObjects(CObArray& out) const
{
    if (!m_pProject || m_SelectedPath < 0 || m_SelectedPath >= m_PathArray.GetSize())
        return;
    for (const int node : m_PathArray[m_SelectedPath]->m_NodeArray) {
        CProjectDispObj* obj = m_pProject->GetConnectInfoObject(node);
        bool listed = !obj;
        for (INT_PTR i = 0; i < out.GetSize() && !listed; ++i)
            listed = out[i] == obj;
        if (!listed)
            out.Add(obj);
    }
}

void CAirSPInfoDownstream::TracePaths()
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
                const int port = m_pProject->GetConnectInfoPort(last);
                void* fan = nullptr;
                void* terminal = nullptr;
                component->AnswerPathRequest(&fan, CAirSPInfoFan::InfoRequest * 0x10000 + m_Season, port);
                component->AnswerPathRequest(&terminal, InfoRequest * 0x10000 + m_Season, port);
                if (component->m_ClassTag == ClassTag::Space || fan || terminal) {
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
    SelectCriticalPath();
}

void CAirSPInfoDownstream::RemoveDuplicatePaths()
{
    for (INT_PTR a = m_PathArray.GetSize() - 1; a >= 1; --a) {
        for (INT_PTR c = a - 1; c >= 0; --c) {
            const CMyArray<int, int>& x = m_PathArray[a]->m_NodeArray;
            const CMyArray<int, int>& y = m_PathArray[c]->m_NodeArray;
            if (x.GetSize() == y.GetSize() && x.GetSize() > 0 && std::equal(x.begin() + 1, x.end(), y.begin() + 1)) {
                delete m_PathArray[a];
                m_PathArray.RemoveAt(a);
                break;
            }
        }
    }
}

void CAirSPInfoDownstream::SelectCriticalPath()
{
    bool reached = false;
    for (CPath* path : m_PathArray) {
        path->m_bStopAtComponent = m_bStopAtComponent;
        path->m_bReachedComponent = 0;
        path->CalculateStaticPressure();
        reached = reached || path->m_bReachedComponent;
    }
    if (reached) {
        m_bReachedComponent = 1;
        return;
    }
    m_SelectedPath = -1;
    if (m_bTraced)
        m_Status = 0;
    for (INT_PTR i = 0; i < m_PathArray.GetSize(); ++i) {
        const CPath& path = *m_PathArray[i];
        m_Status |= path.m_Status;
        if (m_SelectedPath < 0 || path.m_StaticPressure > m_PathArray[m_SelectedPath]->m_StaticPressure)
            m_SelectedPath = static_cast<int>(i);
    }
    if (m_pComponent)
        m_pComponent->Recalculate();
}
