// The annotations and the value-request queue are not built yet. Until they are, the model tests
// link these definitions of the few operations that the equipment base calls, recording what
// they were given. When those parts define them, this stand-in goes.
#pragma once

#include "model/CProject.h"
#include "model/CUpdateInfo.h"
#include "platform/core/CString.h"

#include <map>
#include <vector>

class CAnnotationText;

namespace EquipmentStandIn {

// Lines written into each annotation text, by its address (the texts are never looked into).
std::map<const CAnnotationText*, std::vector<CString>>& AnnotationLines();
// Requests filed in each project's queue; the test deletes them.
std::map<const CProject*, std::vector<CUpdateInfo*>>& QueuedRequests();
// Value requests destroyed so far.
int& DestroyedRequests();

} // namespace EquipmentStandIn
