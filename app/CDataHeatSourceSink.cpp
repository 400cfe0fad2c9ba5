#include "app/CDataHeatSourceSink.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataHeatSourceSink::CDataHeatSourceSink() {}

void CDataHeatSourceSink::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataHeatSourceSink);
        ar << m_Quantity;
        ar << m_Type;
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
    if (version != ArchiveVersion::DataHeatSourceSink)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataHeatSourceSink, "CDataHeatSourceSink");
    ar >> m_Quantity;
    ar >> m_Type;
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
