// The detailed report section of hydronic pipes.
#pragma once

#include "reports/CDetailedReportSection.h"

class CDetailedReportSectionPipeHydronic : public CDetailedReportSection {
    DECLARE_DYNCREATE(CDetailedReportSectionPipeHydronic)
};
