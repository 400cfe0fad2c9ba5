// A rectangle with rounded corners: each corner is a quarter of an ellipse of the corner size.
// A ninth grip, inside the top-left corner, sets the rounding.
#pragma once

#include "model/CProjectShapeRect.h"

class CProjectShapeRoundRect : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeRoundRect)

public:
    explicit CProjectShapeRoundRect(CProject* project);
    CProjectShapeRoundRect(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                           COLORREF fillColour, const CPointD& at);
    CProjectShapeRoundRect(const CProjectShapeRoundRect& other) = default;

    using CProjectShape::Serialize;
    // The rectangle part, then the corner size; loading then clamps the corner size.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    int GetHandleCount() const override { return 9; }
    // 1-8 as the rectangle; 9 the top-left corner plus half the corner size.
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // 1-8 as the rectangle, then the corner size is clamped; 9 sets the rounding.
    int MoveHandle(int grip, const CPointD& to) override;
    // r must meet the rounded figure of the display bounds; filled, that is a hit; hollow, not
    // when r lies wholly inside the figure itself.
    bool IntersectsRect(const CRectD& r) const override;
    // Filled, a rounded rectangle; hollow, four quarter arcs joined by four strokes.
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
    void CopyFrom(const CProjectShape& other) override;
    // The rectangle's orientation; the corner size turns with it (width and height exchange on
    // quarter turns and diagonal mirrors).
    void Orient(BYTE operation, const CRectD& frame) override;
    // The rectangle's stretch, then the corner size is clamped.
    void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta) override;

    // The corner width is kept within 0.001 .. width - 0.001 (0.001 first), the corner height
    // likewise with the height.
    virtual void ClampCornerSize();

    CSizeD m_CornerSize{0.2, 0.2}; // drawing units: width and height of the ellipse rounding each corner

protected:
    // Grip at the point: the corner size from the top-left corner of the normalised rectangle,
    // the point held within 0.001 .. half the width (height) from it.
    void SetRounding(const CPointD& to);
    CPointD GetRoundingGrip() const;
};
