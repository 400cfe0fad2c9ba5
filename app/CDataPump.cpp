#include "app/CDataPump.h"

#include "common/CQuorvexFile.h"
#include "data/PlantManufacturers.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CDataPump::CDataPump() {}

void CDataPump::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::DataPump);
        ar << m_Count;
        ar << m_Kind;
        ar << m_Type;
        ar << m_FlowPortion;
        ar << m_SuctionDiffuserSuction;
        ar << m_SuctionDiffuserDischarge;
        ar << m_InletIsolationValve;
        ar << m_OutletMultiplePurposeValve;
        ar << m_SideStreamFilter;
        ar << m_BypassChemicalFeed;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::DataPump)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DataPump, "CDataPump");
    ar >> m_Count;
    ar >> m_Kind;
    ar >> m_Type;
    ar >> m_FlowPortion;
    ar >> m_SuctionDiffuserSuction;
    ar >> m_SuctionDiffuserDischarge;
    ar >> m_InletIsolationValve;
    ar >> m_OutletMultiplePurposeValve;
    ar >> m_SideStreamFilter;
    ar >> m_BypassChemicalFeed;
}
