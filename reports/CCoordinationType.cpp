#include "reports/CCoordinationType.h"

IMPLEMENT_DYNAMIC(CCoordinationType, CObject)
