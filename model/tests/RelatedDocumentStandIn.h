// The related documents are not built yet. Until they are, the project's tests and benchmarks
// link these definitions of what the project's remove cascade asks of a document: its equipment
// list is kept here, beside it, by address. When the related-documents work defines the class,
// this stand-in goes.
#pragma once

#include <map>
#include <vector>

class CEquipment;
class CRelatedDocument;

namespace RelatedDocumentStandIn {

// The equipment each document refers to, by address; tests fill and clear it.
std::map<const CRelatedDocument*, std::vector<const CEquipment*>>& Equipment();

} // namespace RelatedDocumentStandIn
