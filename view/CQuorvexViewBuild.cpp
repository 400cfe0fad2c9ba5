// Builds placed as one group: the attached companions of an inserted component, the result of
// an insertion wizard and the companions made by "Insert Duplicate Schematic Component". Their
// objects wait in the view's insertion buffers until PlaceInsertionBuild puts them into the
// project; then they follow the mouse (mode 22) until a click drops them.
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CPhysicalConnection.h"
#include "model/CProjectBuild.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "platform/ui/CCmdUI.h"
#include "view/CDetailContainment.h"

#include <limits>

CQuorvexView::InsertWizardRunner CQuorvexView::s_RunInsertWizard = nullptr;

namespace {

// Deletes every object of the array (null entries end groups) and empties it.
void DeleteBufferObjects(CObArray& objects)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    objects.RemoveAll();
}

bool HasNonNull(const CObArray& objects)
{
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        if (objects[i])
            return true;
    return false;
}

// The objects of the outermost host's companions go into the arrays, without undo records.
void MakeCompanions(CProject& project, CComponent* component, CObArray& objects, CObArray& connections)
{
    // Host links are cut at load when they close a ring, so the walk ends.
    while (component->m_pHost)
        component = component->m_pHost;
    ++project.m_UndoSuspend;
    component->CreateAttachedComponents(objects, connections);
    --project.m_UndoSuspend;
}

// An annotation that moves with its owner: of a connector or of a floor-plan object.
bool IsAnnotationMovedByOwner(const CProjectDispObj* obj)
{
    if (!obj->IsKindOf(RUNTIME_CLASS(CAnnotation)))
        return false;
    const CProjectDispObj* owner = static_cast<const CAnnotation*>(obj)->GetOwnerObject();
    return owner && (owner->IsKindOf(RUNTIME_CLASS(CConnector)) || owner->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)));
}

} // namespace

void CQuorvexView::ClearInsertionBuffers()
{
    DeleteBufferObjects(m_BuildObjectArray);
    DeleteBufferObjects(m_BuildConnectionArray);
}

void CQuorvexView::CreateAttachedForInsertion(CComponent* c)
{
    CProject* project = GetProject();
    if (!c || !project)
        return;
    ++project->m_UndoSuspend;
    c->CreateAttachedComponents(m_BuildObjectArray, m_BuildConnectionArray);
    --project->m_UndoSuspend;
}

void CQuorvexView::CreateAttachedComponentsOf(CComponent* component)
{
    CProject* project = GetProject();
    ClearInsertionBuffers();
    if (component && project)
        MakeCompanions(*project, component, m_BuildObjectArray, m_BuildConnectionArray);
}

bool CQuorvexView::PlaceInsertionBuild()
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit() || m_BuildObjectArray.GetSize() == 0 || m_BuildConnectionArray.GetSize() == 0) {
        SetEditMode(ModeSelect);
        return false;
    }
    bool detailPending = false;
    for (const CProjectDispObj* obj : m_PendingArray)
        detailPending = detailPending || IsFloorPlanDetail(obj);
    if (!detailPending)
        project->RequestNewUndoStep();
    ClearPending();

    ++project->m_NetworkRebuildSuspend;
    ++RedrawSuppressCount;
    // Each object leaves the buffer before the project takes it, so that nothing is owned twice.
    while (m_BuildObjectArray.GetSize() > 0) {
        CObject* obj = m_BuildObjectArray[0];
        m_BuildObjectArray.RemoveAt(0);
        if (!obj)
            continue;
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* component = static_cast<CComponent*>(obj);
            project->InsertComponent(component, nullptr);
            component->UpdateAnnotations();
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall))) {
            project->InsertFloorPlanWall(static_cast<CFloorPlanWall*>(obj), nullptr);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))) {
            project->InsertFloorPlanRoom(static_cast<CFloorPlanRoom*>(obj), nullptr);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
            project->InsertFloorPlanObj(static_cast<CFloorPlanObj*>(obj), nullptr);
        } else if (obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
            project->InsertConnector(static_cast<CConnector*>(obj));
        } else if (obj->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
            // An annotation equal to one the project shows already is refused and deleted.
            const INT_PTR before = project->m_AnnotationArray.GetSize();
            project->InsertAnnotation(static_cast<CAnnotation*>(obj));
            if (project->m_AnnotationArray.GetSize() == before)
                continue;
        } else {
            delete obj;
            continue;
        }
        m_PendingArray.Add(static_cast<CProjectDispObj*>(obj));
    }
    while (m_BuildConnectionArray.GetSize() > 0) {
        CObject* obj = m_BuildConnectionArray[0];
        m_BuildConnectionArray.RemoveAt(0);
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CPhysicalConnection)))
            project->InsertPhysicalConnection(static_cast<CPhysicalConnection*>(obj));
        else
            delete obj;
    }
    --RedrawSuppressCount;
    --project->m_NetworkRebuildSuspend;
    project->RebuildNetwork();

    const bool separatorDrop = m_bAirSeparatorDrop;
    if (m_PendingArray.GetSize() == 0) {
        SetEditMode(ModeSelect);
        return false;
    }
    if (m_PendingArray.GetSize() == 1 && m_PendingArray[0]->IsKindOf(RUNTIME_CLASS(CComponent))) {
        SetEditMode(ModeInsertComponent);
        return true;
    }
    if (m_PendingArray.GetSize() == 1 && m_PendingArray[0]->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
        SetEditMode(ModeInsertFloorPlanObj);
        return true;
    }
    // The group's top-left corner comes to the mouse.
    CRectD box;
    m_PendingArray.GetBounds(box);
    const CPointD mouse = DeviceToModel(m_LastMousePoint);
    const CPointD delta(mouse.x - box.left, mouse.y - box.top);
    for (CProjectDispObj* obj : m_PendingArray) {
        obj->MoveBy(delta);
        obj->Invalidate();
    }
    SetEditMode(ModePlaceBuild);
    m_bAirSeparatorDrop = separatorDrop;
    return true;
}

void CQuorvexView::MoveInsertionBuild(const CPointD& delta)
{
    CProject* project = GetProject();
    if (!project || m_PendingArray.GetSize() == 0 || (delta.x == 0.0 && delta.y == 0.0))
        return;
    ++project->m_NetworkRebuildSuspend;
    ++RedrawSuppressCount;
    // Counted before the move, so that a build dragged out of a detail's frame leaves it.
    CDetailContainment containment(project, m_PendingArray);
    for (CProjectDispObj* obj : m_PendingArray) {
        // A contained object moves with its container, an annotation with its owner.
        const CProjectDispObj* container = project->FindContainer(obj, false);
        if ((container && m_PendingArray.Find(container) >= 0) || IsAnnotationMovedByOwner(obj))
            continue;
        obj->Offset(delta);
    }
    containment.Apply();
    --RedrawSuppressCount;
    --project->m_NetworkRebuildSuspend;
    project->RerouteConnectorsOf(m_PendingArray, false);
    project->UpdatePageCount(false);
    Invalidate(FALSE);
}

void CQuorvexView::DropInsertionBuild()
{
    CProject* project = GetProject();
    if (!project)
        return;
    if (m_bAirSeparatorDrop && m_PendingArray.GetSize() > 0 && m_PendingArray[0]->IsKindOf(RUNTIME_CLASS(CComponent)) &&
        m_PendingArray[0]->m_ClassTag == GetComponentTypeClassTag(ComponentType::AirSeparator))
        DropIntoConnector(false, static_cast<CComponent*>(m_PendingArray[0]));
    project->ReconnectAllComponents();
    project->Calculate(false);
    if (!PlaceInsertionBuild()) {
        ClearPending();
        project->RequestNewUndoStep();
        SetEditMode(ModeSelect);
    }
}

// ---- Wizard commands

void CQuorvexView::OnInsertWizard(UINT id)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit() || !s_RunInsertWizard)
        return;
    // The wizard builds into a scratch copy, so that a cancelled wizard leaves the project alone.
    CProjectBuild build(project, true);
    s_RunInsertWizard(id, build);
    if (!build.HasBuiltObjects())
        return;
    OnCancelMode();
    SetEditMode(ModePlaceBuild);
    ClearInsertionBuffers();
    build.ExtractObjects(m_BuildObjectArray, m_BuildConnectionArray);
    PlaceInsertionBuild();
}

// ---- Insert Duplicate Schematic Component

void CQuorvexView::OnInsertDuplicate()
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit() || m_SelectionArray.GetSize() != 1 ||
        !m_SelectionArray[0]->IsKindOf(RUNTIME_CLASS(CComponent)))
        return;
    CreateAttachedComponentsOf(static_cast<CComponent*>(m_SelectionArray[0]));
    if (m_BuildObjectArray.GetSize() > 0)
        PlaceInsertionBuild();
}

void CQuorvexView::OnUpdateInsertDuplicate(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    bool enable = false;
    if (project && project->CanEdit() && m_SelectionArray.GetSize() == 1 &&
        m_SelectionArray[0]->IsKindOf(RUNTIME_CLASS(CComponent))) {
        // A trial run into buffers of its own: a build waiting in the view's buffers is not the
        // menu's to throw away.
        CObArray objects;
        CObArray connections;
        MakeCompanions(*project, static_cast<CComponent*>(m_SelectionArray[0]), objects, connections);
        enable = HasNonNull(objects);
        DeleteBufferObjects(objects);
        DeleteBufferObjects(connections);
    }
    cmdUI->Enable(enable);
}
