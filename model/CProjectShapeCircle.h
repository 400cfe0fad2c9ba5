// A circle: an ellipse whose four corner grips keep its rectangle square.
#pragma once

#include "model/CProjectShapeEllipse.h"

class CProjectShapeCircle : public CProjectShapeEllipse {
    DECLARE_DYNAMIC(CProjectShapeCircle)

public:
    explicit CProjectShapeCircle(CProject* project);
    CProjectShapeCircle(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                        COLORREF fillColour, const CPointD& at);
    CProjectShapeCircle(const CProjectShapeCircle& other) = default;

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
