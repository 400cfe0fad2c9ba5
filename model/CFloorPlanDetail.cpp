#include "model/CFloorPlanDetail.h"

#include "model/GeometryD.h"

IMPLEMENT_DYNAMIC(CFloorPlanDetail, CComponent)

CFloorPlanDetail::CFloorPlanDetail(CProject* project, BYTE, double, double) : CComponent(project) {}

// Moving the frame's view for a port belongs to the floor-plan detail's own work; until then
// the detail stays where it is.
void CFloorPlanDetail::MoveConnectionBy(CComponent*, int, const CSizeD&) {}
