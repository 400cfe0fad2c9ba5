#include "model/CLinkedData.h"

IMPLEMENT_DYNAMIC(CLinkedData, CObject)
