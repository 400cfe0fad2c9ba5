#include "reports/CDetailedReportSection.h"

IMPLEMENT_DYNCREATE(CDetailedReportSection, CReportSection)
