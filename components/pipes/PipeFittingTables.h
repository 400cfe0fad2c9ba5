// Equivalent lengths of the outside makers' fitting systems (the fitting connection types 1-6 of
// hydronic pipes), by nominal size. A row is six doubles: the nominal size (in), then the
// equivalent length (ft) of one Elbow 90°, Elbow 45°, Tee Line, Tee Branch and Coupling; 0 means
// no data (the default K applies). A table ends with a row whose size is 0.
//
// Only the rows whose values are known to us are held: the makers' other published rows are not
// part of this program's data yet, so their sizes take the default K of each fitting kind.
#pragma once

#include "platform/core/Types.h"

// The table of the connection type for the material; null when the type has none for it.
const double* GetPipeFittingTable(BYTE connectionType, BYTE material);
// The row of the table whose size equals the nominal size exactly; null when none.
const double* FindPipeFittingRow(BYTE connectionType, BYTE material, double nominalSize);
