#include "app/CDataAirSeparator.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataAirSeparator::CDataAirSeparator() {}

void CDataAirSeparator::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataAirSeparator);
        ar << m_Type;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataAirSeparator)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataAirSeparator, "CDataAirSeparator");
    ar >> m_Type;
}
