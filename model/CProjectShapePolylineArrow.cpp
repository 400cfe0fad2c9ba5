#include "model/CProjectShapePolylineArrow.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapePolylineArrow, CProjectShapePolyline)

CProjectShapePolylineArrow::CProjectShapePolylineArrow(CProject* project) : CProjectShapePolyline(project)
{
    m_ClassTag = ClassTag::ProjectShapePolylineArrow;
}

CProjectShapePolylineArrow::CProjectShapePolylineArrow(CProject* project, bool onTop, COLORREF lineColour,
                                                       double lineWidth, bool filled, COLORREF fillColour,
                                                       const CPointD& at)
    : CProjectShapePolyline(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapePolylineArrow;
}

void CProjectShapePolylineArrow::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapePolyline::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapePolylineArrow, 0);
        ar << m_ArrowLength << m_ArrowHalfWidth;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapePolylineArrow, "CProjectShapePolylineArrow");
    ar >> m_ArrowLength >> m_ArrowHalfWidth;
    CheckDrawingValue(ar, m_ArrowLength, 0, 0, "CProjectShapePolylineArrow");
    CheckDrawingValue(ar, m_ArrowHalfWidth, 0, 0, "CProjectShapePolylineArrow");
}

bool CProjectShapePolylineArrow::GetBarbs(CPointD& barb1, CPointD& barb2) const
{
    const INT_PTR n = m_Points.GetSize();
    if (n < 2)
        return false;
    ShapeGeometry::GetArrowBarbs(m_Points[n - 2], m_Points[n - 1], m_ArrowLength, m_ArrowHalfWidth, barb1, barb2);
    return true;
}

void CProjectShapePolylineArrow::GetBounds(CRectD& out) const
{
    CProjectShapePolyline::GetBounds(out);
    CPointD barb1, barb2;
    if (GetBarbs(barb1, barb2)) {
        out.ExtendRect(barb1);
        out.ExtendRect(barb2);
    }
}

void CProjectShapePolylineArrow::GetHandlePosition(CPointD& out, int grip) const
{
    if (grip == m_Points.GetSize() + 1) {
        CPointD barb2;
        if (!GetBarbs(out, barb2))
            out = CPointD(0.0, 0.0);
        return;
    }
    CProjectShapePolyline::GetHandlePosition(out, grip);
}

int CProjectShapePolylineArrow::MoveHandle(int grip, const CPointD& to)
{
    const INT_PTR n = m_Points.GetSize();
    if (grip != n + 1)
        return CProjectShapePolyline::MoveHandle(grip, to);
    if (n >= 2) {
        ChangeFigure([&] {
            ShapeGeometry::GetArrowSizeFromBarb(m_Points[n - 2], m_Points[n - 1], to, m_ArrowLength, m_ArrowHalfWidth);
        });
    }
    return grip;
}

bool CProjectShapePolylineArrow::IntersectsRect(const CRectD& r) const
{
    CRectD bounds;
    GetTestBounds(bounds);
    if (!ShapeGeometry::RectsOverlap(r, bounds))
        return false;
    if (EdgesHit(r, false))
        return true;
    CPointD barb1, barb2;
    if (!GetBarbs(barb1, barb2))
        return false;
    const CPointD& end = m_Points[m_Points.GetSize() - 1];
    if (m_bFilled) {
        const CPointD head[3] = {end, barb1, barb2};
        return ShapeGeometry::RectMeetsPolygon(r, head, 3) || !ShapeGeometry::RectWithin(r, bounds);
    }
    return ShapeGeometry::SegmentBandHit(end, barb1, r, GetMargin()) ||
           ShapeGeometry::SegmentBandHit(end, barb2, r, GetMargin());
}

void CProjectShapePolylineArrow::Draw(CMyDC& dc)
{
    if (m_Points.IsEmpty())
        return;
    CShapePens pens(dc, *this, false);
    const std::vector<CPoint> points = ToDevice(dc);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    CPointD barb1, barb2;
    if (!GetBarbs(barb1, barb2))
        return;
    const CPoint end = points.back();
    const CPoint b1 = dc.ToDevicePoint(barb1);
    const CPoint b2 = dc.ToDevicePoint(barb2);
    if (m_bFilled) {
        pens.UseBrush(GetPenColour());
        const CPoint head[3] = {end, b1, b2};
        dc.Polygon(head, 3);
    } else {
        dc.MoveTo(end.x, end.y);
        dc.LineTo(b1.x, b1.y);
        dc.MoveTo(end.x, end.y);
        dc.LineTo(b2.x, b2.y);
    }
}

CProjectShape* CProjectShapePolylineArrow::Clone() const
{
    return new CProjectShapePolylineArrow(*this);
}

void CProjectShapePolylineArrow::CopyFrom(const CProjectShape& other)
{
    if (!other.IsKindOf(RUNTIME_CLASS(CProjectShapePolylineArrow)))
        return;
    CProjectShapePolyline::CopyFrom(other);
    const auto& arrow = static_cast<const CProjectShapePolylineArrow&>(other);
    m_ArrowLength = arrow.m_ArrowLength;
    m_ArrowHalfWidth = arrow.m_ArrowHalfWidth;
}
