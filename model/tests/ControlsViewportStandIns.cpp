// Controls viewports belong to the controls components, which are not built yet. Until they are,
// the project's tests and benchmarks link these definitions: the constructors make plain frames
// of the classes. When the classes exist, this stand-in goes.
#include "model/CControlsViewport.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"

IMPLEMENT_DYNAMIC(CControlsViewport, CProjectDispObj)
IMPLEMENT_DYNAMIC(CControlsViewportSource, CControlsViewport)
IMPLEMENT_DYNAMIC(CControlsViewportDestination, CControlsViewport)

CControlsViewport::CControlsViewport(CProject* project) : CProjectDispObj(project) {}

CControlsViewportSource::CControlsViewportSource(CProject* project) : CControlsViewport(project) {}

CControlsViewportDestination::CControlsViewportDestination(CProject* project) : CControlsViewport(project) {}
