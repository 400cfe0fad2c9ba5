// Helpers shared by the project's tests.
#pragma once

#include "model/CCostData.h"
#include "model/DocumentViews.h"
#include "model/ObjectArrays.h"
#include "platform/core/CArray.h"

#include <vector>

class CQuorvexDoc;

namespace ProjectTestKit {

// A document for projects that record undo and rebuild their network: the project only passes
// it on (to the document's modified flag and the views, neither of which exists in these tests),
// so any distinct address serves.
inline CQuorvexDoc* TestDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

// While it lives, the application's document handlers (views, modified flag, path) are set
// aside, so that a test document is not taken for a real one by handlers an earlier test of
// the same program installed.
struct DocumentHandlersAside {
    DocumentViewsHandler views = SetDocumentViewsHandler({});
    DocumentModifiedHandler modified = SetDocumentModifiedHandler({});
    DocumentPathHandler path = SetDocumentPathHandler({});
    DocumentHandlersAside() = default;
    DocumentHandlersAside(const DocumentHandlersAside&) = delete;
    DocumentHandlersAside& operator=(const DocumentHandlersAside&) = delete;
    ~DocumentHandlersAside()
    {
        SetDocumentViewsHandler(views);
        SetDocumentModifiedHandler(modified);
        SetDocumentPathHandler(path);
    }
};

// The elements of a list in order, as pointers of class T.
template <class T = CObject, class TArray> std::vector<T*> Elements(const TArray& array)
{
    std::vector<T*> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out.push_back(array[i]);
    return out;
}

// The elements of an object array in order.
inline std::vector<const CObject*> Contents(const CObArray& array)
{
    std::vector<const CObject*> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out.push_back(array.GetAt(i));
    return out;
}

// The material costs of a list of cost lines, in order.
inline std::vector<double> MaterialCosts(const CCostDataArray& lines)
{
    std::vector<double> out;
    for (const CCostData* line : lines)
        out.push_back(line->GetMaterialCost());
    return out;
}

// The values of a number list, in order.
inline std::vector<double> Values(const CMyArray<double, double>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

} // namespace ProjectTestKit
