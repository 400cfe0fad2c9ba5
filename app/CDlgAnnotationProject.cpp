#include "app/CDlgAnnotationProject.h"

#include "model/CAnnotationProject.h"
#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationProject, CDlgAnnotationItems)

CDlgAnnotationProject::CDlgAnnotationProject(const CObArray& selection) : CDlgAnnotationItems(selection)
{
    TakeSelection(selection);
}

bool CDlgAnnotationProject::Edit(CProjectDispObjArray& selection)
{
    if (selection.GetSize() == 0)
        return false;
    CDlgAnnotationProject dialog(selection);
    return dialog.DoModal() == IDOK;
}

const CRuntimeClass* CDlgAnnotationProject::GetEditedClass() const
{
    return RUNTIME_CLASS(CAnnotationProject);
}

const WORD* CDlgAnnotationProject::GetOfferedItems(const CAnnotation& annotation) const
{
    // The project's own items: its name and its location.
    static constexpr WORD ProjectItems[] = {ProjectAnnotationItem::Name, ProjectAnnotationItem::Location, 0xFFFF};
    (void)annotation;
    return ProjectItems;
}
