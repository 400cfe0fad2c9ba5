// An ellipse filling its rectangle, with the rectangle's eight grips.
#pragma once

#include "model/CProjectShapeRect.h"

class CProjectShapeEllipse : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeEllipse)

public:
    explicit CProjectShapeEllipse(CProject* project);
    CProjectShapeEllipse(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                         COLORREF fillColour, const CPointD& at);
    CProjectShapeEllipse(const CProjectShapeEllipse& other) = default;

    using CProjectShape::Serialize;
    // The base's part, then this class's tag alone (no fields of its own).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // r must meet the ellipse inscribed in the display bounds; filled, that is a hit; hollow,
    // not when r lies wholly inside the ellipse itself.
    bool IntersectsRect(const CRectD& r) const override;
    // Filled, an ellipse; hollow, the whole outline as one arc from the top centre round to it.
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
};
