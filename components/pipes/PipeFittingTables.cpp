#include "components/pipes/PipeFittingTables.h"

namespace {
// Fusion-welded fittings on the SDR 7.4/11 pipes (materials 8 and 23); the SDR 17.6 pipes
// (materials 22 and 24) share its rows up to 4 in.
const double s_FusionWelded[] = {
    2.0, 5.2, 2.8, 1.7, 8.3, 1.7, //
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
};
const double s_FusionWeldedThinWall[] = {
    2.0,  5.2,  2.8,  1.7,  8.3,   1.7, //
    24.0, 44.0, 27.5, 22.9, 110.0, 7.3, //
    0.0,  0.0,  0.0,  0.0,  0.0,   0.0,
};
// Press fittings for copper, copper fittings preferred; bronze fittings preferred share the
// rows below 2 1/2 in.
const double s_PressCopper[] = {
    2.0, 5.5, 2.0, 0.5, 9.0, 0.5, //
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
};
const double s_PressBronze[] = {
    2.0, 5.5,  2.0,  0.5, 9.0,  0.5, //
    4.0, 28.0, 17.0, 2.0, 37.0, 2.0, //
    0.0, 0.0,  0.0,  0.0, 0.0,  0.0,
};
// Press fittings for stainless steel.
const double s_PressStainless[] = {
    0.5, 0.66, 0.66, 0.82, 2.46, 0.1, //
    0.0, 0.0,  0.0,  0.0,  0.0,  0.0,
};
// Press fittings for PEX; the Elbow 45° column is empty at every size.
const double s_PressPex[] = {
    1.0, 10.0, 0.0, 2.0, 10.0, 1.0, //
    0.0, 0.0,  0.0, 0.0, 0.0,  0.0,
};
// The PEX fitting system of material 25.
const double s_PexSystem[] = {
    2.0, 17.1, 8.8, 0.8, 15.5, 2.7, //
    0.0, 0.0,  0.0, 0.0, 0.0,  0.0,
};
} // namespace

const double* GetPipeFittingTable(BYTE connectionType, BYTE material)
{
    switch (connectionType) {
    case 1:
        if (material == 8 || material == 23)
            return s_FusionWelded;
        if (material == 22 || material == 24)
            return s_FusionWeldedThinWall;
        return nullptr;
    case 2:
        return s_PressCopper;
    case 3:
        return s_PressBronze;
    case 4:
        return s_PressStainless;
    case 5:
        return s_PressPex;
    case 6:
        return s_PexSystem;
    default:
        return nullptr;
    }
}

const double* FindPipeFittingRow(BYTE connectionType, BYTE material, double nominalSize)
{
    const double* row = GetPipeFittingTable(connectionType, material);
    if (!row)
        return nullptr;
    for (; row[0] > 0.0; row += 6) {
        if (row[0] == nominalSize)
            return row;
    }
    return nullptr;
}
