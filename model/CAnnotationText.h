// A free-text annotation: the user's own text, with no owner, placed anywhere on the schematic
// or the floor plan (its offset is an absolute position). Its text keeps the user's letter case.
#pragma once

#include "model/CAnnotation.h"
#include "platform/core/CString.h"

// Set by the view while the floor plan, not the schematic, is being edited; a new text
// annotation belongs to the drawing being edited. User-interface thread only.
extern BYTE FloorPlanEditing;

class CAnnotationText : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationText)

public:
    // An empty text, on the drawing being edited (FloorPlanEditing).
    explicit CAnnotationText(CProject* project);
    // The text, on the drawing being edited; a non-null font becomes the own font.
    CAnnotationText(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                    const CString& text);
    // The annotation part, the text and the floor-plan flag; then the texts are rebuilt.
    CAnnotationText(const CAnnotationText& other);
    CAnnotationText& operator=(const CAnnotationText& other);

    // The annotation part or the text (exactly, case included). The floor-plan flag does not
    // count.
    bool Differs(const CAnnotation& other) const override;

    using CAnnotation::Serialize;
    // The annotation record, the text, then the floor-plan flag as 0 or 1. Version 0 held the
    // text only: such a text is on the schematic.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // "ANN-TEXT".
    void GetDefaultTagPrefix(CString& out) const override;
    // "Annotation, Text".
    void GetTypeName(CString& out) const override;
    // The type name, then the text, joined by ", ".
    void GetTypeDescription(CString& out) const override;

    CAnnotationText* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    // While the project shows text annotations: one block of the text, in the text font of its
    // drawing, in the user's letter case; nothing otherwise.
    void RebuildTexts() override;
    bool IsOnFloorPlan() const override { return m_OnFloorPlan != 0; }
    // Stores the text, word-wrapped to the width (inches) when it is positive: a line breaks at
    // its last space before the width is passed; a word wider than the width stays whole.
    // Then the texts are rebuilt.
    void SetText(const CString& text, double wrapWidth);

    CString m_Text;         // the user's text; lines end with "\r\n"
    BYTE m_OnFloorPlan = 0; // the text belongs to the floor plan
};
