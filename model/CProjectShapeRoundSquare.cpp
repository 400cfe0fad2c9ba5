#include "model/CProjectShapeRoundSquare.h"

#include "common/CQuorvexFile.h"
#include "model/CMyDC.h"
#include "model/ShapeGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectShapeRoundSquare, CProjectShapeRoundRect)

CProjectShapeRoundSquare::CProjectShapeRoundSquare(CProject* project) : CProjectShapeRoundRect(project)
{
    m_ClassTag = ClassTag::ProjectShapeRoundSquare;
}

CProjectShapeRoundSquare::CProjectShapeRoundSquare(CProject* project, bool onTop, COLORREF lineColour, double lineWidth,
                                                   bool filled, COLORREF fillColour, const CPointD& at)
    : CProjectShapeRoundRect(project, onTop, lineColour, lineWidth, filled, fillColour, at)
{
    m_ClassTag = ClassTag::ProjectShapeRoundSquare;
    ClampCornerSize();
}

void CProjectShapeRoundSquare::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShapeRoundRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeRoundSquare, 0);
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeRoundSquare, "CProjectShapeRoundSquare");
    ClampCornerSize();
}

CProjectShape* CProjectShapeRoundSquare::Clone() const
{
    return new CProjectShapeRoundSquare(*this);
}

void CProjectShapeRoundSquare::GetHandlePosition(CPointD& out, int grip) const
{
    if (grip == 5)
        out = GetRoundingGrip();
    else
        out = grip >= 1 && grip <= 4 ? GetRectGrip(m_Rect, 2 * grip - 1) : CPointD(0.0, 0.0);
}

StandardCursor CProjectShapeRoundSquare::GetHandleCursor(int grip) const
{
    return grip == 5 ? StandardCursor::SizeAll : GetRectCursor(grip >= 1 && grip <= 4 ? 2 * grip - 1 : 0);
}

int CProjectShapeRoundSquare::MoveHandle(int grip, const CPointD& to)
{
    if (grip >= 1 && grip <= 4) {
        ChangeFigure([&] {
            MoveSquareGrip(m_Rect, grip, to, true);
            ClampCornerSize();
        });
    } else if (grip == 5) {
        ChangeFigure([&] {
            SetRounding(to);
            ClampCornerSize();
        });
    }
    return grip;
}

void CProjectShapeRoundSquare::ClampCornerSize()
{
    CProjectShapeRoundRect::ClampCornerSize();
    const double smaller = std::min(m_CornerSize.cx, m_CornerSize.cy);
    m_CornerSize = CSizeD(smaller, smaller);
}
