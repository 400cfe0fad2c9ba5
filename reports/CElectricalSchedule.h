// The electrical coordination schedule: one page of electrical connections.
#pragma once

#include "reports/CSchedule.h"

class CElectricalSchedulePage;

class CElectricalSchedule : public CSchedule {
    DECLARE_DYNAMIC(CElectricalSchedule)

public:
    explicit CElectricalSchedule(CProject* project);

    CElectricalSchedulePage* GetPage() const { return m_pPage; }

private:
    CElectricalSchedulePage* m_pPage; // one of the pages
};
