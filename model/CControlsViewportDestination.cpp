#include "model/CControlsViewportDestination.h"

IMPLEMENT_DYNAMIC(CControlsViewportDestination, CControlsViewport)

CControlsViewportDestination::CControlsViewportDestination(CProject* project) : CControlsViewport(project) {}
