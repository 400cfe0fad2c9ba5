// A program built only from production sources: it links every library of the core and the
// application, and makes a project, so a build fails as soon as production code needs a
// definition that only a test gives.
#include "app/CQuorvexApp.h"
#include "model/project/CProject.h"

#include <cstdio>

int main()
{
    CQuorvexApp app;
    CProject project(nullptr, true);
    std::printf("a project of %d components\n", static_cast<int>(project.m_ComponentArray.GetSize()));
    return project.m_ComponentArray.GetSize() == 0 ? 0 : 1;
}
