// The lists of valid Manual J construction codes that depend on another choice, and the rule
// that brings a stored code back into its list. A list is a constant byte sequence ended by
// 0xFF in display order; a key outside the table gives no list (null), which restricts nothing.
// The wall lists are here; the other families join them with their pages.
#pragma once

#include "platform/core/Types.h"

// Wall constructions of a wall category: 0 above grade, 1 below grade, 2 any.
const BYTE* GetAllowedWallConstructions(BYTE category);
// Wall insulations offered with a wall construction.
const BYTE* GetAllowedWallInsulations(BYTE construction);

// The coercion rule: no list keeps the code; an empty list gives 0xFF; a listed code stays;
// any other code becomes the list's first entry.
BYTE CoerceToAllowedList(BYTE code, const BYTE* list);
BYTE CoerceWallConstruction(BYTE construction, BYTE category);
BYTE CoerceWallInsulation(BYTE insulation, BYTE construction);
