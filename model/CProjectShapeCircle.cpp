#include "model/CProjectShapeCircle.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectShapeCircle, CProjectShapeEllipse)

CProjectShapeCircle::CProjectShapeCircle(CProject* project) : CProjectShapeEllipse(project)
{
    m_ClassTag = ClassTag::ProjectShapeCircle;
}

CProjectShapeCircle::CProjectShapeCircle(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                         bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeEllipse(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeCircle;
}

void CProjectShapeCircle::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeEllipse::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeCircle, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeCircle, "CProjectShapeCircle");
}

CProjectShape* CProjectShapeCircle::Clone() const
{
    return new CProjectShapeCircle(*this);
}

void CProjectShapeCircle::GetHandlePosition(CPointD& out, int grip) const
{
    out = grip >= 1 && grip <= 4 ? GetRectGrip(m_Rect, 2 * grip - 1) : CPointD(0.0, 0.0);
}

StandardCursor CProjectShapeCircle::GetHandleCursor(int grip) const
{
    return GetRectCursor(grip >= 1 && grip <= 4 ? 2 * grip - 1 : 0);
}

int CProjectShapeCircle::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= 4)
        ChangeFigure([&] { MoveSquareGrip(m_Rect, grip, to, false); });
    return grip;
}
