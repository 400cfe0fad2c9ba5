#include "reports/CLoadSummarySectionProject.h"

IMPLEMENT_DYNCREATE(CLoadSummarySectionProject, CLoadSummarySection)
