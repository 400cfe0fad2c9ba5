#include "model/CComponent.h"

#include "components/pipes/CTeePipeHydronic.h"
#include "model/CComponentMaster.h"
#include "model/CConnectInfo.h"
#include "model/CConnectPointMaster.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/TestProject.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using PrimitiveRecords::SamePoint;

namespace {

using Nodes = std::vector<int>;

Nodes ToVector(const CMyArray<int, int>& list)
{
    return Nodes(list.begin(), list.end());
}

// One port of a test component: circuit, connection type, flow role.
struct PortKind {
    BYTE circuit;
    BYTE type;
    BYTE role;
};

// A component with the given ports and symbol id.
class CBox : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CBox, CComponent)

public:
    CBox(CProject* project, WORD masterId, const std::vector<PortKind>& ports)
        : CComponent(project), m_MasterId(masterId)
    {
        m_ConnectPointArray.SetSize(static_cast<INT_PTR>(ports.size()));
        for (std::size_t i = 0; i < ports.size(); ++i)
            m_ConnectPointArray[static_cast<INT_PTR>(i)].SetKind(ports[i].circuit, ports[i].type, ports[i].role);
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    WORD GetMasterId(const CComponent*) const override { return m_MasterId; }
    CComponent* Clone() const override { return new CBox(*this); }

    WORD m_MasterId;
};

// Symbols of the data file the tests use.
constexpr WORD PortBoxId = 300; // four first-list ports, one of them not shown, and a control port
constexpr WORD TwoPortId = 301; // left and right
constexpr WORD ThreePortId = 302;

// A 2 x 2 box about its insertion point. The wiring port 0 is entered after port 1 so that the
// rebuild shows it (a wiring port shows when a higher index is already shown); port 3 has no
// port master and is not shown. At position (0, 0) with size factors 1:
//   port 1 (-1, 0) left, stub to (-0.8, 0)     port 0 (0, 1) bottom, stub to (0, 0.8)
//   port 2 (1, 0) right, stub to (0.8, 0)      control port 0 (0, -1) top
CComponentMaster* NewPortBoxMaster()
{
    auto* master = new CComponentMaster(PortBoxId);
    master->m_Bounds = CRectD(-1.0, -1.0, 1.0, 1.0);
    master->m_ConnectPointMasterArray.Add(NewPortMaster(1, -1.0, 0.0, PortDirection::Left, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(0, 0.0, 1.0, PortDirection::Bottom, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(2, 1.0, 0.0, PortDirection::Right, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(Control0, 0.0, -1.0, PortDirection::Top, 0.1));
    return master;
}

CComponentMaster* NewLinearMaster(WORD id, int ports)
{
    auto* master = new CComponentMaster(id);
    master->m_Bounds = CRectD(-1.0, -1.0, 1.0, 1.0);
    for (int i = 0; i < ports; ++i)
        master->m_ConnectPointMasterArray.Add(NewPortMaster(i, -1.0 + i, 0.0, PortDirection::Left, 0.2));
    return master;
}

// Ports of the port box: 0 analog wiring outlet, 1 hydronic inlet, 2 hydronic outlet, 3 steam
// without a role (not shown); the control points add a digital-wiring outlet (DI, shown) and a
// port of an unknown type without a role (not shown).
const std::vector<PortKind> PortBoxPorts = {
    {0, ConnectionType::WiringAnalog, PortFlowRole::Outlet},
    {0, ConnectionType::Hydronic, PortFlowRole::Inlet},
    {0, ConnectionType::Hydronic, PortFlowRole::Outlet},
    {1, ConnectionType::Steam, PortFlowRole::Unknown},
};

CControlPoint* NewControlPoint(BYTE ioType)
{
    auto* point = new CControlPoint;
    point->m_IOType = ioType;
    return point;
}

// A project of a document, so that it records undo, with the connection table of the test. It
// owns what it lists; the set-up lists objects through the index primitives, which record no
// undo, so the undo stack holds only what the code under test recorded.
class PortsTest : public ::testing::Test {
protected:
    PortsTest() : m_DataFile(""), m_Project(ProjectTestKit::TestDocument())
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(PortBoxId, NewPortBoxMaster());
        m_DataFile.m_ComponentMasterArray.SetAt(TwoPortId, NewLinearMaster(TwoPortId, 2));
        m_DataFile.m_ComponentMasterArray.SetAt(ThreePortId, NewLinearMaster(ThreePortId, 3));
        SetEquipmentDataFile(&m_DataFile);
    }
    ~PortsTest() override { SetEquipmentDataFile(nullptr); }

    // Lists the component at the end of the component list.
    template <class T> T* List(T* component)
    {
        m_Project.InsertComponentAt(component, static_cast<int>(m_Project.m_ComponentArray.GetSize()));
        return component;
    }
    // Lists the connector at the end of the connector list.
    template <class T> T* ListConnector(T* connector)
    {
        m_Project.InsertConnectorAt(connector, static_cast<int>(m_Project.m_ConnectorArray.GetSize()));
        return connector;
    }
    // A listed connector from the component's port to a free end.
    CConnector* Connect(CComponent* component, int port)
    {
        auto* connector = new CConnector(&m_Project);
        connector->SetEnds(component, port, nullptr, -1);
        return ListConnector(connector);
    }

    // A component of the project's list, rebuilt, at the position.
    CBox* Make(WORD id, const std::vector<PortKind>& ports, const CPointD& at = CPointD(0.0, 0.0))
    {
        CBox* box = List(new CBox(&m_Project, id, ports));
        box->StorePosition(at);
        box->RebuildFromMaster(false, true);
        return box;
    }
    CBox* MakePortBox()
    {
        CBox* box = List(new CBox(&m_Project, PortBoxId, PortBoxPorts));
        box->m_ControlPointArray.Add(NewControlPoint(2));  // DI: digital wiring outlet
        box->m_ControlPointArray.Add(NewControlPoint(17)); // no I/O type: unknown, no role
        box->StorePosition(CPointD(0.0, 0.0));
        box->RebuildFromMaster(false, true);
        return box;
    }

    // The connector modify items on the undo stack, oldest first.
    std::vector<const CUndoConnectorModify*> ConnectorModifyItems() const
    {
        std::vector<const CUndoConnectorModify*> items;
        for (INT_PTR l = 0; l < m_Project.m_UndoLevelArray.GetSize(); ++l) {
            const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(l);
            for (int i = 0; i < level->GetSize(); ++i) {
                const CUndoItem* item = level->GetItem(i);
                if (item->IsKindOf(RUNTIME_CLASS(CUndoConnectorModify)))
                    items.push_back(static_cast<const CUndoConnectorModify*>(item));
            }
        }
        return items;
    }
    // The connectors of those items, in the order they were recorded.
    std::vector<CConnector*> ConnectorUndos() const
    {
        std::vector<CConnector*> connectors;
        for (const CUndoConnectorModify* item : ConnectorModifyItems())
            connectors.push_back(item->GetConnector());
        return connectors;
    }

    CQuorvexDataFile m_DataFile;
    CTestProject m_Project;
};

// ---- Single ports

TEST_F(PortsTest, PortBoxShowsTheExpectedPorts)
{
    // The fixture the other tests rely on: the control port first (negative), then 0, 1, 2.
    auto box = MakePortBox();
    EXPECT_EQ(ToVector(box->m_ActivePortArray), (Nodes{Control0, 0, 1, 2}));
    EXPECT_TRUE(box->HasActivePorts());
}

TEST_F(PortsTest, SinglePortProperties)
{
    auto box = MakePortBox();
    EXPECT_EQ(box->GetPortDirection(1), PortDirection::Left);
    EXPECT_EQ(box->GetPortDirection(Control0), PortDirection::Top);
    EXPECT_DOUBLE_EQ(box->GetPortStubLength(Control0), 0.1);
    EXPECT_EQ(box->GetPortCircuit(3), 1);
    EXPECT_EQ(box->GetPortType(Control0), ConnectionType::WiringDigital);
    EXPECT_EQ(box->GetPortType(Control1), ConnectionType::Unknown);
    EXPECT_TRUE(SamePoint(box->GetPortOffset(2), CPointD(1.0, 0.0)));

    // Missing ports: past the first list, past the second, and no port.
    for (const int missing : {4, Control0 + 2, -1}) {
        EXPECT_EQ(box->GetPortDirection(missing), 0) << missing;
        EXPECT_DOUBLE_EQ(box->GetPortStubLength(missing), 0.0) << missing;
        EXPECT_EQ(box->GetPortCircuit(missing), 0) << missing;
        EXPECT_EQ(box->GetPortType(missing), ConnectionType::Unknown) << missing;
        EXPECT_TRUE(SamePoint(box->GetPortOffset(missing), CPointD(0.0, 0.0))) << missing;
        box->SetConnectPointFlowRole(missing, PortFlowRole::Inlet); // nothing to set
        EXPECT_FALSE(box->SetPortDirection(missing, PortDirection::Top)) << missing;
    }

    box->SetConnectPointFlowRole(3, PortFlowRole::Both);
    EXPECT_EQ(box->m_ConnectPointArray[3].m_FlowRole, PortFlowRole::Both);
}

TEST_F(PortsTest, OnlyAComponentWithoutSymbolTakesAPortDirection)
{
    auto box = MakePortBox();
    EXPECT_FALSE(box->SetPortDirection(1, PortDirection::Bottom));
    EXPECT_EQ(box->GetPortDirection(1), PortDirection::Left);

    CTeePipeHydronic tee(&m_Project);
    EXPECT_TRUE(tee.SetPortDirection(2, PortDirection::Bottom));
    EXPECT_EQ(tee.GetPortDirection(2), PortDirection::Bottom);
}

// ---- Finding ports

TEST_F(PortsTest, FindPortCountsTheFirstListBeforeTheSecond)
{
    CBox box(&m_Project, MasterId::NoSymbol,
             {{0, ConnectionType::Hydronic, PortFlowRole::Inlet},
              {0, ConnectionType::Hydronic, PortFlowRole::Outlet},
              {0, ConnectionType::Hydronic, PortFlowRole::Inlet}});
    box.m_ControlConnectPointArray.SetSize(1);
    box.m_ControlConnectPointArray[0].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);

    struct Case {
        BYTE circuit, type, role;
        int n;
        int expected;
    };
    const Case cases[] = {
        {0, ConnectionType::Hydronic, PortFlowRole::Inlet, 0, 0},
        {0, ConnectionType::Hydronic, PortFlowRole::Inlet, 1, 2},
        {0, ConnectionType::Hydronic, PortFlowRole::Inlet, 2, Control0},
        {0, ConnectionType::Hydronic, PortFlowRole::Inlet, 3, -1},
        {0, ConnectionType::Hydronic, PortFlowRole::Outlet, 0, 1},
        {1, ConnectionType::Hydronic, PortFlowRole::Inlet, 0, -1}, // circuit differs
        {0, ConnectionType::Domestic, PortFlowRole::Inlet, 0, -1}, // type differs
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.FindPort(c.circuit, c.type, c.role, c.n), c.expected) << int(c.role) << " n=" << c.n;
}

TEST_F(PortsTest, FindNearestPort)
{
    auto box = MakePortBox();
    struct Case {
        const char* name;
        CPointD point;
        int type;
        bool includeConnected;
        int expected;
    };
    const Case cases[] = {
        // Port 1's stub runs from (-1, 0) to (-0.8, 0): nearest (-0.9, 0), d = 0.05.
        {"on the stub of port 1", {-0.9, 0.05}, -2, false, 1},
        // Nearest (-1, 0): d = 0.05 + 0 along x.
        {"beyond the port point", {-1.05, 0.0}, -2, false, 1},
        // Port 0's stub is x = 0, y 0.8 to 1: nearest (0, 0.9), d = 0.1 exactly: not a hit, and
        // every other port is farther.
        {"exactly 0.1 away", {0.1, 0.9}, -2, false, -1},
        {"just inside 0.1", {0.0625, 0.9}, -2, false, 0},
        // The control port is a point at (0, -1): d = 0.02 + 0.03.
        {"control port", {0.02, -1.03}, -2, false, Control0},
        // Port 3 (not shown) has the default offset (0, 0): a component with a symbol does not
        // offer it; the nearest shown stubs end 0.8 away.
        {"a port the symbol does not show", {0.0, 0.0}, -2, false, -1},
        {"type filter passes", {-0.9, 0.05}, ConnectionType::Hydronic, false, 1},
        {"type filter rejects", {-0.9, 0.05}, ConnectionType::Air, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box->FindNearestPort(c.point, c.type, c.includeConnected), c.expected) << c.name;
}

TEST_F(PortsTest, FindNearestPortSkipsConnectedPortsExceptSignalWiring)
{
    auto box = MakePortBox();
    Connect(box, 1);
    Connect(box, 0);
    EXPECT_EQ(box->FindNearestPort(CPointD(-0.9, 0.05), -2, false), -1); // hydronic, connected
    EXPECT_EQ(box->FindNearestPort(CPointD(-0.9, 0.05), -2, true), 1);
    EXPECT_EQ(box->FindNearestPort(CPointD(0.05, 0.85), -2, false), 0); // analog wiring, connected
}

TEST_F(PortsTest, FindNearestPortScalesTheStub)
{
    // Size factor x 2 and object scale 2: port 1's offset becomes (-1 x 2 x 2, 0) = (-4, 0) and
    // its stub 0.2 x 2 x 2 = 0.8 long, ending at (-3.2, 0). (-3.25, 0.05) is 0.05 from it;
    // an unscaled stub would end at (-3.8, 0), 0.6 away.
    auto box = MakePortBox();
    box->SetSizeFactors(2.0, 1.0);
    box->m_ZoomFactor = 2.0;
    box->RebuildFromMaster(true, false);
    EXPECT_EQ(box->FindNearestPort(CPointD(-3.25, 0.05), -2, false), 1);
}

TEST_F(PortsTest, FindNearestPortOfAComponentWithoutSymbolConsidersEveryPort)
{
    CBox* point = Make(MasterId::NoSymbol,
                       {{0, ConnectionType::Hydronic, PortFlowRole::Unknown},
                        {0, ConnectionType::Hydronic, PortFlowRole::Unknown},
                        {0, ConnectionType::Hydronic, PortFlowRole::Unknown}},
                       CPointD(5.0, 5.0)); // no symbol: no shown ports, stubs of length 0
    ASSERT_FALSE(point->HasActivePorts());
    point->m_ConnectPointArray[0].m_DisplayData.m_Offset = CPointD(0.5, 0.0);
    point->m_ConnectPointArray[1].m_DisplayData.m_Offset = CPointD(0.5, 0.0);
    point->m_ConnectPointArray[2].m_DisplayData.m_Offset = CPointD(0.0, 0.5);
    // Ports 0 and 1 both at (5.5, 5), d = 0.05: the first stays, a tie does not replace it.
    EXPECT_EQ(point->FindNearestPort(CPointD(5.5, 5.05), -2, false), 0);
    EXPECT_EQ(point->FindNearestPort(CPointD(5.0, 5.5), -2, false), 2);
}

TEST_F(PortsTest, CountAndSinglePortsOfAType)
{
    auto box = MakePortBox();
    EXPECT_EQ(box->CountPortsWithoutRole(ConnectionType::Steam), 1);   // port 3, shown or not
    EXPECT_EQ(box->CountPortsWithoutRole(ConnectionType::Unknown), 1); // the second control port
    EXPECT_EQ(box->CountPortsWithoutRole(ConnectionType::Hydronic), 0);

    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::WiringAnalog), 0);
    // The shown control port is counted once, though it is also among the shown ports.
    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::WiringDigital), Control0);
    // Every port of the second list counts, shown or not.
    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::Unknown), Control1);
    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::Hydronic), -1); // two
    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::Steam), -1);    // port 3 is not shown
    EXPECT_EQ(box->FindOnlyPortOfType(ConnectionType::Air), -1);      // none
}

TEST_F(PortsTest, FindActivePortPair)
{
    auto box = MakePortBox();
    int first = 99;
    int second = 99;
    EXPECT_TRUE(
        box->FindActivePortPair(ConnectionType::Hydronic, PortFlowRole::Inlet, PortFlowRole::Outlet, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // Asked the other way round: port 1 (inlet) fills second, port 2 (outlet) first.
    EXPECT_TRUE(
        box->FindActivePortPair(ConnectionType::Hydronic, PortFlowRole::Outlet, PortFlowRole::Inlet, first, second));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    // Two inlets: the first fills first, the second inlet does not fill second.
    box->SetConnectPointFlowRole(2, PortFlowRole::Inlet);
    EXPECT_FALSE(
        box->FindActivePortPair(ConnectionType::Hydronic, PortFlowRole::Inlet, PortFlowRole::Outlet, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, -1);

    EXPECT_FALSE(
        box->FindActivePortPair(ConnectionType::Air, PortFlowRole::Inlet, PortFlowRole::Outlet, first, second));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
}

TEST_F(PortsTest, ConnectedAndUnconnectedActivePorts)
{
    auto box = MakePortBox();
    EXPECT_FALSE(box->IsConnected());
    EXPECT_TRUE(box->HasUnconnectedActivePort());

    Connect(box, 3); // a port the symbol does not show
    EXPECT_FALSE(box->IsConnected());

    Connect(box, 1);
    EXPECT_TRUE(box->IsConnected());
    EXPECT_TRUE(box->HasUnconnectedActivePort());

    Connect(box, Control0);
    Connect(box, 0);
    Connect(box, 2);
    EXPECT_TRUE(box->IsConnected());
    EXPECT_FALSE(box->HasUnconnectedActivePort());

    CTeePipeHydronic point(&m_Project); // no symbol: nothing shown
    EXPECT_FALSE(point.HasActivePorts());
    EXPECT_FALSE(point.IsConnected());
    EXPECT_FALSE(point.HasUnconnectedActivePort());
}

// A component whose predicates and path answers come from sets of (season, port).
class CProbe : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CProbe, CComponent)

public:
    using Roles = std::set<std::pair<int, int>>;

    CProbe(CProject* project, int ports) : CComponent(project)
    {
        m_ConnectPointArray.SetSize(ports);
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    CComponent* Clone() const override { return new CProbe(*this); }

    bool IsHydronicLoadAt(int s, int p) const override { return m_Load.count({s, p}) != 0; }
    bool IsHydronicSourceAt(int s, int p) const override { return m_Source.count({s, p}) != 0; }
    bool IsHeatingAndCoolingAt(int s, int p) const override { return m_Both.count({s, p}) != 0; }
    bool IsSteamLoadAt(int s, int p) const override { return m_SteamLoad.count({s, p}) != 0; }
    bool IsSteamSourceAt(int s, int p) const override { return m_SteamSource.count({s, p}) != 0; }
    bool IsSteamOtherLoadAt(int s, int p) const override { return m_SteamOtherLoad.count({s, p}) != 0; }
    bool IsSteamOtherSourceAt(int s, int p) const override { return m_SteamOtherSource.count({s, p}) != 0; }
    bool IsHotWaterUseAt(int s, int p) const override { return m_HotUse.count({s, p}) != 0; }
    bool IsHotWaterSourceAt(int s, int p) const override { return m_HotSource.count({s, p}) != 0; }
    bool IsColdWaterUseAt(int s, int p) const override { return m_ColdUse.count({s, p}) != 0; }
    bool IsColdWaterSourceAt(int s, int p) const override { return m_ColdSource.count({s, p}) != 0; }
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        m_Requests.emplace_back(code, port);
        // Request 0x0C01 answers a drain-waste-vent class byte; a negative class writes nothing.
        if (result && (code >> 16) == 0x0C01 && m_DwvClass >= 0)
            *static_cast<BYTE*>(result) = static_cast<BYTE>(m_DwvClass);
        return m_Status;
    }

    Roles m_Load, m_Source, m_Both, m_SteamLoad, m_SteamSource, m_SteamOtherLoad, m_SteamOtherSource, m_HotUse,
        m_HotSource, m_ColdUse, m_ColdSource;
    BYTE m_Status = 1;
    int m_DwvClass = -1;
    std::vector<std::pair<int, int>> m_Requests; // code, port
};

// A tee that records the path requests it is asked.
class CProbeTee : public CTeePipeHydronic {
public:
    using CTeePipeHydronic::CTeePipeHydronic;
    BYTE AnswerPathRequest(void*, int code, int port) override
    {
        m_Requests.emplace_back(code, port);
        return 1;
    }
    std::vector<std::pair<int, int>> m_Requests;
};

// Builds a connection table: each connector adds the record of its start end (even index) and
// of its finish end (odd index); Finish lists for every record the records of the component's
// other ports in port order. Flow runs from start to finish in both seasons unless reversed.
class NetworkBuilder {
public:
    explicit NetworkBuilder(std::vector<CConnectInfo>& table) : m_Table(table) {}

    // Returns the index of the start record.
    int Connect(CConnector* connector, CComponent* from, int fromPort, CComponent* to, int toPort)
    {
        const int index = static_cast<int>(m_Table.size());
        CConnectInfo start;
        start.m_pComponent = from;
        start.m_nPort = fromPort;
        start.m_pConnector = connector;
        start.m_FlowRole[0] = start.m_FlowRole[1] = ConnectFlow::Leaves;
        CConnectInfo end = start;
        end.m_pComponent = to;
        end.m_nPort = toPort;
        end.m_FlowRole[0] = end.m_FlowRole[1] = ConnectFlow::Enters;
        m_Table.push_back(start);
        m_Table.push_back(end);
        if (connector)
            connector->SetEnds(from, fromPort, to, toPort);
        return index;
    }
    void Finish()
    {
        for (std::size_t i = 0; i < m_Table.size(); ++i) {
            std::map<int, int> byPort;
            for (std::size_t j = 0; j < m_Table.size(); ++j) {
                if (j != i && m_Table[j].m_pComponent == m_Table[i].m_pComponent)
                    byPort[m_Table[j].m_nPort] = static_cast<int>(j);
            }
            m_Table[i].m_LinkArray.RemoveAll();
            for (const auto& [port, record] : byPort)
                m_Table[i].m_LinkArray.Add(record);
        }
    }

private:
    std::vector<CConnectInfo>& m_Table;
};

// The network of the walk tests, flow from the start P onward:
//
//   P.1 -c0-> A.0   A.1 -c1-> T.0   T.1 -c2-> L.0   L.1 -c3-> S.0
//                                   T.2 -c4-> B.0   B.1 -c5-> V.0
//
// A walk from P's port 1 meets the components in the order A, T, L, B, S, V (the path grows
// breadth first). T is a tee; all others are probes with no answers until a test gives them.
// The walks follow the connection table alone, so the network's objects are not listed.
class WalkTest : public PortsTest {
protected:
    WalkTest()
        : P(&m_Project, 2), A(&m_Project, 2), T(&m_Project), L(&m_Project, 2), B(&m_Project, 2), S(&m_Project, 1),
          V(&m_Project, 1)
    {
        for (auto& c : m_Connectors)
            c = std::make_unique<CConnector>(&m_Project);
        NetworkBuilder net(m_Project.m_ConnectInfos);
        net.Connect(m_Connectors[0].get(), &P, 1, &A, 0);
        net.Connect(m_Connectors[1].get(), &A, 1, &T, 0);
        m_AtL = net.Connect(m_Connectors[2].get(), &T, 1, &L, 0) + 1;
        m_AtS = net.Connect(m_Connectors[3].get(), &L, 1, &S, 0) + 1;
        m_AtB = net.Connect(m_Connectors[4].get(), &T, 2, &B, 0) + 1;
        m_AtV = net.Connect(m_Connectors[5].get(), &B, 1, &V, 0) + 1;
        net.Finish();
    }

    // The component-side handle of the record.
    static int At(int record) { return NodeHandle::Component(record); }

    CProbe P, A;
    CProbeTee T;
    CProbe L, B, S, V;
    std::unique_ptr<CConnector> m_Connectors[6];
    int m_AtL = -1, m_AtS = -1, m_AtB = -1, m_AtV = -1; // records of the finish ends at L, S, B, V
};

TEST_F(WalkTest, TheFixtureIsWalkedInFlowOrder)
{
    // With nobody answering, the hydronic walk passes every component: the path is extended
    // once for the start and once for each of its other 12 nodes (6 connectors, A, T, L, B, S, V).
    CMyArray<int, int> found;
    bool both = true;
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_FALSE(both);
    const auto& steps = m_Project.m_PathSteps;
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_TRUE(steps[0].startMode);
    EXPECT_EQ(steps[0].position, 0);
    std::vector<CComponent*> visited;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_FALSE(steps[i].startMode);
        EXPECT_EQ(steps[i].position, static_cast<int>(i));
        if (CComponent* c = m_Project.GetConnectInfoComponent(steps[i].node))
            visited.push_back(c);
    }
    EXPECT_EQ(visited, (std::vector<CComponent*>{&A, &T, &L, &B, &S, &V}));
}

TEST_F(WalkTest, HydronicLoadsOrSources)
{
    enum Role { None, Load, Source, LoadAndSource };
    struct Case {
        const char* name;
        Role l, b, s;
        bool bothAtB;
        bool loads;
        bool firstOnly;
        std::vector<const char*> expected;
        bool heatingAndCooling;
    };
    const Case cases[] = {
        // L is collected and passed; S beyond it is a source, where a search for loads stops.
        {"loads", Load, Source, Source, true, true, false, {"L"}, false},
        // L is a load: a search for sources stops there and never reaches the source S.
        {"sources", Load, Source, Source, true, false, false, {"B"}, true},
        {"every load", Load, Load, Load, true, true, false, {"L", "B", "S"}, true},
        {"first load only", Load, Load, Load, true, true, true, {"L"}, false},
        // The load question comes first: a load that is also a source stops a search for sources.
        {"load before source", LoadAndSource, Source, Source, false, false, false, {"B"}, false},
        {"nothing", None, None, None, false, true, false, {}, false},
    };
    const std::map<std::string, int> handles = {{"L", At(m_AtL)}, {"B", At(m_AtB)}, {"S", At(m_AtS)}};
    for (const Case& c : cases) {
        const std::pair<CProbe*, Role> roles[] = {{&L, c.l}, {&B, c.b}, {&S, c.s}};
        for (const auto& [probe, role] : roles) {
            probe->m_Load.clear();
            probe->m_Source.clear();
            probe->m_Both.clear();
            if (role == Load || role == LoadAndSource)
                probe->m_Load.insert({0, 0});
            if (role == Source || role == LoadAndSource)
                probe->m_Source.insert({0, 0});
        }
        if (c.bothAtB)
            B.m_Both.insert({0, 0});
        CMyArray<int, int> found;
        found.Add(12345); // emptied first
        bool both = true; // cleared first
        const bool any = P.FindHydronicLoadsOrSources(c.firstOnly, 0, c.loads, 1, found, both);
        Nodes expected;
        for (const char* name : c.expected)
            expected.push_back(handles.at(name));
        EXPECT_EQ(ToVector(found), expected) << c.name;
        EXPECT_EQ(any, !expected.empty()) << c.name;
        EXPECT_EQ(both, c.heatingAndCooling) << c.name;
    }
}

TEST_F(WalkTest, HydronicWalkAsksTheSeasonOfTheCall)
{
    L.m_Load.insert({1, 0}); // a load in the cooling season only
    S.m_Source.insert({0, 0});
    S.m_Source.insert({1, 0});
    CMyArray<int, int> found;
    bool both = false;
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_TRUE(P.FindHydronicLoadsOrSources(false, 1, true, 1, found, both));
    EXPECT_EQ(ToVector(found), (Nodes{At(m_AtL)}));
    for (const auto& step : m_Project.m_PathSteps)
        EXPECT_TRUE(step.season == 0 || step.season == 1);
    EXPECT_EQ(m_Project.m_PathSteps.back().season, 1);
}

TEST_F(WalkTest, WalkFollowsTheSeasonsFlow)
{
    // In the cooling season the flow in c2 runs from L to T: leaving T the walk cannot take
    // T's port 1 (entered with code 1, port 1 has code 1 too) and never reaches L.
    L.m_Load.insert({0, 0});
    L.m_Load.insert({1, 0});
    auto& table = m_Project.m_ConnectInfos;
    table[m_AtL - 1].m_FlowRole[1] = ConnectFlow::Enters; // T.1
    table[m_AtL].m_FlowRole[1] = ConnectFlow::Leaves;     // L.0
    CMyArray<int, int> found;
    bool both = false;
    EXPECT_TRUE(P.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 1, true, 1, found, both));
}

TEST_F(WalkTest, WalksFindNothingWithoutASingleRecordOrProject)
{
    L.m_Load.insert({0, 0});
    CMyArray<int, int> found;
    bool both = false;
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 0, true, 0, found, both)); // P.0 has no record
    EXPECT_TRUE(m_Project.m_PathSteps.empty());

    // Two records at P.1: no single record.
    m_Project.m_ConnectInfos.push_back(m_Project.m_ConnectInfos[0]);
    found.Add(7);
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_TRUE(found.IsEmpty());
    m_Project.m_ConnectInfos.pop_back();

    CProbe loose(nullptr, 2);
    found.Add(7);
    EXPECT_FALSE(loose.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_TRUE(found.IsEmpty());
    CMyArray<int, int> a, b, c;
    a.Add(1);
    loose.FindSteamEnds(0, 1, a, b, c);
    EXPECT_TRUE(a.IsEmpty());
}

TEST_F(WalkTest, SteamEnds)
{
    struct Case {
        const char* name;
        int l, b, s; // 0 none, 1 load, 2 source, 3 other load, 4 other source
        bool closeL;
        Nodes loads, sources, others;
    };
    // Worked by hand from the order A, T, L, B, S, V: a listed component is not passed.
    const Case cases[] = {
        {"load and source", 1, 2, 1, false, {At(m_AtL)}, {At(m_AtB)}, {}},
        // B is another end, but a load was found: others is emptied.
        {"others emptied by a load", 1, 3, 0, false, {At(m_AtL)}, {}, {}},
        {"others only", 4, 3, 0, false, {}, {}, {At(m_AtL), At(m_AtB)}},
        // L passes; S beyond it is a load.
        {"passing", 0, 2, 1, false, {At(m_AtS)}, {At(m_AtB)}, {}},
        // L is closed: neither listed nor passed, so the load S beyond it is not reached.
        {"closed", 1, 2, 1, true, {}, {At(m_AtB)}, {}},
    };
    for (const Case& c : cases) {
        const std::pair<CProbe*, int> roles[] = {{&L, c.l}, {&B, c.b}, {&S, c.s}};
        for (const auto& [probe, role] : roles) {
            probe->m_SteamLoad.clear();
            probe->m_SteamSource.clear();
            probe->m_SteamOtherLoad.clear();
            probe->m_SteamOtherSource.clear();
            CProbe::Roles* sets[] = {nullptr, &probe->m_SteamLoad, &probe->m_SteamSource, &probe->m_SteamOtherLoad,
                                     &probe->m_SteamOtherSource};
            if (role)
                sets[role]->insert({1, 0});
        }
        L.m_Status = c.closeL ? 8 | 2 : 1;
        CMyArray<int, int> loads, sources, others;
        loads.Add(1);
        sources.Add(2);
        others.Add(3);
        P.FindSteamEnds(1, 1, loads, sources, others);
        EXPECT_EQ(ToVector(loads), c.loads) << c.name;
        EXPECT_EQ(ToVector(sources), c.sources) << c.name;
        EXPECT_EQ(ToVector(others), c.others) << c.name;
    }
    // Every component met is asked the steam request of the season (0x0800 << 16 | 1) at the
    // port by which it was reached; the tee too.
    ASSERT_FALSE(A.m_Requests.empty());
    EXPECT_EQ(A.m_Requests.back(), std::make_pair(0x08000001, 0));
    EXPECT_EQ(T.m_Requests.back(), std::make_pair(0x08000001, 0));
}

TEST_F(WalkTest, DrainageNetwork)
{
    struct Case {
        const char* name;
        int l, b, s, v; // class written (-1 nothing)
        BYTE statusB;
        Nodes drainage, buildingDrains, vents;
    };
    const Case cases[] = {
        // L drains and is not passed (S is not reached); B is the building drain, V beyond it
        // is not reached.
        {"drain, building drain", 1, 9, 2, 2, 1, {At(m_AtL)}, {At(m_AtB)}, {}},
        // Class 0 and classes above 9 pass: S and V are vents.
        {"vents beyond passing classes", 0, 10, 4, 8, 1, {}, {}, {At(m_AtS), At(m_AtV)}},
        {"every drainage class", 3, 5, 7, 6, 1, {At(m_AtL), At(m_AtB)}, {}, {}},
        // L passes and S beyond it drains; B is closed: not listed, V not reached.
        {"closed", 0, 9, 6, 2, 8, {At(m_AtS)}, {}, {}},
        // B answers without a class after L answered 1: B is passed, not classed as drainage
        // with L's answer, and V beyond it is found.
        {"no class after an answer", 1, -1, 0, 2, 1, {At(m_AtL)}, {}, {At(m_AtV)}},
    };
    for (const Case& c : cases) {
        L.m_DwvClass = c.l;
        B.m_DwvClass = c.b;
        S.m_DwvClass = c.s;
        V.m_DwvClass = c.v;
        B.m_Status = c.statusB;
        A.m_DwvClass = 0;
        CMyArray<int, int> drainage, drains, vents;
        vents.Add(99);
        m_Project.m_PathSteps.clear();
        P.ClassifyDrainageNetwork(0, 1, drainage, drains, vents, 1);
        EXPECT_EQ(ToVector(drainage), c.drainage) << c.name;
        EXPECT_EQ(ToVector(drains), c.buildingDrains) << c.name;
        EXPECT_EQ(ToVector(vents), c.vents) << c.name;
        // The first step out of the port uses no tee option, every later one the given option.
        const auto& steps = m_Project.m_PathSteps;
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps[0].teeMode, 0) << c.name;
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].teeMode, 1) << c.name;
    }
    EXPECT_TRUE(T.m_Requests.empty()); // a tee is passed without a question
    ASSERT_FALSE(A.m_Requests.empty());
    EXPECT_EQ(A.m_Requests.back(), std::make_pair(0x0C010000, 0));
}

TEST_F(WalkTest, DomesticWaterEnds)
{
    enum Kind { None, HotUse, HotSource, ColdUse, ColdSource };
    struct Case {
        const char* name;
        std::vector<Kind> l, b, s, v; // the predicates that hold at port 0 of each
        bool uses, hot, firstOnly;
        Nodes expected;
    };
    const Case cases[] = {
        // Collected ends are passed: S beyond L is found too; V beyond B has nothing.
        {"hot uses", {HotUse}, {HotUse}, {HotUse}, {}, true, true, false, {At(m_AtL), At(m_AtB), At(m_AtS)}},
        {"first hot use", {HotUse}, {HotUse}, {HotUse}, {}, true, true, true, {At(m_AtL)}},
        // L is another kind of end: the walk stops there, the hot use S is not reached.
        {"stopped by a cold use", {ColdUse}, {HotUse}, {HotUse}, {}, true, true, false, {At(m_AtB)}},
        // The first predicate that holds decides: a hot source that is also a cold use stops a
        // search for cold uses.
        {"order of the questions", {HotSource, ColdUse}, {ColdUse}, {}, {}, true, false, false, {At(m_AtB)}},
        {"cold sources", {}, {}, {HotSource}, {ColdSource}, false, false, false, {At(m_AtV)}},
        {"hot sources", {}, {}, {HotSource}, {ColdSource}, false, true, false, {At(m_AtS)}},
    };
    for (const Case& c : cases) {
        const std::pair<CProbe*, const std::vector<Kind>*> roles[] = {{&L, &c.l}, {&B, &c.b}, {&S, &c.s}, {&V, &c.v}};
        for (const auto& [probe, kinds] : roles) {
            CProbe::Roles* sets[] = {nullptr, &probe->m_HotUse, &probe->m_HotSource, &probe->m_ColdUse,
                                     &probe->m_ColdSource};
            for (int k = 1; k <= 4; ++k)
                sets[k]->clear();
            for (const Kind kind : *kinds)
                sets[kind]->insert({0, 0});
        }
        CMyArray<int, int> found;
        found.Add(5);
        const bool any = P.FindDomesticWaterEnds(c.firstOnly, 0, c.uses, c.hot, 1, found);
        EXPECT_EQ(ToVector(found), c.expected) << c.name;
        EXPECT_EQ(any, !c.expected.empty()) << c.name;
    }
}

TEST_F(WalkTest, SameComponentsAndComponentsWithin)
{
    // L has two records (L.0 and L.1): different handles, one component. The connector side of
    // L.0's record designates c2.
    const int l0 = At(m_AtL);
    const int l1 = At(m_AtS - 1);
    const int b0 = At(m_AtB);
    const int s0 = At(m_AtS);
    const int c2 = NodeHandle::Connector(m_AtL);
    const int outside = At(500);
    struct Case {
        const char* name;
        Nodes a, b;
        bool same, within;
    };
    const Case cases[] = {
        {"one component by two ports", {l0}, {l1}, true, true},
        {"same set, other order", {l0, b0}, {b0, l1}, true, true},
        {"a subset", {l0}, {b0, l1}, false, true},
        {"a superset", {l0, b0}, {l0}, false, false},
        {"same size, other components", {l0, b0}, {l0, s0}, false, false},
        {"repeated component", {l0, l1}, {l0, b0}, true, true},
        {"a connector is not its end's component", {c2}, {l0}, false, false},
        {"a handle outside the table", {outside}, {outside}, false, false},
        {"both empty", {}, {}, true, false},
        {"empty within something", {}, {l0}, false, false},
    };
    for (const Case& c : cases) {
        CMyArray<int, int> a, b;
        for (const int n : c.a)
            a.Add(n);
        for (const int n : c.b)
            b.Add(n);
        EXPECT_EQ(P.HaveSameComponents(a, b), c.same) << c.name;
        EXPECT_EQ(P.AreComponentsWithin(a, b), c.within) << c.name;
    }
}

// ---- Rejoining the connectors at the ports

// A hydronic tee that stays where the rejoin puts it: these tests look at the rejoin's own
// placement, before a tee arranges itself from its connectors.
class CPlacedTee : public CTeePipeHydronic {
public:
    using CTeePipeHydronic::CTeePipeHydronic;
    void UpdateFromConnections() override {}
};

// A connector that makes hydronic tees (unless told not to), clones itself and records the
// merges it is asked for.
class CTestPipe : public CConnector {
    IMPLEMENT_DYNAMIC_INLINE(CTestPipe, CConnector)

public:
    using CConnector::CConnector;
    CConnector* Clone() const override { return new CTestPipe(*this); }
    CComponent* CreateTee() override { return m_bMakesTees ? new CPlacedTee(m_pProject) : nullptr; }
    bool MergeWith(CConnector* other, CComponent* between) override
    {
        m_Merges.emplace_back(other, between);
        return m_MergeAnswer;
    }

    bool m_bMakesTees = true;
    bool m_MergeAnswer = true;
    std::vector<std::pair<CConnector*, CComponent*>> m_Merges;
};

// The components and connectors are listed; the tees and links that the joins make are listed
// by the project's own inserts, at the ends of the lists.
class RejoinTest : public PortsTest {
protected:
    // A listed connector from (component, port), whose end point there is at, to a free end 1
    // below.
    CTestPipe* Attach(CComponent* component, int port, const CPointD& at)
    {
        auto* pipe = new CTestPipe(&m_Project);
        pipe->SetEnds(component, port, nullptr, -1);
        pipe->m_Route.Add(at);
        pipe->m_Route.Add(at + CSizeD(0.0, 1.0));
        return ListConnector(pipe);
    }
    // The same, finishing at (component, port).
    CTestPipe* AttachEnd(CComponent* component, int port, const CPointD& at)
    {
        auto* pipe = new CTestPipe(&m_Project);
        pipe->SetEnds(nullptr, -1, component, port);
        pipe->m_Route.Add(at + CSizeD(0.0, 1.0));
        pipe->m_Route.Add(at);
        return ListConnector(pipe);
    }
    int ComponentCount() const { return static_cast<int>(m_Project.m_ComponentArray.GetSize()); }
    int ConnectorCount() const { return static_cast<int>(m_Project.m_ConnectorArray.GetSize()); }
};

TEST_F(RejoinTest, TeePositions)
{
    struct Case {
        const char* name;
        CPointD p0, p1, p2, tee;
    };
    const Case cases[] = {
        {"x1 = x0", {0, 0}, {0, 5}, {3, 2}, {0, 2}},
        {"x2 = x0", {0, 0}, {3, 4}, {0, 7}, {0, 4}},
        {"x2 = x1", {0, 0}, {5, 1}, {5, 6}, {5, 0}},
        {"y1 = y0", {0, 0}, {4, 0}, {2, 3}, {2, 0}},
        {"y2 = y0", {0, 0}, {3, 4}, {6, 0}, {3, 0}},
        {"y2 = y1", {0, 0}, {3, 4}, {6, 4}, {0, 4}},
        {"no coordinates agree", {1, 1}, {2, 2}, {3, 3}, {1, 1}},
    };
    CProbe* junction = List(new CProbe(&m_Project, 3));
    for (const Case& c : cases) {
        CTestPipe* c0 = Attach(junction, 0, c.p0);
        CTestPipe* c1 = AttachEnd(junction, 1, c.p1);
        CTestPipe* c2 = Attach(junction, 2, c.p2);
        const int before = ComponentCount();
        junction->JoinWithTee(c0, c1, c2);
        // The tee is listed at the end of the component list.
        ASSERT_EQ(ComponentCount(), before + 1) << c.name;
        CComponent* tee = m_Project.m_ComponentArray[before];
        EXPECT_TRUE(SamePoint(tee->GetPosition(), c.tee)) << c.name;
    }
}

TEST_F(RejoinTest, JoinWithTeeMovesTheEndsToTheTeePorts)
{
    CProbe* junction = List(new CProbe(&m_Project, 3));
    CTestPipe* c0 = Attach(junction, 0, CPointD(0.0, 0.0));
    CTestPipe* c1 = AttachEnd(junction, 1, CPointD(0.0, 5.0));
    CTestPipe* c2 = Attach(junction, 2, CPointD(3.0, 2.0));
    const int before = ComponentCount();
    junction->JoinWithTee(c0, c1, c2);

    ASSERT_EQ(ComponentCount(), before + 1);
    CComponent* tee = m_Project.m_ComponentArray[before];
    EXPECT_TRUE(IsTeeComponent(tee));
    EXPECT_TRUE(c0->IsStartAt(tee, 0));
    EXPECT_TRUE(c1->IsEndAt(tee, 1));
    EXPECT_TRUE(c2->IsStartAt(tee, 2));
    EXPECT_EQ(c1->m_pStartComponent, nullptr); // the far ends stay
    // The project now finds them at the tee's ports.
    EXPECT_EQ(m_Project.FindConnectorAtPort(tee, 1), c1);
    EXPECT_EQ(m_Project.FindConnectorAtPort(junction, 1), nullptr);
    // Undo for c0, c1 and c2, in that order, each keeping the connector as it was before any of
    // them changed: still at the junction.
    EXPECT_EQ(ConnectorUndos(), (std::vector<CConnector*>{c0, c1, c2}));
    const auto items = ConnectorModifyItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->GetSnapshot()->IsStartAt(junction, 0));
    EXPECT_TRUE(items[1]->GetSnapshot()->IsEndAt(junction, 1));
    EXPECT_TRUE(items[2]->GetSnapshot()->IsStartAt(junction, 2));
}

TEST_F(RejoinTest, JoinWithTeeDoesNothingForRepeatsOrWithoutATee)
{
    CProbe* junction = List(new CProbe(&m_Project, 3));
    CTestPipe* c0 = Attach(junction, 0, CPointD(0.0, 0.0));
    CTestPipe* c1 = Attach(junction, 1, CPointD(0.0, 5.0));
    CTestPipe* c2 = Attach(junction, 2, CPointD(3.0, 2.0));
    const int before = ComponentCount();
    junction->JoinWithTee(c0, c1, c0);
    junction->JoinWithTee(c0, c2, c2);
    c0->m_bMakesTees = false;
    junction->JoinWithTee(c0, c1, c2);
    EXPECT_EQ(ComponentCount(), before);
    EXPECT_TRUE(ConnectorUndos().empty());
    EXPECT_TRUE(c0->IsStartAt(junction, 0));
    EXPECT_TRUE(c1->IsStartAt(junction, 1));
    EXPECT_TRUE(c2->IsStartAt(junction, 2));
}

TEST_F(RejoinTest, CrossPositionsAndEnds)
{
    struct Case {
        const char* name;
        CPointD p0, p1, p2, p3, a, b;
    };
    const Case cases[] = {
        // x2 = x0: A = (x0, y1) = (0, 1), B = (x2, y3) = (0, 5).
        {"on a vertical line", {0, 0}, {-2, 1}, {0, 6}, {3, 5}, {0, 1}, {0, 5}},
        // y2 = y0: A = (x1, y0) = (1, 0), B = (x3, y2) = (5, 0).
        {"on a horizontal line", {0, 0}, {1, -2}, {6, 0}, {5, 3}, {1, 0}, {5, 0}},
        {"neither", {0, 0}, {1, 2}, {6, 6}, {4, 5}, {0, 0}, {6, 6}},
    };
    CProbe* cross = List(new CProbe(&m_Project, 4));
    for (const Case& c : cases) {
        CTestPipe* c0 = Attach(cross, 0, c.p0);
        CTestPipe* c1 = Attach(cross, 1, c.p1);
        CTestPipe* c2 = AttachEnd(cross, 2, c.p2);
        CTestPipe* c3 = Attach(cross, 3, c.p3);
        const int components = ComponentCount();
        const int connectors = ConnectorCount();
        cross->JoinWithCross(c0, c1, c2, c3);
        // Two tees, then one link, each at the end of its list.
        ASSERT_EQ(ComponentCount(), components + 2) << c.name;
        CComponent* first = m_Project.m_ComponentArray[components];
        CComponent* second = m_Project.m_ComponentArray[components + 1];
        EXPECT_TRUE(SamePoint(first->GetPosition(), c.a)) << c.name;
        EXPECT_TRUE(SamePoint(second->GetPosition(), c.b)) << c.name;
        // The copy of c0 joins the two tees' ports 0.
        ASSERT_EQ(ConnectorCount(), connectors + 1) << c.name;
        const CConnector* link = m_Project.m_ConnectorArray[connectors];
        EXPECT_TRUE(link->IsKindOf(CTestPipe::RuntimeClassInfo())) << c.name;
        EXPECT_TRUE(link->IsStartAt(first, 0)) << c.name;
        EXPECT_TRUE(link->IsEndAt(second, 0)) << c.name;
        EXPECT_TRUE(c0->IsStartAt(first, 1)) << c.name;
        EXPECT_TRUE(c1->IsStartAt(first, 2)) << c.name;
        EXPECT_TRUE(c2->IsEndAt(second, 1)) << c.name;
        EXPECT_TRUE(c3->IsStartAt(second, 2)) << c.name;
    }
}

TEST_F(RejoinTest, JoinWithCrossDoesNothingForRepeatsOrWithoutATee)
{
    CProbe* cross = List(new CProbe(&m_Project, 4));
    CTestPipe* c0 = Attach(cross, 0, CPointD(0.0, 0.0));
    CTestPipe* c1 = Attach(cross, 1, CPointD(1.0, 0.0));
    CTestPipe* c2 = Attach(cross, 2, CPointD(2.0, 0.0));
    CTestPipe* c3 = Attach(cross, 3, CPointD(3.0, 0.0));
    const int components = ComponentCount();
    const int connectors = ConnectorCount();
    cross->JoinWithCross(c0, c1, c2, c1);
    c0->m_bMakesTees = false;
    cross->JoinWithCross(c0, c1, c2, c3);
    EXPECT_EQ(ComponentCount(), components);
    EXPECT_EQ(ConnectorCount(), connectors);
    EXPECT_TRUE(ConnectorUndos().empty());
    EXPECT_TRUE(c3->IsStartAt(cross, 3));
}

TEST_F(RejoinTest, MergeTwoConnectors)
{
    CProbe* inline1 = List(new CProbe(&m_Project, 2));
    CTestPipe* a = Attach(inline1, 0, CPointD(0.0, 0.0));
    CTestPipe* b = Attach(inline1, 1, CPointD(1.0, 0.0));
    EXPECT_TRUE(inline1->MergeTwoConnectors(a, b));
    EXPECT_EQ(a->m_Merges, (std::vector<std::pair<CConnector*, CComponent*>>{{b, inline1}}));
    EXPECT_EQ(ConnectorUndos(), (std::vector<CConnector*>{a, b}));

    a->m_MergeAnswer = false; // the answer is MergeWith's
    EXPECT_FALSE(inline1->MergeTwoConnectors(a, b));

    a->m_Merges.clear();
    m_Project.ResetUndo();
    EXPECT_FALSE(inline1->MergeTwoConnectors(a, a));
    EXPECT_TRUE(a->m_Merges.empty());
    EXPECT_TRUE(ConnectorUndos().empty());
}

TEST_F(RejoinTest, MergeConnectedConnectorsGroupsPortsByTypeAndCircuit)
{
    // Ports: 0, 1 hydronic circuit 0; 2, 4, 5 hydronic circuit 1; 3 air circuit 0; the two
    // control ports digital wiring (DO, inlets).
    const std::vector<PortKind> ports = {
        {0, ConnectionType::Hydronic, 0}, {0, ConnectionType::Hydronic, 0}, {1, ConnectionType::Hydronic, 0},
        {0, ConnectionType::Air, 0},      {1, ConnectionType::Hydronic, 0}, {1, ConnectionType::Hydronic, 0},
    };
    enum Action { Nothing, Merge, Tee };
    struct Case {
        const char* name;
        std::vector<int> connected;
        Action action;
    };
    const Case cases[] = {
        {"two of a group merge", {0, 1}, Merge},
        {"three of a group join with a tee", {2, 4, 5}, Tee},
        {"a group of one", {3}, Nothing},
        {"ports of different groups", {1, 3, 4}, Nothing},
        {"a group in the second list", {Control0, Control1}, Merge},
        {"two of a group of three", {4, 2}, Merge},
    };
    for (const Case& c : cases) {
        // A new component for each case: the connectors of the earlier ones stay at theirs.
        CBox* box = List(new CBox(&m_Project, MasterId::NoSymbol, ports));
        box->m_ControlPointArray.Add(NewControlPoint(3));
        box->m_ControlPointArray.Add(NewControlPoint(3));
        box->BuildControlPorts();
        std::map<int, CTestPipe*> pipes;
        double x = 0.0;
        for (const int port : c.connected) {
            pipes[port] = Attach(box, port, CPointD(x, x * x)); // no two on a line
            x += 1.0;
        }
        const int components = ComponentCount();
        box->MergeConnectedConnectors();
        std::vector<CTestPipe*> merged;
        for (const auto& [port, pipe] : pipes) {
            if (!pipe->m_Merges.empty())
                merged.push_back(pipe);
        }
        switch (c.action) {
        case Nothing:
            EXPECT_TRUE(merged.empty()) << c.name;
            EXPECT_EQ(ComponentCount(), components) << c.name;
            break;
        case Merge: {
            // The lower port's connector takes the higher port's.
            ASSERT_EQ(merged.size(), 1u) << c.name;
            CTestPipe* lower = pipes.begin()->second;
            CTestPipe* higher = std::next(pipes.begin())->second;
            EXPECT_EQ(merged[0], lower) << c.name;
            EXPECT_EQ(lower->m_Merges[0],
                      std::make_pair(static_cast<CConnector*>(higher), static_cast<CComponent*>(box)))
                << c.name;
            EXPECT_EQ(ComponentCount(), components) << c.name;
            break;
        }
        case Tee: {
            EXPECT_TRUE(merged.empty()) << c.name;
            ASSERT_EQ(ComponentCount(), components + 1) << c.name;
            CComponent* tee = m_Project.m_ComponentArray[components];
            EXPECT_TRUE(pipes[2]->IsStartAt(tee, 0)) << c.name;
            EXPECT_TRUE(pipes[4]->IsStartAt(tee, 1)) << c.name;
            EXPECT_TRUE(pipes[5]->IsStartAt(tee, 2)) << c.name;
            break;
        }
        }
    }
}

TEST_F(RejoinTest, MergeConnectedConnectorsLeavesGroupsOfFourAndForeignConnectors)
{
    CProbe* four = List(new CProbe(&m_Project, 4));
    std::vector<CTestPipe*> pipes;
    for (int p = 0; p < 4; ++p)
        pipes.push_back(Attach(four, p, CPointD(p, p * p)));
    const int components = ComponentCount();
    four->MergeConnectedConnectors();
    for (const CTestPipe* pipe : pipes)
        EXPECT_TRUE(pipe->m_Merges.empty());
    EXPECT_EQ(ComponentCount(), components);
    EXPECT_TRUE(ConnectorUndos().empty());

    // Only port 0 of this component has a connector; the other at a port 1 is another
    // component's: one connector, nothing to merge.
    CProbe* two = List(new CProbe(&m_Project, 4));
    CTestPipe* own = Attach(two, 0, CPointD(0.0, 0.0));
    CProbe* other = List(new CProbe(&m_Project, 2));
    CTestPipe* foreign = Attach(other, 1, CPointD(1.0, 0.0));
    two->MergeConnectedConnectors();
    EXPECT_TRUE(own->m_Merges.empty());
    EXPECT_TRUE(foreign->m_Merges.empty());
    EXPECT_TRUE(ConnectorUndos().empty());
}

// The crossing classes (bypasses, 4-way mixing valves, quills) share this override.
class CCrossing : public CProbe {
public:
    using CProbe::CProbe;
    void MergeConnectedConnectors() override { MergeConnectorsAcross(); }
};

TEST_F(RejoinTest, CrossingComponentsJoinFourConnectorsWithTwoTees)
{
    CCrossing* bypass = List(new CCrossing(&m_Project, 4));
    // Ports 0 and 1 on x = 0, ports 3 and 2 beside them: P0 (0, 0), P3 (-2, 1), P1 (0, 6),
    // P2 (3, 5). JoinWithCross(port 0's, port 3's, port 1's, port 2's): x of its third (port 1)
    // equals x of its first, so A = (0, y of port 3) = (0, 1) and B = (0, y of port 2) = (0, 5).
    CTestPipe* at0 = Attach(bypass, 0, CPointD(0.0, 0.0));
    CTestPipe* at1 = Attach(bypass, 1, CPointD(0.0, 6.0));
    CTestPipe* at2 = Attach(bypass, 2, CPointD(3.0, 5.0));
    CTestPipe* at3 = Attach(bypass, 3, CPointD(-2.0, 1.0));
    const int components = ComponentCount();
    bypass->MergeConnectedConnectors();
    ASSERT_EQ(ComponentCount(), components + 2);
    CComponent* first = m_Project.m_ComponentArray[components];
    CComponent* second = m_Project.m_ComponentArray[components + 1];
    EXPECT_TRUE(SamePoint(first->GetPosition(), CPointD(0.0, 1.0)));
    EXPECT_TRUE(SamePoint(second->GetPosition(), CPointD(0.0, 5.0)));
    EXPECT_TRUE(at0->IsStartAt(first, 1));
    EXPECT_TRUE(at3->IsStartAt(first, 2));
    EXPECT_TRUE(at1->IsStartAt(second, 1));
    EXPECT_TRUE(at2->IsStartAt(second, 2));
}

TEST_F(RejoinTest, CrossingComponentsWithThreeConnectorsUseATee)
{
    CCrossing* bypass = List(new CCrossing(&m_Project, 4)); // four ports of one group
    CTestPipe* at0 = Attach(bypass, 0, CPointD(0.0, 0.0));
    CTestPipe* at1 = Attach(bypass, 1, CPointD(0.0, 5.0));
    CTestPipe* at3 = Attach(bypass, 3, CPointD(3.0, 2.0));
    const int components = ComponentCount();
    const int connectors = ConnectorCount();
    bypass->MergeConnectedConnectors();
    ASSERT_EQ(ComponentCount(), components + 1);
    CComponent* tee = m_Project.m_ComponentArray[components];
    EXPECT_TRUE(SamePoint(tee->GetPosition(), CPointD(0.0, 2.0)));
    EXPECT_TRUE(at0->IsStartAt(tee, 0));
    EXPECT_TRUE(at1->IsStartAt(tee, 1));
    EXPECT_TRUE(at3->IsStartAt(tee, 2));
    EXPECT_EQ(ConnectorCount(), connectors); // no link
}

TEST_F(RejoinTest, HeldByRiser)
{
    // Floors 10 apart from y = 0, the highest floor 2: y 5 lies on floor 2, y 15 on floor 1.
    m_Project.m_FloorSpacing = 10.0;
    m_Project.m_FloorsAbove = 2;
    CBox* point = List(
        new CBox(&m_Project, MasterId::NoSymbol, {{0, ConnectionType::Hydronic, 0}, {0, ConnectionType::Hydronic, 0}}));
    point->m_bFloorPlan = true;
    point->m_ControlPointArray.Add(NewControlPoint(0));
    point->BuildControlPorts();
    CTestPipe* level = Attach(point, 0, CPointD(0.0, 5.0));
    level->m_Route[1] = CPointD(3.0, 5.0);
    EXPECT_FALSE(point->IsHeldByRiser(nullptr));

    // A riser from the control port down a floor.
    CTestPipe* riser = Attach(point, Control0, CPointD(0.0, 5.0));
    riser->m_Route[1] = CPointD(0.0, 15.0);
    EXPECT_TRUE(point->IsHeldByRiser(nullptr));
    EXPECT_TRUE(point->IsHeldByRiser(level));
    EXPECT_FALSE(point->IsHeldByRiser(riser)); // the connector asking is not counted

    // A component with a symbol is never held.
    CBox* box = MakePortBox();
    box->m_bFloorPlan = true;
    CTestPipe* boxRiser = Attach(box, 1, CPointD(0.0, 5.0));
    boxRiser->m_Route[1] = CPointD(0.0, 15.0);
    EXPECT_TRUE(boxRiser->HasRiserAtEnd(box));
    EXPECT_FALSE(box->IsHeldByRiser(nullptr));
}

// ---- Moving connectors between ports

TEST_F(RejoinTest, SwapPortConnectors)
{
    CProbe* valve = List(new CProbe(&m_Project, 3));
    CTestPipe* atStart = Attach(valve, 0, CPointD(0.0, 0.0));
    CTestPipe* atEnd = AttachEnd(valve, 1, CPointD(1.0, 0.0));
    valve->SwapPortConnectors(0, 1);
    EXPECT_TRUE(atStart->IsStartAt(valve, 1));
    EXPECT_TRUE(atEnd->IsEndAt(valve, 0));
    EXPECT_EQ(m_Project.FindConnectorAtPort(valve, 0), atEnd);
    // Each recorded before it moved.
    EXPECT_EQ(ConnectorUndos(), (std::vector<CConnector*>{atStart, atEnd}));
    const auto items = ConnectorModifyItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->GetSnapshot()->IsStartAt(valve, 0));
    EXPECT_TRUE(items[1]->GetSnapshot()->IsEndAt(valve, 1));

    // One side without a connector: only the other moves.
    m_Project.ResetUndo();
    CProbe* other = List(new CProbe(&m_Project, 3));
    CTestPipe* lone = Attach(other, 2, CPointD(2.0, 0.0));
    other->SwapPortConnectors(2, 0);
    EXPECT_TRUE(lone->IsStartAt(other, 0));
    EXPECT_EQ(ConnectorUndos(), (std::vector<CConnector*>{lone}));
}

// A two-way valve: inlet 0 and outlet 1, drawn as a point with the offsets the test gives.
class CTwoWay : public CProbe {
public:
    CTwoWay(CProject* project, const CPointD& inlet, const CPointD& outlet) : CProbe(project, 2)
    {
        m_ConnectPointArray[0].m_DisplayData.m_Offset = inlet;
        m_ConnectPointArray[1].m_DisplayData.m_Offset = outlet;
    }
    // The class's own answer differs from what the ports store.
    BYTE GetConnectPointFlowRole(int port) const override { return port == 0 ? 1 : 2; }
};

TEST_F(RejoinTest, AlignPortsWithFlow)
{
    struct Case {
        const char* name;
        CPointD inlet, outlet;
        BYTE flowIn, flowOut; // computed heating-season flow of the connectors at 0 and 1
        bool swapped;
    };
    // The connector at the inlet finishes there and the one at the outlet starts there, so
    // start to end (1) shows the flow entering at the inlet and leaving at the outlet.
    const Case cases[] = {
        {"flow as the roles say", {-1, 0}, {1, 0}, 1, 1, false},
        {"reversed, on a horizontal line", {-1, 0}, {1, 0}, 2, 2, true},
        {"reversed, on a vertical line", {0, -1}, {0, 1}, 2, 2, true},
        {"reversed, not on a line", {-1, 0}, {1, 1}, 2, 2, false},
        {"reversed, one point", {0, 0}, {0, 0}, 2, 2, false},
        // No computed flow: not as the roles say, so on a line the connectors change places.
        {"unknown flow", {-1, 0}, {1, 0}, 0, 0, true},
    };
    for (const Case& c : cases) {
        // A new valve for each case, so that only this case's connectors are at its ports.
        CTwoWay* valve = List(new CTwoWay(&m_Project, c.inlet, c.outlet));
        m_Project.ResetUndo();
        CTestPipe* in = AttachEnd(valve, 0, c.inlet);
        CTestPipe* out = Attach(valve, 1, c.outlet);
        in->m_ComputedFlow[0] = c.flowIn;
        out->m_ComputedFlow[0] = c.flowOut;
        in->SetFlowDirection(FlowDirection::StartToEnd);
        out->SetFlowDirection(FlowDirection::Dual);
        auto& table = m_Project.m_ConnectInfos;
        table.clear();
        NetworkBuilder net(table);
        net.Connect(in, nullptr, -1, valve, 0);
        net.Connect(out, valve, 1, nullptr, -1);
        net.Finish();

        EXPECT_TRUE(valve->AlignPortsWithFlow(0, 1)) << c.name;
        EXPECT_EQ(valve->m_ConnectPointArray[0].m_FlowRole, PortFlowRole::Inlet) << c.name;
        EXPECT_EQ(valve->m_ConnectPointArray[1].m_FlowRole, PortFlowRole::Outlet) << c.name;
        if (c.swapped) {
            EXPECT_TRUE(in->IsEndAt(valve, 1)) << c.name;
            EXPECT_TRUE(out->IsStartAt(valve, 0)) << c.name;
            EXPECT_EQ(ConnectorUndos(), (std::vector<CConnector*>{in, out})) << c.name;
            // The inlet's record (index 1) gets code 2, the outlet's (index 2) code 1, both
            // seasons; their connectors go back to Automatic.
            EXPECT_EQ(table[1].m_FlowRole[0], 2) << c.name;
            EXPECT_EQ(table[1].m_FlowRole[1], 2) << c.name;
            EXPECT_EQ(table[2].m_FlowRole[0], 1) << c.name;
            EXPECT_EQ(table[2].m_FlowRole[1], 1) << c.name;
            for (const CConnector* connector : {static_cast<CConnector*>(in), static_cast<CConnector*>(out)}) {
                EXPECT_EQ(connector->m_FlowDirection[0], FlowDirection::Automatic) << c.name;
                EXPECT_EQ(connector->m_FlowDirection[1], FlowDirection::Automatic) << c.name;
            }
        } else {
            EXPECT_TRUE(in->IsEndAt(valve, 0)) << c.name;
            EXPECT_TRUE(out->IsStartAt(valve, 1)) << c.name;
            EXPECT_TRUE(ConnectorUndos().empty()) << c.name;
            EXPECT_EQ(table[1].m_FlowRole[0], ConnectFlow::Enters) << c.name;
            EXPECT_EQ(in->m_FlowDirection[0], FlowDirection::StartToEnd) << c.name;
        }
    }
}

TEST_F(RejoinTest, AlignPortsWithFlowAnswersFalseWhenTheStoredRolesAreRight)
{
    CTwoWay* valve = List(new CTwoWay(&m_Project, CPointD(-1.0, 0.0), CPointD(1.0, 0.0)));
    CTestPipe* in = AttachEnd(valve, 0, CPointD(-1.0, 0.0));
    Attach(valve, 1, CPointD(1.0, 0.0));
    in->m_ComputedFlow[0] = FlowDirection::EndToStart; // reversed
    valve->SetConnectPointFlowRole(0, PortFlowRole::Inlet);
    valve->SetConnectPointFlowRole(1, PortFlowRole::Outlet);
    EXPECT_FALSE(valve->AlignPortsWithFlow(0, 1));
    EXPECT_TRUE(in->IsEndAt(valve, 0));
    EXPECT_TRUE(ConnectorUndos().empty());
}

TEST_F(PortsTest, MatchPortsForSwap)
{
    const PortKind in{0, ConnectionType::Hydronic, PortFlowRole::Inlet};
    const PortKind out{0, ConnectionType::Hydronic, PortFlowRole::Outlet};
    const PortKind air{0, ConnectionType::Air, PortFlowRole::Inlet};
    struct Case {
        const char* name;
        WORD mineId;
        std::vector<PortKind> mine;
        WORD theirsId;
        std::vector<PortKind> theirs;
        bool expected;
        Nodes mineOut, theirsOut;
    };
    const Case cases[] = {
        {"inlet with inlet, outlet with outlet", TwoPortId, {in, out}, TwoPortId, {out, in}, true, {0, 1}, {1, 0}},
        {"two inlets in order", TwoPortId, {in, in}, TwoPortId, {in, in}, true, {0, 1}, {0, 1}},
        {"different numbers of ports", TwoPortId, {in, out}, ThreePortId, {in, out, out}, false, {}, {}},
        // Port 0 pairs, port 1 (air) finds no partner.
        {"no partner", TwoPortId, {in, air}, TwoPortId, {in, out}, false, {0}, {0}},
        {"no ports", MasterId::NoSymbol, {}, MasterId::NoSymbol, {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        CBox* mine = Make(c.mineId, c.mine);
        CBox* theirs = Make(c.theirsId, c.theirs);
        CMyArray<int, int> mineOut, theirsOut;
        mineOut.Add(42);
        theirsOut.Add(42);
        EXPECT_EQ(mine->MatchPortsForSwap(theirs, mineOut, theirsOut), c.expected) << c.name;
        EXPECT_EQ(ToVector(mineOut), c.mineOut) << c.name;
        EXPECT_EQ(ToVector(theirsOut), c.theirsOut) << c.name;
    }
}

TEST_F(PortsTest, HydronicLoadInAnySeason)
{
    CProbe coil(&m_Project, 2);
    coil.m_Load.insert({1, 1}); // cooling season, port 1
    EXPECT_TRUE(coil.IsHydronicLoadInAnySeason(1));
    EXPECT_FALSE(coil.IsHydronicLoadInAnySeason(0));
    coil.m_Load.insert({0, 0});
    EXPECT_TRUE(coil.IsHydronicLoadInAnySeason(0));
}

} // namespace
