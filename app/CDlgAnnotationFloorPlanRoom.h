// The properties of the selected floor-plan room annotations: the room's identification and load data.
#pragma once

#include "app/CDlgAnnotationItems.h"

class CDlgAnnotationFloorPlanRoom : public CDlgAnnotationItems {
    DECLARE_DYNAMIC(CDlgAnnotationFloorPlanRoom)
public:
    // The annotations of the class in the selection are edited; an empty selection raises the
    // invalid-argument exception.
    explicit CDlgAnnotationFloorPlanRoom(const CObArray& selection);
    // Opens the dialog over the selection; true when the user pressed OK.
    static bool Edit(CProjectDispObjArray& selection);

    const CRuntimeClass* GetEditedClass() const override;

protected:
    const WORD* GetOfferedItems(const CAnnotation& annotation) const override;
};
