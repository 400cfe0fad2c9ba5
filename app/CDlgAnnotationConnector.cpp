#include "app/CDlgAnnotationConnector.h"

#include "model/CAnnotationConnector.h"
#include "model/CEquipment.h"
#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationConnector, CDlgAnnotationItems)

CDlgAnnotationConnector::CDlgAnnotationConnector(const CObArray& selection) : CDlgAnnotationItems(selection)
{
    TakeSelection(selection);
}

bool CDlgAnnotationConnector::Edit(CProjectDispObjArray& selection)
{
    if (selection.GetSize() == 0)
        return false;
    CDlgAnnotationConnector dialog(selection);
    return dialog.DoModal() == IDOK;
}

const CRuntimeClass* CDlgAnnotationConnector::GetEditedClass() const
{
    return RUNTIME_CLASS(CAnnotationConnector);
}

const WORD* CDlgAnnotationConnector::GetOfferedItems(const CAnnotation& annotation) const
{
    // The owning connector's items; an annotation without an owner offers none.
    const auto* connector = DYNAMIC_DOWNCAST(CEquipment, const_cast<CProjectDispObj*>(annotation.GetOwnerObject()));
    return connector ? connector->GetAnnotationItemIds() : nullptr;
}
