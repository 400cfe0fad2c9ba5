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

class CComponent;
class CEquipment;

class CAnnotationComponent : public CAnnotationOwned {
    DECLARE_DYNAMIC(CAnnotationComponent)

public:
    // No owner, no items.
    explicit CAnnotationComponent(CProject* project);
    // The annotation of a component at an offset from its insertion point; the ids are copied.
    CAnnotationComponent(CProject* project, const CPointD& offset, BYTE anchor, CEquipment* component,
                         const CMyArray<WORD, WORD>& itemIds);
    // The owned-annotation part; then the texts are rebuilt.
    CAnnotationComponent(const CAnnotationComponent& other);
    CAnnotationComponent& operator=(const CAnnotationComponent& other) = default;

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none) and the item list.
    // Loading keeps the owner only when the index names a component of the project being read.
    // Version 1 held a BYTE list; version 0 one annotation code, expanded by the owner (no items
    // without one).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CAnnotationComponent* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    // The component's insertion point; (0, 0) without one.
    void GetOwnerReference(CPointD& out) const override;
    // The component's floor-plan flag; false without one.
    bool IsOnFloorPlan() const override;
    // Tag lines of a component on screen show the state of its model selection: light red
    // while a required selection is missing, failed or stale, light blue for a model not chosen
    // through the selection modules; white otherwise and when printing.
    COLORREF GetTextBackground(CMyDC& dc, int kind) const override;

protected:
    // Items the component filters obey the show switches of its size (major or minor); an
    // accessory that shares its host's ports shows only its tag and type; hidden items never
    // show.
    bool ShowsItem(WORD item) const override;
    void FormatItem(WORD item) override;
    // ID fonts for the tag and the reference, data fonts otherwise; major or minor, schematic or
    // floor plan.
    int GetItemFontCategory(WORD item) const override;

private:
    // The owner as a component; null when the owner is none or of another class.
    const CComponent* GetComponent() const;
};
