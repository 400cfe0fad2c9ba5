// Type codes of the air terminal families that the system wizards and generators test before
// the families themselves are built.
#pragma once

#include "platform/core/Types.h"

// Whether a fan-powered terminal type has its fan in series with the primary air (the fan
// handles all air leaving the unit): types 0, 2, 4, 6, 8, 9, 11 and 13.
bool IsSeriesFanPoweredType(BYTE type);
