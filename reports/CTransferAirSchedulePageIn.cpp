#include "reports/CTransferAirSchedulePageIn.h"

IMPLEMENT_DYNAMIC(CTransferAirSchedulePageIn, CTransferAirSchedulePage)
