// The equipment schedule page of the flanges that pumps carry.
#pragma once

#include "reports/CEquipmentSchedulePage.h"

class CEquipmentSchedulePageFlange : public CEquipmentSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePageFlange)
};
