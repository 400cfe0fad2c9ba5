#include "reports/CLoadSummaryDetailedSection.h"

IMPLEMENT_DYNCREATE(CLoadSummaryDetailedSection, CReportSection)
