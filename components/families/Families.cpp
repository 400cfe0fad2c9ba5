#include "components/families/Families.h"

#include "model/project/FamilyDescriptor.h"
#include "model/project/ProjectClassFactory.h"

#define FAMILY(name) const FamilyDescriptor& Get##name##Family();
#include "components/families/FamilyList.h"
#undef FAMILY

std::span<const FamilyDescriptor* const> GetFamilies()
{
#define FAMILY(name) &Get##name##Family(),
    static const FamilyDescriptor* const families[] = {
#include "components/families/FamilyList.h"
    };
#undef FAMILY
    return families;
}

void RegisterAllFamilies()
{
    // The object model's own classes first: the families' classes build on them.
    ProjectClassFactory::RegisterModel();
    for (const FamilyDescriptor* family : GetFamilies())
        RegisterFamilyClasses(*family);
}
