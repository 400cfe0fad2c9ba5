// The transfer-air schedule: air that spaces pass to one another, one page for air leaving
// spaces and one for air entering them.
#pragma once

#include "reports/CSchedule.h"

class CSpace;
class CTransferAirSchedulePageIn;
class CTransferAirSchedulePageOut;

class CTransferAirSchedule : public CSchedule {
    DECLARE_DYNAMIC(CTransferAirSchedule)

public:
    explicit CTransferAirSchedule(CProject* project);

    // An out entry when the space passes air on in either season, an in entry when it receives.
    void AddSpace(CSpace* space);

    CTransferAirSchedulePageOut* GetOutPage() const { return m_pOut; }
    CTransferAirSchedulePageIn* GetInPage() const { return m_pIn; }

private:
    CTransferAirSchedulePageOut* m_pOut; // one of the pages
    CTransferAirSchedulePageIn* m_pIn;   // one of the pages
};
