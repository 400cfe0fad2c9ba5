// The view's mouse editing modes: what the left button down, mouse move and button up do in
// each mode, the mode commands, Escape, and the pending objects being drawn.
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CProjectDispObj.h"
#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapePolyline.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/CProjectShapeRect.h"
#include "model/CProjectShapeRoundRect.h"
#include "model/CProjectShapeRoundSquare.h"
#include "model/CProjectShapeSquare.h"
#include "model/ConnectionTypes.h"
#include "model/project/CUndoItems.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/WindowMessages.h"
#include "view/CDetailContainment.h"

#include <cmath>

namespace {

// rad: the step a Shift-held line or vertex turns in.
constexpr double AngleStep = 0.2618;

// A new shape of the drawing mode's class at the point; null for a mode that draws none.
CProjectShape* MakeShapeForMode(int mode, CProject* project, bool filled, const CPointD& at)
{
    // The user's shape defaults, which "Set Shape Defaults" of the shape dialog replaces.
    const CQuorvexView::ShapeDefaults& d = CQuorvexView::s_ShapeDefaults;
    const bool t = d.m_bOnTop;
    const COLORREF line = d.m_LineColour;
    const double width = d.m_LineWidth;
    const COLORREF fill = d.m_FillColour;
    switch (mode) {
    case 23:
        return new CProjectShapeLine(project, t, line, width, filled, fill, at);
    case 24:
        return new CProjectShapeLineArrow(project, t, line, width, filled, fill, at);
    case 25:
        return new CProjectShapeSquare(project, t, line, width, filled, fill, at);
    case 26:
        return new CProjectShapeRoundSquare(project, t, line, width, filled, fill, at);
    case 27:
        return new CProjectShapeRect(project, t, line, width, filled, fill, at);
    case 28:
        return new CProjectShapeRoundRect(project, t, line, width, filled, fill, at);
    case 29:
        return new CProjectShapeCircle(project, t, line, width, filled, fill, at);
    case 30:
        return new CProjectShapeEllipse(project, t, line, width, filled, fill, at);
    case 31:
        return new CProjectShapePolygon(project, t, line, width, filled, fill, at);
    case 32:
        return new CProjectShapePolyline(project, t, line, width, filled, fill, at);
    case 33:
        return new CProjectShapePolylineArrow(project, t, line, width, filled, fill, at);
    default:
        return nullptr;
    }
}

// The shape class each drawing mode makes, for the pending-shape accessor.
const CRuntimeClass* ShapeClassForMode(int mode)
{
    switch (mode) {
    case 23:
        return RUNTIME_CLASS(CProjectShapeLine);
    case 24:
        return RUNTIME_CLASS(CProjectShapeLineArrow);
    case 25:
        return RUNTIME_CLASS(CProjectShapeSquare);
    case 26:
        return RUNTIME_CLASS(CProjectShapeRoundSquare);
    case 27:
        return RUNTIME_CLASS(CProjectShapeRect);
    case 28:
        return RUNTIME_CLASS(CProjectShapeRoundRect);
    case 29:
        return RUNTIME_CLASS(CProjectShapeCircle);
    case 30:
        return RUNTIME_CLASS(CProjectShapeEllipse);
    case 31:
        return RUNTIME_CLASS(CProjectShapePolygon);
    case 32:
        return RUNTIME_CLASS(CProjectShapePolyline);
    case 33:
        return RUNTIME_CLASS(CProjectShapePolylineArrow);
    default:
        return nullptr;
    }
}

// The point turned around the pivot to the nearest multiple of 15 degrees, at the same distance.
CPointD SnapAngle(const CPointD& pivot, const CPointD& p)
{
    const double dx = p.x - pivot.x;
    const double dy = p.y - pivot.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0.0)
        return p;
    const double angle = std::round(std::atan2(dy, dx) / AngleStep) * AngleStep;
    return CPointD(pivot.x + distance * std::cos(angle), pivot.y + distance * std::sin(angle));
}

bool IsAngleSnappedShape(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CProjectShapeLine)) || obj->IsKindOf(RUNTIME_CLASS(CProjectShapeLineArrow)) ||
           obj->IsKindOf(RUNTIME_CLASS(CProjectShapePoly));
}

// Each connector with an end on the component, or on a component it holds, keeps its route in
// the undo step before the move re-routes it, so that undoing the move restores the route
// exactly rather than re-routing it around the component's old place.
void RecordUndoOfAttachedConnectors(CProject& project, CComponent* component)
{
    CComponentArray ends;
    project.GetContainedComponentsSorted(ends, component, true);
    ends.Add(component);
    for (CConnector* connector : project.GetConnectorsAtComponents(ends))
        connector->RecordUndo();
}

// The mouse's movement from one drawing point to another on the floor-plan grid: both points
// snapped in floor-plan units and the difference scaled back to drawing units.
CPointD SnappedDelta(const CProject& project, const CPointD& from, const CPointD& to)
{
    const CPointD a = project.UnscalePointToGrid(from);
    const CPointD b = project.UnscalePointToGrid(to);
    return CPointD((b.x - a.x) * project.m_FloorPlanScale, (b.y - a.y) * project.m_FloorPlanScale);
}

// Floor-plan objects (other than rooms, which follow their walls) move on the floor-plan grid.
bool SelectionMovesOnGrid(const CProjectDispObjArray& selection)
{
    for (const CProjectDispObj* obj : selection)
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)) && !obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
            return true;
    return false;
}

bool IsDragged(const CProjectDispObjArray& objects, const CMyArray<int, int>& grips, const CProjectDispObj* obj,
               int grip)
{
    for (INT_PTR k = 0; k < objects.GetSize(); ++k)
        if (objects[k] == obj && (grip < 0 || grips[k] == grip))
            return true;
    return false;
}

} // namespace

// ---- Modes

void CQuorvexView::SetEditMode(int mode)
{
    const bool wallMode = mode == 20 || mode == 21;
    const bool leavingWalls = (m_nEditMode == 20 || m_nEditMode == 21) && mode != m_nEditMode;
    const bool keepsSelection = (mode >= 5 && mode <= 9) || (mode >= 12 && mode <= 14);
    if (wallMode) {
        Invalidate(FALSE);
        m_SelectionArray.RemoveAll();
    } else if (!keepsSelection) {
        OnUpdate(nullptr, HintClearSelection, nullptr);
    }
    if (leavingWalls)
        Invalidate(FALSE);
    m_nEditMode = mode;
    UpdateCursor();
    if (mode < 15) {
        ClearPending();
        ClearInsertionBuffers();
    }
    m_bAirSeparatorDrop = false;
}

void CQuorvexView::UpdateCursor()
{
    switch (m_nEditMode) {
    case 5:
        m_nCursorId = 18;
        break;
    case 6:
    case 7:
        m_nCursorId = 19;
        break;
    case 8:
    case 9:
        m_nCursorId = 20;
        break;
    case 12:
        m_nCursorId = 22;
        break;
    case 13:
    case 14:
        m_nCursorId = 21;
        break;
    case 17:
        m_nCursorId = 17;
        break;
    default:
        m_nCursorId = (m_nEditMode >= 20 && m_nEditMode <= 34 && m_nEditMode != 22) ? 16 : 0;
        break;
    }
}

void CQuorvexView::OnCancelMode()
{
    HideMouseTip();
    if (m_nEditMode == ModeRubberBand || m_nEditMode == ModeZoomAreaDragging)
        InvalidateTrackRect();
    m_TrackRect.SetRectEmpty();
    m_DragGripArray.RemoveAll();
    m_DragObjectArray.RemoveAll();
    if (m_nEditMode < 15) {
        SetEditMode(ModeSelect);
        return;
    }
    const int mode = m_nEditMode;
    const bool walls = mode == 20 || mode == 21;
    CProject* project = GetProject();
    const bool stepEmpty = !project || project->IsUndoStepEmpty();
    // Every view goes to mode 0, which drops the pending objects before the step that made them
    // is cancelled.
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, HintSelectMode, nullptr);
    else
        OnUpdate(nullptr, HintSelectMode, nullptr);
    if (!stepEmpty)
        project->CancelUndoStep();
    ClearPending();
    ClearInsertionBuffers();
    if (walls)
        SetEditMode(mode);
}

void CQuorvexView::OnCommandSelect()
{
    if (CProject* project = GetProject())
        project->RequestNewUndoStep();
    SetEditMode(ModeSelect);
}

void CQuorvexView::OnCommandPan()
{
    SetEditMode(ModePan);
    UpdateCursor();
}

void CQuorvexView::OnCommandZoomArea()
{
    SetEditMode(ModeZoomArea);
    UpdateCursor();
}

// ---- Pending objects

void CQuorvexView::SetPending(CProjectDispObj* obj)
{
    ClearPending();
    if (obj)
        m_PendingArray.Add(obj);
}

void CQuorvexView::ClearPending()
{
    for (CProjectDispObj* obj : m_PendingArray)
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CConnector))) {
            auto* connector = static_cast<CConnector*>(obj);
            if (CComponent* start = connector->m_pStartComponent)
                start->Invalidate();
            if (CComponent* end = connector->m_pEndComponent)
                end->Invalidate();
        }
    m_PendingArray.RemoveAll();
    ClearHighlight();
}

void CQuorvexView::BeginPendingObject(CProjectDispObj* obj)
{
    CProject* project = GetProject();
    if (!obj || !project || !project->CanEdit() || !obj->IsKindOf(RUNTIME_CLASS(CProjectShape))) {
        delete obj;
        SetEditMode(ModeSelect);
        return;
    }
    project->InsertProjectShape(static_cast<CProjectShape*>(obj), nullptr);
    SetPending(obj);
    obj->Invalidate();
}

CComponent* CQuorvexView::GetPendingComponent() const
{
    if (m_nEditMode != ModeInsertComponent || m_PendingArray.GetSize() != 1)
        return nullptr;
    CProjectDispObj* obj = m_PendingArray[0];
    return obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) ? static_cast<CComponent*>(obj) : nullptr;
}

CProjectShape* CQuorvexView::GetPendingShape() const
{
    const CRuntimeClass* cls = ShapeClassForMode(m_nEditMode);
    if (!cls || m_PendingArray.GetSize() != 1)
        return nullptr;
    CProjectDispObj* obj = m_PendingArray[0];
    return obj && obj->GetRuntimeClass() == cls ? static_cast<CProjectShape*>(obj) : nullptr;
}

// ---- Mouse

void CQuorvexView::OnLButtonDown(UINT flags, CPoint point)
{
    const CPoint device = ClientToLogical(point);
    const CPointD world = DeviceToModel(device);
    m_DragGripArray.RemoveAll();
    m_DragObjectArray.RemoveAll();
    CProject* project = GetProject();
    if (!project)
        return;

    // A grip of a selected object is taken before the mode is looked at.
    if (project->CanEdit())
        for (CProjectDispObj* obj : m_SelectionArray)
            if (const int grip = HitTestGrip(obj, device)) {
                m_DragGripArray.Add(grip);
                m_DragObjectArray.Add(obj);
            }
    if (m_DragObjectArray.GetSize() > 0 && !(flags & (MK_SHIFT | MK_CONTROL)))
        PickCompanionGrips(device);
    if (m_DragObjectArray.GetSize() > 0) {
        project->RequestNewUndoStep();
        m_nEditMode = ModeGrips;
    } else if (m_nEditMode == ModeInsertComponent) {
        if (CComponent* c = GetPendingComponent()) {
            bool changed = RunPlacementRule(false, c, world);
            // A refused placement has cancelled the insertion: the component is gone.
            if (m_nEditMode == ModeInsertComponent) {
                changed = c->OnPlaced(c) || changed;
                if (changed)
                    project->Calculate(false);
                else
                    project->RebuildNetwork();
            }
        }
        // The component's companions, when it made any, are placed next; otherwise mode 0.
        if (m_nEditMode == ModeInsertComponent && !PlaceInsertionBuild())
            project->RequestNewUndoStep();
    } else if (m_nEditMode == ModePlaceBuild) {
        DropInsertionBuild();
    } else if (m_nEditMode == ModeConnect) {
        ConnectClick(world);
    } else if (m_nEditMode == ModeAnnotation) {
        SetEditMode(ModeSelect);
    } else if (m_nEditMode == ModeInsertFloorPlanObj) {
        PlaceFloorPlanObj();
    } else if (m_nEditMode == ModeWalls || m_nEditMode == ModeVirtualWalls) {
        m_LastMousePoint = device; // the next wall starts where the click is
        WallClick(world);
    } else if (m_nEditMode == ModeViewportSource) {
        ViewportSourceDown(world);
    } else if (m_nEditMode >= 23 && m_nEditMode <= 30) {
        project->RequestNewUndoStep();
        BeginPendingObject(MakeShapeForMode(m_nEditMode, project, m_bShapeFilled != 0, world));
    } else if (m_nEditMode >= 31 && m_nEditMode <= 33) {
        if (CProjectShape* shape = GetPendingShape()) {
            static_cast<CProjectShapePoly*>(shape)->AddPoint(CPointD(world.x + 0.001, world.y + 0.001));
            shape->Invalidate();
        } else {
            project->RequestNewUndoStep();
            BeginPendingObject(MakeShapeForMode(m_nEditMode, project, m_bShapeFilled != 0, world));
        }
    } else if (m_nEditMode == ModeSelect) {
        CProjectDispObj* hit = project->HitTestPoint(world);
        // A room is never taken by a click: inside it is empty paper.
        if (hit && hit->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
            hit = nullptr;
        if (hit) {
            project->RequestNewUndoStep();
            m_nEditMode = ModeMoving;
            const bool add = (flags & (MK_SHIFT | MK_CONTROL)) != 0;
            if (!IsSelected(hit))
                Select(hit, add);
            else if (add)
                Deselect(hit);
            PrepareMoveCompanions();
        } else {
            if (!(flags & MK_SHIFT))
                Select(nullptr, false);
            m_nEditMode = ModeRubberBand;
            m_TrackRect = CRect(device, device);
        }
    } else if (m_nEditMode == ModePan) {
        m_nEditMode = ModePanning;
        UpdateCursor();
    } else if (m_nEditMode == ModePdfMove) {
        m_nEditMode = ModePdfMoving;
        BeginPdfBackgroundDrag();
        UpdateCursor();
    } else if (m_nEditMode == ModeZoomArea) {
        m_nEditMode = ModeZoomAreaDragging;
        m_TrackRect = CRect(device, device);
        InvalidateTrackRect();
    }
    m_LastMousePoint = device;
    m_AnchorPoint = device;
    UpdateMouseTip();
}

void CQuorvexView::OnMouseMove(UINT flags, CPoint point)
{
    if (CProject* project = GetProject())
        UpdateConnectMode(*project);
    if (m_nEditMode != 22)
        m_bAirSeparatorDrop = false;
    CPoint device = ClientToLogical(point);
    CProject* project = GetProject();

    if (m_nEditMode == ModePanning || m_nEditMode == 7) {
        if (device != m_LastMousePoint) {
            ScrollToPosition(m_ScrollOrigin + (m_LastMousePoint - device), false);
            m_LastMousePoint = ClientToLogical(point);
        }
        return;
    }
    if (m_nEditMode == ModePdfMoving || m_nEditMode == ModePdfMovingMiddle) {
        DragPdfBackground(device);
        return;
    }
    if (m_nEditMode == ModeZoomAreaDragging || m_nEditMode == ModeRubberBand) {
        InvalidateTrackRect();
        // A rubber band dragged out of the window scrolls the drawing toward the mouse, as a
        // moving selection does; its rectangle is drawn again where the anchor now is.
        if (m_nEditMode == ModeRubberBand && AutoScrollToward(point))
            device = ClientToLogical(point);
        m_TrackRect = CRect(m_AnchorPoint, device);
        InvalidateTrackRect();
        m_LastMousePoint = device;
        return;
    }
    if (!project)
        return;

    // Outside the window the drawing scrolls toward the mouse, 25 pixels a message.
    if ((m_nEditMode == ModeMoving || m_nEditMode == ModeGrips || m_nEditMode >= 15) && AutoScrollToward(point))
        device = ClientToLogical(point);
    const CPointD world = DeviceToModel(device);
    const CPointD last = DeviceToModel(m_LastMousePoint);
    const CPointD delta(world.x - last.x, world.y - last.y);

    if (m_SelectionArray.GetSize() == 0) {
        if (m_nEditMode == ModeInsertComponent) {
            if (CComponent* c = GetPendingComponent()) {
                CDetailContainment containment(project, c);
                c->RecordMoveUndo();
                c->SetPosition(world);
                containment.Apply();
                project->RerouteConnectors(c, false);
                ClearHighlight();
                RunPlacementRule(true, c, world);
            }
        } else if (m_nEditMode == ModePlaceBuild) {
            // A build that holds floor-plan objects moves on the floor-plan grid.
            bool floorPlan = false;
            for (const CProjectDispObj* obj : m_PendingArray)
                floorPlan = floorPlan || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj));
            MoveInsertionBuild(floorPlan ? SnappedDelta(*project, last, world) : delta);
        } else if (m_nEditMode == ModeAnnotation && m_PendingArray.GetSize() == 1 &&
                   m_PendingArray[0]->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
            auto* annotation = static_cast<CAnnotation*>(m_PendingArray[0]);
            project->AddUndoItem(new CUndoAnnotationMove(annotation));
            annotation->Offset(delta);
        } else if (m_nEditMode == ModeInsertFloorPlanObj) {
            MoveFloorPlanObj(last, world);
        } else if (m_nEditMode == ModeWalls || m_nEditMode == ModeVirtualWalls) {
            WallMove(world);
        } else if (m_nEditMode == ModeViewportDestination) {
            ViewportDestinationMove(world);
        } else if (m_nEditMode >= 31 && m_nEditMode <= 33) {
            if (CProjectShape* shape = GetPendingShape()) {
                auto* poly = static_cast<CProjectShapePoly*>(shape);
                const int count = poly->GetHandleCount();
                CPointD to = world;
                if ((flags & MK_SHIFT) && count >= 2) {
                    CPointD previous;
                    poly->GetHandlePosition(previous, count - 1);
                    to = SnapAngle(previous, world);
                }
                if (count > 0)
                    poly->MoveHandle(count, to);
            }
        }
    }

    if (m_nEditMode == ModeConnect)
        ConnectMove(world);
    if (m_nEditMode == ModeGrips)
        DragGrips(flags, world);
    else if (m_nEditMode >= 23 && m_nEditMode <= 30)
        DragPendingShape(flags, world);
    else if (CControlsViewportSource* source = GetPendingViewportSource())
        source->MoveHandle(5, world); // the frame's bottom-right corner follows the mouse
    else if (m_nEditMode == ModeMoving) {
        // A selection holding a door, window or wall moves on the floor-plan grid.
        const CPointD step = SelectionMovesOnGrid(m_SelectionArray) ? SnappedDelta(*project, last, world) : delta;
        if (step.x != 0.0 || step.y != 0.0)
            MoveSelection(step);
    }
    m_LastMousePoint = device;
    UpdateCursor();
    // Over a grip of a selected object in mode 0 the grip's own cursor shows.
    m_nGripCursor = -1;
    if (m_nEditMode == ModeSelect)
        for (CProjectDispObj* obj : m_SelectionArray)
            if (const int grip = obj ? HitTestGrip(obj, device) : 0) {
                m_nGripCursor = static_cast<int>(obj->GetHandleCursor(grip));
                break;
            }
    // The tip says again what lies under the mouse (a rubber band, a zoom area and panning
    // returned above and keep what they had).
    m_MouseTip.m_TextToShow.Empty();
    BuildHoverTip(device);
    if (m_nEditMode < 5 || m_nEditMode > 7)
        UpdateMouseTip();
}

void CQuorvexView::DragGrips(UINT flags, const CPointD& point)
{
    CProject* project = GetProject();
    for (INT_PTR k = 0; k < m_DragObjectArray.GetSize(); ++k) {
        CProjectDispObj* obj = m_DragObjectArray[k];
        const int grip = m_DragGripArray[k];
        obj->RecordUndo();
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            RecordUndoOfAttachedConnectors(*project, static_cast<CComponent*>(obj));
        CPointD to = point;
        if ((flags & MK_SHIFT) && IsAngleSnappedShape(obj)) {
            const int count = obj->GetHandleCount();
            int pivot = grip >= 2 ? grip - 1 : grip + 1;
            if (grip == 1 && obj->IsKindOf(RUNTIME_CLASS(CProjectShapePolygon)))
                pivot = count;
            if (pivot >= 1 && pivot <= count && pivot != grip) {
                CPointD centre;
                obj->GetHandlePosition(centre, pivot);
                to = SnapAngle(centre, point);
            }
        }
        m_DragGripArray[k] = obj->MoveHandle(grip, to);
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            project->RerouteConnectors(static_cast<CComponent*>(obj), false);
        else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)))
            m_bFloorPlanChanged = true;
    }
}

void CQuorvexView::UpdateConnectMode(CProject& project)
{
    // Only while control wiring shows as a reference does drawing connectors change how the
    // analog and digital wires look.
    if (!project.m_bControlsWiringAsReference)
        return;
    const BYTE connecting = m_nEditMode == ModeConnect ? 1 : 0;
    if (project.m_bConnectMode == connecting)
        return;
    project.m_bConnectMode = connecting;
    for (CConnector* connector : project.m_ConnectorArray) {
        const BYTE medium = connector ? connector->GetMedium() : 0;
        if (medium == ConnectionType::WiringAnalog || medium == ConnectionType::WiringDigital)
            connector->Invalidate();
    }
}

bool CQuorvexView::OnGesturePan(const PanGesture& gesture)
{
    // The finger's point, widened by 0.01 in on each side, against the selection.
    const CPointD at = DeviceToModel(ClientToLogical(gesture.present));
    const CRectD square(at.x - 0.01, at.y - 0.01, at.x + 0.01, at.y + 0.01);
    bool onSelection = false;
    for (const CProjectDispObj* obj : m_SelectionArray)
        onSelection = onSelection || (obj && obj->IntersectsRect(square));
    if (!onSelection)
        return CCommonView::OnGesturePan(gesture.previous, gesture.present);
    if (gesture.flags & (GestureBegin | GestureEnd)) {
        m_AnchorPoint = ClientToLogical(gesture.first);
        m_LastMousePoint = ClientToLogical(gesture.present);
        OnLButtonDown(MK_LBUTTON, gesture.present);
    }
    OnMouseMove(MK_LBUTTON | MK_SHIFT, gesture.present);
    if (gesture.flags & GestureEnd)
        OnLButtonUp(0, gesture.present);
    return true;
}

bool CQuorvexView::AutoScrollToward(const CPoint& point)
{
    CRect client;
    GetClientRect(&client);
    if (!IsWindow() || client.IsRectEmpty() || client.PtInRect(point))
        return false;
    CPoint origin = m_ScrollOrigin;
    origin.x += point.x >= client.right ? 25 : (point.x < client.left ? -25 : 0);
    origin.y += point.y >= client.bottom ? 25 : (point.y < client.top ? -25 : 0);
    origin.x = std::max(0, origin.x);
    origin.y = std::max(0, origin.y);
    const CPoint was = m_ScrollOrigin;
    ScrollToPosition(origin, true);
    return m_ScrollOrigin != was;
}

void CQuorvexView::PickCompanionGrips(const CPoint& device)
{
    CProject* project = GetProject();
    bool walls = false;
    bool annotations = false;
    for (const CProjectDispObj* obj : m_DragObjectArray) {
        walls = walls || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)) || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom));
        annotations = annotations || obj->IsKindOf(RUNTIME_CLASS(CAnnotation));
    }
    auto pick = [&](CProjectDispObj* other) {
        if (!other || IsDragged(m_DragObjectArray, m_DragGripArray, other, -1))
            return;
        if (const int grip = HitTestGrip(other, device)) {
            m_DragGripArray.Add(grip);
            m_DragObjectArray.Add(other);
        }
    };
    if (walls)
        for (CFloorPlanWall* wall : project->m_FloorPlanWallArray)
            pick(wall);
    if (annotations)
        for (CAnnotation* annotation : project->m_AnnotationArray)
            pick(annotation);
}

void CQuorvexView::PrepareMoveCompanions()
{
    m_DragGripArray.RemoveAll();
    m_DragObjectArray.RemoveAll();
    CProject* project = GetProject();
    if (!project)
        return;
    // Every unselected object of the list whose grip lies under the device position of one of
    // the grips of a selected object of the kind.
    auto gather = [&](const CRuntimeClass* selectedKind, const auto& candidates) {
        for (CProjectDispObj* obj : m_SelectionArray) {
            if (!obj || !obj->IsKindOf(selectedKind))
                continue;
            for (int grip = 1; grip <= obj->GetHandleCount(); ++grip) {
                CPointD at;
                obj->GetHandlePosition(at, grip);
                const CPoint device = ModelToDevice(at);
                for (CProjectDispObj* other : candidates) {
                    if (!other || other == obj || IsSelected(other))
                        continue;
                    const int otherGrip = HitTestGrip(other, device);
                    if (otherGrip && !IsDragged(m_DragObjectArray, m_DragGripArray, other, otherGrip)) {
                        m_DragGripArray.Add(otherGrip);
                        m_DragObjectArray.Add(other);
                    }
                }
            }
        }
    };
    gather(RUNTIME_CLASS(CFloorPlanWall), project->m_FloorPlanWallArray);
    gather(RUNTIME_CLASS(CAnnotationFloorPlanObj), project->m_AnnotationArray);
}

void CQuorvexView::DragPendingShape(UINT flags, const CPointD& point)
{
    CProjectShape* shape = GetPendingShape();
    if (!shape)
        return;
    int grip = 5;
    CPointD to = point;
    switch (m_nEditMode) {
    case 23:
    case 24:
        grip = 2;
        if (flags & MK_SHIFT) {
            CPointD start;
            shape->GetHandlePosition(start, 1);
            to = SnapAngle(start, point);
        }
        break;
    case 25:
    case 26:
    case 29:
        grip = 3;
        break;
    default:
        grip = 5;
        break;
    }
    shape->MoveHandle(grip, to);
}

void CQuorvexView::MoveSelection(const CPointD& delta)
{
    CProject* project = GetProject();
    auto containerSelected = [&](const CProjectDispObj* obj) {
        const CProjectDispObj* container = project->FindContainer(obj, false);
        return container && IsSelected(container);
    };
    // Objects moved into or out of a floor-plan detail's frame change holder and scale.
    CDetailContainment containment(project, m_SelectionArray);
    CProjectDispObjArray moved;
    for (CProjectDispObj* obj : m_SelectionArray) {
        if (!obj || containerSelected(obj))
            continue;
        if (obj->IsKindOf(RUNTIME_CLASS(CAnnotation))) {
            auto* annotation = static_cast<CAnnotation*>(obj);
            // An annotation of a connector or floor-plan object moves with its selected owner.
            const CProjectDispObj* owner = annotation->GetOwnerObject();
            if (owner && IsSelected(owner) && !owner->IsKindOf(RUNTIME_CLASS(CComponent)))
                continue;
            project->AddUndoItem(new CUndoAnnotationMove(annotation));
        } else if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            static_cast<CComponent*>(obj)->RecordMoveUndo();
            RecordUndoOfAttachedConnectors(*project, static_cast<CComponent*>(obj));
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom))) {
            // Rooms follow their walls.
            obj->Invalidate();
            continue;
        } else if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj))) {
            obj->RecordUndo();
            m_bFloorPlanChanged = true;
        } else {
            obj->RecordUndo();
        }
        obj->Offset(delta);
        moved.Add(obj);
    }
    containment.Apply();
    // Grips of unselected walls and annotations joined to what moves go along.
    for (INT_PTR k = 0; k < m_DragObjectArray.GetSize(); ++k) {
        CProjectDispObj* obj = m_DragObjectArray[k];
        CPointD at;
        obj->GetHandlePosition(at, m_DragGripArray[k]);
        obj->RecordUndo();
        m_DragGripArray[k] = obj->MoveHandle(m_DragGripArray[k], CPointD(at.x + delta.x, at.y + delta.y));
        if (obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)))
            m_bFloorPlanChanged = true;
    }
    // Connectors between moved components follow their ends; a moved connector refits its
    // route to the ports it is attached to.
    for (CProjectDispObj* obj : moved)
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            project->RerouteConnectors(static_cast<CComponent*>(obj), false);
    // A moved connector keeps its ends on the ports it is attached to: the route refits
    // between them rather than leaving a port where its ends were offset.
    for (CProjectDispObj* obj : moved)
        if (obj->IsKindOf(RUNTIME_CLASS(CConnector)))
            static_cast<CConnector*>(obj)->FitToPorts(false);
    project->UpdatePageCount(false);
}

void CQuorvexView::FinishPolyShape()
{
    if (CProjectShape* shape = GetPendingShape()) {
        static_cast<CProjectShapePoly*>(shape)->RemoveLastPoint();
        shape->Invalidate();
    }
    ClearPending();
    if (CProject* project = GetProject())
        project->RequestNewUndoStep();
    SetEditMode(ModeSelect);
}

void CQuorvexView::OnLButtonUp(UINT, CPoint point)
{
    const CPoint device = ClientToLogical(point);
    m_LastMousePoint = device;
    if (m_nEditMode != ModeWalls && m_nEditMode != ModeVirtualWalls)
        HideMouseTip();
    CProject* project = GetProject();

    if (m_nEditMode >= 23 && m_nEditMode <= 30) {
        // The shape is finished; the next press starts a new one in its own step.
        ClearPending();
        if (project)
            project->RequestNewUndoStep();
    }
    if (m_nEditMode == ModeViewportSource)
        ViewportSourceUp(DeviceToModel(device));
    else if (m_nEditMode == ModeViewportDestination)
        ViewportDestinationUp();
    // What changed shows in the document's other views too (a rubber band and a plain click
    // changed nothing there).
    if (m_nEditMode != ModeSelect && m_nEditMode != ModeRubberBand)
        if (CDocument* document = GetDocument())
            document->UpdateAllViews(this, HintRedrawAll, nullptr);
    if (m_nEditMode == ModeRubberBand) {
        InvalidateTrackRect();
        CRect band(m_AnchorPoint, device);
        band.NormalizeRect();
        m_TrackRect.SetRectEmpty();
        m_nEditMode = ModeSelect;
        SelectInRect(DeviceToModel(band), true);
    }
    if (project) {
        // A move also drags the joined ends of unselected walls along (in m_DragObjectArray):
        // only a grip drag ends by tidying the dragged connectors instead.
        if (m_nEditMode != ModeGrips) {
            for (CProjectDispObj* obj : m_SelectionArray) {
                if (!obj->IsKindOf(RUNTIME_CLASS(CComponent)))
                    continue;
                auto* component = static_cast<CComponent*>(obj);
                project->RerouteConnectors(component, false);
                CComponentArray contained;
                project->GetContainedComponentsSorted(contained, component, true);
                for (CComponent* inner : contained)
                    project->RerouteConnectors(inner, false);
            }
            for (CProjectDispObj* obj : m_SelectionArray)
                if (CProjectDispObj* container = project->FindContainer(obj, false))
                    container->UpdateExtent();
        } else {
            for (CProjectDispObj* obj : m_DragObjectArray)
                if (obj->IsKindOf(RUNTIME_CLASS(CConnector)))
                    static_cast<CConnector*>(obj)->TidyRoute(nullptr);
        }
    }
    switch (m_nEditMode) {
    case ModePanning:
        m_nEditMode = ModePan;
        break;
    case ModeZoomAreaDragging: {
        InvalidateTrackRect();
        m_TrackRect = CRect(m_AnchorPoint, device);
        m_TrackRect.NormalizeRect();
        const bool empty = m_TrackRect.Width() == 0 || m_TrackRect.Height() == 0;
        ZoomToTrackRect();
        m_TrackRect.SetRectEmpty();
        m_nEditMode = empty ? ModeZoomArea : ModeSelect;
        break;
    }
    case 10:
    case 11:
        break;
    case ModePdfMoving:
        EndPdfBackgroundDrag();
        m_nEditMode = ModePdfMove;
        break;
    default:
        if (m_nEditMode < 15)
            m_nEditMode = ModeSelect;
        break;
    }
    m_DragGripArray.RemoveAll();
    m_DragObjectArray.RemoveAll();
    if (project && m_nEditMode != 20 && m_nEditMode != 21) {
        if (project->JoinWalls())
            m_bFloorPlanChanged = true;
    }
    if (project && m_bFloorPlanChanged) {
        m_bFloorPlanChanged = false;
        project->Calculate(false);
    }
    if (project)
        project->UpdatePageCount(false);
    UpdateCursor();
}
