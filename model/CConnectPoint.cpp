#include "model/CConnectPoint.h"

#include "model/CLinePen.h"
#include "model/CMyDC.h"

IMPLEMENT_DYNAMIC(CConnectPoint, CObject)

void CConnectPoint::SetKind(BYTE circuitIndex, BYTE connectionType, BYTE flowRole)
{
    m_CircuitIndex = circuitIndex;
    m_ConnectionType = connectionType;
    m_FlowRole = flowRole;
}

void CConnectPoint::CopyKindAndName(const CConnectPoint& other)
{
    m_CircuitIndex = other.m_CircuitIndex;
    m_ConnectionType = other.m_ConnectionType;
    m_FlowRole = other.m_FlowRole;
    m_Name = other.m_Name;
}

void CConnectPoint::UpdateMarker(const CPortMarkerFrame& frame, int flowRole)
{
    const double sx = frame.m_SizeFactorX * frame.m_ObjectScale;
    const double sy = frame.m_SizeFactorY * frame.m_ObjectScale;
    CPointD port = frame.m_Position;
    port += m_DisplayData.m_Offset;
    m_StubAFrom = m_StubATo = m_StubBFrom = m_StubBTo = port;
    CPointD middle = port; // where the arrow sits: half way along the stub
    const double length = m_DisplayData.m_StubLength;
    switch (m_DisplayData.m_Direction) {
    case PortDirection::Left:
        m_StubATo.x += length * sx;
        middle.x += length * sx / 2.0;
        break;
    case PortDirection::Right:
        m_StubATo.x -= length * sx;
        middle.x -= length * sx / 2.0;
        break;
    case PortDirection::Top:
        m_StubATo.y += length * sy;
        middle.y += length * sy / 2.0;
        break;
    case PortDirection::Bottom:
        m_StubATo.y -= length * sy;
        middle.y -= length * sy / 2.0;
        break;
    default:
        break;
    }
    m_Arrow.Reset();
    m_StubKind = PortStubKind::None;
    if (m_StubATo.x == port.x && m_StubATo.y == port.y)
        return;

    // Half the gap between the two lines of a duct.
    double h = frame.m_bFloorPlan ? 1.0 * frame.m_FloorPlanScale : 0.02 * frame.m_SchematicScale;
    if (m_ConnectionType == ConnectionType::Air) {
        m_StubKind = PortStubKind::Double;
        m_StubBFrom = m_StubAFrom;
        m_StubBTo = m_StubATo;
        if (m_StubAFrom.x == m_StubATo.x) {
            m_StubAFrom.x -= h;
            m_StubATo.x -= h;
            m_StubBFrom.x += h;
            m_StubBTo.x += h;
        } else {
            m_StubAFrom.y -= h;
            m_StubATo.y -= h;
            m_StubBFrom.y += h;
            m_StubBTo.y += h;
        }
    } else {
        m_StubKind = PortStubKind::Single;
        h = 0.0;
    }
    if (m_DisplayData.m_Flags & PortDisplayFlag::ShowArrow)
        m_Arrow.SetArrow(frame, m_DisplayData.m_Direction, flowRole, middle, h);
}

void CConnectPoint::DrawMarker(CMyDC& dc, COLORREF colour, double width) const
{
    if (m_StubKind == PortStubKind::None)
        return;
    const CLinePen pen(&dc, 0, width, colour);
    dc.MoveTo(dc.ToDevicePoint(m_StubAFrom));
    dc.LineTo(dc.ToDevicePoint(m_StubATo));
    if (m_StubKind == PortStubKind::Double) {
        dc.MoveTo(dc.ToDevicePoint(m_StubBFrom));
        dc.LineTo(dc.ToDevicePoint(m_StubBTo));
    }
    m_Arrow.Draw(dc);
}
