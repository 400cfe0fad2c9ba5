// One record of the project's connection table, and the node handles through which walks over
// the table name its records.
//
// The project builds the table from its components and connectors each time the connection
// network is rebuilt; the records are derived data and never written to a file. A record names a
// component port and the connector attached there. The two ends of one connector are the records
// whose indices differ only in the lowest bit. A component placed in or on another by a physical
// connection has a record linked to a record of that other component at port -1, which stands
// for the physical connection itself.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CConnector;

// Flow codes of a record, one per season: how the flow passes the component at the record's port.
namespace ConnectFlow {
constexpr BYTE None = 0;
constexpr BYTE Enters = 1; // flow enters the component at the port
constexpr BYTE Leaves = 2; // flow leaves the component at the port
// 3 and 4 are further codes of the network solve (both ways, no flow).
} // namespace ConnectFlow

// A node handle names one side of a record: the record index in the low 30 bits, with
// ComponentSide set for the record's component at its port, or ConnectorSide set for the
// record's connector.
namespace NodeHandle {
constexpr DWORD ComponentSide = 0x80000000u;
constexpr DWORD ConnectorSide = 0x40000000u;
constexpr DWORD IndexMask = 0x3FFFFFFFu;

constexpr int Component(int index)
{
    return static_cast<int>((static_cast<DWORD>(index) & IndexMask) | ComponentSide);
}
constexpr int Connector(int index)
{
    return static_cast<int>((static_cast<DWORD>(index) & IndexMask) | ConnectorSide);
}
constexpr int Index(int handle)
{
    return static_cast<int>(static_cast<DWORD>(handle) & IndexMask);
}
constexpr bool IsComponentSide(int handle)
{
    return (static_cast<DWORD>(handle) & ComponentSide) != 0;
}
constexpr bool IsConnectorSide(int handle)
{
    return !IsComponentSide(handle) && (static_cast<DWORD>(handle) & ConnectorSide) != 0;
}
} // namespace NodeHandle

class CConnectInfo {
public:
    CComponent* m_pComponent = nullptr;  // the component; null when none; not owned
    int m_nPort = -1;                    // port index at the component; -1 the physical connection
    CConnector* m_pConnector = nullptr;  // the connector attached at the port; null when none; not owned
    BYTE m_FlowCode[2] = {0, 0};         // ConnectFlow code per season (0 heating, 1 cooling)
    int m_nLinked = -1;                  // index of the linked record; -1 none
    CMyArray<int, int> m_OtherPortArray; // indices of the records of the component's other ports
    int m_nNetwork = -1;                 // number of the network the record belongs to; -1 none
};
