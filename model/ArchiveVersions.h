// Current archive version of every persistent class, with one line of history per change.
// A reader accepts every version up to the current one; a writer writes only the current one.
#pragma once

#include "platform/core/Types.h"

namespace ArchiveVersion {

// Project file kinds (header versions, not class versions).
constexpr WORD ProjectFile = 5;        // 3: table at the end, 32-bit pointer; 4: flag byte; 5: 64-bit pointer
constexpr WORD DataFile = 3;           // 1: table at the end; 2: 64-bit pointer; 3: annotation item ids
constexpr WORD SystemHydronicFile = 0; // 0: 64-bit pointer

} // namespace ArchiveVersion
