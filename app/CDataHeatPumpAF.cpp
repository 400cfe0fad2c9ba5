#include "app/CDataHeatPumpAF.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataHeatPumpAF::CDataHeatPumpAF() : m_Manufacturer(GetHeatPumpAFManufacturerOfType(1)) {}

void CDataHeatPumpAF::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataHeatPumpAF);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_Manufacturer;
        ar << m_HeatingLoadPortion;
        ar << m_CoolingLoadPortion;
        m_Fluid.Serialize(ar, file);
        ar << m_HeatingEnteringGiven;
        ar << m_HeatingEnteringTemperature;
        ar << m_HeatingLeavingTemperature;
        ar << m_CoolingEnteringGiven;
        ar << m_CoolingEnteringTemperature;
        ar << m_CoolingLeavingTemperature;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataHeatPumpAF)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataHeatPumpAF, "CDataHeatPumpAF");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_Manufacturer;
    ar >> m_HeatingLoadPortion;
    ar >> m_CoolingLoadPortion;
    m_Fluid.Serialize(ar, file);
    ar >> m_HeatingEnteringGiven;
    ar >> m_HeatingEnteringTemperature;
    ar >> m_HeatingLeavingTemperature;
    ar >> m_CoolingEnteringGiven;
    ar >> m_CoolingEnteringTemperature;
    ar >> m_CoolingLeavingTemperature;
}
