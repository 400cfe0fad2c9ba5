// The printer and its pages. Until the printer work exists the project has no printer: set-up
// reports it unusable and nothing is asked.
#include "model/project/CProject.h"

bool CProject::SetUpPrinter(bool)
{
    return false;
}
