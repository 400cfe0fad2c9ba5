#include "model/CFloorPlanRoom.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CComponent.h"
#include "model/StoredObjects.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanRoom, CFloorPlanObj)

CFloorPlanRoom::CFloorPlanRoom(CProject* project) : CFloorPlanObj(project)
{
    m_ClassTag = ClassTag::FloorPlanRoom;
    if (project) {
        m_RoomAir[0] = project->m_IndoorAir[0];
        m_RoomAir[1] = project->m_IndoorAir[1];
    }
}

CFloorPlanRoom::CFloorPlanRoom(const CFloorPlanRoom& other) : CFloorPlanObj(other)
{
    *this = other;
}

CFloorPlanRoom& CFloorPlanRoom::operator=(const CFloorPlanRoom& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_bCalculateLoad = other.m_bCalculateLoad;
    m_Name = other.m_Name;
    m_RoomAir[0] = other.m_RoomAir[0];
    m_RoomAir[1] = other.m_RoomAir[1];
    m_Level = other.m_Level;
    m_WallArray.Copy(other.m_WallArray);
    m_LinkedEquipment.Copy(other.m_LinkedEquipment);
    m_CLTDData = other.m_CLTDData;
    m_Outline.Copy(other.m_Outline);
    m_EquipmentInRoom.Copy(other.m_EquipmentInRoom);
    m_HeatingLoad = other.m_HeatingLoad;
    m_CoolingLoad = other.m_CoolingLoad;
    m_SensibleCoolingLoad = other.m_SensibleCoolingLoad;
    return *this;
}

void CFloorPlanRoom::SetWalls(const CFloorPlanWallArray& walls)
{
    m_WallArray.RemoveAll();
    for (CFloorPlanWall* wall : walls)
        m_WallArray.Add(wall);
}

bool CFloorPlanRoom::HasWall(const CFloorPlanWall* wall) const
{
    for (const CFloorPlanWall* listed : m_WallArray) {
        if (listed == wall)
            return true;
    }
    return false;
}

namespace {

bool RemoveEvery(CComponentArray& list, const CComponent* component)
{
    bool removed = false;
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
        if (list[i] == component) {
            list.RemoveAt(i);
            removed = true;
        }
    }
    return removed;
}

} // namespace

bool CFloorPlanRoom::RemoveComponent(CComponent* component)
{
    const bool found = RemoveEvery(m_EquipmentInRoom, component);
    const bool linked = RemoveEvery(m_LinkedEquipment, component);
    return found || linked;
}

void CFloorPlanRoom::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanRoom, ArchiveVersion::FloorPlanRoom);
        ar << m_bCalculateLoad << m_Name << m_Level;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        StoreIndexes(ar, m_pProject, m_WallArray);
        StoreIndexes(ar, m_pProject, m_LinkedEquipment);
        m_CLTDData.Serialize(ar, file);
        // The Manual J room record follows the CLTD record once the Manual J inputs exist.
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanRoom);
    if (version > ArchiveVersion::FloorPlanRoom)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanRoom, "CFloorPlanRoom");
    const CProject* project = file->GetProject();
    ar >> m_bCalculateLoad;
    if (version >= 9) {
        ar >> m_Name >> m_Level;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        LoadIndexes(ar, project, m_WallArray);
        LoadIndexes(ar, project, m_LinkedEquipment);
        m_CLTDData.Serialize(ar, file);
        return;
    }

    // Older rooms: the CLTD inputs inline, the air conditions last. Versions up to 2 held
    // fields that no longer exist; they are read and dropped.
    const bool legacy = version <= 2;
    CASHRAECLTDDataRoom& cltd = m_CLTDData;
    if (version >= 6)
        ar >> m_Name;
    ar >> cltd.m_NumberOfPeople >> cltd.m_LoadPerPerson;
    if (legacy)
        SkipBytes(ar, 8);
    ar >> cltd.m_LightingWattage >> cltd.m_ApplianceWattage;
    if (legacy)
        SkipBytes(ar, 8);
    ar >> cltd.m_MiscSensibleHeating >> cltd.m_MiscSensibleCooling >> cltd.m_MiscLatentCooling;
    if (legacy)
        SkipBytes(ar, 1 + 8 + 1 + 8 + 1);
    ar >> cltd.m_RoofType >> cltd.m_RoofU;
    if (version >= 1)
        ar >> cltd.m_RoofR;
    else
        cltd.m_RoofR = SafeReciprocal(cltd.m_RoofU);
    BYTE construction = 0;
    ar >> construction;
    if (version >= 8 || construction <= 2)
        cltd.m_RoofConstruction = construction;
    if (version >= 7)
        ar >> cltd.m_bIncludeFloorLoad >> cltd.m_FloorU >> cltd.m_FloorR;
    if (legacy)
        SkipBytes(ar, 1);
    ar >> cltd.m_bSlabInsulatedToFooter >> cltd.m_SlabPerimeterWallConstruction;
    if (legacy)
        SkipBytes(ar, 1 + 8 + (version >= 1 ? 8 : 0) + 1);
    ar >> cltd.m_BasementWallInsulation >> cltd.m_BasementInsulationDepth;
    if (version >= 7)
        ar >> cltd.m_UnderSlabInsulation;
    if (version >= 2)
        ar >> m_Level;
    LoadIndexes(ar, project, m_WallArray);
    if (version < 5) {
        // The walls of those files kept no level of their own: they take the room's.
        for (CFloorPlanWall* wall : m_WallArray)
            wall->m_Level = m_Level;
    }
    if (version >= 4)
        LoadIndexes(ar, project, m_LinkedEquipment);
    m_RoomAir[0].Serialize(ar, file);
    m_RoomAir[1].Serialize(ar, file);
}
