// The wall types of the ASHRAE CLTD inputs: the exterior types 0-11 and the interior types 200
// and 201, each with its default U-value and construction mass. A wall record applies them
// when its type is chosen or reset for the wall's position.
#pragma once

#include "platform/core/Types.h"

// Btu/h·ft²·°F (quantity 3900): the type's default U-value; 0 when the user enters it (types 0
// and 200) and for any unknown code.
double GetCLTDWallTypeUValue(BYTE type);
// The type's construction mass code (0 light, 1 medium, 2 heavy); 255 when the wall keeps its
// mass (types 0 and 200, unknown codes).
BYTE GetCLTDWallTypeMass(BYTE type);
// The exterior types 0-11.
bool IsCLTDExteriorWallType(BYTE type);
// The masonry and concrete exterior types 8-11, which may stand below grade.
bool IsCLTDBelowGradeWallType(BYTE type);
