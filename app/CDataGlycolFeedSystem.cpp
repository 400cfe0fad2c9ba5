#include "app/CDataGlycolFeedSystem.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataGlycolFeedSystem::CDataGlycolFeedSystem() : m_Manufacturer(GetGlycolFeedSystemManufacturerOfType(2)) {}

void CDataGlycolFeedSystem::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataGlycolFeedSystem);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_Manufacturer;
        ar << m_VolumePortion;
        ar << m_StaticHeight;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataGlycolFeedSystem)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataGlycolFeedSystem, "CDataGlycolFeedSystem");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_Manufacturer;
    ar >> m_VolumePortion;
    ar >> m_StaticHeight;
}
