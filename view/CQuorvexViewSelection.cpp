// The view's selection: selecting and deselecting, grips, clicks and the rubber band, the
// context menu and Edit/Properties.
#include "view/CQuorvexView.h"

#include "model/CAnnotation.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CEquipment.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CMyDC.h"
#include "model/CProjectDispObj.h"
#include "model/CProjectShape.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowMessages.h"
#include "view/CDlgSelectObjType.h"
#include "view/ViewResources.h"

BEGIN_MESSAGE_MAP(CQuorvexView, CCommonView)
ON_MESSAGE(WM_LBUTTONDOWN, OnMouseMsg<&CQuorvexView::OnLButtonDown>)
ON_MESSAGE(WM_LBUTTONUP, OnMouseMsg<&CQuorvexView::OnLButtonUp>)
ON_MESSAGE(WM_MOUSEMOVE, OnMouseMsg<&CQuorvexView::OnMouseMove>)
ON_MESSAGE(WM_LBUTTONDBLCLK, OnMouseMsg<&CQuorvexView::OnLButtonDblClk>)
ON_MESSAGE(WM_RBUTTONUP, OnRButtonUpMsg)
ON_MESSAGE(WM_KEYDOWN, OnViewKeyDownMsg)
ON_MESSAGE(WM_SETCURSOR, OnSetCursorMsg)
ON_WM_CONTEXTMENU()
ON_COMMAND(32818, OnEditProperties)
ON_UPDATE_COMMAND_UI(32818, OnUpdateEditProperties)
ON_COMMAND(32874, OnViewNormal)
ON_UPDATE_COMMAND_UI(32874, OnUpdateViewNormal)
ON_COMMAND(32875, OnViewPrintView)
ON_UPDATE_COMMAND_UI(32875, OnUpdateViewPrintView)
ON_UPDATE_COMMAND_UI(57642, OnUpdateSelectAll)
ON_UPDATE_COMMAND_UI(32817, OnUpdateSelect)
ON_UPDATE_COMMAND_UI(32854, OnUpdatePan)
ON_UPDATE_COMMAND_UI(32862, OnUpdateZoomArea)
ON_UPDATE_COMMAND_UI(32824, OnUpdateEditModeRadio)
ON_COMMAND(32824, OnCommandConnect)
ON_UPDATE_COMMAND_UI(32919, OnUpdateEditModeRadio)
ON_UPDATE_COMMAND_UI(32920, OnUpdateEditModeRadio)
ON_UPDATE_COMMAND_UI(32876, OnUpdateEditModeRadio)
ON_UPDATE_COMMAND_UI(32940, OnUpdateProjectSettings)
ON_UPDATE_COMMAND_UI(32849, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI(32853, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI(32855, OnUpdateProjectSettings)
ON_UPDATE_COMMAND_UI(33543, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI_RANGE(34500, 34999, OnUpdateInsertButton)
ON_UPDATE_COMMAND_UI_RANGE(35000, 35009, OnUpdateInsertWizard)
ON_UPDATE_COMMAND_UI(32926, OnUpdateSchematicGrid)
ON_UPDATE_COMMAND_UI_RANGE(35100, 35119, OnUpdateSchematicScaling)
ON_UPDATE_COMMAND_UI_RANGE(35250, 35259, OnUpdateColourScheme)
ON_UPDATE_COMMAND_UI(32800, OnUpdateAnnotationCommand)
ON_UPDATE_COMMAND_UI(32801, OnUpdateAnnotationCommand)
ON_COMMAND(32800, OnInsertProjectAnnotation)
ON_COMMAND(32801, OnInsertTextAnnotation)
ON_COMMAND_RANGE(35700, 35729, OnConnectorAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(35700, 35729, OnUpdateConnectorAnnotation)
ON_COMMAND_RANGE(35750, 35779, OnConnectorAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(35750, 35779, OnUpdateConnectorAnnotation)
ON_COMMAND_RANGE(35800, 35829, OnConnectorAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(35800, 35829, OnUpdateConnectorAnnotation)
ON_COMMAND_RANGE(55750, 55779, OnConnectorAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(55750, 55779, OnUpdateConnectorAnnotation)
ON_COMMAND_RANGE(55800, 55829, OnConnectorAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(55800, 55829, OnUpdateConnectorAnnotation)
ON_COMMAND_RANGE(35850, 35879, OnFloorPlanRoomAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(35850, 35879, OnUpdateFloorPlanRoomAnnotation)
ON_UPDATE_COMMAND_UI_RANGE(33500, 33519, OnUpdateShapeTool)
ON_COMMAND_RANGE(33500, 33519, OnShapeTool)
ON_COMMAND(33520, OnGroupShapes)
ON_UPDATE_COMMAND_UI(33520, OnUpdateGroupShapes)
ON_COMMAND(33521, OnUngroupShapes)
ON_UPDATE_COMMAND_UI(33521, OnUpdateUngroupShapes)
ON_UPDATE_COMMAND_UI(33574, OnUpdateRepeatInsertion)
ON_UPDATE_COMMAND_UI_RANGE(32941, 32947, OnUpdatePdfBackgroundCommand)
ON_COMMAND(32940, OnPdfBackgroundProperties)
ON_COMMAND(32941, OnPdfBackgroundInsert)
ON_COMMAND(32942, OnPdfBackgroundDelete)
ON_COMMAND(32943, OnPdfBackgroundMove)
ON_COMMAND(32945, OnPdfBackgroundScalingDialog)
ON_COMMAND(32946, OnPdfBackgroundRotateLeft)
ON_COMMAND(32947, OnPdfBackgroundRotateRight)
ON_MESSAGE(WM_MBUTTONDOWN, OnMouseMsg<&CQuorvexView::OnMButtonDown>)
ON_MESSAGE(WM_MBUTTONUP, OnMouseMsg<&CQuorvexView::OnMButtonUp>)
ON_UPDATE_COMMAND_UI(32890, OnUpdateDataLinks)
ON_UPDATE_COMMAND_UI(32771, OnUpdateStatusPanes)
ON_UPDATE_COMMAND_UI(32773, OnUpdateStatusPanes)
ON_UPDATE_COMMAND_UI_RANGE(35150, 35199, OnUpdateFloorPlanScaling)
ON_UPDATE_COMMAND_UI(57637, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(32964, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(34000, OnUpdateOpenCoordinationFile)
ON_COMMAND_RANGE(34000, 34499, OnOpenCoordinationFile)
// Floor plan and controls viewports; the floor-plan details come before the family range that
// holds them.
ON_COMMAND(32919, OnCommandDrawWalls)
ON_COMMAND(32920, OnCommandDrawVirtualWalls)
ON_COMMAND(32876, OnInsertControlsViewport)
ON_COMMAND(32916, OnInsertWindow)
ON_COMMAND(32917, OnInsertSkylight)
ON_COMMAND(32918, OnInsertDoor)
ON_UPDATE_COMMAND_UI_RANGE(32916, 32918, OnUpdateInsertFloorPlanObj)
ON_COMMAND_RANGE(53800, 53829, OnInsertFloorPlanDetail)
ON_UPDATE_COMMAND_UI_RANGE(53800, 53829, OnUpdateInsertFloorPlanDetail)
// Insert commands and view tools.
ON_COMMAND_RANGE(35900, 56899, OnInsertFamilyCommand)
ON_UPDATE_COMMAND_UI_RANGE(35900, 56899, OnUpdateInsertFamilyCommand)
ON_COMMAND_RANGE(34500, 34999, OnInsertButton)
ON_COMMAND(33574, OnRepeatInsertion)
ON_COMMAND_RANGE(35050, 35059, OnWizardButton)
// Wizard results and duplicates, placed as builds.
ON_COMMAND_RANGE(35000, 35009, OnInsertWizard)
ON_COMMAND(32861, OnInsertDuplicate)
ON_UPDATE_COMMAND_UI(32861, OnUpdateInsertDuplicate)
ON_COMMAND(57642, OnEditSelectAll)
ON_COMMAND(32849, OnSelectEquipment)
ON_COMMAND(32855, OnReportOptions)
ON_COMMAND_RANGE(35100, 35119, OnSchematicScaling)
ON_COMMAND_RANGE(35150, 35199, OnFloorPlanScaling)
ON_COMMAND_RANGE(35250, 35259, OnColourScheme)
ON_COMMAND(32926, OnSchematicGrid)
ON_COMMAND(32839, OnManualRecalculation)
ON_UPDATE_COMMAND_UI(32839, OnUpdateManualRecalculation)
ON_COMMAND(32840, OnRecalculate)
// Delete, Cut, Copy, Paste, Merge and Insert.
ON_COMMAND(57632, OnEditDelete)
ON_UPDATE_COMMAND_UI(57632, OnUpdateDeleteCut)
ON_COMMAND(57635, OnEditCut)
ON_UPDATE_COMMAND_UI(57635, OnUpdateDeleteCut)
ON_COMMAND(57634, OnEditCopy)
ON_UPDATE_COMMAND_UI(57634, OnUpdateCopy)
ON_COMMAND(57637, OnEditPaste)
ON_COMMAND(32964, OnMergeProjectProperties)
ON_COMMAND(32860, OnFileInsert)
// Layout commands.
ON_COMMAND_RANGE(35350, 35359, OnAlign)
ON_UPDATE_COMMAND_UI_RANGE(35350, 35359, OnUpdateAlign)
ON_COMMAND_RANGE(35400, 35409, OnSpaceEvenly)
ON_UPDATE_COMMAND_UI_RANGE(35400, 35409, OnUpdateSpaceEvenly)
ON_COMMAND(32820, OnMirrorLeftRight)
ON_COMMAND(32821, OnMirrorTopBottom)
ON_COMMAND(32850, OnRotateLeft)
ON_COMMAND(32851, OnRotateRight)
ON_UPDATE_COMMAND_UI(32820, OnUpdateMirrorRotate)
ON_UPDATE_COMMAND_UI(32821, OnUpdateMirrorRotate)
ON_UPDATE_COMMAND_UI(32850, OnUpdateMirrorRotate)
ON_UPDATE_COMMAND_UI(32851, OnUpdateMirrorRotate)
ON_COMMAND(32828, OnMoveToFront)
ON_COMMAND(32830, OnMoveForward)
ON_COMMAND(32831, OnMoveBackward)
ON_COMMAND(32829, OnMoveToBack)
ON_UPDATE_COMMAND_UI_RANGE(32828, 32831, OnUpdateMoveOrder)
ON_COMMAND(32912, OnSwapComponents)
ON_UPDATE_COMMAND_UI(32912, OnUpdateSwapComponents)
ON_COMMAND(32911, OnToggleTopSideView)
ON_UPDATE_COMMAND_UI(32911, OnUpdateToggleTopSideView)
ON_COMMAND_RANGE(57343, 57343, OnNoAction)
ON_COMMAND(32815, OnCancelMode)
ON_COMMAND(32817, OnCommandSelect)
ON_COMMAND(32854, OnCommandPan)
ON_COMMAND(32862, OnCommandZoomArea)
END_MESSAGE_MAP()

namespace {

CPoint PointOf(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// The kinds the Properties chooser accepts.
bool IsChooserKind(const CProjectDispObj* obj)
{
    return obj->IsKindOf(RUNTIME_CLASS(CEquipment)) || obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)) ||
           obj->IsKindOf(RUNTIME_CLASS(CAnnotation)) || obj->IsKindOf(RUNTIME_CLASS(CProjectShape));
}

} // namespace

template <void (CQuorvexView::*Handler)(UINT, CPoint)>
LRESULT CQuorvexView::OnMouseMsg(WPARAM wParam, LPARAM lParam)
{
    (this->*Handler)(static_cast<UINT>(wParam), PointOf(lParam));
    return 0;
}

// ---- Selection

bool CQuorvexView::IsSelected(const CProjectDispObj* obj) const
{
    for (INT_PTR i = m_SelectionArray.GetSize() - 1; i >= 0; --i)
        if (m_SelectionArray[i] == obj)
            return true;
    return false;
}

void CQuorvexView::Select(CProjectDispObj* obj, bool keep)
{
    if (!keep)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    if (obj && !IsSelected(obj)) {
        m_SelectionArray.Add(obj);
        InvalidateObject(obj);
    }
}

void CQuorvexView::SelectObjects(const CObArray& objects, bool keep)
{
    if (!keep)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        if (CObject* obj = objects.GetAt(i); obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
            Select(static_cast<CProjectDispObj*>(obj), true);
}

void CQuorvexView::Deselect(CProjectDispObj* obj)
{
    for (INT_PTR i = m_SelectionArray.GetSize() - 1; i >= 0; --i)
        if (m_SelectionArray[i] == obj) {
            // Redrawn while still selected, so that its grips go too.
            InvalidateObject(obj);
            m_SelectionArray.RemoveAt(i);
            return;
        }
}

void CQuorvexView::DropFromSelection(CProjectDispObj* obj)
{
    for (INT_PTR i = m_SelectionArray.GetSize() - 1; i >= 0; --i)
        if (m_SelectionArray[i] == obj) {
            m_SelectionArray.RemoveAt(i);
            return;
        }
}

void CQuorvexView::ShowPath(const CObArray& objects)
{
    OnUpdate(nullptr, HintClearHighlight, nullptr);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        if (CObject* obj = objects.GetAt(i); obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
            m_HighlightArray.Add(static_cast<CProjectDispObj*>(obj));
    OnUpdate(nullptr, HintRedrawAll, nullptr);
}

void CQuorvexView::AddToSelection(CProjectDispObj* obj, int)
{
    Select(obj, true);
}

void CQuorvexView::SelectInRect(const CRectD& rect, bool keep)
{
    CProject* project = GetProject();
    if (!keep)
        OnUpdate(nullptr, HintClearSelection, nullptr);
    if (!project)
        return;
    project->SelectObjectsInRect(rect, *this);
    // A floor-plan detail's frame stays selected only with everything placed inside it.
    for (INT_PTR i = m_SelectionArray.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = m_SelectionArray[i];
        if (!obj || !obj->IsKindOf(RUNTIME_CLASS(CComponent)))
            continue;
        auto* component = static_cast<CComponent*>(obj);
        if (!project->GetFloorPlanDetailHost(component))
            continue;
        CProjectDispObjArray inside;
        project->GetContainedObjects(inside, component);
        for (CProjectDispObj* contained : inside)
            if (contained && !IsSelected(contained)) {
                Deselect(component);
                break;
            }
    }
}

int CQuorvexView::HitTestGrip(CProjectDispObj* obj, CPoint devicePoint) const
{
    if (!obj)
        return 0;
    const int count = obj->GetHandleCount();
    for (int grip = 1; grip <= count; ++grip) {
        CPointD position;
        obj->GetHandlePosition(position, grip);
        CRect square;
        obj->GetHandleRect(square, ModelToDevice(position));
        if (square.PtInRect(devicePoint))
            return grip;
    }
    return 0;
}

// ---- Mouse

void CQuorvexView::OnLButtonDblClk(UINT, CPoint)
{
    if (m_nEditMode >= 31 && m_nEditMode <= 33) {
        FinishPolyShape();
        return;
    }
    if (m_nEditMode == ModeConnect) {
        ConnectDoubleClick();
        return;
    }
    if (!m_bActive)
        return;
    OnEditProperties();
}

void CQuorvexView::OnContextMenu(CWnd*, CPoint point)
{
    if (m_nEditMode >= 15) {
        OnCancelMode();
        return;
    }
    m_nEditMode = ModeSelect;
    const CPoint client = point - GetScreenOrigin();
    const CPoint device = ClientToLogical(client);
    m_LastMousePoint = device;
    m_ContextPoint = device;
    if (CProject* project = GetProject()) {
        CProjectDispObj* hit = project->HitTestPoint(DeviceToModel(device));
        if (hit && !IsSelected(hit))
            Select(hit, false);
    }
    ++m_nContextMenusShown;
    TrackContextMenu(point);
}

bool CQuorvexView::TrackViewMenu(UINT menuId, CPoint screenPoint, std::initializer_list<UINT> removed)
{
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    for (UINT id : removed)
        popup->DeleteMenu(id, MF_BYCOMMAND);
    // The main frame runs the chosen command, so commands the view does not handle reach theirs.
    CWinApp* app = AfxGetApp();
    CWnd* owner = app && app->m_pMainWnd ? static_cast<CWnd*>(app->m_pMainWnd) : this;
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, owner);
    return true;
}

void CQuorvexView::TrackContextMenu(CPoint screenPoint)
{
    TrackViewMenu(IDR_VIEW_CONTEXT_MENU, screenPoint, {32819, 35054});
}

int CQuorvexView::ChooseObjectType(const CSelectProjectDispObjInfoArray& entries)
{
    CDlgSelectObjType dialog(entries);
    if (dialog.DoModal() != IDOK)
        return -1;
    return dialog.m_nChosen;
}

// Escape ends what the mouse was doing (as the Cancel command does); the other keys scroll.
LRESULT CQuorvexView::OnViewKeyDownMsg(WPARAM wParam, LPARAM)
{
    if (wParam == VK_ESCAPE)
        OnCancelMode();
    else
        OnKeyDown(static_cast<UINT>(wParam));
    return 0;
}

// The cursor the window shows: the grip's own over a grip of a selected object, else the mode's.
LRESULT CQuorvexView::OnSetCursorMsg(WPARAM, LPARAM)
{
    if (m_nGripCursor >= 0) {
        switch (static_cast<StandardCursor>(m_nGripCursor)) {
        case StandardCursor::Cross:
            return CursorShape::Cross;
        case StandardCursor::SizeAll:
            return CursorShape::SizeAll;
        case StandardCursor::SizeNWSE:
            return CursorShape::SizeNWSE;
        case StandardCursor::SizeNESW:
            return CursorShape::SizeNESW;
        case StandardCursor::SizeWE:
            return CursorShape::SizeWE;
        case StandardCursor::SizeNS:
            return CursorShape::SizeNS;
        }
    }
    return m_nCursorId;
}

// The right button's release opens the context menu at its screen point.
LRESULT CQuorvexView::OnRButtonUpMsg(WPARAM, LPARAM lParam)
{
    CPoint screen = PointOf(lParam);
    for (const CWnd* wnd = this; wnd; wnd = wnd->GetParent()) {
        CRect r;
        wnd->GetWindowRect(&r);
        screen += r.TopLeft();
    }
    OnContextMenu(this, screen);
    return 0;
}

// ---- Properties

void CQuorvexView::OnEditProperties()
{
    CProject* project = GetProject();
    if (m_nEditMode > 3 || !project)
        return;
    project->RequestNewUndoStep();
    const INT_PTR count = m_SelectionArray.GetSize();
    if (count == 0) {
        project->EditSettings(0);
        return;
    }
    if (count == 1) {
        CProjectDispObj* obj = m_SelectionArray[0];
        if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
            auto* component = static_cast<CComponent*>(obj);
            if (component->m_pHost)
                obj = component->m_pHost;
        }
        if (!obj->HasPropertySheet()) {
            SayNoPropertySheet();
            return;
        }
        // Every project object of the same class, for the sheet's navigation.
        CObArray navigation;
        const CRuntimeClass* cls = obj->GetRuntimeClass();
        auto collect = [&](const CObArray& list) {
            for (INT_PTR i = 0; i < list.GetSize(); ++i)
                if (CObject* other = list.GetAt(i); other && other->GetRuntimeClass() == cls)
                    navigation.Add(other);
        };
        collect(project->m_ComponentArray);
        collect(project->m_ConnectorArray);
        collect(project->m_AnnotationArray);
        collect(project->m_ProjectShapeArray);
        collect(project->m_FloorPlanObjArray);
        collect(project->m_FloorPlanWallArray);
        collect(project->m_FloorPlanRoomArray);
        collect(project->m_ControlsViewportArray);
        const bool applied = obj->EditProperties(nullptr, &navigation, 0x10000000);
        if (obj->IsKindOf(RUNTIME_CLASS(CAnnotationText))) {
            auto* text = static_cast<CAnnotation*>(obj);
            if (text->m_TextSize.cx == 0.0 || text->m_TextSize.cy == 0.0) {
                DropFromSelection(obj);
                project->RemoveObject(obj);
                return;
            }
        }
        if (!applied && !project->IsUndoStepEmpty())
            project->CancelUndoStep();
        return;
    }

    // Several objects: one type is edited for all the objects of that type.
    CSelectProjectDispObjInfoArray entries;
    for (CProjectDispObj* obj : m_SelectionArray)
        if (obj && IsChooserKind(obj))
            obj->AddToSelectList(entries);
    if (entries.GetSize() == 0)
        return;
    CSelectProjectDispObjInfo* entry = entries.GetCommonEntry();
    if (!entry) {
        const int chosen = ChooseObjectType(entries);
        if (chosen < 0 || chosen >= entries.GetSize())
            return;
        entry = entries[chosen];
    }
    OnUpdate(nullptr, HintRedrawObjects, nullptr);
    CProjectDispObjArray saved;
    saved.Copy(m_SelectionArray);
    CProjectDispObjArray listed;
    for (INT_PTR k = 0; k < entry->m_Objects.GetSize(); ++k)
        if (CObject* obj = entry->m_Objects[k]; obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)))
            listed.Add(static_cast<CProjectDispObj*>(obj));
    auto isListed = [&listed](const CProjectDispObj* obj) { return obj && listed.Find(obj) >= 0; };
    for (INT_PTR i = m_SelectionArray.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = m_SelectionArray[i];
        if (isListed(obj))
            continue;
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CComponent)) && isListed(static_cast<CComponent*>(obj)->m_pHost))
            continue;
        m_SelectionArray.RemoveAt(i);
    }
    if (listed.GetSize() > 0 && !listed[0]->HasPropertySheet()) {
        SayNoPropertySheet();
    } else if (listed.GetSize() > 0) {
        const bool applied = listed[0]->EditProperties(&listed, nullptr, 0);
        if (!applied && !project->IsUndoStepEmpty())
            project->CancelUndoStep();
    }
    m_SelectionArray.Copy(saved);
    OnUpdate(nullptr, HintRedrawObjects, nullptr);
}

void CQuorvexView::SayNoPropertySheet()
{
    AfxMessageBox("The properties of this kind of object cannot be edited yet.", MB_OK | MB_ICONINFORMATION);
}

void CQuorvexView::OnUpdateEditProperties(CCmdUI* cmdUI)
{
    bool enable = false;
    if (m_nEditMode <= 3) {
        // Nothing selected: the project's own settings.
        enable = m_SelectionArray.GetSize() == 1 || (m_SelectionArray.GetSize() == 0 && CProject::HasSettingsSheet());
        for (INT_PTR i = 0; !enable && i < m_SelectionArray.GetSize(); ++i) {
            const CProjectDispObj* obj = m_SelectionArray[i];
            if (!obj || !IsChooserKind(obj))
                continue;
            if (obj->IsKindOf(RUNTIME_CLASS(CComponent)))
                enable = static_cast<const CComponent*>(obj)->GetMasterId(static_cast<const CComponent*>(obj)) !=
                         static_cast<WORD>(-2);
            else
                enable = true;
        }
    }
    cmdUI->Enable(enable);
}
