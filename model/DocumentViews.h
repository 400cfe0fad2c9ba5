// How the objects of the model ask the views of their project's document to update, without
// knowing the document class: the application shell installs a handler that forwards to the
// document's UpdateAllViews. Without a handler nothing is shown, so nothing happens.
// User-interface thread only.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>

class CObject;
class CQuorvexDoc;

using DocumentViewsHandler = std::function<void(CQuorvexDoc* document, INT_PTR hint, CObject* hintObject)>;

// Installs a handler and returns the previous one; an empty handler removes it.
DocumentViewsHandler SetDocumentViewsHandler(DocumentViewsHandler handler);
// Every view of the document gets the hint (no sending view is excluded).
void UpdateDocumentViews(CQuorvexDoc* document, INT_PTR hint, CObject* hintObject);

// How the project marks its document modified, the same way: the shell installs a handler that
// sets the document's modified flag; without one nothing is marked.
using DocumentModifiedHandler = std::function<void(CQuorvexDoc* document)>;
DocumentModifiedHandler SetDocumentModifiedHandler(DocumentModifiedHandler handler);

// The document's path name, for the project's outputs named after it; empty without a handler.
using DocumentPathHandler = std::function<CString(const CQuorvexDoc* document)>;
DocumentPathHandler SetDocumentPathHandler(DocumentPathHandler handler);
CString GetDocumentPathNameOf(const CQuorvexDoc* document);
