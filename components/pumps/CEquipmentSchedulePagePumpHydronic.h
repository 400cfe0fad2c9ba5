// The equipment schedule page of hydronic pumps.
#pragma once

#include "reports/CEquipmentSchedulePage.h"

class CEquipmentSchedulePagePumpHydronic : public CEquipmentSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePagePumpHydronic)
};
