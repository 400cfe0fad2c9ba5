// A polyline with an arrow head on its last vertex, pointing along its last segment; one grip
// more than the vertices, on the head's first barb, sets the head's length and width.
#pragma once

#include "model/CProjectShapePolyline.h"

class CProjectShapePolylineArrow : public CProjectShapePolyline {
    DECLARE_DYNAMIC(CProjectShapePolylineArrow)

public:
    explicit CProjectShapePolylineArrow(CProject* project);
    CProjectShapePolylineArrow(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                               COLORREF fillColour, const CPointD& at);
    CProjectShapePolylineArrow(const CProjectShapePolylineArrow& other) = default;

    using CProjectShape::Serialize;
    // The polyline part, then the head's length and half width.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The vertices and the two barb points.
    void GetBounds(CRectD& out) const override;
    int GetHandleCount() const override { return static_cast<int>(m_Points.GetSize()) + 1; }
    // The vertex grips, then the first barb point.
    void GetHandlePosition(CPointD& out, int grip) const override;
    int MoveHandle(int grip, const CPointD& to) override;
    // The polyline's bands; else the head as the line arrow's.
    bool IntersectsRect(const CRectD& r) const override;
    // The polyline, then the head (none with fewer than 2 vertices).
    void Draw(CMyDC& dc) override;
    CProjectShape* Clone() const override;
    void CopyFrom(const CProjectShape& other) override;

    // The head's barb points; false with fewer than 2 vertices (no head).
    bool GetBarbs(CPointD& barb1, CPointD& barb2) const;

    double m_ArrowLength = 0.2;     // drawing units
    double m_ArrowHalfWidth = 0.05; // drawing units
};
