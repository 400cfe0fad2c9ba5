// The detailed report section of pumps.
#pragma once

#include "reports/CDetailedReportSection.h"

class CDetailedReportSectionPump : public CDetailedReportSection {
    DECLARE_DYNCREATE(CDetailedReportSectionPump)
};
