// The project's page of the equipment schedule: name, location, outside design air, altitude.
#pragma once

#include "reports/CEquipmentSchedulePage.h"

class CEquipmentSchedulePageProject : public CEquipmentSchedulePage {
    DECLARE_DYNCREATE(CEquipmentSchedulePageProject)
};
