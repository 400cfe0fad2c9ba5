#include "data/PipeTableDefaults.h"

namespace {

// A size not above the limit within 0.001.
bool NotAbove(double size, double limit)
{
    return size <= limit + 0.001;
}

// The fibre-reinforced polypropylene lines come in shorter sticks up to 4 in.
double PolypropyleneStick(double size)
{
    return NotAbove(size, 4.0) ? 13.0 : 19.0;
}

} // namespace

double GetDefaultPipeDomesticUnitLength(BYTE material, double size)
{
    switch (material) {
    case 6:
        return 100.0;
    case 15:
        if (NotAbove(size, 0.375))
            return 300.0;
        if (NotAbove(size, 0.5))
            return 250.0;
        if (NotAbove(size, 0.625))
            return 500.0;
        if (NotAbove(size, 1.0))
            return 150.0;
        return 100.0;
    case 16:
        return 150.0;
    case 20:
    case 21:
        return 21.0;
    case 26:
    case 27:
    case 28:
        return PolypropyleneStick(size);
    default:
        return material > 29 ? 10.0 : 20.0;
    }
}

double GetDefaultPipeDomesticMinimumLength(BYTE material, double)
{
    return material == 6 || material == 15 || material == 16 ? 6.0 : 3.0;
}

double GetDefaultPipeDWVUnitLength(BYTE material, double size)
{
    switch (material) {
    case 0:
    case 1:
        return 10.0;
    case 13:
    case 14:
        return 21.0;
    case 16:
        return 5.0;
    case 20:
        return PolypropyleneStick(size);
    default:
        return material > 20 ? 10.0 : 20.0;
    }
}

double GetDefaultPipeDWVMinimumLength(BYTE material, double)
{
    if (material == 0 || material == 1)
        return 2.0;
    return material == 16 ? 1.0 : 3.0;
}

double GetDefaultPipeHydronicUnitLength(BYTE material, double size)
{
    switch (material) {
    case 0:
    case 1:
        return 21.0;
    case 8:
    case 23:
        return PolypropyleneStick(size);
    case 9:
        return 100.0;
    case 22:
    case 24:
        return 19.0;
    default:
        return material > 25 ? 10.0 : 20.0;
    }
}

double GetDefaultPipeHydronicMinimumLength(BYTE material, double)
{
    return material == 9 ? 6.0 : 3.0;
}

double GetDefaultPipeSteamUnitLength(BYTE material, double)
{
    return material <= 1 ? 21.0 : 10.0;
}

double GetDefaultPipeSteamMinimumLength(BYTE, double)
{
    return 3.0;
}
