#include "components/pumps/CEquipmentSchedulePageFlange.h"

IMPLEMENT_DYNCREATE(CEquipmentSchedulePageFlange, CEquipmentSchedulePage)
