#include "model/tests/ConnectorStandIns.h"

#include "model/CComponent.h"
#include "model/CConnector.h"

#include <stdexcept>
#include <string>

namespace ConnectorStandIn {

std::vector<RouteCall>& RouteCalls()
{
    static std::vector<RouteCall> calls;
    return calls;
}

void Reset()
{
    RouteCalls().clear();
}

} // namespace ConnectorStandIn

namespace {

[[noreturn]] void NotBuilt(const char* operation)
{
    throw std::logic_error(std::string(operation) + " is not built yet");
}

} // namespace

// ---- Component ports

BYTE CComponent::GetPortDirection(int port) const
{
    const CConnectPoint* point = GetConnectPoint(port);
    return point ? point->m_DisplayData.m_Direction : BYTE{0};
}

// ---- Connector routes

void CConnector::FitToPorts(bool moveHosts)
{
    ConnectorStandIn::RouteCalls().push_back(
        {ConnectorStandIn::RouteCall::FitToPorts, this, moveHosts, nullptr, m_pStartComponent, m_pEndComponent});
}

void CConnector::TidyRoute(CComponent* moved)
{
    ConnectorStandIn::RouteCalls().push_back(
        {ConnectorStandIn::RouteCall::TidyRoute, this, false, moved, m_pStartComponent, m_pEndComponent});
}

int CConnector::GetHandleCount() const
{
    NotBuilt("CConnector::GetHandleCount");
}

void CConnector::GetHandlePosition(CPointD&, int) const
{
    NotBuilt("CConnector::GetHandlePosition");
}

COLORREF CConnector::GetHandleColour(int) const
{
    NotBuilt("CConnector::GetHandleColour");
}

StandardCursor CConnector::GetHandleCursor(int) const
{
    NotBuilt("CConnector::GetHandleCursor");
}

int CConnector::MoveHandle(int, const CPointD&)
{
    NotBuilt("CConnector::MoveHandle");
}

void CConnector::MoveBy(const CPointD&)
{
    NotBuilt("CConnector::MoveBy");
}

void CConnector::ScaleAbout(const CPointD&, const double&)
{
    NotBuilt("CConnector::ScaleAbout");
}

// ---- Connector merging and lengths

bool CConnector::MergeWith(CConnector*, CComponent*)
{
    NotBuilt("CConnector::MergeWith");
}

void CConnector::GetSegmentLengths(CMyArray<double, double>&) const
{
    NotBuilt("CConnector::GetSegmentLengths");
}

// ---- Connector drawing

void CConnector::GetDisplayBounds(CRectD&, bool) const
{
    NotBuilt("CConnector::GetDisplayBounds");
}

void CConnector::Draw(CMyDC&)
{
    NotBuilt("CConnector::Draw");
}

void CConnector::DrawHighlight(CMyDC&)
{
    NotBuilt("CConnector::DrawHighlight");
}

bool CConnector::IntersectsRect(const CRectD&) const
{
    NotBuilt("CConnector::IntersectsRect");
}

void CConnector::FormatEndLabelItem(WORD, CAnnotationText*)
{
    NotBuilt("CConnector::FormatEndLabelItem");
}
