#include "model/CASHRAECLTDDataRoom.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAECLTDDataRoom::operator==(const CASHRAECLTDDataRoom& o) const
{
    return m_NumberOfPeople == o.m_NumberOfPeople && m_LoadPerPerson == o.m_LoadPerPerson &&
           m_LightingWattage == o.m_LightingWattage && m_ApplianceWattage == o.m_ApplianceWattage &&
           m_MiscSensibleHeating == o.m_MiscSensibleHeating && m_MiscSensibleCooling == o.m_MiscSensibleCooling &&
           m_MiscLatentCooling == o.m_MiscLatentCooling && m_RoofType == o.m_RoofType && m_RoofU == o.m_RoofU &&
           m_RoofR == o.m_RoofR && m_RoofConstruction == o.m_RoofConstruction &&
           m_bIncludeFloorLoad == o.m_bIncludeFloorLoad && m_FloorU == o.m_FloorU && m_FloorR == o.m_FloorR &&
           m_bSlabInsulatedToFooter == o.m_bSlabInsulatedToFooter &&
           m_SlabPerimeterWallConstruction == o.m_SlabPerimeterWallConstruction &&
           m_BasementWallInsulation == o.m_BasementWallInsulation &&
           m_BasementInsulationDepth == o.m_BasementInsulationDepth && m_UnderSlabInsulation == o.m_UnderSlabInsulation;
}

void CASHRAECLTDDataRoom::SyncUR(bool inputU)
{
    if (inputU) {
        m_RoofR = SafeReciprocal(m_RoofU);
        m_FloorR = SafeReciprocal(m_FloorU);
    } else {
        m_RoofU = SafeReciprocal(m_RoofR);
        m_FloorU = SafeReciprocal(m_FloorR);
    }
}

void CASHRAECLTDDataRoom::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAECLTDDataRoom);
        ar << m_NumberOfPeople << m_LoadPerPerson << m_LightingWattage << m_ApplianceWattage << m_MiscSensibleHeating
           << m_MiscSensibleCooling << m_MiscLatentCooling << m_RoofType << m_RoofU << m_RoofR << m_RoofConstruction
           << m_bIncludeFloorLoad << m_FloorU << m_FloorR << m_bSlabInsulatedToFooter << m_SlabPerimeterWallConstruction
           << m_BasementWallInsulation << m_BasementInsulationDepth << m_UnderSlabInsulation;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAECLTDDataRoom)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAECLTDDataRoom, "CASHRAECLTDDataRoom");
    ar >> m_NumberOfPeople >> m_LoadPerPerson >> m_LightingWattage >> m_ApplianceWattage >> m_MiscSensibleHeating >>
        m_MiscSensibleCooling >> m_MiscLatentCooling >> m_RoofType >> m_RoofU >> m_RoofR >> m_RoofConstruction >>
        m_bIncludeFloorLoad >> m_FloorU >> m_FloorR >> m_bSlabInsulatedToFooter >> m_SlabPerimeterWallConstruction >>
        m_BasementWallInsulation >> m_BasementInsulationDepth >> m_UnderSlabInsulation;
}
