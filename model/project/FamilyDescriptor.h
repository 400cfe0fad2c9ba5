// What the program needs of one component family, in one place: its classes (class tag, type id,
// file version and makers), the builders and readers of its insert commands, the variant menus
// of its toolbar buttons and its symbol source. Each family defines its descriptor in its own
// folder; the list of every family (components/families/FamilyList.h) is the one place that
// names them, and the program, the tests and the fuzz targets loop over it.
#pragma once

#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/InsertVariant.h"
#include "model/project/ProjectClassFactory.h"
#include "platform/core/Types.h"

#include <span>

class CString;

// One class of a family.
struct FamilyClass {
    WORD m_ClassTag;                              // the project file's tag of the class
    WORD m_TypeId;                                // catalogue type id; ComponentType::None for none
    WORD m_FileVersion;                           // the class's archive version
    const char* m_ClassName;                      // its name in the insert command table, or null
    ProjectClassFactory::CreateFunction m_Create; // an object for the project file's lists
    ComponentTypeFactory m_CreateComponent;       // a component of the catalogue type, or null
    InsertVariantBuilder m_BuildInsert;           // from an insert command's codes, or null
    InsertVariantReader m_ReadVariant;            // the codes of a component, or null
    // The drive-type byte of a prototype's first motor, for the family table's drive step; null
    // for a class without a motor.
    BYTE* (*m_PrototypeDriveType)(CComponent& component) = nullptr;
};

// The variant menu of a toolbar drop-down button: one item per identifier of the command range
// that decodes to one code, named by m_Name (a code it leaves empty gets no item).
struct FamilyToolbarMenu {
    UINT m_Button; // the button's menu resource
    UINT m_First;  // the command range
    UINT m_Last;
    void (*m_Name)(int code, CString& out);
};

struct FamilyDescriptor {
    const char* m_Name; // the family's folder under components/
    std::span<const FamilyClass> m_Classes;
    std::span<const FamilyToolbarMenu> m_ToolbarMenus;
};

// Enters the family's classes in the project file's tag table and the type catalogue.
void RegisterFamilyClasses(const FamilyDescriptor& family);

// The maker of a class's object and component, for the descriptors' rows.
template <class T> CObject* MakeFamilyObject(CProject* project)
{
    return new T(project);
}
template <class T> CComponent* MakeFamilyComponent(CProject* project)
{
    return new T(project);
}
