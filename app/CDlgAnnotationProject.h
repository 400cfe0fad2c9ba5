// The properties of the selected project annotations: the project's name and location.
#pragma once

#include "app/CDlgAnnotationItems.h"

class CDlgAnnotationProject : public CDlgAnnotationItems {
    DECLARE_DYNAMIC(CDlgAnnotationProject)
public:
    // The annotations of the class in the selection are edited; an empty selection raises the
    // invalid-argument exception.
    explicit CDlgAnnotationProject(const CObArray& selection);
    // Opens the dialog over the selection; true when the user pressed OK.
    static bool Edit(CProjectDispObjArray& selection);

    const CRuntimeClass* GetEditedClass() const override;

protected:
    const WORD* GetOfferedItems(const CAnnotation& annotation) const override;
};
