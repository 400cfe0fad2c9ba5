#include "components/pumps/CDetailedReportSectionPump.h"

IMPLEMENT_DYNCREATE(CDetailedReportSectionPump, CDetailedReportSection)
