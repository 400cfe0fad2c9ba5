#include "model/CControlsViewportSource.h"

IMPLEMENT_DYNAMIC(CControlsViewportSource, CControlsViewport)

CControlsViewportSource::CControlsViewportSource(CProject* project) : CControlsViewport(project) {}
