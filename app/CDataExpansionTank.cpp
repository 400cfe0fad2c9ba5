#include "app/CDataExpansionTank.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataExpansionTank::CDataExpansionTank() {}

void CDataExpansionTank::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataExpansionTank);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_VolumePortion;
        ar << m_StaticHead;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataExpansionTank)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataExpansionTank, "CDataExpansionTank");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_VolumePortion;
    ar >> m_StaticHead;
}
