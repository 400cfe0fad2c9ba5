#include "model/tests/RelatedDocumentStandIn.h"

#include "model/CRelatedDocument.h"

#include <algorithm>

namespace RelatedDocumentStandIn {

std::map<const CRelatedDocument*, std::vector<const CEquipment*>>& Equipment()
{
    static std::map<const CRelatedDocument*, std::vector<const CEquipment*>> equipment;
    return equipment;
}

} // namespace RelatedDocumentStandIn

bool CRelatedDocument::IsRelatedTo(const CEquipment* equipment) const
{
    const auto it = RelatedDocumentStandIn::Equipment().find(this);
    return it != RelatedDocumentStandIn::Equipment().end() &&
           std::find(it->second.begin(), it->second.end(), equipment) != it->second.end();
}

void CRelatedDocument::RemoveEquipment(const CEquipment* equipment)
{
    const auto it = RelatedDocumentStandIn::Equipment().find(this);
    if (it != RelatedDocumentStandIn::Equipment().end())
        std::erase(it->second, equipment);
}
