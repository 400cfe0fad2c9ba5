#include "reports/CDetailedReportSectionProject.h"

IMPLEMENT_DYNCREATE(CDetailedReportSectionProject, CDetailedReportSection)
