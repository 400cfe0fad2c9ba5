#include "model/CFloorPlanRoom.h"

#include "model/CComponent.h"

IMPLEMENT_DYNAMIC(CFloorPlanRoom, CFloorPlanObj)

CFloorPlanRoom::CFloorPlanRoom(CProject* project) : CFloorPlanObj(project) {}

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
