#include "model/CASHRAE170System.h"

#include <algorithm>

void CASHRAE170System::Refresh()
{
    m_MaxMinOutdoorAch = 0.0;
    m_Volume = 0.0;
    for (CASHRAE170Zone* zone : m_Zones) {
        zone->Refresh();
        m_Volume += zone->m_Volume;
        m_MaxMinOutdoorAch = std::max(m_MaxMinOutdoorAch, zone->m_MaxMinOutdoorAch);
    }
}

void CASHRAE170System::SumSeason(int season)
{
    m_SupplyAirflow[season] = 0.0;
    for (CASHRAE170Zone* zone : m_Zones) {
        zone->SumSeason(season);
        m_SupplyAirflow[season] += zone->m_SupplyAirflow[season];
    }
    // Air changes per hour over the volume, as an airflow per minute.
    m_OutdoorAir[season] = m_Volume * m_MaxMinOutdoorAch / 60.0;
}

void CASHRAE170System::Distribute(int season)
{
    for (CASHRAE170Zone* zone : m_Zones)
        zone->Distribute(season, m_SupplyAirflow[season], m_OutdoorAir[season]);
}

CASHRAE170Space* CASHRAE170System::FindSpace(const CSpace* space) const
{
    for (CASHRAE170Zone* zone : m_Zones)
        if (CASHRAE170Space* record = zone->FindSpace(space))
            return record;
    return nullptr;
}

CASHRAE170Zone* CASHRAE170System::FindZone(const CSpace* space) const
{
    for (CASHRAE170Zone* zone : m_Zones)
        if (zone->ContainsSpace(space))
            return zone;
    return nullptr;
}
