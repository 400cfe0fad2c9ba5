// The source frame of a controls viewport: the region of the schematic that its destination
// repeats.
//
// The class belongs to the controls components, which define it. Only what the project's lists
// ask of it is declared so far.
#pragma once

#include "model/CControlsViewport.h"

class CControlsViewportDestination;
class CProject;

class CControlsViewportSource : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportSource)

public:
    // A new source of the project: an empty region, no destination; not yet in the project.
    explicit CControlsViewportSource(CProject* project);

    CControlsViewportDestination* m_Destination = nullptr; // the linked destination; not owned
};
