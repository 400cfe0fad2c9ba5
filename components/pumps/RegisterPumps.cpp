#include "components/pumps/RegisterPumps.h"

#include "components/pumps/CPump.h"
#include "model/ClassTags.h"
#include "model/project/ComponentFamilyTable.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/ProjectClassFactory.h"

namespace {

CObject* MakePumpObject(CProject* project)
{
    return new CPump(project);
}

CComponent* MakePumpComponent(CProject* project)
{
    return new CPump(project);
}

BYTE* PumpDriveType(CComponent& component)
{
    return &static_cast<CPump&>(component).m_DriveBy;
}

} // namespace

void RegisterPumps()
{
    ProjectClassFactory::RegisterClass(ClassTag::Pump, MakePumpObject);
    RegisterComponentTypeFactory(ComponentType::Pump, MakePumpComponent);
    RegisterPrototypeDriveType(ComponentType::Pump, PumpDriveType);
}
