#include "model/CFloorPlanWall.h"

IMPLEMENT_DYNAMIC(CFloorPlanWall, CFloorPlanObj)

CFloorPlanWall::CFloorPlanWall(CProject* project) : CFloorPlanObj(project) {}
