#include "model/CASHRAECLTDDataProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAECLTDDataProject::operator==(const CASHRAECLTDDataProject& other) const
{
    return m_bSingleFamilyDetached == other.m_bSingleFamilyDetached &&
           m_InfiltrationClass == other.m_InfiltrationClass && m_HeatingSafetyFactor == other.m_HeatingSafetyFactor &&
           m_CoolingSafetyFactor == other.m_CoolingSafetyFactor && m_bInputUValues == other.m_bInputUValues;
}

void CASHRAECLTDDataProject::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAECLTDDataProject);
        ar << (m_bSingleFamilyDetached != 0) << m_InfiltrationClass << m_HeatingSafetyFactor << m_CoolingSafetyFactor
           << (m_bInputUValues != 0);
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAECLTDDataProject)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAECLTDDataProject, "CASHRAECLTDDataProject");
    bool singleFamily = false;
    bool inputUValues = false;
    ar >> singleFamily >> m_InfiltrationClass >> m_HeatingSafetyFactor >> m_CoolingSafetyFactor >> inputUValues;
    m_bSingleFamilyDetached = singleFamily ? 1 : 0;
    m_bInputUValues = inputUValues ? 1 : 0;
}
