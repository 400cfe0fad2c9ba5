// The printer and its pages, and the shared pipe and fixture tables. Until the printer work
// exists the project has no printer: set-up reports it unusable and nothing is asked.
#include "model/project/CProject.h"

void CProject::BuildStaticTables() {}

void CProject::FreeStaticTables() {}

bool CProject::SetUpPrinter(bool)
{
    return false;
}
