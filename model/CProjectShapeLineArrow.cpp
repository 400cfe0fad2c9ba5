#include "model/CProjectShapeLineArrow.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapeLineArrow, CProjectShapeLine)

CProjectShapeLineArrow::CProjectShapeLineArrow(CProject* project) : CProjectShapeLine(project)
{
    m_ClassTag = ClassTag::ProjectShapeLineArrow;
}

CProjectShapeLineArrow::CProjectShapeLineArrow(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                               bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeLine(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeLineArrow;
}

void CProjectShapeLineArrow::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeLine::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeLineArrow, 0);
        ar << m_ArrowLength << m_ArrowHalfWidth;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeLineArrow, "CProjectShapeLineArrow");
    ar >> m_ArrowLength >> m_ArrowHalfWidth;
    CheckDrawingValue(ar, m_ArrowLength, 0, 0, "CProjectShapeLineArrow");
    CheckDrawingValue(ar, m_ArrowHalfWidth, 0, 0, "CProjectShapeLineArrow");
}

void CProjectShapeLineArrow::GetBarbs(CPointD& barb1, CPointD& barb2) const
{
    ShapeGeometry::GetArrowBarbs(m_Start, m_End, m_ArrowLength, m_ArrowHalfWidth, barb1, barb2);
}

void CProjectShapeLineArrow::GetBounds(CRectD& out) const
{
    CProjectShapeLine::GetBounds(out);
    CPointD barb1, barb2;
    GetBarbs(barb1, barb2);
    out.ExtendRect(barb1);
    out.ExtendRect(barb2);
}

void CProjectShapeLineArrow::GetHandlePosition(CPointD& out, int grip) const
{
    if (grip == 3) {
        CPointD barb2;
        GetBarbs(out, barb2);
        return;
    }
    CProjectShapeLine::GetHandlePosition(out, grip);
}

int CProjectShapeLineArrow::MoveHandle(int grip, const CPointD& to)
{
    if (grip != 3)
        return CProjectShapeLine::MoveHandle(grip, to);
    ChangeFigure([&] { ShapeGeometry::GetArrowSizeFromBarb(m_Start, m_End, to, m_ArrowLength, m_ArrowHalfWidth); });
    return grip;
}

bool CProjectShapeLineArrow::IntersectsRect(const CRectD& r) const
{
    CRectD bounds;
    GetDisplayBounds(bounds, false);
    if (bounds.Width() == 0.0 || bounds.Height() == 0.0)
        bounds.InflateRect(0.001, 0.001);
    if (!ShapeGeometry::RectsOverlap(r, bounds))
        return false;
    if (ShapeGeometry::SegmentBandHit(m_Start, m_End, r, GetMargin()))
        return true;
    CPointD barb1, barb2;
    GetBarbs(barb1, barb2);
    if (m_bFilled) {
        const CPointD head[3] = {m_End, barb1, barb2};
        return ShapeGeometry::RectMeetsPolygon(r, head, 3) || !ShapeGeometry::RectWithin(r, bounds);
    }
    return ShapeGeometry::SegmentBandHit(m_End, barb1, r, GetMargin()) ||
           ShapeGeometry::SegmentBandHit(m_End, barb2, r, GetMargin());
}

void CProjectShapeLineArrow::Draw(CMyDC& dc)
{
    CShapePens pens(dc, *this, false);
    const CPoint start = dc.ToDevicePoint(m_Start);
    const CPoint end = dc.ToDevicePoint(m_End);
    dc.MoveTo(start.x, start.y);
    dc.LineTo(end.x, end.y);
    CPointD barb1, barb2;
    GetBarbs(barb1, barb2);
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

CProjectShape* CProjectShapeLineArrow::Clone() const
{
    return new CProjectShapeLineArrow(*this);
}

void CProjectShapeLineArrow::CopyFrom(const CProjectShape& other)
{
    if (!other.IsKindOf(RUNTIME_CLASS(CProjectShapeLineArrow)))
        return;
    CProjectShapeLine::CopyFrom(other);
    const auto& arrow = static_cast<const CProjectShapeLineArrow&>(other);
    m_ArrowLength = arrow.m_ArrowLength;
    m_ArrowHalfWidth = arrow.m_ArrowHalfWidth;
}
