#include "reports/CLoadSummaryDetailed.h"

IMPLEMENT_DYNAMIC(CLoadSummaryDetailed, CReport)
