// The named arrays are header-only; this unit checks that the header stands on its own.
#include "model/ObjectArrays.h"
