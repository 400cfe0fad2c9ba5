#include "model/project/FamilyDescriptor.h"

#include "model/project/ComponentFamilyTable.h"

void RegisterFamilyClasses(const FamilyDescriptor& family)
{
    for (const FamilyClass& c : family.m_Classes) {
        ProjectClassFactory::RegisterClass(c.m_ClassTag, c.m_Create);
        if (c.m_CreateComponent)
            RegisterComponentTypeFactory(c.m_TypeId, c.m_CreateComponent);
        if (c.m_PrototypeDriveType)
            RegisterPrototypeDriveType(c.m_TypeId, c.m_PrototypeDriveType);
    }
}
