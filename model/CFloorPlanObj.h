// A floor-plan element: the common base of rooms, walls, doors, windows and skylights. Its
// geometry is kept in inches of the real building and drawn through the project's floor-plan
// scale. The project holds walls, rooms and the other elements in three lists of its own.
//
// The class belongs to the floor plan, which defines it. Only what the project's lists ask of it
// is declared so far.
#pragma once

#include "model/CProjectDispObj.h"

class CProject;

class CFloorPlanObj : public CProjectDispObj {
    DECLARE_DYNAMIC(CFloorPlanObj)

public:
    // A new element of the project with the class defaults; not yet in the project.
    explicit CFloorPlanObj(CProject* project);
};
