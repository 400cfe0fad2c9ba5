#include "view/CDetailContainment.h"

#include "model/CComponent.h"
#include "model/CFloorPlanDetail.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectDispObj.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/project/CUndoItems.h"

#include <algorithm>

namespace {

bool IsDetailFrame(const CComponent* component)
{
    return component && component->m_Configuration == CFloorPlanDetail::DetailAreaKind &&
           IsFloorPlanDetail(component->m_pHost);
}

bool MeetsFrame(const CProjectDispObj* obj, const CComponent* frame)
{
    CRectD bounds;
    frame->GetBounds(bounds);
    bounds.NormalizeRect();
    return obj->IntersectsRect(bounds);
}

} // namespace

CDetailContainment::CDetailContainment(CProject* project, const CProjectDispObjArray& objects) : m_pProject(project)
{
    // A detail or its frame put into a frame would be held by what it holds itself.
    for (CProjectDispObj* obj : objects) {
        const auto* component = DYNAMIC_DOWNCAST(CComponent, obj);
        if (obj && !IsFloorPlanDetail(obj) && !IsDetailFrame(component))
            m_Objects.Add(obj);
    }
    FindFrames();
    CountRow0();
}

CDetailContainment::CDetailContainment(CProject* project, CComponent* component) : m_pProject(project)
{
    if (component && !IsFloorPlanDetail(component) && !IsDetailFrame(component))
        m_Objects.Add(component);
    FindFrames();
    CountRow0();
}

void CDetailContainment::FindFrames()
{
    if (!m_pProject || m_Objects.GetSize() == 0)
        return;
    for (CComponent* component : m_pProject->m_ComponentArray)
        if (IsDetailFrame(component) && m_Objects.Find(component) < 0)
            m_Frames.Add(component);
    m_Counts[0].assign(static_cast<std::size_t>(m_Frames.GetSize()), 0);
    m_Counts[1].assign(static_cast<std::size_t>(m_Frames.GetSize()), 0);
}

int CDetailContainment::FindHoldingFrame(const CProjectDispObj* obj, int& connectionIndex) const
{
    connectionIndex = -1;
    const CPhysicalConnectionArray& connections = m_pProject->m_PhysicalConnectionArray;
    for (INT_PTR i = 0; i < connections.GetSize(); ++i) {
        const CPhysicalConnection* connection = connections[i];
        if (!connection || connection->m_pContained != obj)
            continue;
        // The first connection that holds the object names its container.
        for (INT_PTR k = 0; k < m_Frames.GetSize(); ++k)
            if (connection->m_pContainer == m_Frames[k]) {
                connectionIndex = static_cast<int>(i);
                return static_cast<int>(k);
            }
        return -1;
    }
    return -1;
}

void CDetailContainment::CountRow0()
{
    for (CProjectDispObj* obj : m_Objects) {
        int connection = -1;
        const int frame = FindHoldingFrame(obj, connection);
        if (frame >= 0 && MeetsFrame(obj, m_Frames[frame]))
            ++m_Counts[0][static_cast<std::size_t>(frame)];
    }
}

void CDetailContainment::CountRow1()
{
    std::fill(m_Counts[1].begin(), m_Counts[1].end(), 0);
    for (CProjectDispObj* obj : m_Objects)
        for (INT_PTR k = 0; k < m_Frames.GetSize(); ++k)
            if (MeetsFrame(obj, m_Frames[k]))
                ++m_Counts[1][static_cast<std::size_t>(k)];
}

int CDetailContainment::GetSingleFrame(int row) const
{
    const std::vector<int>& counts = m_Counts[row];
    const int all = static_cast<int>(m_Objects.GetSize());
    int single = -1;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] == 0)
            continue;
        if (single >= 0 || counts[k] != all)
            return -1;
        single = static_cast<int>(k);
    }
    return single;
}

bool CDetailContainment::HasFrame(int row) const
{
    const std::vector<int>& counts = m_Counts[row];
    return std::any_of(counts.begin(), counts.end(), [](int n) { return n != 0; });
}

double CDetailContainment::GetFrameScale(int frame) const
{
    const auto* detail = static_cast<const CFloorPlanDetail*>(m_Frames[frame]->m_pHost);
    return detail->m_DetailScale > 0.0 ? detail->m_DetailScale : 1.0;
}

CPointD CDetailContainment::GetCentre() const
{
    bool any = false;
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    auto extend = [&](double x0, double y0, double x1, double y1) {
        if (!any) {
            left = x0, top = y0, right = x1, bottom = y1;
            any = true;
            return;
        }
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
    };
    for (const CProjectDispObj* obj : m_Objects) {
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            const CPointD p = static_cast<const CComponent*>(obj)->GetPosition();
            extend(p.x, p.y, p.x, p.y);
            continue;
        }
        CRectD r;
        obj->GetBounds(r);
        r.NormalizeRect();
        extend(r.left, r.top, r.right, r.bottom);
    }
    return CPointD((left + right) * 0.5, (top + bottom) * 0.5);
}

void CDetailContainment::Rescale(CProjectDispObj* obj, const CPointD& centre, double scale)
{
    const double old = obj->m_ZoomFactor > 0.0 ? obj->m_ZoomFactor : 1.0;
    if (old == scale)
        return;
    obj->RecordUndo();
    obj->ScaleAbout(centre, scale / old);
    obj->m_ZoomFactor = scale;
    if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
        static_cast<CComponent*>(obj)->m_bRebuildNeeded = true;
}

void CDetailContainment::LeaveFrames()
{
    const CPointD centre = GetCentre();
    ++RedrawSuppressCount;
    for (CProjectDispObj* obj : m_Objects) {
        int connection = -1;
        if (FindHoldingFrame(obj, connection) >= 0) {
            CPhysicalConnection* held = m_pProject->m_PhysicalConnectionArray[connection];
            if (m_pProject->m_UndoSuspend == 0)
                m_pProject->AddUndoItem(new CUndoPhysicalConnectionRemove(held, connection));
            m_pProject->RemovePhysicalConnectionAt(connection);
            // Without an undo step to keep it, the released record is the caller's to free.
            if (m_pProject->m_UndoSuspend != 0)
                delete held;
        }
        Rescale(obj, centre, 1.0);
    }
    --RedrawSuppressCount;
}

void CDetailContainment::EnterFrame(int frame)
{
    const CPointD centre = GetCentre();
    CComponent* holder = m_Frames[frame];
    const double scale = GetFrameScale(frame);
    ++RedrawSuppressCount;
    for (CProjectDispObj* obj : m_Objects) {
        int connection = -1;
        const int present = FindHoldingFrame(obj, connection);
        if (present < 0 && !m_pProject->FindContainer(obj, false)) {
            m_pProject->InsertPhysicalConnection(new CPhysicalConnection(m_pProject, holder, obj));
        } else if (present >= 0 && present != frame) {
            CPhysicalConnection* held = m_pProject->m_PhysicalConnectionArray[connection];
            if (m_pProject->m_UndoSuspend == 0)
                m_pProject->AddUndoItem(new CUndoPhysicalConnectionModify(held));
            held->m_pContainer = holder;
            m_pProject->NoteRelationsChanged(held);
        }
        Rescale(obj, centre, scale);
    }
    --RedrawSuppressCount;
}

void CDetailContainment::Apply()
{
    if (!m_pProject || m_Objects.GetSize() == 0)
        return;
    CountRow1();
    const int before = GetSingleFrame(0);
    const int after = GetSingleFrame(1);
    bool changed = false;
    if (after < 0 && !HasFrame(1) && HasFrame(0)) {
        LeaveFrames();
        changed = true;
    } else if (after >= 0 && after != before) {
        EnterFrame(after);
        changed = true;
    }
    if (changed) {
        for (CProjectDispObj* obj : m_Objects)
            if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
                static_cast<CComponent*>(obj)->RebuildAndUpdateContainers();
        // What the objects hold now is the state the next move starts from.
        std::fill(m_Counts[0].begin(), m_Counts[0].end(), 0);
        CountRow0();
    }
}
