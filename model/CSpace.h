// A space: an air-side room of the schematic, the component that supply, return and exhaust air
// serve. Transfer-air records of older files join two spaces.
//
// The class belongs to the air distribution components, which define it. Only what the
// project's lists ask of it is declared so far.
#pragma once

#include "model/CComponent.h"

class CProject;

class CSpace : public CComponent {
    DECLARE_DYNAMIC(CSpace)

public:
    // A new space of the project with the class defaults; not yet in the project.
    explicit CSpace(CProject* project);
};
