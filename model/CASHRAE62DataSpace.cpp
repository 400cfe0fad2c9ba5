#include "model/CASHRAE62DataSpace.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAE62DataSpace::operator!=(const CASHRAE62DataSpace& o) const
{
    if (m_OccupancyType != o.m_OccupancyType || m_PeopleRateOverride != o.m_PeopleRateOverride ||
        m_PeopleRate != o.m_PeopleRate || m_AreaRateOverride != o.m_AreaRateOverride || m_AreaRate != o.m_AreaRate ||
        m_OverrideDistribution != o.m_OverrideDistribution ||
        m_SecondaryRecirculationType != o.m_SecondaryRecirculationType)
        return true;
    for (int s = 0; s < 2; ++s) {
        if (m_MinimumAirflowPortion[s] != o.m_MinimumAirflowPortion[s] ||
            m_DistributionConfiguration[s] != o.m_DistributionConfiguration[s] ||
            m_SystemPopulation[s] != o.m_SystemPopulation[s] ||
            m_SecondaryRecirculationFraction[s] != o.m_SecondaryRecirculationFraction[s] ||
            m_PrimaryAirFraction[s] != o.m_PrimaryAirFraction[s])
            return true;
    }
    return false;
}

void CASHRAE62DataSpace::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAE62DataSpace);
        ar << m_OccupancyType << m_PeopleRateOverride << m_PeopleRate << m_AreaRateOverride << m_AreaRate
           << m_OverrideDistribution << m_SecondaryRecirculationType;
        for (int s = 0; s < 2; ++s) {
            ar << m_MinimumAirflowPortion[s] << m_DistributionConfiguration[s] << m_SystemPopulation[s]
               << m_SecondaryRecirculationFraction[s] << m_PrimaryAirFraction[s];
        }
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAE62DataSpace)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAE62DataSpace, "CASHRAE62DataSpace");
    ar >> m_OccupancyType >> m_PeopleRateOverride >> m_PeopleRate >> m_AreaRateOverride >> m_AreaRate >>
        m_OverrideDistribution >> m_SecondaryRecirculationType;
    for (int s = 0; s < 2; ++s) {
        ar >> m_MinimumAirflowPortion[s] >> m_DistributionConfiguration[s] >> m_SystemPopulation[s] >>
            m_SecondaryRecirculationFraction[s] >> m_PrimaryAirFraction[s];
    }
}
