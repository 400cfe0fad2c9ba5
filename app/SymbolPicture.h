// A symbol of the equipment data file drawn as a component shows it (its primitives in their
// colours, its ports marked), fitted into a box: for the pictures of insert commands and for the
// symbol gallery.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/GdiTypes.h"

class CDC;
class CProject;

// Draws the symbol with the master id centred in box (device pixels of target), as large as the
// box allows up to maxZoom; floor-plan and top-view symbols in the form their family row names.
// The whole component (ports and their stubs included) is fitted, or with bodyOnly its drawing
// alone, the stubs then reaching beyond the box (small pictures, where the body must read).
// The component is drawn in project and not kept. False when the loaded data file has no such
// symbol (nothing is drawn).
bool DrawSymbolFitted(CDC& target, CProject& project, WORD masterId, const CRect& box, double maxZoom,
                      bool bodyOnly = false);
