#include "model/project/ComponentFamilyTable.h"

#include "model/CComponent.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/ComponentTypeCatalogue.h"

#include <memory>
#include <vector>

namespace {

PrototypeDriveType DriveTypes[ComponentType::Count] = {};

void SetReason(CString* reason, const CString& text)
{
    if (reason)
        *reason = text;
}

// The class of the family, constructed on the project with the class's defaults; null when the
// class cannot be made yet, reason saying why.
CComponent* ConstructFamilyClass(const ComponentFamily& family, CProject* project, CString* reason)
{
    const CString name(family.m_ClassName);
    if (family.m_Arguments) {
        // No class that takes configuration codes after the project is built yet.
        SetReason(reason, name + ": its constructor with the arguments (" + family.m_Arguments +
                              ") is not built yet");
        return nullptr;
    }
    switch (family.m_Make) {
    case FamilyMake::Plain:
        return new CComponent(project);
    case FamilyMake::Plenum:
        return new CPlenum(project);
    case FamilyMake::Space:
        return new CSpace(project);
    case FamilyMake::Catalogue:
        break;
    }
    const ComponentTypeFactory factory = GetComponentTypeFactory(family.m_TypeId);
    CComponent* component = factory ? factory(project) : nullptr;
    if (!component)
        SetReason(reason, name + ": the class is not built yet (no factory for its component type)");
    return component;
}

// The family's step on the new prototype made for row r; false when the step belongs to a
// class that is not built yet.
bool ApplyFamilyStep(const ComponentFamily& family, int r, CComponent& component)
{
    switch (family.m_Step) {
    case FamilyStep::None:
        return true;
    case FamilyStep::ConfigurationB4:
        component.SetConfiguration(family.GetByte(r, 4));
        return true;
    case FamilyStep::Vsd2:
        if (family.m_TypeId < ComponentType::Count && DriveTypes[family.m_TypeId]) {
            if (BYTE* driveType = DriveTypes[family.m_TypeId](component)) {
                *driveType = 2;
                return true;
            }
        }
        return false;
    case FamilyStep::Qty2:
        component.m_Quantity = 2;
        return true;
    case FamilyStep::SpaceAirflows: {
        auto* space = dynamic_cast<CSpace*>(&component);
        if (!space)
            return false;
        space->m_SupplyMethod = 0;
        space->m_SupplyAirflow[0] = space->m_SupplyAirflow[1] = 500.0;
        space->m_PressurizationMethod = 0;
        space->m_PressurizationUserAirflow[0] = 100.0;
        space->m_PressurizationUserAirflow[1] = -100.0;
        return true;
    }
    case FamilyStep::ChilledBeamDesign:
    case FamilyStep::MainPortsMediumB4Vsd2:
    case FamilyStep::ChemicalFeedType:
    case FamilyStep::SizeValues:
    case FamilyStep::SizeValuesSet:
    case FamilyStep::PortMediumB4:
    case FamilyStep::PortsMediumB4:
    case FamilyStep::SideMediaB4B5:
    case FamilyStep::ValveMediumB4:
    case FamilyStep::CircuitMediaB4B5:
        break;
    }
    return false;
}

// The prototype cache: slot k holds the prototype of id k once made. Allocated on first use and
// never destroyed, so no prototype outlives the cache at exit (ReleaseComponentPrototypes deletes
// them while their classes still stand).
std::vector<CComponent*>& PrototypeSlots()
{
    static auto* slots = new std::vector<CComponent*>();
    return *slots;
}

} // namespace

void RegisterPrototypeDriveType(WORD typeId, PrototypeDriveType access)
{
    if (typeId < ComponentType::Count)
        DriveTypes[typeId] = access;
}

int ComponentFamily::FindId(WORD id) const
{
    for (int row = 0; row < m_RowCount; ++row)
        if (GetId(row) == id)
            return row;
    return -1;
}

CComponent* ComponentFamily::CreatePrototype(CProject* project, WORD id, CString* reason) const
{
    const int found = FindId(id);
    const int r = found < 0 ? 0 : found;
    std::unique_ptr<CComponent> component(ConstructFamilyClass(*this, project, reason));
    if (!component)
        return nullptr;
    component->SetFloorPlan(GetByte(r, 2) != 0);
    if (!ApplyFamilyStep(*this, r, *component)) {
        SetReason(reason, CString(m_ClassName) + ": its prototype step is not built yet");
        return nullptr;
    }
    return component.release();
}

std::pair<BYTE, BYTE> GetCoilConstructorCodes(BYTE b7)
{
    switch (b7) {
    case 2:
    case 3:
    case 5:
    case 7:
        return {1, 0};
    case 8:
        return {0, 2};
    default:
        return {1, 2};
    }
}

const ComponentFamily* FindComponentFamily(WORD id)
{
    for (const ComponentFamily& family : ComponentFamilyTable)
        if (family.FindId(id) >= 0)
            return &family;
    return nullptr;
}

CComponent* GetComponentPrototype(CProject* project, WORD id)
{
    std::vector<CComponent*>& slots = PrototypeSlots();
    if (slots.empty())
        slots.assign(ComponentPrototypeSlots, nullptr);
    CComponent*& slot = slots.at(id);
    if (!slot)
        if (const ComponentFamily* family = FindComponentFamily(id))
            slot = family->CreatePrototype(project, id);
    if (slot)
        slot->SetProject(project);
    return slot;
}

void ReleaseComponentPrototypes()
{
    for (CComponent*& slot : PrototypeSlots()) {
        delete slot;
        slot = nullptr;
    }
}
