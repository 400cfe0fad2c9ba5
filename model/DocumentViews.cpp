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
