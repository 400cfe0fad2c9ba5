// An annotation that describes one object of the project, its owner: the owner's items, listed
// by annotation item id, beside the owner. Component, connector and floor-plan object
// annotations derive from it; each places itself its own way, recognises its own kind of owner
// and keeps its own record, of which the owner and the item list are a part.
//
// The owner is held through its display-object base, so the annotations do not depend on the
// owners' classes.
#pragma once

#include "model/CAnnotation.h"
#include "model/CMyArray.h"

class CEquipment;

class CAnnotationOwned : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationOwned)

public:
    // The annotation part, owner and items; each class's copy constructor then rebuilds the
    // texts.
    CAnnotationOwned(const CAnnotationOwned& other);
    // The annotation part, then the owner (the project is told that the relation changed) and
    // the items; then the texts are rebuilt.
    CAnnotationOwned& operator=(const CAnnotationOwned& other);

    // An annotation of another class, or the annotation part, the owner or the item list
    // (count, then each id in order) differs.
    bool Differs(const CAnnotation& other) const override;
    // "ANN-" and the owner's tag prefix.
    void GetDefaultTagPrefix(CString& out) const override;
    // "Annotation, " and the owner's type name.
    void GetTypeName(CString& out) const override;
    // For each listed item the class shows: the owner is brought up to date and appends the
    // item's blocks, which take the item's font category (and, for the tag line, the tag-line
    // kind). Then every block becomes upper case and the annotation is laid out. Without an
    // owner the annotation is only laid out (with nothing to show).
    void RebuildTexts() override;
    const CMyArray<WORD, WORD>* GetItemIds() const override { return &m_ItemIds; }
    const CProjectDispObj* GetOwnerObject() const override { return m_pOwner; }

    // The objects an annotation class describes: class tags from first to last and, for
    // equipment, only objects of an equipment class, which also expand the single annotation
    // code of old records into items.
    struct OwnerKind {
        WORD m_FirstTag;
        WORD m_LastTag;
        bool m_Equipment;
    };

    CProjectDispObj* m_pOwner = nullptr; // the object described; not owned; may be null
    CMyArray<WORD, WORD> m_ItemIds;      // annotation item ids in display order

protected:
    // Whether the item is shown under the project's switches and hidden-item lists.
    virtual bool ShowsItem(WORD item) const = 0;
    // The owner appends the item's blocks.
    virtual void FormatItem(WORD item) = 0;
    // The font category of the item's blocks.
    virtual int GetItemFontCategory(WORD item) const = 0;
    // The blocks of item 2 are tag lines (their background shows the selection state).
    virtual bool HasTagLines() const { return true; }
    // The project's show switches; none without a project.
    DWORD GetDisplaySwitches() const;
    // The tag background that shows the state of the equipment's model selection (brought up
    // to date and its inputs validated first when a manufacturer's selection applies).
    static COLORREF GetSelectionStateBackground(CEquipment& equipment);

    // No owner, no items.
    CAnnotationOwned(CProject* project, WORD classTag);
    // The ids are copied; a non-null font becomes the own font. Each class's constructor then
    // builds the texts.
    CAnnotationOwned(CProject* project, WORD classTag, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                     CProjectDispObj* owner, const CMyArray<WORD, WORD>& itemIds);

    // The owner's global object index (-1 for none) and the item list.
    void StoreOwnerAndItems(CArchive& ar) const;
    // Reads them from a record of the given version, keeping the owner only when the index
    // names an object of the kind in the project being read. WORD ids from version wordIds on,
    // BYTE ids in the version before; older versions held one annotation code instead, which
    // an equipment owner expands (no items otherwise).
    void LoadOwnerAndItems(CArchive& ar, WORD version, WORD wordIds, const OwnerKind& kind);
};
