#include "model/CProjectShapeRoundRect.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/OrientGeometry.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShapeRoundRect, CProjectShapeRect)

CProjectShapeRoundRect::CProjectShapeRoundRect(CProject* project) : CProjectShapeRect(project)
{
    m_ClassTag = ClassTag::ProjectShapeRoundRect;
}

CProjectShapeRoundRect::CProjectShapeRoundRect(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                               bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeRect(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeRoundRect;
}

void CProjectShapeRoundRect::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeRoundRect, 0);
        ar << m_CornerSize;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeRoundRect, "CProjectShapeRoundRect");
    ar >> m_CornerSize;
    CheckDrawingValue(ar, m_CornerSize.cx, 0, 0, "CProjectShapeRoundRect");
    CheckDrawingValue(ar, m_CornerSize.cy, 0, 0, "CProjectShapeRoundRect");
    ClampCornerSize();
}

void CProjectShapeRoundRect::ClampCornerSize()
{
    CRectD r;
    GetBounds(r);
    const auto clamp = [](double& corner, double side) {
        if (corner < 0.001)
            corner = 0.001;
        else if (corner > side - 0.001)
            corner = side - 0.001;
    };
    clamp(m_CornerSize.cx, r.Width());
    clamp(m_CornerSize.cy, r.Height());
}

CPointD CProjectShapeRoundRect::GetRoundingGrip() const
{
    CRectD r;
    GetBounds(r);
    return CPointD(r.left + m_CornerSize.cx / 2, r.top + m_CornerSize.cy / 2);
}

void CProjectShapeRoundRect::SetRounding(const CPointD& to)
{
    CRectD r;
    GetBounds(r);
    const double x = std::max(r.left + 0.001, std::min(to.x, r.left + r.Width() / 2));
    const double y = std::max(r.top + 0.001, std::min(to.y, r.top + r.Height() / 2));
    m_CornerSize = CSizeD(2 * (x - r.left), 2 * (y - r.top));
}

void CProjectShapeRoundRect::GetHandlePosition(CPointD& out, int grip) const
{
    if (grip == 9)
        out = GetRoundingGrip();
    else
        CProjectShapeRect::GetHandlePosition(out, grip);
}

StandardCursor CProjectShapeRoundRect::GetHandleCursor(int grip) const
{
    return grip == 9 ? StandardCursor::SizeAll : CProjectShapeRect::GetHandleCursor(grip);
}

int CProjectShapeRoundRect::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= 8) {
        ChangeFigure([&] {
            MoveRectGrip(m_Rect, grip, to);
            ClampCornerSize();
        });
    } else if (grip == 9) {
        ChangeFigure([&] {
            SetRounding(to);
            ClampCornerSize();
        });
    }
    return grip;
}

bool CProjectShapeRoundRect::IntersectsRect(const CRectD& r) const
{
    CRectD display;
    GetDisplayBounds(display, false);
    if (!ShapeGeometry::RectsOverlap(r, display))
        return false;
    if (!ShapeGeometry::RectMeetsRoundRect(r, display, m_CornerSize))
        return false;
    if (m_bFilled)
        return true;
    CRectD bounds;
    GetBounds(bounds);
    return !ShapeGeometry::RectInsideRoundRect(r, bounds, m_CornerSize);
}

void CProjectShapeRoundRect::Draw(CMyDC& dc)
{
    CShapePens pens(dc, *this, m_bFilled);
    CRectD r;
    GetBounds(r);
    const CRect device = dc.ToDeviceRect(r);
    const CPoint corner = dc.ToDevicePoint(CPointD(m_CornerSize.cx, m_CornerSize.cy));
    if (m_bFilled) {
        dc.RoundRect(device, corner);
        return;
    }
    // The four quarter arcs, each of the corner ellipse, counter-clockwise, joined by strokes.
    const int cw = corner.x;
    const int ch = corner.y;
    const int oldDirection = dc.SetArcDirection(AD_COUNTERCLOCKWISE);
    const int l = device.left;
    const int t = device.top;
    const int rr = device.right;
    const int b = device.bottom;
    dc.Arc(CRect(l, t, l + cw, t + ch), CPoint(l + cw / 2, t), CPoint(l, t + ch / 2));
    dc.Arc(CRect(l, b - ch, l + cw, b), CPoint(l, b - ch / 2), CPoint(l + cw / 2, b));
    dc.Arc(CRect(rr - cw, b - ch, rr, b), CPoint(rr - cw / 2, b), CPoint(rr, b - ch / 2));
    dc.Arc(CRect(rr - cw, t, rr, t + ch), CPoint(rr, t + ch / 2), CPoint(rr - cw / 2, t));
    dc.SetArcDirection(oldDirection);
    dc.MoveTo(l + cw / 2, t);
    dc.LineTo(rr - cw / 2, t);
    dc.MoveTo(rr, t + ch / 2);
    dc.LineTo(rr, b - ch / 2);
    dc.MoveTo(rr - cw / 2, b);
    dc.LineTo(l + cw / 2, b);
    dc.MoveTo(l, b - ch / 2);
    dc.LineTo(l, t + ch / 2);
}

CProjectShape* CProjectShapeRoundRect::Clone() const
{
    return new CProjectShapeRoundRect(*this);
}

void CProjectShapeRoundRect::CopyFrom(const CProjectShape& other)
{
    if (!other.IsKindOf(RUNTIME_CLASS(CProjectShapeRoundRect)))
        return;
    CProjectShapeRect::CopyFrom(other);
    m_CornerSize = static_cast<const CProjectShapeRoundRect&>(other).m_CornerSize;
}

void CProjectShapeRoundRect::Orient(BYTE operation, const CRectD& frame)
{
    CProjectShapeRect::Orient(operation, frame);
    CPointD corner(m_CornerSize.cx, m_CornerSize.cy);
    OrientPoint(operation, CRectD(0.0, 0.0, 0.0, 0.0), corner);
    m_CornerSize = CSizeD(std::fabs(corner.x), std::fabs(corner.y));
}

void CProjectShapeRoundRect::Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    CProjectShapeRect::Stretch(frame, anchor, delta);
    ClampCornerSize();
}
