// A square with rounded corners: four corner grips that keep the sides equal and a fifth that
// sets the rounding, whose width and height stay equal.
#pragma once

#include "model/CProjectShapeRoundRect.h"

class CProjectShapeRoundSquare : public CProjectShapeRoundRect {
    DECLARE_DYNAMIC(CProjectShapeRoundSquare)

public:
    explicit CProjectShapeRoundSquare(CProject* project);
    CProjectShapeRoundSquare(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                             COLORREF fillColour, const CPointD& at);
    CProjectShapeRoundSquare(const CProjectShapeRoundSquare& other) = default;

    using CProjectShape::Serialize;
    // The base's part, then this class's tag alone (no fields of its own).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    int GetHandleCount() const override { return 5; }
    // 1-4 the corners, 5 the rounding grip.
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // 1-4 as the square, 5 as the rounding grip; then the corner size is clamped.
    int MoveHandle(int grip, const CPointD& to) override;
    // The rounded rectangle's clamp, then both corner values take the smaller of the two.
    void ClampCornerSize() override;

    CProjectShape* Clone() const override;
};
