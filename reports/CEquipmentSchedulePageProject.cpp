#include "reports/CEquipmentSchedulePageProject.h"

IMPLEMENT_DYNCREATE(CEquipmentSchedulePageProject, CEquipmentSchedulePage)
