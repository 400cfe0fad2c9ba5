// The calculation driver and its passes. Until the driver exists, a calculation computes
// nothing.
#include "model/project/CProject.h"

void CProject::Calculate(bool) {}

void CProject::UpdateSiteProperties() {}


