#include "model/CProjectShapePolyline.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapePolyline, CProjectShapePoly)

CProjectShapePolyline::CProjectShapePolyline(CProject* project) : CProjectShapePoly(project)
{
    m_ClassTag = ClassTag::ProjectShapePolyline;
}

CProjectShapePolyline::CProjectShapePolyline(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                             bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapePoly(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapePolyline;
}

void CProjectShapePolyline::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapePoly::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapePolyline, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapePolyline, "CProjectShapePolyline");
}

bool CProjectShapePolyline::IntersectsRect(const CRectD& r) const
{
    CRectD bounds;
    GetTestBounds(bounds);
    return ShapeGeometry::RectsOverlap(r, bounds) && EdgesHit(r, false);
}

void CProjectShapePolyline::Draw(CMyDC& dc)
{
    if (m_Points.IsEmpty())
        return;
    CShapePens pens(dc, *this, false);
    const std::vector<CPoint> points = ToDevice(dc);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

CProjectShape* CProjectShapePolyline::Clone() const
{
    return new CProjectShapePolyline(*this);
}
