// The tip that follows the mouse: what it says over ports and spaces, and the lengths of walls
// and openings being drawn or selected.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CSpace.h"

namespace {

constexpr BYTE VentilationASHRAE62 = 6;
constexpr BYTE VentilationASHRAE170 = 7;
constexpr int WallLengthQuantity = 806;  // ft and in
constexpr int DoorWidthQuantity = 806;   // ft and in
constexpr int WindowWidthQuantity = 808; // in
constexpr int AnyConnectionType = -2;    // a port of any medium

// The one object of the array when it is of the class; null otherwise.
template <class T> T* SingleOf(const CProjectDispObjArray& objects)
{
    if (objects.GetSize() != 1 || !objects[0])
        return nullptr;
    return dynamic_cast<T*>(objects[0]);
}

} // namespace

void CQuorvexView::BuildHoverTip(CPoint device)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return;
    // Connect mode names ports too; the connector being drawn names its own (its drawing
    // rules are the connect mode's).
    if (m_nEditMode != ModeSelect && !(m_nEditMode == ModeConnect && m_PendingArray.GetSize() == 0))
        return;
    const CPointD point = DeviceToModel(device);
    CComponent* component = project->FindComponentAtPoint(point, nullptr);
    if (!component)
        return;
    const int port = component->FindNearestPort(point, AnyConnectionType, true);
    if (port >= 0) {
        m_MouseTip.SetPortText(component, port);
        return;
    }
    if (m_nEditMode != ModeSelect)
        return;
    if (const auto* space = dynamic_cast<CSpace*>(component)) {
        // A multiple-zone ASHRAE 62 system's season errors and critical zone are added to the
        // first line by the ventilation systems, once the project keeps them.
        if (space->m_VentilationMethod == VentilationASHRAE62)
            m_MouseTip.m_TextToShow = "ASHRAE 62 Ventilation";
        else if (space->m_VentilationMethod == VentilationASHRAE170)
            m_MouseTip.m_TextToShow = "ASHRAE 170 Ventilation";
    }
}

void CQuorvexView::HideMouseTip()
{
    if (!m_MouseTip.IsWindow() || !m_MouseTip.IsWindowVisible())
        return;
    m_MouseTip.ShowWindow(SW_HIDE);
    m_MouseTip.m_TextShown.Empty();
    m_MouseTip.m_LastX = -1;
    m_MouseTip.m_LastY = -1;
}

void CQuorvexView::UpdateMouseTip()
{
    CProject* project = GetProject();
    CString& text = m_MouseTip.m_TextToShow;
    if (text.IsEmpty() && project) {
        const bool drawingWall = m_nEditMode == ModeWalls || m_nEditMode == ModeVirtualWalls;
        const bool placingOpening = m_nEditMode == ModeInsertFloorPlanObj;
        auto* wall = SingleOf<CFloorPlanWall>(drawingWall ? m_PendingArray : m_SelectionArray);
        auto* opening = SingleOf<CFloorPlanOpening>(placingOpening ? m_PendingArray : m_SelectionArray);
        if (wall) {
            wall->Recalculate();
            project->FormatQuantityString(text, WallLengthQuantity, wall->m_Length, false, false);
        } else if (opening && opening->IsKindOf(RUNTIME_CLASS(CFloorPlanDoor))) {
            opening->Recalculate();
            project->FormatQuantityString(text, DoorWidthQuantity, opening->m_Width, false, false);
        } else if (opening && opening->IsKindOf(RUNTIME_CLASS(CFloorPlanWindow))) {
            opening->Recalculate();
            project->FormatQuantityString(text, WindowWidthQuantity, opening->m_Width, false, false);
        }
    }
    if (text.IsEmpty()) {
        HideMouseTip();
        return;
    }
    if (!m_MouseTip.CreateTip())
        return;
    if (text != m_MouseTip.m_TextShown) {
        m_MouseTip.SetWindowText(text);
        m_MouseTip.m_TextShown = text;
    }
    const CPoint screen = GetScreenOrigin() + LogicalToClient(m_LastMousePoint);
    if (screen.x == m_MouseTip.m_LastX && screen.y == m_MouseTip.m_LastY)
        return;
    m_MouseTip.ShowAt(screen);
    m_MouseTip.m_LastX = screen.x;
    m_MouseTip.m_LastY = screen.y;
}

CPoint CQuorvexView::GetScreenOrigin() const
{
    CPoint origin(0, 0);
    for (const CWnd* wnd = this; wnd; wnd = wnd->GetParent()) {
        CRect r;
        wnd->GetWindowRect(&r);
        origin += r.TopLeft();
    }
    return origin;
}
