#include "model/CFloorPlanObj.h"

IMPLEMENT_DYNAMIC(CFloorPlanObj, CProjectDispObj)

CFloorPlanObj::CFloorPlanObj(CProject* project) : CProjectDispObj(project) {}
