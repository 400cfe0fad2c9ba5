#include "reports/CLoadSummarySection.h"

IMPLEMENT_DYNCREATE(CLoadSummarySection, CReportSection)
