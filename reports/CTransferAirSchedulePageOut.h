// The transfer-air page of air leaving the listed spaces.
#pragma once

#include "reports/CTransferAirSchedulePage.h"

class CTransferAirSchedulePageOut : public CTransferAirSchedulePage {
    DECLARE_DYNAMIC(CTransferAirSchedulePageOut)

protected:
    void LayoutPage() override { Layout("Transfer Out", "TRANSFER AIR SCHEDULE, OUT", "TRANSFER FROM", "TRANSFER TO"); }
};
