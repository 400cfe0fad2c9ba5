// The transfer-air page of air entering the listed spaces.
#pragma once

#include "reports/CTransferAirSchedulePage.h"

class CTransferAirSchedulePageIn : public CTransferAirSchedulePage {
    DECLARE_DYNAMIC(CTransferAirSchedulePageIn)

protected:
    void LayoutPage() override { Layout("Transfer In", "TRANSFER AIR SCHEDULE, IN", "TRANSFER TO", "TRANSFER FROM"); }
};
