#include "model/CASHRAE170Space.h"

#include "data/ASHRAE170Tables.h"
#include "model/CSpace.h"

void CASHRAE170Space::Refresh()
{
    CASHRAE170DataSpace& data = m_pSpace->m_ASHRAE170Data;
    m_SpaceType = data.m_SpaceType;
    if (!data.m_bUseVentilationAirChangeRate)
        data.m_VentilationAirChangeRate = GetASHRAE170MinOutdoorAch(m_SpaceType);
    m_MinOutdoorAch = data.m_VentilationAirChangeRate;
    m_Volume = m_pSpace->m_Volume;
}

void CASHRAE170Space::Gather(int season)
{
    m_Fraction[season] = 0.0;
    m_OutdoorAir[season] = 0.0;
    m_pSpace->m_VentilationAirChangeRate[season] = m_MinOutdoorAch;
    m_SupplyAirflow[season] = m_pSpace->m_SupplyAirflow[season];
}

void CASHRAE170Space::Distribute(int season, double zoneAirflow, double zoneOutdoorAir)
{
    if (zoneAirflow > 0.0)
        m_Fraction[season] = m_SupplyAirflow[season] / zoneAirflow;
    m_OutdoorAir[season] = m_Fraction[season] * zoneOutdoorAir;
    m_pSpace->m_VentilationAirflow[season] = m_OutdoorAir[season];
    m_pSpace->Recalculate();
}
