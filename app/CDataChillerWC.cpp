#include "app/CDataChillerWC.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataChillerWC::CDataChillerWC() : m_Manufacturer(GetChillerWCManufacturerOfType(1)) {}

void CDataChillerWC::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataChillerWC);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_Manufacturer;
        ar << m_LoadPortion;
        m_Fluid.Serialize(ar, file);
        ar << m_CoolingEnteringGiven;
        ar << m_CoolingEnteringTemperature;
        ar << m_CoolingLeavingTemperature;
        ar << m_CondenserTemperatureChange;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataChillerWC)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataChillerWC, "CDataChillerWC");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_Manufacturer;
    ar >> m_LoadPortion;
    m_Fluid.Serialize(ar, file);
    ar >> m_CoolingEnteringGiven;
    ar >> m_CoolingEnteringTemperature;
    ar >> m_CoolingLeavingTemperature;
    ar >> m_CondenserTemperatureChange;
}
