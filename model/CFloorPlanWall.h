// One straight wall of the floor plan. Rooms are found from closed chains of walls, and doors and
// windows sit in walls (physical connections with the wall as the container).
//
// The class belongs to the floor plan, which defines it. Only what the project's lists ask of it
// is declared so far.
#pragma once

#include "model/CFloorPlanObj.h"

class CProject;

class CFloorPlanWall : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanWall)

public:
    // A new wall of the project with the class defaults (both ends unset); not yet in the project.
    explicit CFloorPlanWall(CProject* project);
};

class CFloorPlanWallArray : public CProjectDispObjArrayOf<CFloorPlanWall> {}; // does not own its elements
