// The layout commands: align, space evenly, mirror and rotate, drawing order, swapping two
// components and the top/side view. Each command is one undo step; a command that records an
// undo item also marks the project modified, so that closing right after it asks to save.
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CProjectShape.h"
#include "model/project/CUndoItems.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"

#include <algorithm>
#include <unordered_set>

namespace {

CRectD NormalisedBoundsOf(const CProjectDispObj* obj)
{
    CRectD b;
    obj->GetBounds(b);
    b.NormalizeRect();
    return b;
}

// Grows the union by the rectangle; the first rectangle starts it. A rectangle of no width or no
// height (a straight line, a point) still takes part.
void GrowUnion(CRectD& u, bool& started, const CRectD& b)
{
    if (started) {
        u.ExtendRect(b);
    } else {
        u = b;
        started = true;
    }
}

bool IsAlignable(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CComponent)) || obj->IsKindOf(RUNTIME_CLASS(CAnnotation)) ||
           obj->IsKindOf(RUNTIME_CLASS(CProjectShape));
}

bool IsSpaceable(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CComponent)) || obj->IsKindOf(RUNTIME_CLASS(CProjectShape));
}

bool IsTransformable(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CComponent)) || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)) ||
           obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)) || obj->IsKindOf(RUNTIME_CLASS(CProjectShape));
}

int CountOf(const CProjectDispObjArray& objects, bool (*test)(const CProjectDispObj*))
{
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), test));
}

bool IsComponentObj(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CComponent));
}

// The outermost container of each moved component refits its extent around what moved.
void UpdateOutermostContainers(CProject& project, const CProjectDispObjArray& objects)
{
    for (CProjectDispObj* obj : objects)
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            if (CComponent* outer = project.FindOutermostContainer(obj, false))
                outer->UpdateExtent();
}

} // namespace

BYTE CQuorvexView::AnchorAfterAlign(UINT id, BYTE code)
{
    // Row by row, the codes that move; every other code already lies on the side and stays.
    //                            0  1  2  3  4  5  6  7  8
    static const BYTE left[] = {8, 1, 1, 1, 8, 7, 7, 7, 8};
    static const BYTE centreX[] = {0, 2, 2, 2, 0, 6, 6, 6, 0};
    static const BYTE right[] = {4, 3, 3, 3, 4, 5, 5, 5, 4};
    static const BYTE top[] = {2, 1, 2, 3, 3, 3, 2, 1, 1};
    static const BYTE centreY[] = {0, 8, 0, 4, 4, 4, 0, 8, 8};
    static const BYTE bottom[] = {6, 7, 6, 5, 5, 5, 6, 7, 7};
    static const BYTE* const rows[] = {left, centreX, right, top, centreY, bottom};
    if (id < 35350 || id > 35355 || code > 8)
        return code;
    return rows[id - 35350][code];
}

void CQuorvexView::OnAlign(UINT id)
{
    CProject* project = GetEditableProject();
    if (!project || id < 35350 || id > 35355)
        return;
    project->RequestNewUndoStep();
    CProjectDispObjArray work;
    CRectD r(0, 0, 0, 0);
    bool started = false;
    for (CProjectDispObj* obj : m_SelectionArray)
        if (IsAlignable(obj)) {
            work.Add(obj);
            GrowUnion(r, started, NormalisedBoundsOf(obj));
        }
    if (work.IsEmpty())
        return;

    for (CProjectDispObj* obj : work) {
        const CRectD b = NormalisedBoundsOf(obj);
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* c = static_cast<CComponent*>(obj);
            c->RecordMoveUndo();
            CPointD p = c->GetPosition();
            switch (id) {
            case 35350: p.x = p.x - b.left + r.left; break;
            case 35351: p.x = r.left + r.Width() / 2 + ((p.x - b.left) - (b.right - p.x)) / 2; break;
            case 35352: p.x = r.right - (b.right - p.x); break;
            case 35353: p.y = p.y - b.top + r.top; break;
            case 35354: p.y = r.top + r.Height() / 2 + ((p.y - b.top) - (b.bottom - p.y)) / 2; break;
            default: p.y = r.bottom - (b.bottom - p.y); break;
            }
            c->SetPosition(p);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
            auto* a = static_cast<CAnnotation*>(obj);
            a->RecordUndo();
            CPointD anchor = a->GetAbsolutePosition();
            switch (id) {
            case 35350: anchor.x = r.left; break;
            case 35351: anchor.x = r.left + r.Width() / 2; break;
            case 35352: anchor.x = r.right; break;
            case 35353: anchor.y = r.top; break;
            case 35354: anchor.y = r.top + r.Height() / 2; break;
            default: anchor.y = r.bottom; break;
            }
            // The text stays while its anchor moves to the side aligned, then follows the anchor
            // to the reference line.
            a->Invalidate();
            a->SetAnchor(AnchorAfterAlign(id, a->m_Anchor));
            a->SetAbsolutePosition(anchor);
            a->Invalidate();
        } else {
            obj->RecordUndo();
            CPointD d(0, 0);
            switch (id) {
            case 35350: d.x = r.left - b.left; break;
            case 35351: d.x = (r.left + r.Width() / 2) - b.Width() / 2 - b.left; break;
            case 35352: d.x = r.right - b.right; break;
            case 35353: d.y = r.top - b.top; break;
            case 35354: d.y = (r.top + r.Height() / 2) - b.Height() / 2 - b.top; break;
            default: d.y = r.bottom - b.bottom; break;
            }
            obj->Invalidate();
            obj->MoveBy(d);
            obj->Invalidate();
        }
    }
    UpdateOutermostContainers(*project, work);
    project->SetModified();
}

void CQuorvexView::OnSpaceEvenly(UINT id)
{
    CProject* project = GetEditableProject();
    if (!project || (id != 35400 && id != 35401))
        return;
    const bool across = id == 35400;
    project->RequestNewUndoStep();

    // Sorted by the leading edge; equal edges keep their selection order.
    CProjectDispObjArray work;
    CMyArray<CRectD, const CRectD&> bounds;
    CRectD u(0, 0, 0, 0);
    bool started = false;
    double sum = 0.0;
    for (CProjectDispObj* obj : m_SelectionArray) {
        if (!IsSpaceable(obj))
            continue;
        const CRectD b = NormalisedBoundsOf(obj);
        const double edge = across ? b.left : b.top;
        INT_PTR at = 0;
        while (at < bounds.GetSize() && (across ? bounds[at].left : bounds[at].top) <= edge)
            ++at;
        work.InsertAt(at, obj);
        bounds.InsertAt(at, b);
        GrowUnion(u, started, b);
        sum += across ? b.Width() : b.Height();
    }
    const INT_PTR n = work.GetSize();
    if (n < 2)
        return;

    const double gap = ((across ? u.Width() : u.Height()) - sum) / static_cast<double>(n - 1);
    double cursor = across ? u.left : u.top;
    for (INT_PTR i = 0; i < n; ++i) {
        CProjectDispObj* obj = work[i];
        const CRectD& b = bounds[i];
        const double shift = cursor - (across ? b.left : b.top);
        const CPointD d = across ? CPointD(shift, 0) : CPointD(0, shift);
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* c = static_cast<CComponent*>(obj);
            c->RecordMoveUndo();
            c->SetPosition(CPointD(c->GetPosition().x + d.x, c->GetPosition().y + d.y));
        } else {
            obj->RecordUndo();
            obj->Invalidate();
            obj->MoveBy(d);
            obj->Invalidate();
        }
        cursor += (across ? b.Width() : b.Height()) + gap;
    }
    UpdateOutermostContainers(*project, work);
    project->SetModified();
}

void CQuorvexView::TransformSelection(BYTE op)
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    const bool selection = !m_SelectionArray.IsEmpty();
    CProjectDispObjArray work;
    for (CProjectDispObj* obj : selection ? m_SelectionArray : m_PendingArray)
        work.Add(obj);
    if (work.IsEmpty())
        return;
    if (selection)
        project->RequestNewUndoStep();
    std::unordered_set<const CProjectDispObj*> listed(work.begin(), work.end());
    auto addOnce = [&](CProjectDispObj* obj) {
        if (listed.insert(obj).second)
            work.Add(obj);
    };
    // A room turns with its walls, a wall with the rooms on it.
    if (selection) {
        for (INT_PTR i = 0; i < work.GetSize(); ++i) {
            CProjectDispObj* obj = work[i];
            if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))) {
                obj->Invalidate();
                for (CFloorPlanWall* wall : static_cast<CFloorPlanRoom*>(obj)->m_WallArray)
                    addOnce(wall);
            } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))) {
                for (CFloorPlanRoom* room : project->m_FloorPlanRoomArray)
                    if (room->HasWall(static_cast<CFloorPlanWall*>(obj)))
                        addOnce(room);
            }
        }
    }

    CRectD bounds(0, 0, 0, 0);
    bool started = false;
    for (CProjectDispObj* obj : work)
        GrowUnion(bounds, started, NormalisedBoundsOf(obj));

    bool roomMoved = false;
    for (INT_PTR i = 0; i < work.GetSize(); ++i) {
        CProjectDispObj* obj = work[i];
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* c = static_cast<CComponent*>(obj);
            bool asGroup = work.GetSize() > 1;
            if (project->GetFloorPlanDetailHost(c)) {
                asGroup = true;
                CProjectDispObjArray contained;
                project->GetContainedObjects(contained, c);
                for (CProjectDispObj* inner : contained)
                    addOnce(inner);
            }
            if (c->IsKindOf(RUNTIME_CLASS(CFloorPlanDetail)))
                asGroup = true;
            c->RotateOrFlip(op, bounds, asGroup);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
            auto* k = static_cast<CConnector*>(obj);
            // A connector with an end outside the list is re-routed by its components instead.
            const bool startIn = k->m_pStartComponent && listed.count(k->m_pStartComponent);
            const bool endIn = !k->m_pEndComponent || listed.count(k->m_pEndComponent);
            if (startIn && endIn)
                k->ChangeOrientation(op, bounds);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)) || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))) {
            // A wall records its own undo item; a room turns only its annotations.
            static_cast<CFloorPlanObj*>(obj)->ApplyOrientation(op, bounds);
            roomMoved = true;
        } else if (obj->IsKindOf(RUNTIME_CLASS(CAnnotationText))) {
            static_cast<CAnnotation*>(obj)->Transform(op, bounds);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CProjectShape))) {
            static_cast<CProjectShape*>(obj)->Orient(op, bounds);
        }
    }
    for (CProjectDispObj* obj : work) {
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            obj->UpdateExtent();
        else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
            obj->Invalidate();
    }
    UpdateOutermostContainers(*project, work);
    for (CProjectDispObj* obj : work)
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            project->RerouteConnectors(static_cast<CComponent*>(obj), false);
    if (roomMoved)
        project->Calculate(false);
    project->SetModified();
}

void CQuorvexView::OnMirrorLeftRight()
{
    TransformSelection(4);
}

void CQuorvexView::OnMirrorTopBottom()
{
    TransformSelection(6);
}

void CQuorvexView::OnRotateLeft()
{
    TransformSelection(1);
}

void CQuorvexView::OnRotateRight()
{
    TransformSelection(3);
}

void CQuorvexView::ChangeDrawingOrder(bool towardsFront, bool allTheWay)
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    if (m_SelectionArray.GetSize() != 1 || !IsSpaceable(m_SelectionArray[0]))
        return;
    project->ChangeDrawingOrder(m_SelectionArray[0], towardsFront, allTheWay);
    if (!project->IsUndoStepEmpty())
        project->SetModified();
    InvalidateObject(m_SelectionArray[0]);
}

void CQuorvexView::OnMoveToFront()
{
    ChangeDrawingOrder(true, true);
}

void CQuorvexView::OnMoveForward()
{
    ChangeDrawingOrder(true, false);
}

void CQuorvexView::OnMoveBackward()
{
    ChangeDrawingOrder(false, false);
}

void CQuorvexView::OnMoveToBack()
{
    ChangeDrawingOrder(false, true);
}

void CQuorvexView::OnSwapComponents()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    CComponent* pair[2] = {nullptr, nullptr};
    int found = 0;
    for (CProjectDispObj* obj : m_SelectionArray)
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            if (found == 2)
                return; // a third component: nothing to swap
            pair[found++] = static_cast<CComponent*>(obj);
        }
    if (found != 2)
        return;
    CComponent* a = pair[0];
    CComponent* b = pair[1];
    CMyArray<int, int> pa;
    CMyArray<int, int> pb;
    if (!a->MatchConnections(*b, pa, pb)) {
        AfxMessageBox("The two components don't have matching connections.", MB_OK);
        return;
    }

    // The connectors at the matched ports are found before anything moves.
    const INT_PTR n = pa.GetSize();
    CMyArray<CConnector*, CConnector*> atA;
    CMyArray<CConnector*, CConnector*> atB;
    for (INT_PTR k = 0; k < n; ++k) {
        atA.Add(project->FindConnectorAtPort(a, pa[k]));
        atB.Add(project->FindConnectorAtPort(b, pb[k]));
    }

    a->RecordUndo();
    b->RecordUndo();
    ++project->m_RerouteSuspend;
    const CPointD p = a->GetPortPosition(pa[0]);
    const CPointD q = b->GetPortPosition(pb[0]);
    a->MovePortTo(pa[0], q);
    b->MovePortTo(pb[0], p);
    --project->m_RerouteSuspend;

    // Each connector keeps its far end; its near end goes to the matched port of the other.
    auto moveEnd = [](CConnector* k, CComponent* from, int fromPort, CComponent* to, int toPort) {
        if (!k)
            return;
        k->RecordUndo();
        if (k->IsStartAt(from, fromPort))
            k->SetStart(to, toPort, false);
        else if (k->IsEndAt(from, fromPort))
            k->SetEnd(to, toPort, false);
    };
    for (INT_PTR k = 0; k < n; ++k) {
        moveEnd(atA[k], a, pa[k], b, pb[k]);
        moveEnd(atB[k], b, pb[k], a, pa[k]);
    }
    project->Calculate(false);
    project->SetModified();
}

void CQuorvexView::OnToggleTopSideView()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    const bool selection = !m_SelectionArray.IsEmpty();
    if (selection)
        project->RequestNewUndoStep();
    bool changed = false;
    for (CProjectDispObj* obj : selection ? m_SelectionArray : m_PendingArray)
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            obj->RecordUndo();
            static_cast<CComponent*>(obj)->ToggleTopView();
            changed = true;
        }
    if (changed)
        project->SetModified();
}

// ---- Update handlers

void CQuorvexView::OnUpdateAlign(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() && CountOf(m_SelectionArray, IsAlignable) >= 2);
}

void CQuorvexView::OnUpdateSpaceEvenly(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() && CountOf(m_SelectionArray, IsSpaceable) >= 3);
}

void CQuorvexView::OnUpdateMirrorRotate(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() &&
                  (CountOf(m_SelectionArray, IsTransformable) > 0 || CountOf(m_PendingArray, IsTransformable) > 0));
}

void CQuorvexView::OnUpdateMoveOrder(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() && m_SelectionArray.GetSize() == 1 && IsSpaceable(m_SelectionArray[0]));
}

void CQuorvexView::OnUpdateSwapComponents(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() && CountOf(m_SelectionArray, IsComponentObj) == 2);
}

void CQuorvexView::OnUpdateToggleTopSideView(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetEditableProject() &&
                  (CountOf(m_SelectionArray, IsComponentObj) > 0 || CountOf(m_PendingArray, IsComponentObj) > 0));
}
