// Where the load summaries take the loads of the project and of its rooms from: the CLTD engine
// of the last calculation.
#pragma once

#include "reports/CReportSection.h"

class CFloorPlanRoom;

class CLoadDetailSource {
public:
    virtual ~CLoadDetailSource() = default;
    // The project's loads; false when there are none.
    virtual bool GetProjectLoads(LoadDetail& out) const = 0;
    // The room's loads; false when the room has none.
    virtual bool GetRoomLoads(const CFloorPlanRoom& room, LoadDetail& out) const = 0;
};
