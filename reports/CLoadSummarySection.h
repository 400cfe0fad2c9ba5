// A section of a load summary; it lists no equipment and prints no notes.
#pragma once

#include "reports/CReportSection.h"

class CLoadSummarySection : public CReportSection {
    DECLARE_DYNCREATE(CLoadSummarySection)
};
