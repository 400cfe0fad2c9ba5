// The floor-plan detail is not built yet. Until it is, the model tests link these definitions
// of what the connector routes ask of it: the constructor makes a plain component of the class,
// and MoveConnectionBy records what it was asked and moves nothing. When the floor plan defines
// the class, this stand-in goes.
#pragma once

#include "model/GeometryD.h"

#include <vector>

class CComponent;
class CFloorPlanDetail;

namespace FloorPlanDetailStandIn {

struct ConnectionMove {
    const CFloorPlanDetail* detail;
    const CComponent* component;
    int port;
    CSizeD offset; // drawing units
};
// Every call so far, in order; tests clear it.
std::vector<ConnectionMove>& ConnectionMoves();

} // namespace FloorPlanDetailStandIn
