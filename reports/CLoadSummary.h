// The ASHRAE CLTD load summary: the heating and cooling summary tables of the project's loads.
#pragma once

#include "reports/CReport.h"

class CLoadSummary : public CReport {
    DECLARE_DYNAMIC(CLoadSummary)

public:
    explicit CLoadSummary(CProject* project) : CReport(project) {}
};
