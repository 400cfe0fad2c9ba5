#include "reports/CControlsScheduleEquipmentPage.h"

IMPLEMENT_DYNCREATE(CControlsScheduleEquipmentPage, CSchedulePage)
