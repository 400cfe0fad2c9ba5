// One space taking part in an ASHRAE 170 ventilation system: the space's function, its minimum
// outdoor air changes and volume, and per design season (0 heating, 1 cooling) its supply
// airflow, its fraction of its zone's airflow and its share of the system's outdoor air.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CSpace;

class CASHRAE170Space {
public:
    // For the space (not owned): no space type, everything 0.
    explicit CASHRAE170Space(CSpace* space) : m_pSpace(space) {}

    // Takes the space's type; unless the space's minimum outdoor air changes are the user's, the
    // space's minimum becomes the table's for the type; then takes that minimum and the volume.
    void Refresh();
    // Clears the season's fraction and share, writes the minimum outdoor air changes into the
    // space's input for the season and takes the space's supply airflow of the season.
    void Gather(int season);
    // Fraction = supply airflow / zone airflow (0 when the zone has none); share = fraction x
    // the zone's outdoor air, written into the space's ventilation airflow of the season, after
    // which the space recalculates.
    void Distribute(int season, double zoneAirflow, double zoneOutdoorAir);

    CSpace* m_pSpace;               // not owned
    BYTE m_SpaceType = 0xFF;        // space function code; 0xFF none
    double m_MinOutdoorAch = 0.0;   // air changes per hour (quantity 2600)
    double m_Volume = 0.0;          // ft³ (quantity 1000)
    double m_SupplyAirflow[2] = {}; // cfm (quantity 1100), per season
    double m_Fraction[2] = {};      // fraction (quantity 200) of the zone's supply airflow
    double m_OutdoorAir[2] = {};    // cfm (quantity 1100): the space's share of the outdoor air
};

// Owns none of its records; the list that gathers the spaces does.
class CASHRAE170SpaceArray : public CMyPtrArray<CASHRAE170Space> {};
