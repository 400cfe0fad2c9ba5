// Manufacturer codes: the 16-bit number by which equipment, catalogues and selection libraries
// name a maker, and the display name of each code.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

namespace ManufacturerCode {
constexpr WORD None = 0;
constexpr WORD Pellimar = 1;
constexpr WORD EndOfList = 0xFFFF; // ends code lists; never a maker
} // namespace ManufacturerCode

// "(None)" for 0, the maker's name for a known code, otherwise "Unnamed manufacturer (%4x)".
CString GetManufacturerName(WORD code);
