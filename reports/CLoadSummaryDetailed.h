// The detailed ASHRAE CLTD load summary: the loads of the project, its levels, zones and rooms.
#pragma once

#include "reports/CReport.h"

class CLoadSummaryDetailed : public CReport {
    DECLARE_DYNAMIC(CLoadSummaryDetailed)

public:
    explicit CLoadSummaryDetailed(CProject* project) : CReport(project) {}
};
