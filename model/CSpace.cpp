#include "model/CSpace.h"

IMPLEMENT_DYNAMIC(CSpace, CComponent)

CSpace::CSpace(CProject* project) : CComponent(project) {}
