#include "components/pipes/RegisterPipes.h"

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/ArchiveVersions.h"
#include "model/ClassTags.h"
#include "model/project/FamilyDescriptor.h"

namespace {

// The tee writes only its base record and has no version entry of its own.
constexpr FamilyClass PipeClasses[] = {
    {ClassTag::PipeHydronic, ComponentType::None, ArchiveVersion::PipeHydronic, nullptr,
     MakeFamilyObject<CPipeHydronic>, nullptr, nullptr, nullptr},
    {ClassTag::TeePipeHydronic, ComponentType::None, 0, nullptr, MakeFamilyObject<CTeePipeHydronic>, nullptr, nullptr,
     nullptr},
};

constexpr FamilyDescriptor PipesFamily{"pipes", PipeClasses, {}};

} // namespace

const FamilyDescriptor& GetPipesFamily()
{
    return PipesFamily;
}

void RegisterPipes()
{
    RegisterFamilyClasses(PipesFamily);
}
