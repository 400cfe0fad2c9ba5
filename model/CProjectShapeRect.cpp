#include "model/CProjectShapeRect.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/OrientGeometry.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShapeRect, CProjectShape)

CProjectShapeRect::CProjectShapeRect(CProject* project) : CProjectShape(project)
{
    m_ClassTag = ClassTag::ProjectShapeRect;
}

CProjectShapeRect::CProjectShapeRect(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                                     COLORREF fillColour, const CPointD& at)
    : CProjectShape(project, onTop, lineColour, lineWidth, filled, fillColour, at),
      m_Rect(at.x, at.y, at.x + 0.001, at.y + 0.001)
{
    m_ClassTag = ClassTag::ProjectShapeRect;
}

void CProjectShapeRect::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeRect, 0);
        ar << m_Rect;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeRect, "CProjectShapeRect");
    ar >> m_Rect;
    CheckDrawingRect(ar, m_Rect, 0, 0, "CProjectShapeRect");
}

void CProjectShapeRect::GetBounds(CRectD& out) const
{
    out = m_Rect;
    out.NormalizeRect();
}

CPointD CProjectShapeRect::GetRectGrip(const CRectD& r, int grip)
{
    switch (grip) {
    case 1:
        return r.TopLeft();
    case 2:
        return r.TopCenter();
    case 3:
        return r.TopRight();
    case 4:
        return r.RightCenter();
    case 5:
        return r.BottomRight();
    case 6:
        return r.BottomCenter();
    case 7:
        return r.BottomLeft();
    case 8:
        return r.LeftCenter();
    default:
        return CPointD(0.0, 0.0);
    }
}

void CProjectShapeRect::MoveRectGrip(CRectD& r, int grip, const CPointD& to)
{
    if (grip == 1 || grip == 7 || grip == 8)
        r.left = to.x;
    if (grip == 3 || grip == 4 || grip == 5)
        r.right = to.x;
    if (grip == 1 || grip == 2 || grip == 3)
        r.top = to.y;
    if (grip == 5 || grip == 6 || grip == 7)
        r.bottom = to.y;
}

StandardCursor CProjectShapeRect::GetRectCursor(int grip)
{
    switch (grip) {
    case 1:
    case 5:
        return StandardCursor::SizeNWSE;
    case 2:
    case 6:
        return StandardCursor::SizeNS;
    case 3:
    case 7:
        return StandardCursor::SizeNESW;
    case 4:
    case 8:
        return StandardCursor::SizeWE;
    default:
        return StandardCursor::SizeAll;
    }
}

void CProjectShapeRect::MoveSquareGrip(CRectD& r, int grip, const CPointD& to, bool absolute)
{
    MoveRectGrip(r, 2 * grip - 1, to);
    const double w = r.Width();
    const double h = r.Height();
    const double side = absolute ? std::fabs(h) : h;
    const double other = absolute ? std::fabs(w) : w;
    if (std::fabs(h) < std::fabs(w)) {
        // The width takes the height.
        if (grip == 1 || grip == 4)
            r.left = r.right - side;
        else
            r.right = r.left + side;
    } else {
        // The height takes the width.
        if (grip == 1 || grip == 2)
            r.top = r.bottom - other;
        else
            r.bottom = r.top + other;
    }
}

void CProjectShapeRect::GetHandlePosition(CPointD& out, int grip) const
{
    out = GetRectGrip(m_Rect, grip);
}

StandardCursor CProjectShapeRect::GetHandleCursor(int grip) const
{
    return GetRectCursor(grip);
}

int CProjectShapeRect::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= 8)
        ChangeFigure([&] { MoveRectGrip(m_Rect, grip, to); });
    return grip;
}

void CProjectShapeRect::MoveBy(const CPointD& delta)
{
    m_Rect.OffsetRect(delta.x, delta.y);
}

bool CProjectShapeRect::IntersectsRect(const CRectD& r) const
{
    CRectD display;
    GetDisplayBounds(display, false);
    if (!ShapeGeometry::RectsOverlap(r, display))
        return false;
    if (m_bFilled)
        return true;
    CRectD bounds;
    GetBounds(bounds);
    return !ShapeGeometry::RectWithin(r, bounds);
}

void CProjectShapeRect::Draw(CMyDC& dc)
{
    CShapePens pens(dc, *this, m_bFilled);
    const CRect device = dc.ToDeviceRect(m_Rect);
    if (m_bFilled) {
        dc.Rectangle(device);
        return;
    }
    dc.MoveTo(device.left, device.top);
    dc.LineTo(device.right, device.top);
    dc.LineTo(device.right, device.bottom);
    dc.LineTo(device.left, device.bottom);
    dc.LineTo(device.left, device.top);
}

CProjectShape* CProjectShapeRect::Clone() const
{
    return new CProjectShapeRect(*this);
}

void CProjectShapeRect::CopyFrom(const CProjectShape& other)
{
    if (!other.IsKindOf(RUNTIME_CLASS(CProjectShapeRect)))
        return;
    CProjectShape::CopyFrom(other);
    m_Rect = static_cast<const CProjectShapeRect&>(other).m_Rect;
}

void CProjectShapeRect::Orient(BYTE operation, const CRectD& frame)
{
    RecordUndo();
    ChangeFigure([&] { OrientRect(operation, frame, m_Rect, true); });
}

void CProjectShapeRect::Scale(double sx, double sy)
{
    m_Rect = CRectD(m_Rect.left * sx, m_Rect.top * sy, m_Rect.right * sx, m_Rect.bottom * sy);
}

void CProjectShapeRect::Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    CPointD topLeft = m_Rect.TopLeft();
    CPointD bottomRight = m_Rect.BottomRight();
    StretchPoint(topLeft, frame, anchor, delta);
    StretchPoint(bottomRight, frame, anchor, delta);
    m_Rect.SetRect(topLeft, bottomRight);
}
