#include "data/PlantManufacturers.h"

// ---- Glycol feed systems

namespace {
constexpr WORD GlycolFeedMaker36 = 36;
constexpr WORD GlycolFeedNoMaker = 0;
} // namespace

const WORD* GetGlycolFeedSystemManufacturers()
{
    static constexpr WORD Makers[] = {GlycolFeedMaker36, GlycolFeedNoMaker, 0xFFFF};
    return Makers;
}

const BYTE* GetGlycolFeedSystemTypes(WORD manufacturer)
{
    static constexpr BYTE Maker36Types[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF};
    static constexpr BYTE GenericTypes[] = {0, 1, 0xFF};
    return manufacturer == GlycolFeedMaker36 ? Maker36Types : GenericTypes;
}

WORD GetGlycolFeedSystemManufacturerOfType(BYTE type)
{
    for (const WORD* maker = GetGlycolFeedSystemManufacturers(); *maker != 0xFFFF; ++maker)
        for (const BYTE* t = GetGlycolFeedSystemTypes(*maker); *t != 0xFF; ++t)
            if (*t == type)
                return *maker;
    return 0xFFFF;
}

BYTE MatchGlycolFeedSystemTypeToManufacturer(BYTE type, WORD manufacturer)
{
    if (GetGlycolFeedSystemManufacturerOfType(type) == manufacturer)
        return type;
    if (manufacturer == GlycolFeedNoMaker)
        return 1;
    if (manufacturer == GlycolFeedMaker36)
        return 2;
    return type;
}

void GetGlycolFeedSystemTypeName(int type, bool /*withModelPrefix*/, CString& out)
{
    static constexpr const char* Kinds[] = {
        "Other",
        "Standard",
        " Any Standard Glycol Feeder",
        "Standard",
        "Standard, High Pressure",
        "Standard",
        "Standard, High Pressure",
        "Standard",
        "Standard, High Pressure",
        "Standard, Ultra High Pressure",
        "Standard, Large Capacity",
        "Standard, High Pressure, Large Capacity",
        "Duplex Unit",
        "Duplex Unit, Control Panel",
        "Supply 2 Separate Systems",
    };
    if (type < 0 || type > 14) {
        out.Empty();
        return;
    }
    out = Kinds[type];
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
