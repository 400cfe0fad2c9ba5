// The default stock length ("unit length") and minimum reusable offcut ("minimum length for
// unit calculations") of a pipe, by service, material code and nominal size (in); both in feet
// (quantity 804). The project's pipe tables fall back on them for sizes their rows do not list,
// and the default rows are built from them.
#pragma once

#include "platform/core/Types.h"

double GetDefaultPipeDomesticUnitLength(BYTE material, double size);
double GetDefaultPipeDomesticMinimumLength(BYTE material, double size);
double GetDefaultPipeDWVUnitLength(BYTE material, double size);
double GetDefaultPipeDWVMinimumLength(BYTE material, double size);
double GetDefaultPipeHydronicUnitLength(BYTE material, double size);
double GetDefaultPipeHydronicMinimumLength(BYTE material, double size);
double GetDefaultPipeSteamUnitLength(BYTE material, double size);
double GetDefaultPipeSteamMinimumLength(BYTE material, double size);
