#include "reports/CEquipmentSchedulePage.h"

IMPLEMENT_DYNCREATE(CEquipmentSchedulePage, CSchedulePage)
