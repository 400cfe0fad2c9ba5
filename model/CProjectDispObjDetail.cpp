// Placing a new object into the floor-plan detail of the component it was dropped on.
#include "model/CProjectDispObj.h"

#include "model/CComponent.h"
#include "model/CFloorPlanDetail.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"

void CProjectDispObj::AttachToFloorPlanDetail(CProjectDispObj* target)
{
    if (!m_pProject || !target || target == this)
        return;
    // The target's container when that is a detail's frame, else the target when it is one.
    CComponent* container = DYNAMIC_DOWNCAST(CComponent, m_pProject->FindContainer(target, false));
    auto* component = DYNAMIC_DOWNCAST(CComponent, target);
    CComponent* frame = nullptr;
    CFloorPlanDetail* detail = m_pProject->GetFloorPlanDetailHost(container);
    if (detail) {
        frame = container;
    } else if (component && (detail = m_pProject->GetFloorPlanDetailHost(component)) != nullptr) {
        frame = component;
    }
    if (!frame || frame == this)
        return;
    m_pProject->InsertPhysicalConnection(new CPhysicalConnection(m_pProject, frame, this));
    m_ZoomFactor = detail->m_DetailScale;
}
