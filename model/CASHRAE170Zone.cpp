#include "model/CASHRAE170Zone.h"

#include <algorithm>

void CASHRAE170Zone::Refresh()
{
    m_MaxMinOutdoorAch = 0.0;
    m_Volume = 0.0;
    for (CASHRAE170Space* space : m_Spaces) {
        space->Refresh();
        m_Volume += space->m_Volume;
        m_MaxMinOutdoorAch = std::max(m_MaxMinOutdoorAch, space->m_MinOutdoorAch);
    }
}

void CASHRAE170Zone::SumSeason(int season)
{
    m_SupplyAirflow[season] = 0.0;
    m_Fraction[season] = 0.0;
    for (CASHRAE170Space* space : m_Spaces) {
        space->Gather(season);
        m_SupplyAirflow[season] += space->m_SupplyAirflow[season];
    }
}

void CASHRAE170Zone::Distribute(int season, double systemAirflow, double systemOutdoorAir)
{
    if (systemAirflow > 0.0)
        m_Fraction[season] = m_SupplyAirflow[season] / systemAirflow;
    const double zoneAirflow = systemAirflow * m_Fraction[season];
    const double zoneOutdoorAir = m_Fraction[season] * systemOutdoorAir;
    for (CASHRAE170Space* space : m_Spaces)
        space->Distribute(season, zoneAirflow, zoneOutdoorAir);
}

CASHRAE170Space* CASHRAE170Zone::FindSpace(const CSpace* space) const
{
    for (CASHRAE170Space* record : m_Spaces)
        if (record->m_pSpace == space)
            return record;
    return nullptr;
}
