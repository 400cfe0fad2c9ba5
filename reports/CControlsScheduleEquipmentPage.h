// A page of the controls schedule that a controller, control panel or drive builds and fills
// itself.
#pragma once

#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

class CControlsScheduleEquipmentPage : public CSchedulePage {
    DECLARE_DYNCREATE(CControlsScheduleEquipmentPage)

public:
    DWORD GetOutputBit() const override { return CoordinationKind::ControlsSchedule; }
};
