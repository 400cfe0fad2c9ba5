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

int CComponent::GetHandleCountFor(const CComponent*) const
{
    NotBuilt("GetHandleCountFor");
}

StandardCursor CComponent::GetHandleCursorFor(const CComponent*, int) const
{
    NotBuilt("GetHandleCursorFor");
}

void CComponent::GetHandlePositionFor(const CComponent*, CPointD&, int) const
{
    NotBuilt("GetHandlePositionFor");
}

int CComponent::MoveHandleFor(CComponent*, int, const CPointD&)
{
    NotBuilt("MoveHandleFor");
}

void CComponent::ChangeOrientation(BYTE)
{
    NotBuilt("ChangeOrientation");
}

void CComponent::RotateOrFlip(BYTE, const CRectD&, bool)
{
    NotBuilt("RotateOrFlip");
}

void CComponent::ApplyOrientation(BYTE)
{
    NotBuilt("ApplyOrientation");
}

void CComponent::CreateAttachedComponents(CObArray&, CObArray&)
{
    NotBuilt("CreateAttachedComponents");
}

void CComponent::MergeConnectedConnectors()
{
    NotBuilt("MergeConnectedConnectors");
}
