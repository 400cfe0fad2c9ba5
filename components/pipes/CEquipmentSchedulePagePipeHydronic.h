// The equipment schedule page of hydronic pipes.
#pragma once

#include "reports/CEquipmentSchedulePage.h"

class CEquipmentSchedulePagePipeHydronic : public CEquipmentSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePagePipeHydronic)
};
