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
    // The owned-annotation part; then the texts are rebuilt.
    CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other);
    CAnnotationFloorPlanObj& operator=(const CAnnotationFloorPlanObj& other) = default;

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none) and the item list.
    // Loading keeps the owner only when the index names a floor-plan object of the project
    // being read. Version 1 held a BYTE list; version 0 one annotation code, which no
    // floor-plan class expands yet (no items).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CAnnotationFloorPlanObj* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    // The top-left corner of the owner's bounds; (0, 0) without an owner.
    void GetOwnerReference(CPointD& out) const override;
    bool IsOnFloorPlan() const override { return true; }
    // Only a room's annotations have a properties dialog; any other owner's answer false.
    bool EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags) override;
    bool HasPropertySheet() const override;

protected:
    // A room's tag line needs the room tag switch and its other items the room data switch;
    // the other floor-plan objects show every item.
    bool ShowsItem(WORD item) const override;
    void FormatItem(WORD item) override;
    // The floor-plan object ID font for the tag, its data font otherwise.
    int GetItemFontCategory(WORD item) const override;
    // Floor-plan objects have no selection state to show.
    bool HasTagLines() const override { return false; }
};
