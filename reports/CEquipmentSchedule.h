// The equipment schedule: one page per scheduled type. The class only tells components which
// output they fill.
#pragma once

#include "reports/CSchedule.h"

class CEquipmentSchedule : public CSchedule {
    DECLARE_DYNAMIC(CEquipmentSchedule)

public:
    explicit CEquipmentSchedule(CProject* project) : CSchedule(project) {}
};
