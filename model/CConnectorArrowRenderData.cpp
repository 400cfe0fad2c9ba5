#include "model/CConnectorArrowRenderData.h"

#include "model/CConnectPoint.h"
#include "model/CMyDC.h"

void CConnectorArrowRenderData::SetHead(const CPointD& centre, const CPointD& pointing, double f, double h)
{
    const CPointD across(-pointing.y, pointing.x);
    const CPointD back(centre.x - f * pointing.x, centre.y - f * pointing.y);
    const CPointD tip(centre.x + f * pointing.x, centre.y + f * pointing.y);
    m_Stroke1From = CPointD(back.x + (f + h) * across.x, back.y + (f + h) * across.y);
    m_Stroke1To = CPointD(tip.x + h * across.x, tip.y + h * across.y);
    m_Stroke2From = CPointD(back.x - (f + h) * across.x, back.y - (f + h) * across.y);
    m_Stroke2To = CPointD(tip.x - h * across.x, tip.y - h * across.y);
    m_Valid = 1;
}

void CConnectorArrowRenderData::SetArrow(const CPortMarkerFrame& frame, int direction, int flowRole,
                                         const CPointD& centre, double h)
{
    m_Valid = 0;
    // Half length of the head.
    const double f = frame.m_bFloorPlan ? 2.0 * frame.m_FloorPlanScale * frame.m_ObjectScale
                                        : 0.03 * frame.m_SchematicScale;
    // From the port point toward the inner end of the stub, for sides 1-4.
    CPointD inward(0.0, 0.0);
    switch (direction) {
    case PortDirection::Left:
        inward = CPointD(1.0, 0.0);
        break;
    case PortDirection::Right:
        inward = CPointD(-1.0, 0.0);
        break;
    case PortDirection::Top:
        inward = CPointD(0.0, 1.0);
        break;
    case PortDirection::Bottom:
        inward = CPointD(0.0, -1.0);
        break;
    default:
        return;
    }
    if (flowRole == PortFlowRole::Inlet)
        SetHead(centre, inward, f, h);
    else if (flowRole == PortFlowRole::Outlet)
        SetHead(centre, -inward, f, h);
}

void CConnectorArrowRenderData::Draw(CMyDC& dc) const
{
    if (!m_Valid)
        return;
    dc.MoveTo(dc.ToDevicePoint(m_Stroke1From));
    dc.LineTo(dc.ToDevicePoint(m_Stroke1To));
    dc.MoveTo(dc.ToDevicePoint(m_Stroke2From));
    dc.LineTo(dc.ToDevicePoint(m_Stroke2To));
}
