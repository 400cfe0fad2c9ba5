// The built-in fixture-unit-to-flow tables of domestic water: one for piping (flow with flush
// tanks and with flushometer valves) and one per water-heater system type. Fixture units are
// water-supply fixture units (quantity 4600), flows gpm (quantity 1101).
#pragma once

#include "platform/core/Types.h"

// Water-heater system types: 0 restaurants; 1 hospitals, nursing homes, dormitories, hotels and
// motels; 2 apartments and houses; 3 office buildings, elementary and high schools.
constexpr int ProjectHunterCurveSystemType_Total = 4;

// Consecutive triples (fixture units, flow with flush tanks, flow with flushometer valves),
// ended by a row whose fixture units are -1.
const double* GetBuiltInPipeFixtureUnitRows();
// Consecutive pairs (fixture units, flow) of the system type, ended by fixture units -1; null
// for a type outside 0..3.
const double* GetBuiltInWaterHeaterFixtureUnitRows(BYTE systemType);
