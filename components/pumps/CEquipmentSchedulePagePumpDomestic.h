// The equipment schedule page of domestic pumps.
#pragma once

#include "reports/CEquipmentSchedulePage.h"

class CEquipmentSchedulePagePumpDomestic : public CEquipmentSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePagePumpDomestic)
};
