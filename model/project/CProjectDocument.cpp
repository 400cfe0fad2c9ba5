// What the project asks of its document and of the document's views. The document and the
// schematic view belong to the application shell; a project without them has no path, no view
// drawing a connector, and nothing to mark modified.
#include "model/project/CProject.h"

#include "model/DocumentViews.h"

CString CProject::GetDocumentPathName() const
{
    return GetDocumentPathNameOf(m_pDocument);
}

bool CProject::IsConnectingInActiveView(const CProjectDispObj*) const
{
    return false;
}

bool CProject::IsFloorPlanShown() const
{
    return false;
}
