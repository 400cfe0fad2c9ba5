#include "model/CFloorPlanOpening.h"

#include "model/CDispObjLine.h"
#include "model/CFloorPlanWall.h"
#include "model/FloorPlanGeometry.h"
#include "model/OrientGeometry.h"
#include "model/project/CProject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CFloorPlanOpening, CFloorPlanObj)

using namespace FloorPlanGeometry;

CFloorPlanOpening::CFloorPlanOpening(CProject* project, double defaultWidth, double defaultHeight)
    : CFloorPlanObj(project), m_Start(0.0, 0.0), m_End(defaultWidth, 0.0), m_Height(defaultHeight)
{
}

CFloorPlanOpening::CFloorPlanOpening(const CFloorPlanOpening& other)
    : CFloorPlanObj(other), m_Start(other.m_Start), m_End(other.m_End), m_Height(other.m_Height),
      m_Width(other.m_Width), m_Area(other.m_Area)
{
}

CFloorPlanOpening& CFloorPlanOpening::operator=(const CFloorPlanOpening& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_Height = other.m_Height;
    m_Width = other.m_Width;
    m_Area = other.m_Area;
    return *this;
}

bool CFloorPlanOpening::OpeningDiffers(const CFloorPlanOpening& other) const
{
    return CProjectDispObj::Differs(other) || !(m_Start == other.m_Start) || !(m_End == other.m_End) ||
           m_Height != other.m_Height;
}

int CFloorPlanOpening::GetHandleCount() const
{
    return 2;
}

void CFloorPlanOpening::GetHandlePosition(CPointD& out, int grip) const
{
    const CPointD& end = grip == 1 ? m_Start : m_End;
    const double scale = GetScale();
    out = CPointD(end.x * scale, end.y * scale);
}

StandardCursor CFloorPlanOpening::GetHandleCursor(int) const
{
    if (std::fabs(m_Start.y - m_End.y) < 0.1)
        return StandardCursor::SizeWE;
    if (std::fabs(m_Start.x - m_End.x) < 0.1)
        return StandardCursor::SizeNS;
    return StandardCursor::SizeAll;
}

int CFloorPlanOpening::MoveHandle(int grip, const CPointD& to)
{
    if (grip != 1 && grip != 2)
        return grip;
    CPointD current;
    GetHandlePosition(current, grip);
    if (current == to)
        return grip;
    Invalidate();
    const CPointD point = SnapPoint(to);
    if (grip == 1)
        m_Start = point;
    else
        m_End = point;
    ClampToHost();
    Invalidate();
    RefitContainers();
    SetProjectModified();
    return grip;
}

bool CFloorPlanOpening::IntersectsRect(const CRectD& r) const
{
    return BandMeetsRect(*this, m_Start, m_End, r);
}

void CFloorPlanOpening::Recalculate()
{
    m_Width = Distance(m_Start, m_End);
    m_Area = m_Width * m_Height / 144.0;
}

void CFloorPlanOpening::BuildDisplayList()
{
    DeleteArrayElements(m_DisplayList);
    const double scale = GetScale();
    auto* line =
        new CDispObjLine(CPointD(m_Start.x * scale, m_Start.y * scale), CPointD(m_End.x * scale, m_End.y * scale));
    line->m_LineWidth = GetLineWidth();
    line->m_PenColourCode = 0;
    line->m_PenColour = GetLineColour();
    m_DisplayList.Add(line);
}

void CFloorPlanOpening::GetFloorPlanExtent(CRectD& out) const
{
    out = CRectD(m_Start.x, m_Start.y, m_End.x, m_End.y);
    out.NormalizeRect();
}

void CFloorPlanOpening::OffsetInFloorPlan(const CSizeD& offset)
{
    m_Start.x += offset.cx;
    m_Start.y += offset.cy;
    m_End.x += offset.cx;
    m_End.y += offset.cy;
}

void CFloorPlanOpening::ApplyOrientation(BYTE operation, const CRectD& rect)
{
    RecordUndo();
    Invalidate();
    const double scale = GetScale();
    const CRectD frame(rect.left / scale, rect.top / scale, rect.right / scale, rect.bottom / scale);
    OrientPoint(operation, frame, m_Start);
    OrientPoint(operation, frame, m_End);
    SetProjectModified();
    Invalidate();
}

void CFloorPlanOpening::SetStart(const CPointD& point)
{
    Invalidate();
    m_Start = point;
    if (m_End.x == Unset && m_End.y == Unset)
        m_End = point;
    Invalidate();
}

void CFloorPlanOpening::SetEnd(const CPointD& point)
{
    Invalidate();
    m_End = point;
    Invalidate();
}

void CFloorPlanOpening::ClampToHost()
{
    CFloorPlanObj* host = m_pProject ? m_pProject->FindContainerFloorPlanObj(this) : nullptr;
    if (!host)
        return;
    CRectD extent;
    host->GetFloorPlanExtent(extent);
    extent.NormalizeRect();
    for (CPointD* p : {&m_Start, &m_End}) {
        p->x = std::clamp(p->x, extent.left, extent.right);
        p->y = std::clamp(p->y, extent.top, extent.bottom);
    }
}

void CFloorPlanOpening::SetWidth(double width)
{
    const double length = Distance(m_Start, m_End);
    if (length > 0.0) {
        const CPointD u((m_End.x - m_Start.x) / length, (m_End.y - m_Start.y) / length);
        m_End = CPointD(m_Start.x + u.x * width, m_Start.y + u.y * width);
        ClampToHost();
        const double kept = Distance(m_Start, m_End);
        if (width > kept && kept > 0.0) {
            // The wall cut it short: end A moves away from end B instead.
            const CPointD back((m_Start.x - m_End.x) / kept, (m_Start.y - m_End.y) / kept);
            m_Start = CPointD(m_End.x + back.x * width, m_End.y + back.y * width);
            ClampToHost();
        }
    }
}
