#include "data/PlantManufacturers.h"

namespace {

struct PlantManufacturerTypes {
    WORD m_Manufacturer; // 0xFFFF ends the list
    const BYTE* m_Types; // ended by 0xFF
};

// Manufacturer 36 offers the glycol feed systems 2 to 14 (the condensate neutralizers are the
// specialties family's own catalogue).
constexpr BYTE GlycolFeedTypes36[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF};
constexpr PlantManufacturerTypes GlycolFeedCatalogue[] = {{36, GlycolFeedTypes36}, {0xFFFF, nullptr}};

WORD FindManufacturerOfType(const PlantManufacturerTypes* catalogue, BYTE type)
{
    for (const PlantManufacturerTypes* m = catalogue; m->m_Manufacturer != 0xFFFF; ++m)
        for (const BYTE* t = m->m_Types; *t != 0xFF; ++t)
            if (*t == type)
                return m->m_Manufacturer;
    return 0xFFFF;
}

} // namespace

WORD GetGlycolFeedSystemManufacturerOfType(BYTE type)
{
    return FindManufacturerOfType(GlycolFeedCatalogue, type);
}

WORD GetBoilerManufacturerOfType(BYTE, BYTE)
{
    return 0xFFFF;
}

WORD GetChillerACManufacturerOfType(BYTE)
{
    return 0xFFFF;
}

WORD GetChillerWCManufacturerOfType(BYTE)
{
    return 0xFFFF;
}

WORD GetHeatPumpAFManufacturerOfType(BYTE)
{
    return 0xFFFF;
}

WORD GetSteamFirstTypeOfManufacturer(SteamFamily, WORD)
{
    return 0xFFFF;
}

bool IsCondensingBoilerType(BYTE)
{
    return false;
}

bool IsClosedCircuitCoolingTowerType(BYTE type)
{
    return type == 6 || type == 7;
}
