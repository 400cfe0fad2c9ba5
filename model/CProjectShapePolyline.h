// An open line through the vertices.
#pragma once

#include "model/CProjectShapePoly.h"

class CProjectShapePolyline : public CProjectShapePoly {
    DECLARE_DYNAMIC(CProjectShapePolyline)

public:
    explicit CProjectShapePolyline(CProject* project);
    CProjectShapePolyline(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                          COLORREF fillColour, const CPointD& at);
    CProjectShapePolyline(const CProjectShapePolyline& other) = default;

    using CProjectShape::Serialize;
    // The poly part, then this class's tag alone.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // r meets the band of a segment.
    bool IntersectsRect(const CRectD& r) const override;
    void Draw(CMyDC& dc) override;
    CProjectShape* Clone() const override;
};
