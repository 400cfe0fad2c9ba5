#include "components/families/Families.h"

#include "components/pipes/RegisterPipes.h"
#include "components/pumps/RegisterPumps.h"
#include "components/specialties/RegisterSpecialties.h"
#include "model/project/ProjectClassFactory.h"

void RegisterAllFamilies()
{
    // The object model's own classes first: the families' classes build on them.
    ProjectClassFactory::RegisterModel();
    RegisterSpecialties();
    RegisterPipes();
    RegisterPumps();
}
