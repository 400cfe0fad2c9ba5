#include "model/CProjectShapeEllipse.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectShapeEllipse, CProjectShapeRect)

CProjectShapeEllipse::CProjectShapeEllipse(CProject* project) : CProjectShapeRect(project)
{
    m_ClassTag = ClassTag::ProjectShapeEllipse;
}

CProjectShapeEllipse::CProjectShapeEllipse(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                           bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeRect(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeEllipse;
}

void CProjectShapeEllipse::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeEllipse, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeEllipse, "CProjectShapeEllipse");
}

CProjectShape* CProjectShapeEllipse::Clone() const
{
    return new CProjectShapeEllipse(*this);
}

bool CProjectShapeEllipse::IntersectsRect(const CRectD& r) const
{
    CRectD display;
    GetDisplayBounds(display, false);
    if (!ShapeGeometry::RectsOverlap(r, display) || !ShapeGeometry::RectMeetsEllipse(r, display))
        return false;
    if (m_bFilled)
        return true;
    CRectD bounds;
    GetBounds(bounds);
    return !ShapeGeometry::RectInsideEllipse(r, bounds);
}

void CProjectShapeEllipse::Draw(CMyDC& dc)
{
    CShapePens pens(dc, *this, m_bFilled);
    CRectD r;
    GetBounds(r);
    const CRect device = dc.ToDeviceRect(r);
    if (m_bFilled) {
        dc.Ellipse(device);
        return;
    }
    const CPoint top = dc.ToDevicePoint(r.TopCenter());
    dc.Arc(device, top, top);
}
