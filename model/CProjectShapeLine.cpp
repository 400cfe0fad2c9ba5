#include "model/CProjectShapeLine.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/OrientGeometry.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapeLine, CProjectShape)

CProjectShapeLine::CProjectShapeLine(CProject* project) : CProjectShape(project)
{
    m_ClassTag = ClassTag::ProjectShapeLine;
}

CProjectShapeLine::CProjectShapeLine(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                                     COLORREF fillColour, const CPointD& at)
    : CProjectShape(project, onTop, lineColour, lineWidth, filled, fillColour, at), m_Start(at),
      m_End(at.x + 0.001, at.y)
{
    m_ClassTag = ClassTag::ProjectShapeLine;
}

void CProjectShapeLine::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeLine, 0);
        ar << m_Start << m_End;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeLine, "CProjectShapeLine");
    ar >> m_Start >> m_End;
    CheckDrawingPoint(ar, m_Start, 0, 0, "CProjectShapeLine");
    CheckDrawingPoint(ar, m_End, 0, 0, "CProjectShapeLine");
}

void CProjectShapeLine::GetBounds(CRectD& out) const
{
    out = CRectD(m_Start, m_End);
    out.NormalizeRect();
}

void CProjectShapeLine::GetHandlePosition(CPointD& out, int grip) const
{
    out = grip == 1 ? m_Start : grip == 2 ? m_End : CPointD(0.0, 0.0);
}

int CProjectShapeLine::MoveHandle(int grip, const CPointD& to)
{
    if (grip == 1 || grip == 2)
        ChangeFigure([&] { (grip == 1 ? m_Start : m_End) = to; });
    return grip;
}

void CProjectShapeLine::MoveBy(const CPointD& delta)
{
    m_Start.Offset(delta.x, delta.y);
    m_End.Offset(delta.x, delta.y);
}

bool CProjectShapeLine::LineHit(const CRectD& r) const
{
    CRectD bounds;
    GetDisplayBounds(bounds, false);
    if (bounds.Width() == 0.0 || bounds.Height() == 0.0)
        bounds.InflateRect(0.001, 0.001);
    if (!ShapeGeometry::RectsOverlap(r, bounds))
        return false;
    return ShapeGeometry::SegmentBandHit(m_Start, m_End, r, GetMargin());
}

bool CProjectShapeLine::IntersectsRect(const CRectD& r) const
{
    return LineHit(r);
}

void CProjectShapeLine::Draw(CMyDC& dc)
{
    CShapePens pens(dc, *this, false);
    const CPoint start = dc.ToDevicePoint(m_Start);
    const CPoint end = dc.ToDevicePoint(m_End);
    dc.MoveTo(start.x, start.y);
    dc.LineTo(end.x, end.y);
}

CProjectShape* CProjectShapeLine::Clone() const
{
    return new CProjectShapeLine(*this);
}

void CProjectShapeLine::CopyFrom(const CProjectShape& other)
{
    if (!other.IsKindOf(RUNTIME_CLASS(CProjectShapeLine)))
        return;
    CProjectShape::CopyFrom(other);
    const auto& line = static_cast<const CProjectShapeLine&>(other);
    m_Start = line.m_Start;
    m_End = line.m_End;
}

void CProjectShapeLine::Orient(BYTE operation, const CRectD& frame)
{
    RecordUndo();
    ChangeFigure([&] {
        OrientPoint(operation, frame, m_Start);
        OrientPoint(operation, frame, m_End);
    });
}

void CProjectShapeLine::Scale(double sx, double sy)
{
    m_Start = CPointD(m_Start.x * sx, m_Start.y * sy);
    m_End = CPointD(m_End.x * sx, m_End.y * sy);
}

void CProjectShapeLine::Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    StretchPoint(m_Start, frame, anchor, delta);
    StretchPoint(m_End, frame, anchor, delta);
}
