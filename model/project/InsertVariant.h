// The codes an insert command decodes to, and the two functions a family gives for its insert
// commands: the builder that makes a component from the codes, and the reader that finds them
// again in a component (so that the menus mark the variant being placed).
#pragma once

#include <array>

class CComponent;
class CProject;

// The codes in the family constructor's order. Bytes, the 32-bit connection count of
// controllers and control panels, and the doubles of floor-plan details (inches) and imposed
// fixtures (fixture units) are all held exactly as doubles.
struct InsertVariant {
    static constexpr int MaxCodes = 8;
    int m_Count = 0;
    std::array<double, MaxCodes> m_Codes{};
};

// A new component of the family's class on the project from a command's codes, with the
// family's set-up, not yet inserted into the project; null when the codes name nothing the
// class can build.
using InsertVariantBuilder = CComponent* (*)(CProject* project, const InsertVariant& codes);
// The component's variant codes in the builder's order; false for a component of another class.
// True with no codes: the component names no one variant.
using InsertVariantReader = bool (*)(const CComponent* component, InsertVariant& out);
