// An annotation of a floor-plan object (a room, wall, door, window or skylight): the object's
// items placed from the top-left corner of its bounds. Always on the floor plan.
//
// The object is recognised by its class tag, so the annotation does not depend on the
// floor-plan classes.
#pragma once

#include "model/CAnnotationOwned.h"

class CAnnotationFloorPlanObj : public CAnnotationOwned {
    DECLARE_DYNAMIC(CAnnotationFloorPlanObj)

public:
    // No owner, no items.
    explicit CAnnotationFloorPlanObj(CProject* project);
    // The ids are copied; a non-null font becomes the own font.
    CAnnotationFloorPlanObj(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                            CProjectDispObj* floorPlanObj, const CMyArray<WORD, WORD>& itemIds);

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none) and the item list.
    // Loading keeps the owner only when the index names a floor-plan object of the project
    // being read. Version 1 held a BYTE list; version 0 one annotation code, which no
    // floor-plan class expands yet (no items).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CAnnotationFloorPlanObj* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
};
