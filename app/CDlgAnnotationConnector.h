// The properties of the selected connector annotations: the items of the pipe or duct they describe.
#pragma once

#include "app/CDlgAnnotationItems.h"

class CDlgAnnotationConnector : public CDlgAnnotationItems {
    DECLARE_DYNAMIC(CDlgAnnotationConnector)
public:
    // The annotations of the class in the selection are edited; an empty selection raises the
    // invalid-argument exception.
    explicit CDlgAnnotationConnector(const CObArray& selection);
    // Opens the dialog over the selection; true when the user pressed OK.
    static bool Edit(CProjectDispObjArray& selection);

    const CRuntimeClass* GetEditedClass() const override;

protected:
    const WORD* GetOfferedItems(const CAnnotation& annotation) const override;
};
