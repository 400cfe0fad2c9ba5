// The detailed report: one section per reported type. The class only tells components which
// output they fill.
#pragma once

#include "reports/CReport.h"

class CDetailedReport : public CReport {
    DECLARE_DYNAMIC(CDetailedReport)

public:
    explicit CDetailedReport(CProject* project) : CReport(project) {}
};
