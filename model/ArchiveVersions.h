// Current archive version of every persistent class, with one line of history per change.
// A reader accepts every version up to the current one; a writer writes only the current one.
#pragma once

#include "platform/core/Types.h"

namespace ArchiveVersion {

// Project file kinds (header versions, not class versions).
constexpr WORD ProjectFile = 5;        // 3: table at the end, 32-bit pointer; 4: flag byte; 5: 64-bit pointer
constexpr WORD DataFile = 3;           // 1: table at the end; 2: 64-bit pointer; 3: annotation item ids
constexpr WORD SystemHydronicFile = 0; // 0: 64-bit pointer

// Value types and records.
constexpr WORD VoltPhase = 0;      // 0: WORD volts, BYTE phases
constexpr WORD CostData = 0;       // 0: flags, description and quantity when flagged, four inputs
constexpr WORD ElectricalData = 1; // 1: one rating with its kind replaces motor size, kW, MCA and FLA
constexpr WORD Note = 5;           // 2: linked path; 4: relative mark; 5: 32-bit flags
constexpr WORD ControlPoint = 1;   // 1: integral flag; retired description and device codes dropped
constexpr WORD ManufacturerPreferred = 0; // 0: 32-bit equipment key, WORD manufacturer
constexpr WORD Fluid = 0;             // 0: BYTE type, double concentration
constexpr WORD PsychrometricData = 0; // 0: BYTE given bits, one double per given property
constexpr WORD QuorvexFont = 1;       // 0: height field in hundredths of an inch; 1: size as a double

// Display objects.
constexpr WORD ProjectDispObj = 3; // 1: coordination word; 2: own tag and notes; 3: own prefix
constexpr WORD Equipment = 10;     // 2: report bits; 3: cost lines; 4: tag, notes to the base; 5: quantity; 6: selected maker; 7: control points; 8: preferred maker; 9: no redundant flag; 10: Revit id

} // namespace ArchiveVersion
