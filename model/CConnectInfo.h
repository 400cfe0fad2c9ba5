// One record of the project's connection table, and the node handles through which walks over
// the table name its records.
//
// The project builds the table from its connectors, components and physical connections each
// time the connection network is rebuilt; the records are derived data and never written to a
// file. Records 2k and 2k+1 are the first and the second end of connector k of the project's
// connector list, so the other end of a connector record r is r ^ 1; the records of free ports
// and the whole-component records (port -1) of hosts and containers follow that block. The ports
// of one component that are joined inside it (the same circuit) link to each other's records.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CComponent;
class CConnector;

// Flow roles of a record, one per season: how the flow passes the component at the record's port.
namespace ConnectFlow {
constexpr BYTE None = 0;   // not yet determined
constexpr BYTE Enters = 1; // flow enters the component at the port
constexpr BYTE Leaves = 2; // flow leaves the component at the port
constexpr BYTE Dual = 3;   // flow may pass either way
constexpr BYTE NoFlow = 4; // no flow passes the port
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

// Bits of CProject::m_CircuitFlags: the path circuits the project contains, each found when a
// component answers the circuit's path request at a rebuild, and the pipe-quantity marks.
namespace CircuitFlag {
constexpr DWORD HydronicHead = 0x1;            // request kind 0x0615
constexpr DWORD DomesticPressureDrop = 0x2;    // request kind 0x0B17
constexpr DWORD FanStaticPressure = 0x10;      // request kind 0x0236
constexpr DWORD DownstreamStatic = 0x20;       // request kind 0x0237
constexpr DWORD SteamBackPressure = 0x100;     // request kind 0x0817
constexpr DWORD DripTrapFlow = 0x200;          // request kind 0x0818
constexpr DWORD HydronicPipeQuantity = 0x1000; // a hydronic pipe's quantity inputs changed
constexpr DWORD DomesticPipeQuantity = 0x2000; // a domestic pipe's quantity inputs changed
constexpr DWORD DWVPipeQuantity = 0x4000;      // a drain-waste-vent pipe's quantity inputs changed
} // namespace CircuitFlag

class CConnectInfo {
public:
    // No component, port 0, no connector, roles 0, no related record, no network, no links.
    CConnectInfo() = default;
    CConnectInfo(const CConnectInfo& other) = default;
    // Copy: every field; the link list becomes a list of its own with the other's indices.
    CConnectInfo& operator=(const CConnectInfo& other);
    void Copy(const CConnectInfo& other);

    // Refills the record for the component's port and the connector ending there. Each
    // season's role is the port's own role (GetConnectPointFlowRoleFor), 0 without a
    // component; then the connector's flow direction of that season decides: start to end gives
    // its start component's record role Leaves and its finish component's Enters, end to start
    // the reverse (ends matched by component alone, the start end tried first; a null
    // component matches a free end); Dual and None replace the role; Automatic leaves it. The
    // related record and the network become -1 and the links are dropped.
    void Set(CComponent* component, int port, CConnector* connector);
    // Adds the record index to the links once; its position in the list.
    int AddLink(int record);

    CComponent* m_pComponent = nullptr; // the component; null for a connector end attached to nothing; not owned
    int m_nPort = 0;                    // port index at the component; -1 a whole-component record (host, container)
    CConnector* m_pConnector = nullptr; // the connector whose end this is; null for a free port; not owned
    BYTE m_FlowRole[2] = {0, 0};        // ConnectFlow role per season (0 heating, 1 cooling)
    int m_nHostRecord = -1;             // whole-component record of the container that holds the component; -1 none
    int m_nNetwork = -1;                // number of the network the record belongs to; -1 none
    CMyArray<int, int> m_LinkArray;     // records of the same component whose ports are joined inside it
};
