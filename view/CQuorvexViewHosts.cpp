// Placement into hosts: sections of air handlers and rooftop units go into their unit (in a
// plenum section that holds their kind of equipment, made when there is none), space devices
// into a space. The unit classes belong to the air-side families; the view knows a unit by the
// class tag the type catalogue gives its type, so it needs none of their code.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CPhysicalConnection.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "platform/core/MessageBox.h"

namespace {

// Dampers, hoods and louvers may join any plenum section.
bool IsPlenumAccessory(const CComponent* c)
{
    for (const WORD type : {ComponentType::Damper, ComponentType::DamperFire, ComponentType::DamperFireSmoke,
                            ComponentType::DamperSmoke, ComponentType::Hood, ComponentType::Louver})
        if (c->m_ClassTag == GetComponentTypeClassTag(type))
            return true;
    return false;
}

// The plenum section under c counts when it is of the unit's arrangement and, unless c is a
// damper, hood or louver, holds c's kind of equipment (or none yet besides those).
bool IsUsablePlenum(const CProject& project, const CPlenum* plenum, const CComponent* c, BYTE configuration)
{
    if (!plenum || plenum->m_Configuration != configuration)
        return false;
    if (IsPlenumAccessory(c))
        return true;
    CComponentArray held;
    project.GetContainedComponents(held, plenum);
    for (const CComponent* inside : held)
        if (!IsPlenumAccessory(inside))
            return inside->GetRuntimeClass() == c->GetRuntimeClass() && inside->m_ClassTag == c->m_ClassTag;
    return true;
}

void ShowOne(CQuorvexView& view, CProjectDispObj* obj)
{
    CObArray path;
    path.Add(obj);
    view.ShowPath(path);
}

// Sections of air handlers (configuration 1) and of rooftop units (7).
bool PlaceInUnit(CQuorvexView& view, bool preview, CComponent* c, const CPointD& point,
                 CComponent* (CProject::*findUnit)(const CProjectDispObj*) const, BYTE configuration,
                 const char* message)
{
    CProject* project = view.GetProject();
    if (!project || !c || c->m_bSharesHostPorts)
        return false;
    CComponent* unit = (project->*findUnit)(c);
    if (!unit) {
        if (!preview) {
            AfxMessageBox(message);
            view.OnCancelMode();
        }
        return false;
    }
    if (c->IsKindOf(RUNTIME_CLASS(CPlenum))) {
        if (preview) {
            ShowOne(view, unit);
            return true;
        }
        project->InsertPhysicalConnection(new CPhysicalConnection(project, unit, c));
        unit->UpdateExtent();
        return true;
    }
    CPlenum* plenum = project->FindPlenumAt(c);
    if (!IsUsablePlenum(*project, plenum, c, configuration))
        plenum = nullptr;
    if (preview) {
        ShowOne(view, plenum ? static_cast<CComponent*>(plenum) : unit);
        return true;
    }
    if (!plenum) {
        plenum = new CPlenum(project, configuration);
        plenum->SetPosition(point);
        plenum->RebuildFromMaster(true, false);
        project->InsertComponent(plenum, c);
        project->InsertPhysicalConnection(new CPhysicalConnection(project, unit, plenum));
    }
    project->InsertPhysicalConnection(new CPhysicalConnection(project, plenum, c));
    plenum->UpdateExtent();
    unit->UpdateExtent();
    return true;
}

} // namespace

bool CQuorvexView::PlaceInAirHandler(bool preview, CComponent* c, const CPointD& point)
{
    return PlaceInUnit(*this, preview, c, point, &CProject::FindAirHandlerAt, 1,
                       "This component must be inserted into an air handler.");
}

bool CQuorvexView::PlaceInRooftopUnit(bool preview, CComponent* c, const CPointD& point)
{
    return PlaceInUnit(*this, preview, c, point, &CProject::FindRooftopUnitAt, 7,
                       "This component must be inserted into a rooftop unit.");
}

bool CQuorvexView::PlaceInSpace(bool preview, CComponent* c, const CPointD& point)
{
    CProject* project = GetProject();
    if (!project || !c || c->m_bSharesHostPorts)
        return false;
    CComponent* space = project->FindSpaceAt(c);
    if (!space) {
        // A device dropped on another device of the space joins that space.
        if (CComponent* under = project->FindComponentAtPoint(point, c))
            space = DYNAMIC_DOWNCAST(CSpace, project->FindContainer(under, false));
    }
    if (!space) {
        if (!preview) {
            AfxMessageBox("This component must be inserted into a space.");
            OnCancelMode();
        }
        return false;
    }
    if (preview) {
        ShowOne(*this, space);
        return true;
    }
    project->InsertPhysicalConnection(new CPhysicalConnection(project, space, c));
    // Re-attaching the space's air connections to a first device with ports is the space's own
    // operation, which comes with the air-side components.
    space->UpdateExtent();
    return true;
}
