#include "model/CASHRAE62DataProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAE62DataProject::Differs(const CASHRAE62DataProject& other) const
{
    return m_DistributionConfiguration[0] != other.m_DistributionConfiguration[0] ||
           m_DistributionConfiguration[1] != other.m_DistributionConfiguration[1];
}

void CASHRAE62DataProject::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAE62DataProject);
        ar << m_DistributionConfiguration[0] << m_DistributionConfiguration[1];
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAE62DataProject)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAE62DataProject, "CASHRAE62DataProject");
    ar >> m_DistributionConfiguration[0] >> m_DistributionConfiguration[1];
}
