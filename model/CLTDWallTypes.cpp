#include "model/CLTDWallTypes.h"

namespace {

struct CLTDWallTypeRow {
    BYTE m_Type;
    double m_U;  // Btu/h·ft²·°F
    BYTE m_Mass; // 255 keep
};

constexpr CLTDWallTypeRow CLTDWallTypeRows[] = {
    {0, 0.0, 255}, {1, 0.071, 0}, {2, 0.073, 0}, {3, 0.118, 0},  {4, 0.054, 0}, {5, 0.101, 1},   {6, 0.066, 1},
    {7, 0.050, 1}, {8, 0.067, 1}, {9, 0.076, 2}, {10, 0.047, 2}, {11, 0.55, 2}, {200, 0.0, 255}, {201, 1.0 / 3.35, 0},
};

const CLTDWallTypeRow* FindCLTDWallType(BYTE type)
{
    for (const CLTDWallTypeRow& row : CLTDWallTypeRows)
        if (row.m_Type == type)
            return &row;
    return nullptr;
}

} // namespace

double GetCLTDWallTypeUValue(BYTE type)
{
    const CLTDWallTypeRow* row = FindCLTDWallType(type);
    return row ? row->m_U : 0.0;
}

BYTE GetCLTDWallTypeMass(BYTE type)
{
    const CLTDWallTypeRow* row = FindCLTDWallType(type);
    return row ? row->m_Mass : 255;
}

bool IsCLTDExteriorWallType(BYTE type)
{
    return type <= 11;
}

bool IsCLTDBelowGradeWallType(BYTE type)
{
    return type >= 8 && type <= 11;
}
