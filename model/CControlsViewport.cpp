#include "model/CControlsViewport.h"

IMPLEMENT_DYNAMIC(CControlsViewport, CProjectDispObj)

CControlsViewport::CControlsViewport(CProject* project) : CProjectDispObj(project) {}
