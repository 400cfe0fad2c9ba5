// The calculation driver, its passes and the value-request queue. Until the driver and the
// resolver exist, a calculation computes nothing and a filed request is answered by nobody, so
// the queue deletes it at once (it owns what it is given).
#include "model/project/CProject.h"

#include "model/CUpdateInfo.h"

void CProject::Calculate(bool) {}

void CProject::UpdateSiteProperties() {}

void CProject::RefreshAnnotations() {}

void CProject::QueueRequest(CUpdateInfo* request)
{
    delete request;
}
