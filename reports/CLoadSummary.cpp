#include "reports/CLoadSummary.h"

IMPLEMENT_DYNAMIC(CLoadSummary, CReport)
