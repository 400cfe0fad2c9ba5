#include "model/CProjectShapePoly.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/OrientGeometry.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapePoly, CProjectShape)

CProjectShapePoly::CProjectShapePoly(CProject* project) : CProjectShape(project)
{
    m_ClassTag = ClassTag::ProjectShapePoly;
}

CProjectShapePoly::CProjectShapePoly(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                                     COLORREF fillColour, const CPointD& at)
    : CProjectShape(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapePoly;
    m_Points.Add(at);
    m_Points.Add(CPointD(at.x + 0.001, at.y + 0.001));
}

CProjectShapePoly::CProjectShapePoly(const CProjectShapePoly& other) : CProjectShape(other)
{
    m_Points.Copy(other.m_Points);
}

void CProjectShapePoly::AddPoint(const CPointD& p)
{
    const INT_PTR n = m_Points.GetSize();
    if (n > 0 && m_Points[n - 1].IsEqual(p, 0.0001))
        return;
    ChangeFigure([&] { m_Points.Add(p); });
}

void CProjectShapePoly::RemoveLastPoint()
{
    if (m_Points.GetSize() > 3)
        ChangeFigure([&] { m_Points.RemoveAt(m_Points.GetSize() - 1); });
}

void CProjectShapePoly::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapePoly, 0);
        ar << static_cast<DWORD>(m_Points.GetSize());
        for (const CPointD& p : m_Points)
            ar << p;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapePoly, "CProjectShapePoly");
    DWORD count = 0;
    ar >> count;
    // A damaged count never sizes the list beyond what the file can still hold.
    ar.CheckCount(count, 2 * sizeof(double));
    m_Points.SetSize(static_cast<INT_PTR>(count));
    for (CPointD& p : m_Points) {
        ar >> p;
        CheckDrawingPoint(ar, p, 0, 0, "CProjectShapePoly");
    }
}

void CProjectShapePoly::GetBounds(CRectD& out) const
{
    out.SetRectEmpty();
    if (m_Points.IsEmpty())
        return;
    out = CRectD(m_Points[0], m_Points[0]);
    for (const CPointD& p : m_Points)
        out.ExtendRect(p);
}

void CProjectShapePoly::GetHandlePosition(CPointD& out, int grip) const
{
    out = grip >= 1 && grip <= m_Points.GetSize() ? m_Points[grip - 1] : CPointD(0.0, 0.0);
}

int CProjectShapePoly::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= m_Points.GetSize())
        ChangeFigure([&] { m_Points[grip - 1] = to; });
    return grip;
}

void CProjectShapePoly::MoveBy(const CPointD& delta)
{
    for (CPointD& p : m_Points)
        p.Offset(delta.x, delta.y);
}

void CProjectShapePoly::CopyFrom(const CProjectShape& other)
{
    if (other.GetRuntimeClass() != GetRuntimeClass())
        return;
    CProjectShape::CopyFrom(other);
    m_Points.Copy(static_cast<const CProjectShapePoly&>(other).m_Points);
}

void CProjectShapePoly::Orient(BYTE operation, const CRectD& frame)
{
    RecordUndo();
    ChangeFigure([&] {
        for (CPointD& p : m_Points)
            OrientPoint(operation, frame, p);
    });
}

void CProjectShapePoly::Scale(double sx, double sy)
{
    for (CPointD& p : m_Points)
        p = CPointD(p.x * sx, p.y * sy);
}

void CProjectShapePoly::Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    for (CPointD& p : m_Points)
        StretchPoint(p, frame, anchor, delta);
}

void CProjectShapePoly::GetTestBounds(CRectD& out) const
{
    GetDisplayBounds(out, false);
    if (out.Width() == 0.0 || out.Height() == 0.0)
        out.InflateRect(0.001, 0.001);
}

bool CProjectShapePoly::EdgesHit(const CRectD& r, bool closed) const
{
    const INT_PTR n = m_Points.GetSize();
    for (INT_PTR i = 0; i + 1 < n; ++i) {
        if (ShapeGeometry::SegmentBandHit(m_Points[i], m_Points[i + 1], r, GetMargin()))
            return true;
    }
    return closed && n > 1 && ShapeGeometry::SegmentBandHit(m_Points[n - 1], m_Points[0], r, GetMargin());
}

std::vector<CPoint> CProjectShapePoly::ToDevice(CMyDC& dc) const
{
    std::vector<CPoint> points;
    points.reserve(static_cast<std::size_t>(m_Points.GetSize()));
    for (const CPointD& p : m_Points)
        points.push_back(dc.ToDevicePoint(p));
    return points;
}
