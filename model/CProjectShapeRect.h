// A rectangle, with grips at its corners and the middles of its sides. The rectangle may be
// stored inverted while a grip is dragged past the opposite side; its bounds are normalised.
#pragma once

#include "model/CProjectShape.h"

class CProjectShapeRect : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeRect)

public:
    // The empty rectangle.
    explicit CProjectShapeRect(CProject* project);
    // (at.x, at.y) to (at.x + 0.001, at.y + 0.001).
    CProjectShapeRect(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                      COLORREF fillColour, const CPointD& at);
    CProjectShapeRect(const CProjectShapeRect& other) = default;

    using CProjectShape::Serialize;
    // The shape part, then left, top, right, bottom.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // m_Rect normalised.
    void GetBounds(CRectD& out) const override;
    int GetHandleCount() const override { return 8; }
    // 1 top-left, 2 top-centre, 3 top-right, 4 right-centre, 5 bottom-right, 6 bottom-centre,
    // 7 bottom-left, 8 left-centre.
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // Moves the sides the grip stands on to the point.
    int MoveHandle(int grip, const CPointD& to) override;
    void MoveBy(const CPointD& delta) override;
    // Filled: hit wherever r meets the display bounds; hollow: unless r lies wholly inside.
    bool IntersectsRect(const CRectD& r) const override;
    // Filled, a rectangle with the fill brush; hollow, four strokes round the outline.
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
    void CopyFrom(const CProjectShape& other) override;
    // Both corners through the operation; the result is normalised.
    void Orient(BYTE operation, const CRectD& frame) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta) override;

    CRectD m_Rect{0.0, 0.0, 0.0, 0.0}; // drawing units; may be inverted

protected:
    // The grip positions and moves of the eight rectangle grips on a rectangle.
    static CPointD GetRectGrip(const CRectD& r, int grip);
    static void MoveRectGrip(CRectD& r, int grip, const CPointD& to);
    static StandardCursor GetRectCursor(int grip);
    // Grip 1-4 of a square (its corners, the rectangle's grips 1, 3, 5, 7) moved to the point,
    // then the shorter side wins: the moved corner is set back so that both sides are equal.
    // absolute: the rounded square's variant, which sets lengths from the absolute sides.
    static void MoveSquareGrip(CRectD& r, int grip, const CPointD& to, bool absolute);
};
