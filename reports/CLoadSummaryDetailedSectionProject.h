// The project's section of a detailed load summary.
#pragma once

#include "reports/CLoadSummaryDetailedSection.h"

class CLoadSummaryDetailedSectionProject : public CLoadSummaryDetailedSection {
    DECLARE_DYNCREATE(CLoadSummaryDetailedSectionProject)
};
