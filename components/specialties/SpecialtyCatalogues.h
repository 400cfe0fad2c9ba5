// The type and maker catalogues of the specialties that select from makers' libraries, and where
// their libraries lie below the selection folder. Maker lists end with 0xFFFF, type lists with
// 0xFF; a type-name function gives an empty text for a code it does not list.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Makers with libraries of these classes.
namespace SpecialtyMaker {
constexpr WORD None = 0;
constexpr WORD Program = 1;  // the program's own maker: flow switches
constexpr WORD Maker36 = 36; // condensate neutralizers and fluid filters
} // namespace SpecialtyMaker

// Library files keep the makers' names with this system's suffix for shared libraries.
constexpr const char* SelectionLibrarySuffix = ".so";

// ---- Condensate neutralizer

const WORD* GetCondensateNeutralizerManufacturers();
// Types 3-8 for maker 36, 0-2 for any other code.
const BYTE* GetCondensateNeutralizerTypes(WORD manufacturer);
// The first maker whose types hold the type; 0xFFFF when none.
WORD GetCondensateNeutralizerManufacturerOfType(BYTE type);
// With generic, the generic form ("Capsule", "Tank" ...); else the model form.
void GetCondensateNeutralizerTypeName(int type, bool generic, CString& out);
BYTE MatchCondensateNeutralizerTypeToManufacturer(BYTE type, WORD manufacturer);
// The library below the selection folder; null for a maker without one.
const char* GetCondensateNeutralizerLibrary(WORD manufacturer);

// ---- Flow switch

const WORD* GetFlowSwitchManufacturers();
// Type 0 for no maker, type 1 for the program maker; null for any other code.
const BYTE* GetFlowSwitchTypes(WORD manufacturer);
WORD GetFlowSwitchManufacturerOfType(BYTE type);
void GetFlowSwitchTypeName(int type, CString& out);
BYTE MatchFlowSwitchTypeToManufacturer(BYTE type, WORD manufacturer);
const char* GetFlowSwitchLibrary(WORD manufacturer);

// ---- Fluid filter

const WORD* GetFluidFilterManufacturers();
// Types 0 and 1 for no maker, 2 for maker 36; null for any other code.
const BYTE* GetFluidFilterTypes(WORD manufacturer);
WORD GetFluidFilterManufacturerOfType(BYTE type);
void GetFluidFilterTypeName(int type, bool generic, CString& out);
BYTE MatchFluidFilterTypeToManufacturer(BYTE type, WORD manufacturer);
const char* GetFluidFilterLibrary(WORD manufacturer);
