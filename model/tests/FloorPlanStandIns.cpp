#include "model/tests/FloorPlanStandIns.h"

#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFloorPlanObj, CProjectDispObj)
IMPLEMENT_DYNAMIC(CFloorPlanWall, CFloorPlanObj)
IMPLEMENT_DYNAMIC(CFloorPlanRoom, CFloorPlanObj)

namespace FloorPlanStandIn {

std::map<const CFloorPlanRoom*, Room>& Rooms()
{
    static std::map<const CFloorPlanRoom*, Room> rooms;
    return rooms;
}

} // namespace FloorPlanStandIn

CFloorPlanObj::CFloorPlanObj(CProject* project) : CProjectDispObj(project) {}

CFloorPlanWall::CFloorPlanWall(CProject* project) : CFloorPlanObj(project) {}

CFloorPlanRoom::CFloorPlanRoom(CProject* project) : CFloorPlanObj(project) {}

void CFloorPlanRoom::SetWalls(const CFloorPlanWallArray& walls)
{
    auto& room = FloorPlanStandIn::Rooms()[this];
    room.walls.assign(walls.begin(), walls.end());
}

bool CFloorPlanRoom::HasWall(const CFloorPlanWall* wall) const
{
    const auto it = FloorPlanStandIn::Rooms().find(this);
    return it != FloorPlanStandIn::Rooms().end() &&
           std::find(it->second.walls.begin(), it->second.walls.end(), wall) != it->second.walls.end();
}

bool CFloorPlanRoom::RemoveComponent(CComponent* component)
{
    const auto it = FloorPlanStandIn::Rooms().find(this);
    if (it == FloorPlanStandIn::Rooms().end())
        return false;
    return std::erase(it->second.equipment, component) != 0;
}
