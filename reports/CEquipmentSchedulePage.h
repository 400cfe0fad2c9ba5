// The base of every equipment schedule page: it lists what carries the equipment-schedule bit.
#pragma once

#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

class CEquipmentSchedulePage : public CSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePage)

public:
    DWORD GetOutputBit() const override { return CoordinationKind::EquipmentSchedule; }
};
