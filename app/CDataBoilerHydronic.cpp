#include "app/CDataBoilerHydronic.h"

#include "common/CQuorvexFile.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataBoilerHydronic::CDataBoilerHydronic()
    : m_Manufacturer(GetBoilerManufacturerOfType(21, 0)), m_IncludeCondensateNeutralizer(IsCondensingBoilerType(21)),
      m_NeutralizerManufacturer(GetCondensateNeutralizerManufacturerOfType(3))
{
}

void CDataBoilerHydronic::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataBoilerHydronic);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_Manufacturer;
        ar << m_LoadPortion;
        m_Fluid.Serialize(ar, file);
        ar << m_HeatingEnteringGiven;
        ar << m_HeatingEnteringTemperature;
        ar << m_HeatingLeavingTemperature;
        ar << m_IncludeCondensateNeutralizer;
        ar << m_NeutralizerType;
        ar << m_NeutralizerManufacturer;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataBoilerHydronic)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataBoilerHydronic, "CDataBoilerHydronic");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_Manufacturer;
    ar >> m_LoadPortion;
    m_Fluid.Serialize(ar, file);
    ar >> m_HeatingEnteringGiven;
    ar >> m_HeatingEnteringTemperature;
    ar >> m_HeatingLeavingTemperature;
    ar >> m_IncludeCondensateNeutralizer;
    ar >> m_NeutralizerType;
    ar >> m_NeutralizerManufacturer;
}
