// An annotation of the project itself: the project's name and location, placed anywhere on the
// drawing (its offset is an absolute position).
#pragma once

#include "model/CAnnotation.h"
#include "model/CMyArray.h"

// Item ids a project annotation shows.
namespace ProjectAnnotationItem {
constexpr WORD Name = 0;
constexpr WORD Location = 1;
} // namespace ProjectAnnotationItem

class CAnnotationProject : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationProject)

public:
    // No items.
    explicit CAnnotationProject(CProject* project);
    // The ids are copied; a non-null font becomes the own font.
    CAnnotationProject(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                       const CMyArray<WORD, WORD>& itemIds);
    // The annotation part and the items; then the texts are rebuilt.
    CAnnotationProject(const CAnnotationProject& other);
    CAnnotationProject& operator=(const CAnnotationProject& other);

    // The annotation part or the item list (count, then each id in order).
    bool Differs(const CAnnotation& other) const override;

    using CAnnotation::Serialize;
    // The annotation record, then the item list. Version 1 held a BYTE list; version 0 one
    // code: 1 the location, any other the name.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // "ANN-PROJ".
    void GetDefaultTagPrefix(CString& out) const override;
    // "Annotation, Project".
    void GetTypeName(CString& out) const override;

    CAnnotationProject* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    // While the project shows project annotations: "NAME: %s" for item 0 and "LOCATION: %s"
    // for item 1, upper case, in the project font; nothing otherwise.
    void RebuildTexts() override;
    bool IsOnFloorPlan() const override { return false; }
    const CMyArray<WORD, WORD>* GetItemIds() const override { return &m_ItemIds; }

    CMyArray<WORD, WORD> m_ItemIds; // ProjectAnnotationItem ids in display order
};
