#include "data/TerminalUnitTypes.h"

bool IsSeriesFanPoweredType(BYTE type)
{
    switch (type) {
    case 0:
    case 2:
    case 4:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
        return true;
    default:
        return false;
    }
}
