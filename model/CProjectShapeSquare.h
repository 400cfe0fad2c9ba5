// A square: a rectangle whose four corner grips keep its sides equal, the shorter side
// winning.
#pragma once

#include "model/CProjectShapeRect.h"

class CProjectShapeSquare : public CProjectShapeRect {
    DECLARE_DYNAMIC(CProjectShapeSquare)

public:
    explicit CProjectShapeSquare(CProject* project);
    CProjectShapeSquare(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                        COLORREF fillColour, const CPointD& at);
    CProjectShapeSquare(const CProjectShapeSquare& other) = default;

    using CProjectShape::Serialize;
    // The base's part, then this class's tag alone (no fields of its own).
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    int GetHandleCount() const override { return 4; }
    // Grip i is the rectangle's grip 2i - 1: the four corners.
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // The corner moves to the point, then the square is restored.
    int MoveHandle(int grip, const CPointD& to) override;

    CProjectShape* Clone() const override;
};
