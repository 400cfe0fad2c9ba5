// A zone of an ASHRAE 170 system: its spaces, their largest minimum outdoor air changes and total
// volume, and per design season the summed supply airflow and the zone's fraction of its
// system's airflow.
#pragma once

#include "model/CASHRAE170Space.h"
#include "model/CMyArray.h"

class CASHRAE170Zone {
public:
    // Clears the largest minimum and the volume, refreshes each space, sums the volumes and
    // keeps the largest minimum.
    void Refresh();
    // Clears the season, gathers every space and sums their supply airflows.
    void SumSeason(int season);
    // Fraction = zone airflow / system airflow when the system has airflow (else 0); then each
    // space gets the zone's airflow (system airflow x fraction) and the zone's share of the
    // outdoor air (fraction x system outdoor air).
    void Distribute(int season, double systemAirflow, double systemOutdoorAir);

    // The record of the space; null when the zone has none.
    CASHRAE170Space* FindSpace(const CSpace* space) const;
    bool ContainsSpace(const CSpace* space) const { return FindSpace(space) != nullptr; }

    CASHRAE170SpaceArray m_Spaces;   // not owned
    double m_MaxMinOutdoorAch = 0.0; // air changes per hour: the largest of the spaces
    double m_Volume = 0.0;           // ft³
    double m_SupplyAirflow[2] = {};  // cfm, per season
    double m_Fraction[2] = {};       // fraction of the system's supply airflow, per season
};

// Owns none of its records; the system list does.
class CASHRAE170ZoneArray : public CMyPtrArray<CASHRAE170Zone> {};
