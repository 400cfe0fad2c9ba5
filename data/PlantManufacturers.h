// Which manufacturer offers a type of a plant family: the family's manufacturer codes are walked
// in order (a list ended by 0xFFFF) and the first whose type list (ended by 0xFF) holds the type
// is the answer; 0xFFFF when none does. The option records of the wizards and the insert dialogs
// take their preferred manufacturer from these at construction.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The condensate neutralizers' answer is the specialties family's
// (components/specialties/SpecialtyCatalogues.h).
WORD GetGlycolFeedSystemManufacturerOfType(BYTE type);

// ---- The glycol feed system catalogue
// The makers that offer glycol feed systems: 36, then 0 (none), ended by 0xFFFF.
const WORD* GetGlycolFeedSystemManufacturers();
// Maker 36 offers types 2 to 14; any other code the generic types 0 and 1; ended by 0xFF.
const BYTE* GetGlycolFeedSystemTypes(WORD manufacturer);
// The type kept after a change of maker: unchanged when the maker is the type's own; else 1
// for maker 0, 2 for maker 36, and unchanged for any other maker.
BYTE MatchGlycolFeedSystemTypeToManufacturer(BYTE type, WORD manufacturer);
// The name of a type: "Other", "Standard", " Any Standard Glycol Feeder" (the leading blank
// sorts it first), then the kinds of maker 36's models ("Standard, High Pressure" ...); empty
// for a code above 14. With the model prefix a maker's type is named by its model designation
// with the kind in parentheses; the designations are the maker's catalogue data, which the
// program does not hold, so both forms give the kind.
void GetGlycolFeedSystemTypeName(int type, bool withModelPrefix, CString& out);

// The catalogues of these families come with the families themselves; until then they list no
// manufacturer, so the answer is 0xFFFF.
WORD GetBoilerManufacturerOfType(BYTE type, BYTE medium);
WORD GetChillerACManufacturerOfType(BYTE type);
WORD GetChillerWCManufacturerOfType(BYTE type);
WORD GetHeatPumpAFManufacturerOfType(BYTE type);
// The steam families whose records the steam generation plant keeps.
enum class SteamFamily : BYTE {
    Boiler,
    PressureReducingValve,
    ControlValve,
    Flowmeter,
    CondensatePump,
    Deaerator,
    BoilerFeed,
    CondensateReturn,
};
// The first type code in a manufacturer's type list of a steam family; 0xFFFF while the family's
// catalogue lists no types (it comes with the family).
WORD GetSteamFirstTypeOfManufacturer(SteamFamily family, WORD manufacturer);

// Whether a boiler type condenses; false until the boiler family's type table exists.
bool IsCondensingBoilerType(BYTE type);

// Cooling tower types 6 and 7 are the closed-circuit towers.
bool IsClosedCircuitCoolingTowerType(BYTE type);
