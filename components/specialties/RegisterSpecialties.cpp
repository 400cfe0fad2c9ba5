#include "components/specialties/RegisterSpecialties.h"

#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "model/ClassTags.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/ProjectClassFactory.h"

namespace {

template <class T> CObject* MakeObject(CProject* project)
{
    return new T(project);
}

template <class T> CComponent* MakeComponent(CProject* project)
{
    return new T(project);
}

} // namespace

void RegisterSpecialties()
{
    ProjectClassFactory::RegisterClass(ClassTag::CondensateNeutralizer, MakeObject<CCondensateNeutralizer>);
    ProjectClassFactory::RegisterClass(ClassTag::FlowSwitch, MakeObject<CFlowSwitch>);
    ProjectClassFactory::RegisterClass(ClassTag::FluidFilter, MakeObject<CFluidFilter>);
    RegisterComponentTypeFactory(ComponentType::CondensateNeutralizer, MakeComponent<CCondensateNeutralizer>);
    RegisterComponentTypeFactory(ComponentType::FlowSwitch, MakeComponent<CFlowSwitch>);
    RegisterComponentTypeFactory(ComponentType::FluidFilter, MakeComponent<CFluidFilter>);
}
