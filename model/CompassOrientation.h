// The eight compass orientations of walls, windows and loads, and the horizontal of roofs and
// skylights: their names, and how a mirror or a rotation of the plan changes them.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

namespace CompassOrientation {
constexpr BYTE North = 0;
constexpr BYTE Northeast = 1;
constexpr BYTE East = 2;
constexpr BYTE Southeast = 3;
constexpr BYTE South = 4;
constexpr BYTE Southwest = 5;
constexpr BYTE West = 6;
constexpr BYTE Northwest = 7;
constexpr BYTE Horizontal = 8;
} // namespace CompassOrientation

// "North" ... "Northwest", "Horizontal" for 0-8; "" otherwise.
CString GetOrientationName(BYTE code);
// "N" ... "NW", "Horiz" for 0-8; "" otherwise.
CString GetOrientationAbbreviation(BYTE code);
// Mirror top/bottom of the plan: North and South, Northeast and Southeast, Southwest and
// Northwest swap; every other code stays.
BYTE FlipOrientation(BYTE code);
// The orientation 0-7 after turning the plan so that east points at the given angle (degrees,
// counter-clockwise from east).
BYTE RotateOrientation(BYTE code, double angle);
