// A section of a detailed load summary; it lists no equipment and prints no notes.
#pragma once

#include "reports/CReportSection.h"

class CLoadSummaryDetailedSection : public CReportSection {
    DECLARE_DYNCREATE(CLoadSummaryDetailedSection)
};
