// A controls viewport: a pair of frames that repeats a region of the schematic elsewhere in the
// drawing. The source (CControlsViewportSource) is drawn around the region, the destination
// (CControlsViewportDestination) shows mirror objects of what lies in it. Removing one frame of a
// pair removes the other.
//
// The classes belong to the controls components, which define them. Only what the project's
// lists ask of them is declared so far.
#pragma once

#include "model/CProjectDispObj.h"

class CProject;

class CControlsViewport : public CProjectDispObj {
    DECLARE_DYNAMIC(CControlsViewport)

protected:
    explicit CControlsViewport(CProject* project);
};
