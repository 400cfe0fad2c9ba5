#include "model/CASHRAE170DataSpace.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAE170DataSpace::operator!=(const CASHRAE170DataSpace& o) const
{
    return m_SpaceType != o.m_SpaceType || m_bUseVentilationAirChangeRate != o.m_bUseVentilationAirChangeRate ||
           m_VentilationAirChangeRate != o.m_VentilationAirChangeRate || m_bUseAirChangeRate != o.m_bUseAirChangeRate ||
           m_AirChangeRate != o.m_AirChangeRate;
}

void CASHRAE170DataSpace::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAE170DataSpace);
        ar << m_SpaceType << m_bUseVentilationAirChangeRate << m_VentilationAirChangeRate << m_bUseAirChangeRate
           << m_AirChangeRate;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAE170DataSpace)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAE170DataSpace, "CASHRAE170DataSpace");
    ar >> m_SpaceType >> m_bUseVentilationAirChangeRate >> m_VentilationAirChangeRate >> m_bUseAirChangeRate >>
        m_AirChangeRate;
}
