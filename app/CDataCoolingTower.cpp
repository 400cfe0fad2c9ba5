#include "app/CDataCoolingTower.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataCoolingTower::CDataCoolingTower() {}

void CDataCoolingTower::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataCoolingTower);
        ar << m_Quantity;
        ar << m_Type;
        ar << m_HeatingSeasonMode;
        ar << m_LoadPortion;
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
    if (version != ArchiveVersion::DataCoolingTower)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataCoolingTower, "CDataCoolingTower");
    ar >> m_Quantity;
    ar >> m_Type;
    ar >> m_HeatingSeasonMode;
    ar >> m_LoadPortion;
    m_Fluid.Serialize(ar, file);
    ar >> m_HeatingEnteringGiven;
    ar >> m_HeatingEnteringTemperature;
    ar >> m_HeatingLeavingTemperature;
    ar >> m_CoolingEnteringGiven;
    ar >> m_CoolingEnteringTemperature;
    ar >> m_CoolingLeavingTemperature;
}

bool CDataCoolingTower::IsClosedCircuit() const
{
    return IsClosedCircuitCoolingTowerType(m_Type);
}
