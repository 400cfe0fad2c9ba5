// The fixed sizing tables of drain-waste-vent piping: drainage fixture units (dfu, quantity
// 4700) to nominal pipe size in inches. Every look-up answers 0 when no row applies: a load
// not above 0 or beyond the last row. A load "up to" a limit means below it or within 0.1 of it.
#pragma once

#include "platform/core/Types.h"

// Horizontal fixture branch.
double GetDWVHorizontalBranchSize(double load);
// Stack of the given number of branch intervals (1 or less, 2 or 3, 4 or more).
double GetDWVStackSize(double load, int branchIntervals);
// Building drain or sewer at the slope setting (0 1/16 in, 1 1/8 in, 2 1/4 in, 3 1/2 in per
// foot); a slope outside 0..3 gives 0.
double GetDWVBuildingDrainSizeAtSlope(double load, BYTE slope);
// Vent stack serving a drainage stack of the given size (in) and developed length (ft).
double GetDWVVentStackSize(double load, double stackSize, double developedLength);
