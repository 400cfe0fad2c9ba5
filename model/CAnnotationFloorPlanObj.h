// An annotation of a floor-plan object (a room, wall, door, window or skylight): the object's
// items placed from the top-left corner of its bounds. Always on the floor plan.
//
// The object is held through its display-object base and recognised by its class tag, so the
// annotation does not depend on the floor-plan classes.
#pragma once

#include "model/CAnnotation.h"
#include "model/CMyArray.h"

class CAnnotationFloorPlanObj : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationFloorPlanObj)

public:
    // No owner, no items.
    explicit CAnnotationFloorPlanObj(CProject* project);
    // The ids are copied; a non-null font becomes the own font.
    CAnnotationFloorPlanObj(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                            CProjectDispObj* floorPlanObj, const CMyArray<WORD, WORD>& itemIds);
    // The annotation part, owner and items; then the texts are rebuilt.
    CAnnotationFloorPlanObj(const CAnnotationFloorPlanObj& other);
    CAnnotationFloorPlanObj& operator=(const CAnnotationFloorPlanObj& other);

    // The annotation part, the owner or the item list (count, then each id in order).
    bool Differs(const CAnnotation& other) const override;

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none) and the item list.
    // Loading keeps the owner only when the index names a floor-plan object of the project
    // being read. Version 1 held a BYTE list; version 0 one annotation code, which only the
    // owner can expand (no items without one).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // "ANN-" and the object's tag prefix.
    void GetDefaultTagPrefix(CString& out) const override;
    // "Annotation, " and the object's type name.
    void GetTypeName(CString& out) const override;

    CAnnotationFloorPlanObj* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    void RebuildTexts() override;

    CProjectDispObj* m_pFloorPlanObj = nullptr; // the floor-plan object described; not owned; may be null
    CMyArray<WORD, WORD> m_ItemIds;             // annotation item ids in display order
};
