#include "model/tests/EquipmentStandIns.h"

#include "model/CEquipment.h"

namespace EquipmentStandIn {

std::map<const CAnnotationText*, std::vector<CString>>& AnnotationLines()
{
    static std::map<const CAnnotationText*, std::vector<CString>> lines;
    return lines;
}

std::map<const CProject*, std::vector<CUpdateInfo*>>& QueuedRequests()
{
    static std::map<const CProject*, std::vector<CUpdateInfo*>> queues;
    return queues;
}

int& DestroyedRequests()
{
    static int count = 0;
    return count;
}

} // namespace EquipmentStandIn

void AddAnnotationTextLine(CAnnotationText* text, const CString& line)
{
    EquipmentStandIn::AnnotationLines()[text].push_back(line);
}

void CProject::QueueRequest(CUpdateInfo* request)
{
    EquipmentStandIn::QueuedRequests()[this].push_back(request);
}

CUpdateInfo::~CUpdateInfo()
{
    ++EquipmentStandIn::DestroyedRequests();
}
