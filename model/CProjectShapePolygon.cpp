#include "model/CProjectShapePolygon.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapePolygon, CProjectShapePoly)

CProjectShapePolygon::CProjectShapePolygon(CProject* project) : CProjectShapePoly(project)
{
    m_ClassTag = ClassTag::ProjectShapePolygon;
}

CProjectShapePolygon::CProjectShapePolygon(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                           bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapePoly(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapePolygon;
}

void CProjectShapePolygon::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapePoly::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapePolygon, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapePolygon, "CProjectShapePolygon");
}

bool CProjectShapePolygon::IntersectsRect(const CRectD& r) const
{
    CRectD bounds;
    GetTestBounds(bounds);
    if (!ShapeGeometry::RectsOverlap(r, bounds))
        return false;
    if (m_bFilled) {
        return ShapeGeometry::RectMeetsPolygon(r, m_Points.GetData(), static_cast<int>(m_Points.GetSize())) ||
               !ShapeGeometry::RectWithin(r, bounds);
    }
    return EdgesHit(r, true);
}

void CProjectShapePolygon::Draw(CMyDC& dc)
{
    if (m_Points.IsEmpty())
        return;
    CShapePens pens(dc, *this, m_bFilled);
    std::vector<CPoint> points = ToDevice(dc);
    if (m_bFilled) {
        dc.Polygon(points.data(), static_cast<int>(points.size()));
        return;
    }
    points.push_back(points.front());
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

CProjectShape* CProjectShapePolygon::Clone() const
{
    return new CProjectShapePolygon(*this);
}
