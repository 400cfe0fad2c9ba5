// A program built only from production sources: it links every library of the core and makes a
// project, so a build fails as soon as production code needs a definition that only a test gives.
#include "app/CQuorvexApp.h"
#include "model/project/CProject.h"

#include <cstdio>

int main()
{
    CProject project(nullptr, false);
    std::printf("%d\n", static_cast<int>(project.m_ComponentArray.GetSize()));
    return 0;
}
