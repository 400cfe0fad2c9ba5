#include "reports/CCoordinationSection.h"

IMPLEMENT_DYNAMIC(CCoordinationSection, CObject)
