#include "model/CPlenum.h"

IMPLEMENT_DYNAMIC(CPlenum, CComponent)

CPlenum::CPlenum(CProject* project) : CComponent(project) {}
