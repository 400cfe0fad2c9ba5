// An ASHRAE 170 system: its zones, their largest minimum outdoor air changes and total volume,
// and per design season the summed supply airflow and the outdoor airflow the system must bring
// in. The calculation runs Refresh, then for season 0 and then 1 SumSeason and Distribute.
#pragma once

#include "model/CASHRAE170Zone.h"
#include "model/CMyArray.h"

class CASHRAE170System {
public:
    // Clears the largest minimum and the volume, refreshes each zone, sums the volumes and keeps
    // the largest minimum.
    void Refresh();
    // Sums every zone's airflow of the season (after the zone's own SumSeason); the required
    // outdoor airflow = volume x largest minimum air changes / 60.
    void SumSeason(int season);
    // Each zone's Distribute with the system's airflow and outdoor air of the season.
    void Distribute(int season);

    CASHRAE170Space* FindSpace(const CSpace* space) const;
    // The zone holding the space; null when none does.
    CASHRAE170Zone* FindZone(const CSpace* space) const;
    bool ContainsSpace(const CSpace* space) const { return FindSpace(space) != nullptr; }

    CASHRAE170ZoneArray m_Zones;     // not owned
    double m_MaxMinOutdoorAch = 0.0; // air changes per hour: the largest of the zones
    double m_Volume = 0.0;           // ft³
    double m_SupplyAirflow[2] = {};  // cfm, per season
    double m_OutdoorAir[2] = {};     // cfm, per season: the required outdoor airflow
};

// Owns none of its records; whoever builds the systems does.
class CASHRAE170SystemArray : public CMyPtrArray<CASHRAE170System> {};
