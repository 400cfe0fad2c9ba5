// The floor plan is not built yet. Until it is, the project's tests and benchmarks link these
// definitions of what the project's lists ask of its elements: the constructors make plain
// display objects of the classes, and a room keeps its walls and its linked equipment here,
// beside it, by address. When the floor plan defines the classes, this stand-in goes.
#pragma once

#include <map>
#include <vector>

class CComponent;
class CFloorPlanRoom;
class CFloorPlanWall;

namespace FloorPlanStandIn {

struct Room {
    std::vector<const CFloorPlanWall*> walls;
    std::vector<CComponent*> equipment; // linked to the room
};
// Every room given walls or equipment so far, by address; tests clear it.
std::map<const CFloorPlanRoom*, Room>& Rooms();

} // namespace FloorPlanStandIn
