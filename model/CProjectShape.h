// A free drawing shape of the schematic (lines, arrows, rectangles, ellipses, polygons, groups):
// it takes part in nothing but drawing.
//
// The class belongs to the drawing shapes, which define it with its shape classes. Only what the
// project's lists ask of it is declared so far.
#pragma once

#include "model/CProjectDispObj.h"

class CProject;

class CProjectShape : public CProjectDispObj {
    DECLARE_DYNAMIC(CProjectShape)

public:
    // A new shape of the project with the class defaults; not yet in the project.
    explicit CProjectShape(CProject* project);

    bool m_bOnTop = false; // drawn in front of the schematic; behind it when clear
};
