// Symbols of random but typical content for the data-file benchmarks: 10-40 primitives of every
// kind, 2-12 ports, 1-3 annotation points, a control-wiring area on every second symbol.
#pragma once

#include "platform/core/Types.h"

#include <random>

class CComponentMaster;
class CQuorvexDataFile;

// A new symbol with the given id, drawn from random; owned by the caller.
CComponentMaster* MakeTypicalSymbol(WORD id, std::mt19937& random);

// Fills every one of the data file's 6,436 slots with a typical symbol; the same seed gives the
// same symbols.
void FillWithTypicalSymbols(CQuorvexDataFile& file, unsigned seed);
