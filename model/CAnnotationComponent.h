// An annotation of a component: the component's items (tag, data values) beside its symbol,
// placed from the component's insertion point. A component makes its own from its symbol's
// annotation points each time it is rebuilt, and deletes them before the next rebuild; the user
// may also place them in the project's annotation list. They always use the project's category
// fonts, never an own font.
//
// The component is recognised by its class tag, so the annotation does not depend on the
// component classes.
#pragma once

#include "model/CAnnotationOwned.h"

class CEquipment;

class CAnnotationComponent : public CAnnotationOwned {
    DECLARE_DYNAMIC(CAnnotationComponent)

public:
    // No owner, no items.
    explicit CAnnotationComponent(CProject* project);
    // The annotation of a component at an offset from its insertion point; the ids are copied.
    CAnnotationComponent(CProject* project, const CPointD& offset, BYTE anchor, CEquipment* component,
                         const CMyArray<WORD, WORD>& itemIds);

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none) and the item list.
    // Loading keeps the owner only when the index names a component of the project being read.
    // Version 1 held a BYTE list; version 0 one annotation code, expanded by the owner (no items
    // without one).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CAnnotationComponent* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
};
