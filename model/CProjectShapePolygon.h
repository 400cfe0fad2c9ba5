// A closed polygon of the vertices.
#pragma once

#include "model/CProjectShapePoly.h"

class CProjectShapePolygon : public CProjectShapePoly {
    DECLARE_DYNAMIC(CProjectShapePolygon)

public:
    explicit CProjectShapePolygon(CProject* project);
    CProjectShapePolygon(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                         COLORREF fillColour, const CPointD& at);
    CProjectShapePolygon(const CProjectShapePolygon& other) = default;

    using CProjectShape::Serialize;
    // The poly part, then this class's tag alone.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // Filled: r meets the polygon's area or reaches outside the display bounds; hollow: r meets
    // the band of an edge, the closing edge included.
    bool IntersectsRect(const CRectD& r) const override;
    // Filled, a polygon with the fill brush; hollow, the closed outline.
    void Draw(CMyDC& dc) override;
    CProjectShape* Clone() const override;
};
