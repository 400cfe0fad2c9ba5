// The project's section of the detailed report: its data, design air and motor defaults.
#pragma once

#include "reports/CDetailedReportSection.h"

class CDetailedReportSectionProject : public CDetailedReportSection {
    DECLARE_DYNCREATE(CDetailedReportSectionProject)
};
