#include "model/tests/FloorPlanDetailStandIn.h"

#include "model/CFloorPlanDetail.h"

IMPLEMENT_DYNAMIC(CFloorPlanDetail, CComponent)

namespace FloorPlanDetailStandIn {

std::vector<ConnectionMove>& ConnectionMoves()
{
    static std::vector<ConnectionMove> moves;
    return moves;
}

} // namespace FloorPlanDetailStandIn

CFloorPlanDetail::CFloorPlanDetail(CProject* project, BYTE, double, double) : CComponent(project) {}

void CFloorPlanDetail::MoveConnectionBy(CComponent* component, int port, const CSizeD& offset)
{
    FloorPlanDetailStandIn::ConnectionMoves().push_back({this, component, port, offset});
}
