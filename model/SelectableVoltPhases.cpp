#include "model/SelectableVoltPhases.h"

constinit const std::array<CVoltPhase, 27> g_SelectableVoltPhases = {{
    {0, 0},   {24, 1},  {110, 1}, {115, 1}, {120, 1}, {190, 3}, {200, 3}, {208, 1},  {208, 3},
    {220, 1}, {220, 3}, {230, 1}, {230, 3}, {240, 1}, {240, 3}, {277, 1}, {277, 3},  {380, 3},
    {400, 3}, {415, 3}, {440, 3}, {460, 3}, {480, 3}, {575, 3}, {796, 3}, {2300, 3}, {4160, 3},
}};

CArray<CVoltPhase> GetSelectableVoltPhases(bool singlePhaseOnly)
{
    CArray<CVoltPhase> supplies;
    for (const CVoltPhase& supply : g_SelectableVoltPhases) {
        if (!singlePhaseOnly || supply.m_Phases < 2)
            supplies.Add(supply);
    }
    return supplies;
}
