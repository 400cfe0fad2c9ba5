#include "app/CDlgAnnotationFloorPlanRoom.h"

#include "model/CAnnotationFloorPlanObj.h"
#include "model/CFloorPlanObj.h"
#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationFloorPlanRoom, CDlgAnnotationItems)

CDlgAnnotationFloorPlanRoom::CDlgAnnotationFloorPlanRoom(const CObArray& selection) : CDlgAnnotationItems(selection)
{
    TakeSelection(selection);
}

bool CDlgAnnotationFloorPlanRoom::Edit(CProjectDispObjArray& selection)
{
    if (selection.GetSize() == 0)
        return false;
    CDlgAnnotationFloorPlanRoom dialog(selection);
    return dialog.DoModal() == IDOK;
}

const CRuntimeClass* CDlgAnnotationFloorPlanRoom::GetEditedClass() const
{
    return RUNTIME_CLASS(CAnnotationFloorPlanObj);
}

const WORD* CDlgAnnotationFloorPlanRoom::GetOfferedItems(const CAnnotation& annotation) const
{
    // The owning floor-plan object's items (a room: the identification and the load data).
    const auto* owner = DYNAMIC_DOWNCAST(CFloorPlanObj, const_cast<CProjectDispObj*>(annotation.GetOwnerObject()));
    return owner ? owner->GetAnnotationItemIds() : nullptr;
}
