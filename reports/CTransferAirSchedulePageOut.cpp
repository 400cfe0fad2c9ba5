#include "reports/CTransferAirSchedulePageOut.h"

IMPLEMENT_DYNAMIC(CTransferAirSchedulePageOut, CTransferAirSchedulePage)
