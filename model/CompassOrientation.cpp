#include "model/CompassOrientation.h"

#include <cmath>

namespace {

constexpr const char* OrientationNames[] = {"North", "Northeast", "East",      "Southeast", "South",
                                            "Southwest", "West", "Northwest", "Horizontal"};
constexpr const char* OrientationAbbreviations[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "Horiz"};

} // namespace

CString GetOrientationName(BYTE code)
{
    return code <= CompassOrientation::Horizontal ? CString(OrientationNames[code]) : CString();
}

CString GetOrientationAbbreviation(BYTE code)
{
    return code <= CompassOrientation::Horizontal ? CString(OrientationAbbreviations[code]) : CString();
}

BYTE FlipOrientation(BYTE code)
{
    using namespace CompassOrientation;
    switch (code) {
    case North:
        return South;
    case South:
        return North;
    case Northeast:
        return Southeast;
    case Southeast:
        return Northeast;
    case Southwest:
        return Northwest;
    case Northwest:
        return Southwest;
    default:
        return code;
    }
}

BYTE RotateOrientation(BYTE code, double angle)
{
    // fmod keeps the result in (-360, 360) for any finite angle, so one correction is enough
    // and a huge angle cannot loop.
    if (!std::isfinite(angle))
        angle = 0.0;
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    if (angle >= 360.0)
        angle -= 360.0;

    int sector;
    if (angle <= 22.5)
        sector = 2;
    else if (angle < 67.5)
        sector = 1;
    else if (angle <= 112.5)
        sector = 0;
    else if (angle < 157.5)
        sector = 7;
    else if (angle <= 202.5)
        sector = 6;
    else if (angle < 247.5)
        sector = 5;
    else if (angle <= 292.5)
        sector = 4;
    else if (angle <= 337.5)
        sector = 3;
    else
        sector = 2;
    return static_cast<BYTE>((code + sector) % 8);
}
