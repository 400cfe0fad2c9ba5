// The floor plan in the view: drawing chains of walls and virtual walls, dropping doors,
// windows and skylights, the floor-plan detail frames, the controls-viewport tool, and the
// middle-button pan that any mode may interrupt itself with.
#include "view/CQuorvexView.h"

#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanSkylight.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CMyDC.h"
#include "model/CPhysicalConnection.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CPen.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr UINT IdInsertWindow = 32916;
constexpr UINT IdInsertSkylight = 32917;
constexpr UINT IdInsertDoor = 32918;
constexpr UINT IdDrawWalls = 32919;
constexpr UINT IdDrawVirtualWalls = 32920;

constexpr COLORREF WallCrosshairColour = RGB(255, 0, 0);
constexpr BYTE LoadMethodManualJ = 0;

// The one object of the array when it is of the class; null otherwise.
CProjectDispObj* SolePendingOf(const CProjectDispObjArray& pending, const CRuntimeClass* cls)
{
    if (pending.GetSize() != 1)
        return nullptr;
    CProjectDispObj* obj = pending[0];
    return obj && obj->IsKindOf(cls) ? obj : nullptr;
}

// The class a floor-plan object command inserts; null for any other id.
const CRuntimeClass* FloorPlanClassOf(UINT id)
{
    switch (id) {
    case IdInsertWindow:
        return RUNTIME_CLASS(CFloorPlanWindow);
    case IdInsertSkylight:
        return RUNTIME_CLASS(CFloorPlanSkylight);
    case IdInsertDoor:
        return RUNTIME_CLASS(CFloorPlanDoor);
    default:
        return nullptr;
    }
}

} // namespace

// ---- Walls

void CQuorvexView::OnCommandDrawWalls()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    SetEditMode(ModeWalls);
}

void CQuorvexView::OnCommandDrawVirtualWalls()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    SetEditMode(ModeVirtualWalls);
}

void CQuorvexView::BeginWallDrawing(CFloorPlanWall* wall, bool virtualWall)
{
    CProject* project = GetEditableProject();
    if (!wall || !project) {
        // The view holds the new wall until the project takes it.
        delete wall;
        SetEditMode(ModeSelect);
        return;
    }
    wall->m_bVirtual = virtualWall;
    const int mode = virtualWall ? ModeVirtualWalls : ModeWalls;
    if (m_nEditMode != mode)
        SetEditMode(mode);
    project->InsertFloorPlanWall(wall, nullptr);
    SetPending(wall);
    wall->SetEnd(project->UnscalePointToGrid(DeviceToModel(m_LastMousePoint)));
}

void CQuorvexView::WallClick(const CPointD& point)
{
    CProject* project = GetProject();
    if (!project)
        return;
    const bool virtualWall = m_nEditMode == ModeVirtualWalls;
    const CPointD snapped = project->UnscalePointToGrid(point);
    CFloorPlanWall* pending = GetPendingWall();
    // A chain that starts or ends on a wall divides that wall there.
    if (CFloorPlanWall* under = project->FindWallAtPoint(point, pending)) {
        under->Invalidate();
        under->SplitAt(snapped);
        under->Invalidate();
    }
    if (pending) {
        pending->SetEnd(snapped);
        project->JoinWalls();
        project->Calculate(false);
        // Each wall of the chain is a step of its own.
        project->RequestNewUndoStep();
    }
    BeginWallDrawing(new CFloorPlanWall(project, snapped, snapped), virtualWall);
}

void CQuorvexView::WallMove(const CPointD& point)
{
    CProject* project = GetProject();
    CFloorPlanWall* wall = GetPendingWall();
    if (!project || !wall)
        return;
    wall->SetEnd(project->UnscalePointToGrid(point));
    // The crosshair crosses the whole window.
    Invalidate(FALSE);
}

CFloorPlanWall* CQuorvexView::GetPendingWall() const
{
    if (m_nEditMode != ModeWalls && m_nEditMode != ModeVirtualWalls)
        return nullptr;
    return static_cast<CFloorPlanWall*>(SolePendingOf(m_PendingArray, RUNTIME_CLASS(CFloorPlanWall)));
}

void CQuorvexView::DrawWallCrosshair(CMyDC& dc)
{
    CProject* project = GetProject();
    if (m_nEditMode != ModeWalls || !project)
        return;
    const CPointD snapped = project->UnscalePointToGrid(DeviceToModel(m_LastMousePoint));
    const CPoint at = ModelToDevice(project->ApplyFloorPlanScaleToPoint(snapped));
    CRect client;
    GetClientRect(&client);
    client = ClientToLogical(client);
    const int saved = dc.SaveDC();
    CPen pen(PS_DOT, 0, WallCrosshairColour);
    dc.SelectObject(&pen);
    dc.MoveTo(at.x, client.top + 1);
    dc.LineTo(at.x, client.bottom - 1);
    dc.MoveTo(client.left + 1, at.y);
    dc.LineTo(client.right - 1, at.y);
    dc.RestoreDC(saved);
}

// ---- Doors, windows and skylights

CFloorPlanObj* CQuorvexView::GetPendingFloorPlanObj() const
{
    if (m_nEditMode != ModeInsertFloorPlanObj)
        return nullptr;
    return static_cast<CFloorPlanObj*>(SolePendingOf(m_PendingArray, RUNTIME_CLASS(CFloorPlanObj)));
}

void CQuorvexView::BeginInsertFloorPlanObj(CFloorPlanObj* obj)
{
    CProject* project = GetEditableProject();
    if (!obj || !project) {
        delete obj;
        SetEditMode(ModeSelect);
        return;
    }
    OnCancelMode();
    project->RequestNewUndoStep();
    SetEditMode(ModeInsertFloorPlanObj);
    project->InsertFloorPlanObj(obj, nullptr);
    SetPending(obj);
    // Its top-left corner goes to the mouse, on the floor-plan grid.
    const CPointD target =
        project->ApplyFloorPlanScaleToPoint(project->UnscalePointToGrid(DeviceToModel(m_LastMousePoint)));
    CRectD bounds;
    obj->GetBounds(bounds);
    bounds.NormalizeRect();
    obj->MoveBy(CPointD(target.x - bounds.left, target.y - bounds.top));
    obj->Invalidate();
}

void CQuorvexView::MoveFloorPlanObj(const CPointD& from, const CPointD& to)
{
    CProject* project = GetProject();
    CFloorPlanObj* obj = GetPendingFloorPlanObj();
    if (!project || !obj)
        return;
    const CPointD a = project->ApplyFloorPlanScaleToPoint(project->UnscalePointToGrid(from));
    const CPointD b = project->ApplyFloorPlanScaleToPoint(project->UnscalePointToGrid(to));
    const CPointD delta(b.x - a.x, b.y - a.y);
    if (delta.x == 0.0 && delta.y == 0.0)
        return;
    obj->RecordUndo();
    obj->Offset(delta);
}

bool CQuorvexView::PlaceOnWall(CFloorPlanObj* obj)
{
    CProject* project = GetProject();
    if (!obj || !project)
        return false;
    if (!obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWindow)) && !obj->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor)))
        return true;
    CFloorPlanWall* wall = project->FindWallAt(obj);
    if (!wall) {
        AfxMessageBox("This must be inserted onto a wall.");
        // Cancelling the insertion's step takes the object out again and frees it.
        OnCancelMode();
        return false;
    }
    project->InsertPhysicalConnection(new CPhysicalConnection(project, wall, obj));
    wall->UpdateExtent();
    return true;
}

void CQuorvexView::PlaceFloorPlanObj()
{
    CProject* project = GetProject();
    CFloorPlanObj* obj = GetPendingFloorPlanObj();
    if (!project || !obj) {
        SetEditMode(ModeSelect);
        return;
    }
    if (!PlaceOnWall(obj))
        return; // refused: the insertion is cancelled and the object gone
    if (!obj->EditNewObject()) {
        // The user cancelled the new object's properties: it leaves with its step.
        ClearPending();
        ClearInsertionBuffers();
        project->CancelUndoStep();
    }
    project->Calculate(false);
    ClearPending();
    project->RequestNewUndoStep();
    SetEditMode(ModeSelect);
}

void CQuorvexView::OnInsertWindow()
{
    if (AcceptsFloorPlanCommand(IdInsertWindow))
        BeginInsertFloorPlanObj(new CFloorPlanWindow(GetProject()));
}

void CQuorvexView::OnInsertSkylight()
{
    if (AcceptsFloorPlanCommand(IdInsertSkylight))
        BeginInsertFloorPlanObj(new CFloorPlanSkylight(GetProject()));
}

void CQuorvexView::OnInsertDoor()
{
    if (AcceptsFloorPlanCommand(IdInsertDoor))
        BeginInsertFloorPlanObj(new CFloorPlanDoor(GetProject()));
}

bool CQuorvexView::AcceptsFloorPlanCommand(UINT id) const
{
    const CProject* project = GetEditableProject();
    if (!FloorPlanClassOf(id) || !project)
        return false;
    // Skylights carry only Manual J inputs.
    return id != IdInsertSkylight || project->m_LoadCalculationMethod == LoadMethodManualJ;
}

void CQuorvexView::OnUpdateInsertFloorPlanObj(CCmdUI* cmdUI)
{
    UpdateInsertFloorPlanRadio(cmdUI, FloorPlanClassOf(cmdUI->m_nID));
}

void CQuorvexView::UpdateInsertFloorPlanRadio(CCmdUI* cmdUI, const CRuntimeClass* cls)
{
    if (!cls || !AcceptsFloorPlanCommand(cmdUI->m_nID)) {
        cmdUI->Enable(FALSE);
        cmdUI->SetRadio(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    const CFloorPlanObj* pending = GetPendingFloorPlanObj();
    cmdUI->SetRadio(pending && pending->IsKindOf(cls));
}

// ---- Floor-plan detail frames

void CQuorvexView::OnInsertFloorPlanDetail(UINT id)
{
    InsertVariant variant;
    if (!DecodeInsertCommand(id, variant) || variant.m_Count != 3)
        return;
    const bool topView = variant.m_Codes[0] == 1.0;
    BeginInsertComponent(new CFloorPlanDetail(GetProject(), topView, variant.m_Codes[1], variant.m_Codes[2]));
    if (m_nEditMode != ModeInsertComponent)
        return;
    m_nPendingInsertButton = static_cast<int>(FloorPlanDetailButton);
    RecordInsertCommand(id);
}

void CQuorvexView::OnUpdateInsertFloorPlanDetail(CCmdUI* cmdUI)
{
    InsertVariant variant;
    if (!DecodeInsertCommand(cmdUI->m_nID, variant) || variant.m_Count != 3) {
        cmdUI->Enable(FALSE);
        cmdUI->SetRadio(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    const CComponent* pending = GetPendingComponent();
    const auto* detail =
        pending && IsFloorPlanDetail(pending) ? static_cast<const CFloorPlanDetail*>(pending) : nullptr;
    cmdUI->SetRadio(detail && detail->m_bTopView == (variant.m_Codes[0] == 1.0) &&
                    detail->m_Width == variant.m_Codes[1] && detail->m_AreaHeight == variant.m_Codes[2]);
}

// ---- Controls viewports

void CQuorvexView::OnInsertControlsViewport()
{
    CProject* project = GetEditableProject();
    if (!project)
        return;
    project->RequestNewUndoStep();
    SetEditMode(ModeViewportSource);
}

CControlsViewportSource* CQuorvexView::GetPendingViewportSource() const
{
    if (m_nEditMode != ModeViewportSource)
        return nullptr;
    return static_cast<CControlsViewportSource*>(SolePendingOf(m_PendingArray, RUNTIME_CLASS(CControlsViewportSource)));
}

CControlsViewportDestination* CQuorvexView::GetPendingViewportDestination() const
{
    if (m_nEditMode != ModeViewportDestination)
        return nullptr;
    return static_cast<CControlsViewportDestination*>(
        SolePendingOf(m_PendingArray, RUNTIME_CLASS(CControlsViewportDestination)));
}

void CQuorvexView::ViewportSourceDown(const CPointD& point)
{
    CProject* project = GetEditableProject();
    if (!project) {
        SetEditMode(ModeSelect);
        return;
    }
    auto* source = new CControlsViewportSource(project, point);
    project->InsertControlsViewport(source, nullptr);
    SetPending(source);
    source->Invalidate();
}

void CQuorvexView::ViewportSourceUp(const CPointD& point)
{
    CProject* project = GetProject();
    CControlsViewportSource* source = GetPendingViewportSource();
    if (!project || !source)
        return;
    auto* destination = new CControlsViewportDestination(project, point, source);
    source->m_Destination = destination;
    ClearPending();
    project->InsertControlsViewport(destination, nullptr);
    project->NoteRelationsChanged(source);
    SetPending(destination);
    destination->Invalidate();
    m_nEditMode = ModeViewportDestination;
    UpdateCursor();
}

void CQuorvexView::ViewportDestinationMove(const CPointD& point)
{
    CControlsViewportDestination* destination = GetPendingViewportDestination();
    if (!destination)
        return;
    // A viewport frame records its own modify item; grip 1 of a destination is its top-left
    // corner, so moving the grip places the frame.
    destination->RecordUndo();
    destination->MoveHandle(1, point);
}

void CQuorvexView::ViewportDestinationUp()
{
    ClearPending();
    if (CProject* project = GetProject())
        project->RequestNewUndoStep();
    SetEditMode(ModeSelect);
}
