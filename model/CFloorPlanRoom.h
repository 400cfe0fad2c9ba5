// One room of the floor plan: the space enclosed by a closed chain of walls, with the equipment
// that serves it. Removing a wall removes the rooms it bounds; removing a component takes it out
// of every room.
//
// The class belongs to the floor plan, which defines it. Only what the project's lists ask of it
// is declared so far.
#pragma once

#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/ObjectArrays.h"

class CComponent;
class CProject;

class CFloorPlanRoom : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanRoom)

public:
    // A new room of the project with the class defaults; not yet in the project.
    explicit CFloorPlanRoom(CProject* project);

    // The room's bounding walls become a copy of the list (chain order); its outline follows.
    void SetWalls(const CFloorPlanWallArray& walls);
    // The wall is one of the room's bounding walls.
    bool HasWall(const CFloorPlanWall* wall) const;
    // Takes the component out of the equipment found in the room and, after recording the room's
    // undo state, out of the equipment linked to it; true when it was in either list.
    bool RemoveComponent(CComponent* component);

    CFloorPlanWallArray m_WallArray;    // the bounding walls in chain order; not owned
    CComponentArray m_EquipmentInRoom;  // components found inside the outline; not owned
    CComponentArray m_LinkedEquipment;  // components linked to the room by the user; not owned
};
