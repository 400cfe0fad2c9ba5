// The ASHRAE 62.1 ventilation inputs of one space: its occupancy type, the outdoor-air rates per
// person and per area (the table's unless the user entered them), and the inputs of the
// multiple-zone calculation per season. Every space embeds one by value.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CASHRAE62DataSpace {
public:
    static constexpr WORD m_ClassTag = ClassTag::ASHRAE62DataSpace;

    CASHRAE62DataSpace() = default;
    CASHRAE62DataSpace(const CASHRAE62DataSpace&) = default;
    CASHRAE62DataSpace& operator=(const CASHRAE62DataSpace&) = default;
    virtual ~CASHRAE62DataSpace() = default;

    // Every field compared exactly.
    bool operator!=(const CASHRAE62DataSpace& other) const;

    // The record version, the space-wide fields, then per season (heating first) the minimum
    // airflow portion, the distribution configuration, the system population and the two
    // fractions. Loading refuses any version but the current one.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    BYTE m_OccupancyType = 0xFF;                        // occupancy type code; 0xFF none
    bool m_PeopleRateOverride = false;                  // m_PeopleRate is the user's, not the table's
    double m_PeopleRate = 0.0;                          // cfm/person (quantity 4100): Rp
    bool m_AreaRateOverride = false;                    // m_AreaRate is the user's
    double m_AreaRate = 0.0;                            // cfm/ft² (quantity 1200): Ra
    double m_MinimumAirflowPortion[2] = {0.3, 0.3};     // fraction of supply airflow, per season
    bool m_OverrideDistribution = false;                // the space's configuration codes replace the project's
    BYTE m_DistributionConfiguration[2] = {2, 0};       // air distribution configuration code per season
    double m_SystemPopulation[2] = {0.0, 0.0};          // people (quantity 104): of the space's system, per season
    BYTE m_SecondaryRecirculationType = 0;              // 0-3
    double m_SecondaryRecirculationFraction[2] = {0.5, 0.5}; // Er per season (quantity 105)
    double m_PrimaryAirFraction[2] = {1.0, 1.0};        // Ep per season (quantity 105)
};
