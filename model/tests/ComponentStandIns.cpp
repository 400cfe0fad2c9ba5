#include "model/tests/ComponentStandIns.h"

#include "model/CComponent.h"
#include "model/CControlPoint.h"

#include <stdexcept>

namespace ComponentStandIn {

std::vector<ConnectorMove>& ConnectorMoves()
{
    static std::vector<ConnectorMove> moves;
    return moves;
}

std::vector<PortSwap>& PortSwaps()
{
    static std::vector<PortSwap> swaps;
    return swaps;
}

} // namespace ComponentStandIn

namespace {

[[noreturn]] void NotBuilt(const char* operation)
{
    throw std::logic_error(std::string(operation) + " is not built yet");
}

} // namespace

void CComponent::MoveConnectorsToPort(int port)
{
    ComponentStandIn::ConnectorMoves().push_back({this, port});
}

void CComponent::SwapPortConnectors(int a, int b)
{
    ComponentStandIn::PortSwaps().push_back({this, a, b});
}

// Texts that show which fields they came from: "io<type>" with "r" for device-relative points,
// and "desc<code>".
CString GetControlPointTypeText(const CControlPoint& point)
{
    CString text;
    text.Format("io%d%s", static_cast<int>(point.m_IOType), point.m_DeviceRelative ? "r" : "");
    return text;
}

CString GetControlPointDescriptionText(const CControlPoint& point)
{
    CString text;
    text.Format("desc%d", point.m_DescriptionType);
    return text;
}

void CComponent::MergeConnectedConnectors()
{
    NotBuilt("MergeConnectedConnectors");
}
