// Inserting a component: it follows the mouse until a click places it under the placement
// rules of its configuration (air-handler and rooftop-unit sections into their unit, space
// devices into a space).
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "platform/core/MessageBox.h"

namespace {

// Configuration codes that choose the placement rule.
constexpr BYTE ConfigurationAirHandlerSection = 1;
constexpr BYTE ConfigurationSpaceDevice = 4;
constexpr BYTE ConfigurationRooftopUnitSection = 7;

} // namespace

void CQuorvexView::BeginInsertComponent(CComponent* c)
{
    CProject* project = GetProject();
    if (!c || !project || !project->CanEdit()) {
        SetEditMode(ModeSelect);
        return;
    }
    OnCancelMode();
    project->RequestNewUndoStep();
    SetEditMode(ModeInsertComponent);
    project->InsertComponent(c, nullptr);
    c->UpdateAnnotations();
    SetPending(c);
    c->RecordMoveUndo();
    c->SetPosition(DeviceToModel(m_LastMousePoint));
}

bool CQuorvexView::RunPlacementRule(bool preview, CComponent* c, const CPointD& point)
{
    switch (c->m_Configuration) {
    case ConfigurationAirHandlerSection:
        return PlaceInAirHandler(preview, c, point);
    case ConfigurationRooftopUnitSection:
        return PlaceInRooftopUnit(preview, c, point);
    case ConfigurationSpaceDevice:
        return PlaceInSpace(preview, c, point);
    default:
        return false; // a free component stays where it was put
    }
}

bool CQuorvexView::PlaceInAirHandler(bool preview, CComponent* c, const CPointD&)
{
    if (c->m_bSharesHostPorts)
        return false;
    // The unit and space classes come with the air-side components; until then no host can
    // lie under the component and the placement is refused.
    if (!preview) {
        AfxMessageBox("This component must be inserted into an air handler.");
        OnCancelMode();
    }
    return false;
}

bool CQuorvexView::PlaceInRooftopUnit(bool preview, CComponent* c, const CPointD&)
{
    if (c->m_bSharesHostPorts)
        return false;
    // The unit and space classes come with the air-side components; until then no host can
    // lie under the component and the placement is refused.
    if (!preview) {
        AfxMessageBox("This component must be inserted into a rooftop unit.");
        OnCancelMode();
    }
    return false;
}

bool CQuorvexView::PlaceInSpace(bool preview, CComponent* c, const CPointD&)
{
    if (c->m_bSharesHostPorts)
        return false;
    // The unit and space classes come with the air-side components; until then no host can
    // lie under the component and the placement is refused.
    if (!preview) {
        AfxMessageBox("This component must be inserted into a space.");
        OnCancelMode();
    }
    return false;
}
