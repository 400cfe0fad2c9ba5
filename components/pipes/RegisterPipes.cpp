#include "components/pipes/RegisterPipes.h"

#include "components/pipes/CPipeHydronic.h"
#include "components/pipes/CTeePipeHydronic.h"
#include "model/ClassTags.h"
#include "model/project/ProjectClassFactory.h"

namespace {
CObject* MakePipeHydronic(CProject* project)
{
    return new CPipeHydronic(project);
}

CObject* MakeTeePipeHydronic(CProject* project)
{
    return new CTeePipeHydronic(project);
}
} // namespace

void RegisterPipes()
{
    ProjectClassFactory::RegisterClass(ClassTag::PipeHydronic, MakePipeHydronic);
    ProjectClassFactory::RegisterClass(ClassTag::TeePipeHydronic, MakeTeePipeHydronic);
}
