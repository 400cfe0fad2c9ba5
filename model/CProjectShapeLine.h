// A straight line from a start point to an end point, with a grip at each end.
#pragma once

#include "model/CProjectShape.h"

class CProjectShapeLine : public CProjectShape {
    DECLARE_DYNAMIC(CProjectShapeLine)

public:
    // Both points at (0, 0).
    explicit CProjectShapeLine(CProject* project);
    // From the point to 0.001 right of it.
    CProjectShapeLine(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                      COLORREF fillColour, const CPointD& at);
    CProjectShapeLine(const CProjectShapeLine& other) = default;

    using CProjectShape::Serialize;
    // The shape part, then start and end.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The rectangle the two points span, normalised.
    void GetBounds(CRectD& out) const override;
    int GetHandleCount() const override { return 2; }
    // 1 the start, 2 the end.
    void GetHandlePosition(CPointD& out, int grip) const override;
    int MoveHandle(int grip, const CPointD& to) override;
    void MoveBy(const CPointD& delta) override;
    // The band around the line meets r (bounds without extent widened by 0.001 first).
    bool IntersectsRect(const CRectD& r) const override;
    void Draw(CMyDC& dc) override;

    CProjectShape* Clone() const override;
    void CopyFrom(const CProjectShape& other) override;
    void Orient(BYTE operation, const CRectD& frame) override;
    void Scale(double sx, double sy) override;
    void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta) override;

    CPointD m_Start{0.0, 0.0}; // drawing units
    CPointD m_End{0.0, 0.0};   // drawing units

protected:
    // The band test of the line against r, after the display-bounds test.
    bool LineHit(const CRectD& r) const;
};
