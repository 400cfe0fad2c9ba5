#include "reports/CDetailedReport.h"

IMPLEMENT_DYNAMIC(CDetailedReport, CReport)
