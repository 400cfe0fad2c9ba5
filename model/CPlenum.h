// A plenum: a container component that other air-side components sit in (physical connections
// with the plenum as the container). A plenum left empty by a removal is removed with it.
//
// The class belongs to the air distribution components, which define it. Only what the
// project's lists ask of it is declared so far.
#pragma once

#include "model/CComponent.h"

class CProject;

class CPlenum : public CComponent {
    DECLARE_DYNAMIC(CPlenum)

public:
    // A new plenum of the project with the class defaults; not yet in the project.
    explicit CPlenum(CProject* project);
};
