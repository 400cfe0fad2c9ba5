#include "model/DocumentViews.h"

#include <utility>

namespace {

DocumentViewsHandler& Handler()
{
    static DocumentViewsHandler handler;
    return handler;
}

} // namespace

DocumentViewsHandler SetDocumentViewsHandler(DocumentViewsHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void UpdateDocumentViews(CQuorvexDoc* document, INT_PTR hint, CObject* hintObject)
{
    if (document && Handler())
        Handler()(document, hint, hintObject);
}

namespace {

DocumentModifiedHandler& ModifiedHandler()
{
    static DocumentModifiedHandler handler;
    return handler;
}

} // namespace

DocumentModifiedHandler SetDocumentModifiedHandler(DocumentModifiedHandler handler)
{
    return std::exchange(ModifiedHandler(), std::move(handler));
}

void SetDocumentModifiedFlag(CQuorvexDoc* document)
{
    if (document && ModifiedHandler())
        ModifiedHandler()(document);
}

namespace {

DocumentPathHandler& PathHandler()
{
    static DocumentPathHandler handler;
    return handler;
}

} // namespace

DocumentPathHandler SetDocumentPathHandler(DocumentPathHandler handler)
{
    return std::exchange(PathHandler(), std::move(handler));
}

CString GetDocumentPathNameOf(const CQuorvexDoc* document)
{
    return document && PathHandler() ? PathHandler()(document) : CString();
}
