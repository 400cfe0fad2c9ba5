// Helpers shared by the project's tests.
#pragma once

#include "model/project/CProject.h"

namespace ProjectTestKit {

// A document for projects that record undo and rebuild their network: the project only passes
// it on (to the document's modified flag and the views, neither of which exists in these tests),
// so any distinct address serves.
inline CQuorvexDoc* TestDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

} // namespace ProjectTestKit
