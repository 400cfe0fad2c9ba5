#include "reports/CEquipmentSchedule.h"

IMPLEMENT_DYNAMIC(CEquipmentSchedule, CSchedule)
