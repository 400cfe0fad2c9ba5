// How the objects of the model ask the views of their project's document to update, without
// knowing the document class: the application shell installs a handler that forwards to the
// document's UpdateAllViews. Without a handler nothing is shown, so nothing happens.
// User-interface thread only.
#pragma once

#include "platform/core/Types.h"

#include <functional>

class CObject;
class CQuorvexDoc;

using DocumentViewsHandler = std::function<void(CQuorvexDoc* document, INT_PTR hint, CObject* hintObject)>;

// Installs a handler and returns the previous one; an empty handler removes it.
DocumentViewsHandler SetDocumentViewsHandler(DocumentViewsHandler handler);
// Every view of the document gets the hint (no sending view is excluded).
void UpdateDocumentViews(CQuorvexDoc* document, INT_PTR hint, CObject* hintObject);
