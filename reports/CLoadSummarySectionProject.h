// The project's section of a load summary.
#pragma once

#include "reports/CLoadSummarySection.h"

class CLoadSummarySectionProject : public CLoadSummarySection {
    DECLARE_DYNCREATE(CLoadSummarySectionProject)
};
