#include "model/CProjectShapeSquare.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectShapeSquare, CProjectShapeRect)

CProjectShapeSquare::CProjectShapeSquare(CProject* project) : CProjectShapeRect(project)
{
    m_ClassTag = ClassTag::ProjectShapeSquare;
}

CProjectShapeSquare::CProjectShapeSquare(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                         bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeRect(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeSquare;
}

void CProjectShapeSquare::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeSquare, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeSquare, "CProjectShapeSquare");
}

CProjectShape* CProjectShapeSquare::Clone() const
{
    return new CProjectShapeSquare(*this);
}

void CProjectShapeSquare::GetHandlePosition(CPointD& out, int grip) const
{
    out = grip >= 1 && grip <= 4 ? GetRectGrip(m_Rect, 2 * grip - 1) : CPointD(0.0, 0.0);
}

StandardCursor CProjectShapeSquare::GetHandleCursor(int grip) const
{
    return GetRectCursor(grip >= 1 && grip <= 4 ? 2 * grip - 1 : 0);
}

int CProjectShapeSquare::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= 4)
        ChangeFigure([&] { MoveSquareGrip(m_Rect, grip, to, false); });
    return grip;
}
