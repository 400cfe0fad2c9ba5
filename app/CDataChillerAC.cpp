#include "app/CDataChillerAC.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataChillerAC::CDataChillerAC() : m_Manufacturer(GetChillerACManufacturerOfType(1)) {}

void CDataChillerAC::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataChillerAC);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_Manufacturer;
        ar << m_LoadPortion;
        m_Fluid.Serialize(ar, file);
        ar << m_CoolingEnteringGiven;
        ar << m_CoolingEnteringTemperature;
        ar << m_CoolingLeavingTemperature;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataChillerAC)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataChillerAC, "CDataChillerAC");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_Manufacturer;
    ar >> m_LoadPortion;
    m_Fluid.Serialize(ar, file);
    ar >> m_CoolingEnteringGiven;
    ar >> m_CoolingEnteringTemperature;
    ar >> m_CoolingLeavingTemperature;
}
