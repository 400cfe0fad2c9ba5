// A line with an arrow head at its end; a third grip on the head's first barb sets the head's
// length and width.
#pragma once

#include "model/CProjectShapeLine.h"

class CProjectShapeLineArrow : public CProjectShapeLine {
    DECLARE_DYNAMIC(CProjectShapeLineArrow)

public:
    explicit CProjectShapeLineArrow(CProject* project);
    CProjectShapeLineArrow(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                           COLORREF fillColour, const CPointD& at);
    CProjectShapeLineArrow(const CProjectShapeLineArrow& other) = default;

    using CProjectShape::Serialize;
    // The line part, then the head's length and half width.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The line's bounds grown to hold both barb points.
    void GetBounds(CRectD& out) const override;
    int GetHandleCount() const override { return 3; }
    // 1 the start, 2 the end, 3 the first barb point.
    void GetHandlePosition(CPointD& out, int grip) const override;
    // Grip 3 sets the head's size so that its first barb lies at the point.
    int MoveHandle(int grip, const CPointD& to) override;
    // The line's band; else the head: filled, its triangle (or r reaching outside the display
    // bounds); hollow, the bands of its two barb strokes.
    bool IntersectsRect(const CRectD& r) const override;
    // The line, then the head: filled, a triangle in the line colour; hollow, two strokes.
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
    void CopyFrom(const CProjectShape& other) override;

    // The two barb points of the head.
    void GetBarbs(CPointD& barb1, CPointD& barb2) const;

    double m_ArrowLength = 0.2;     // drawing units: from the end back to the head's base
    double m_ArrowHalfWidth = 0.05; // drawing units: from the line to each barb
};
