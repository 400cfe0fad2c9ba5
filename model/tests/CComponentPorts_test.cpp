#include "model/CComponent.h"

#include "model/CComponentMaster.h"
#include "model/CConnectInfo.h"
#include "model/CConnectPointMaster.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/project/CProject.h"
#include "model/CQuorvexDataFile.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/ProjectStandIn.h"
#include "model/tests/TeeStandIn.h"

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

constexpr int Control0 = INT_MIN;     // 0x80000000: control port 0
constexpr int Control1 = INT_MIN + 1; // control port 1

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

CConnectPointMaster* NewPortMaster(int index, double x, double y, BYTE direction, double stub)
{
    auto* master = new CConnectPointMaster;
    master->m_PortIndex = index;
    master->m_DisplayData.m_Offset = CPointD(x, y);
    master->m_DisplayData.m_Direction = direction;
    master->m_DisplayData.m_StubLength = stub;
    return master;
}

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

class PortsTest : public ::testing::Test {
protected:
    PortsTest() : m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(PortBoxId, NewPortBoxMaster());
        m_DataFile.m_ComponentMasterArray.SetAt(TwoPortId, NewLinearMaster(TwoPortId, 2));
        m_DataFile.m_ComponentMasterArray.SetAt(ThreePortId, NewLinearMaster(ThreePortId, 3));
        SetEquipmentDataFile(&m_DataFile);
    }
    ~PortsTest() override
    {
        SetEquipmentDataFile(nullptr);
        ProjectStandIn::Forget(m_Project);
    }

    ProjectStandIn::Answers& Script() { return ProjectStandIn::For(m_Project); }

    // A component of the project's list, rebuilt, at the position.
    std::unique_ptr<CBox> Make(WORD id, const std::vector<PortKind>& ports, const CPointD& at = CPointD(0.0, 0.0))
    {
        auto box = std::make_unique<CBox>(&m_Project, id, ports);
        box->StorePosition(at);
        Script().components.insert(box.get());
        box->RebuildFromMaster(false, true);
        return box;
    }
    std::unique_ptr<CBox> MakePortBox()
    {
        auto box = std::make_unique<CBox>(&m_Project, PortBoxId, PortBoxPorts);
        box->m_ControlPointArray.Add(NewControlPoint(2));  // DI: digital wiring outlet
        box->m_ControlPointArray.Add(NewControlPoint(17)); // no I/O type: unknown, no role
        box->StorePosition(CPointD(0.0, 0.0));
        Script().components.insert(box.get());
        box->RebuildFromMaster(false, true);
        return box;
    }

    CProject m_Project;
    CQuorvexDataFile m_DataFile;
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

    CTeeStandIn tee(&m_Project);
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
    Script().connectedPorts = {{box.get(), 1}, {box.get(), 0}};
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
    CBox point(&m_Project, MasterId::NoSymbol,
               {{0, ConnectionType::Hydronic, PortFlowRole::Unknown},
                {0, ConnectionType::Hydronic, PortFlowRole::Unknown},
                {0, ConnectionType::Hydronic, PortFlowRole::Unknown}});
    point.StorePosition(CPointD(5.0, 5.0));
    Script().components.insert(&point);
    point.RebuildFromMaster(false, true); // no symbol: no shown ports, stubs of length 0
    ASSERT_FALSE(point.HasActivePorts());
    point.m_ConnectPointArray[0].m_DisplayData.m_Offset = CPointD(0.5, 0.0);
    point.m_ConnectPointArray[1].m_DisplayData.m_Offset = CPointD(0.5, 0.0);
    point.m_ConnectPointArray[2].m_DisplayData.m_Offset = CPointD(0.0, 0.5);
    // Ports 0 and 1 both at (5.5, 5), d = 0.05: the first stays, a tie does not replace it.
    EXPECT_EQ(point.FindNearestPort(CPointD(5.5, 5.05), -2, false), 0);
    EXPECT_EQ(point.FindNearestPort(CPointD(5.0, 5.5), -2, false), 2);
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

    Script().connectedPorts = {{box.get(), 3}}; // a port the symbol does not show
    EXPECT_FALSE(box->IsConnected());

    Script().connectedPorts = {{box.get(), 1}};
    EXPECT_TRUE(box->IsConnected());
    EXPECT_TRUE(box->HasUnconnectedActivePort());

    Script().connectedPorts = {{box.get(), Control0}, {box.get(), 0}, {box.get(), 1}, {box.get(), 2}};
    EXPECT_TRUE(box->IsConnected());
    EXPECT_FALSE(box->HasUnconnectedActivePort());

    CTeeStandIn point(&m_Project); // no symbol: nothing shown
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
class CProbeTee : public CTeeStandIn {
public:
    using CTeeStandIn::CTeeStandIn;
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
        start.m_FlowCode[0] = start.m_FlowCode[1] = ConnectFlow::Leaves;
        CConnectInfo end = start;
        end.m_pComponent = to;
        end.m_nPort = toPort;
        end.m_FlowCode[0] = end.m_FlowCode[1] = ConnectFlow::Enters;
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
            m_Table[i].m_OtherPortArray.RemoveAll();
            for (const auto& [port, record] : byPort)
                m_Table[i].m_OtherPortArray.Add(record);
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
class WalkTest : public PortsTest {
protected:
    WalkTest()
        : P(&m_Project, 2), A(&m_Project, 2), T(&m_Project), L(&m_Project, 2), B(&m_Project, 2), S(&m_Project, 1),
          V(&m_Project, 1)
    {
        for (auto& c : m_Connectors)
            c = std::make_unique<CConnector>(&m_Project);
        NetworkBuilder net(Script().connectInfos);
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
    const auto& steps = Script().pathSteps;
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
    for (const auto& step : Script().pathSteps)
        EXPECT_TRUE(step.season == 0 || step.season == 1);
    EXPECT_EQ(Script().pathSteps.back().season, 1);
}

TEST_F(WalkTest, WalkFollowsTheSeasonsFlow)
{
    // In the cooling season the flow in c2 runs from L to T: leaving T the walk cannot take
    // T's port 1 (entered with code 1, port 1 has code 1 too) and never reaches L.
    L.m_Load.insert({0, 0});
    L.m_Load.insert({1, 0});
    auto& table = Script().connectInfos;
    table[m_AtL - 1].m_FlowCode[1] = ConnectFlow::Enters; // T.1
    table[m_AtL].m_FlowCode[1] = ConnectFlow::Leaves;     // L.0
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
    EXPECT_TRUE(Script().pathSteps.empty());

    // Two records at P.1: no single record.
    Script().connectInfos.push_back(Script().connectInfos[0]);
    found.Add(7);
    EXPECT_FALSE(P.FindHydronicLoadsOrSources(false, 0, true, 1, found, both));
    EXPECT_TRUE(found.IsEmpty());
    Script().connectInfos.pop_back();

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
        Script().pathSteps.clear();
        P.ClassifyDrainageNetwork(0, 1, drainage, drains, vents, 1);
        EXPECT_EQ(ToVector(drainage), c.drainage) << c.name;
        EXPECT_EQ(ToVector(drains), c.buildingDrains) << c.name;
        EXPECT_EQ(ToVector(vents), c.vents) << c.name;
        // The first step out of the port uses no tee option, every later one the given option.
        const auto& steps = Script().pathSteps;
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

// A connector that makes stand-in tees (unless told not to), clones itself and records the
// merges it is asked for.
class CTestPipe : public CConnector {
    IMPLEMENT_DYNAMIC_INLINE(CTestPipe, CConnector)

public:
    using CConnector::CConnector;
    CConnector* Clone() const override { return new CTestPipe(*this); }
    CComponent* CreateTee() override { return m_bMakesTees ? new CTeeStandIn(m_pProject) : nullptr; }
    bool MergeWith(CConnector* other, CComponent* between) override
    {
        m_Merges.emplace_back(other, between);
        return m_MergeAnswer;
    }

    bool m_bMakesTees = true;
    bool m_MergeAnswer = true;
    std::vector<std::pair<CConnector*, CComponent*>> m_Merges;
};

class RejoinTest : public PortsTest {
protected:
    ~RejoinTest() override
    {
        for (const auto& [component, before] : Script().insertedComponents)
            delete component;
        for (CConnector* connector : Script().insertedConnectors)
            delete connector;
    }

    // A connector from (component, port), whose end point there is at, to a free end 1 below.
    std::unique_ptr<CTestPipe> Attach(CComponent* component, int port, const CPointD& at)
    {
        auto pipe = std::make_unique<CTestPipe>(&m_Project);
        pipe->SetEnds(component, port, nullptr, -1);
        pipe->m_Route.Add(at);
        pipe->m_Route.Add(at + CSizeD(0.0, 1.0));
        Script().connectorsAtPort[{component, port}] = {pipe.get()};
        return pipe;
    }
    // The same, finishing at (component, port).
    std::unique_ptr<CTestPipe> AttachEnd(CComponent* component, int port, const CPointD& at)
    {
        auto pipe = std::make_unique<CTestPipe>(&m_Project);
        pipe->SetEnds(nullptr, -1, component, port);
        pipe->m_Route.Add(at + CSizeD(0.0, 1.0));
        pipe->m_Route.Add(at);
        Script().connectorsAtPort[{component, port}] = {pipe.get()};
        return pipe;
    }
    // Records, with each connector undo, whether the connector still had an end at component:
    // the undo must keep the state before the change.
    void WatchUndos(const CComponent* component)
    {
        Script().onConnectorUndo = [this, component](CConnector* connector) {
            m_AtComponentWhenRecorded.push_back(connector->m_pStartComponent == component ||
                                                connector->m_pEndComponent == component);
        };
    }
    std::vector<bool> m_AtComponentWhenRecorded;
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
    CProbe junction(&m_Project, 3);
    for (const Case& c : cases) {
        auto c0 = Attach(&junction, 0, c.p0);
        auto c1 = AttachEnd(&junction, 1, c.p1);
        auto c2 = Attach(&junction, 2, c.p2);
        const std::size_t before = Script().insertedComponents.size();
        junction.JoinWithTee(c0.get(), c1.get(), c2.get());
        ASSERT_EQ(Script().insertedComponents.size(), before + 1) << c.name;
        CComponent* tee = Script().insertedComponents.back().first;
        EXPECT_EQ(Script().insertedComponents.back().second, nullptr) << c.name;
        EXPECT_TRUE(SamePoint(tee->GetPosition(), c.tee)) << c.name;
    }
}

TEST_F(RejoinTest, JoinWithTeeMovesTheEndsToTheTeePorts)
{
    CProbe junction(&m_Project, 3);
    auto c0 = Attach(&junction, 0, CPointD(0.0, 0.0));
    auto c1 = AttachEnd(&junction, 1, CPointD(0.0, 5.0));
    auto c2 = Attach(&junction, 2, CPointD(3.0, 2.0));
    WatchUndos(&junction);
    junction.JoinWithTee(c0.get(), c1.get(), c2.get());

    ASSERT_EQ(Script().insertedComponents.size(), 1u);
    CComponent* tee = Script().insertedComponents[0].first;
    EXPECT_TRUE(IsTeeComponent(tee));
    EXPECT_TRUE(c0->IsStartAt(tee, 0));
    EXPECT_TRUE(c1->IsEndAt(tee, 1));
    EXPECT_TRUE(c2->IsStartAt(tee, 2));
    EXPECT_EQ(c1->m_pStartComponent, nullptr); // the far ends stay
    // Undo for c0, c1 and c2, in that order, before any of them changed.
    const auto& undos = Script().connectorUndos;
    ASSERT_GE(undos.size(), 3u);
    EXPECT_EQ((std::vector<CConnector*>(undos.begin(), undos.begin() + 3)),
              (std::vector<CConnector*>{c0.get(), c1.get(), c2.get()}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(m_AtComponentWhenRecorded[i]) << i;
}

TEST_F(RejoinTest, JoinWithTeeDoesNothingForRepeatsOrWithoutATee)
{
    CProbe junction(&m_Project, 3);
    auto c0 = Attach(&junction, 0, CPointD(0.0, 0.0));
    auto c1 = Attach(&junction, 1, CPointD(0.0, 5.0));
    auto c2 = Attach(&junction, 2, CPointD(3.0, 2.0));
    junction.JoinWithTee(c0.get(), c1.get(), c0.get());
    junction.JoinWithTee(c0.get(), c2.get(), c2.get());
    c0->m_bMakesTees = false;
    junction.JoinWithTee(c0.get(), c1.get(), c2.get());
    EXPECT_TRUE(Script().insertedComponents.empty());
    EXPECT_TRUE(Script().connectorUndos.empty());
    EXPECT_TRUE(c0->IsStartAt(&junction, 0));
    EXPECT_TRUE(c1->IsStartAt(&junction, 1));
    EXPECT_TRUE(c2->IsStartAt(&junction, 2));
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
    CProbe cross(&m_Project, 4);
    for (const Case& c : cases) {
        auto c0 = Attach(&cross, 0, c.p0);
        auto c1 = Attach(&cross, 1, c.p1);
        auto c2 = AttachEnd(&cross, 2, c.p2);
        auto c3 = Attach(&cross, 3, c.p3);
        cross.JoinWithCross(c0.get(), c1.get(), c2.get(), c3.get());
        ASSERT_EQ(Script().insertedComponents.size(), 2u) << c.name;
        std::unique_ptr<CComponent> first(Script().insertedComponents[0].first);
        std::unique_ptr<CComponent> second(Script().insertedComponents[1].first);
        Script().insertedComponents.clear(); // deleted here
        EXPECT_TRUE(SamePoint(first->GetPosition(), c.a)) << c.name;
        EXPECT_TRUE(SamePoint(second->GetPosition(), c.b)) << c.name;
        // The copy of c0 joins the two tees' ports 0.
        ASSERT_EQ(Script().insertedConnectors.size(), 1u) << c.name;
        const CConnector* link = Script().insertedConnectors[0];
        EXPECT_TRUE(link->IsKindOf(CTestPipe::RuntimeClassInfo())) << c.name;
        EXPECT_TRUE(link->IsStartAt(first.get(), 0)) << c.name;
        EXPECT_TRUE(link->IsEndAt(second.get(), 0)) << c.name;
        EXPECT_TRUE(c0->IsStartAt(first.get(), 1)) << c.name;
        EXPECT_TRUE(c1->IsStartAt(first.get(), 2)) << c.name;
        EXPECT_TRUE(c2->IsEndAt(second.get(), 1)) << c.name;
        EXPECT_TRUE(c3->IsStartAt(second.get(), 2)) << c.name;
        delete Script().insertedConnectors[0];
        Script().insertedConnectors.clear();
    }
}

TEST_F(RejoinTest, JoinWithCrossDoesNothingForRepeatsOrWithoutATee)
{
    CProbe cross(&m_Project, 4);
    auto c0 = Attach(&cross, 0, CPointD(0.0, 0.0));
    auto c1 = Attach(&cross, 1, CPointD(1.0, 0.0));
    auto c2 = Attach(&cross, 2, CPointD(2.0, 0.0));
    auto c3 = Attach(&cross, 3, CPointD(3.0, 0.0));
    cross.JoinWithCross(c0.get(), c1.get(), c2.get(), c1.get());
    c0->m_bMakesTees = false;
    cross.JoinWithCross(c0.get(), c1.get(), c2.get(), c3.get());
    EXPECT_TRUE(Script().insertedComponents.empty());
    EXPECT_TRUE(Script().insertedConnectors.empty());
    EXPECT_TRUE(Script().connectorUndos.empty());
    EXPECT_TRUE(c3->IsStartAt(&cross, 3));
}

TEST_F(RejoinTest, MergeTwoConnectors)
{
    CProbe inline1(&m_Project, 2);
    auto a = Attach(&inline1, 0, CPointD(0.0, 0.0));
    auto b = Attach(&inline1, 1, CPointD(1.0, 0.0));
    WatchUndos(&inline1);
    EXPECT_TRUE(inline1.MergeTwoConnectors(a.get(), b.get()));
    EXPECT_EQ(a->m_Merges, (std::vector<std::pair<CConnector*, CComponent*>>{{b.get(), &inline1}}));
    EXPECT_EQ(Script().connectorUndos, (std::vector<CConnector*>{a.get(), b.get()}));

    a->m_MergeAnswer = false; // the answer is MergeWith's
    EXPECT_FALSE(inline1.MergeTwoConnectors(a.get(), b.get()));

    a->m_Merges.clear();
    Script().connectorUndos.clear();
    EXPECT_FALSE(inline1.MergeTwoConnectors(a.get(), a.get()));
    EXPECT_TRUE(a->m_Merges.empty());
    EXPECT_TRUE(Script().connectorUndos.empty());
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
        CBox box(&m_Project, MasterId::NoSymbol, ports);
        box.m_ControlPointArray.Add(NewControlPoint(3));
        box.m_ControlPointArray.Add(NewControlPoint(3));
        box.BuildControlPorts();
        Script().connectorsAtPort.clear();
        std::map<int, std::unique_ptr<CTestPipe>> pipes;
        double x = 0.0;
        for (const int port : c.connected) {
            pipes[port] = Attach(&box, port, CPointD(x, x * x)); // no two on a line
            x += 1.0;
        }
        box.MergeConnectedConnectors();
        std::vector<CTestPipe*> merged;
        for (const auto& [port, pipe] : pipes) {
            if (!pipe->m_Merges.empty())
                merged.push_back(pipe.get());
        }
        switch (c.action) {
        case Nothing:
            EXPECT_TRUE(merged.empty()) << c.name;
            EXPECT_TRUE(Script().insertedComponents.empty()) << c.name;
            break;
        case Merge: {
            // The lower port's connector takes the higher port's.
            ASSERT_EQ(merged.size(), 1u) << c.name;
            CTestPipe* lower = pipes.begin()->second.get();
            CTestPipe* higher = std::next(pipes.begin())->second.get();
            EXPECT_EQ(merged[0], lower) << c.name;
            EXPECT_EQ(lower->m_Merges[0],
                      std::make_pair(static_cast<CConnector*>(higher), static_cast<CComponent*>(&box)))
                << c.name;
            break;
        }
        case Tee: {
            EXPECT_TRUE(merged.empty()) << c.name;
            ASSERT_EQ(Script().insertedComponents.size(), 1u) << c.name;
            CComponent* tee = Script().insertedComponents[0].first;
            EXPECT_TRUE(pipes[2]->IsStartAt(tee, 0)) << c.name;
            EXPECT_TRUE(pipes[4]->IsStartAt(tee, 1)) << c.name;
            EXPECT_TRUE(pipes[5]->IsStartAt(tee, 2)) << c.name;
            delete tee;
            Script().insertedComponents.clear();
            break;
        }
        }
    }
}

TEST_F(RejoinTest, MergeConnectedConnectorsLeavesGroupsOfFourAndForeignConnectors)
{
    CProbe four(&m_Project, 4);
    std::vector<std::unique_ptr<CTestPipe>> pipes;
    for (int p = 0; p < 4; ++p)
        pipes.push_back(Attach(&four, p, CPointD(p, p * p)));
    four.MergeConnectedConnectors();
    for (const auto& pipe : pipes)
        EXPECT_TRUE(pipe->m_Merges.empty());
    EXPECT_TRUE(Script().insertedComponents.empty());

    // Only ports 0 and 1 connected, but the connector at port 1 does not end at this component
    // (a stale table): one connector, nothing to merge.
    Script().connectorsAtPort.clear();
    auto own = Attach(&four, 0, CPointD(0.0, 0.0));
    CProbe other(&m_Project, 1);
    auto foreign = Attach(&other, 0, CPointD(1.0, 0.0));
    Script().connectorsAtPort[{&four, 1}] = {foreign.get()};
    four.MergeConnectedConnectors();
    EXPECT_TRUE(own->m_Merges.empty());
    EXPECT_TRUE(Script().connectorUndos.empty());
}

// The crossing classes (bypasses, 4-way mixing valves, quills) share this override.
class CCrossing : public CProbe {
public:
    using CProbe::CProbe;
    void MergeConnectedConnectors() override { MergeConnectorsAcross(); }
};

TEST_F(RejoinTest, CrossingComponentsJoinFourConnectorsWithTwoTees)
{
    CCrossing bypass(&m_Project, 4);
    // Ports 0 and 1 on x = 0, ports 3 and 2 beside them: P0 (0, 0), P3 (-2, 1), P1 (0, 6),
    // P2 (3, 5). JoinWithCross(port 0's, port 3's, port 1's, port 2's): x of its third (port 1)
    // equals x of its first, so A = (0, y of port 3) = (0, 1) and B = (0, y of port 2) = (0, 5).
    auto at0 = Attach(&bypass, 0, CPointD(0.0, 0.0));
    auto at1 = Attach(&bypass, 1, CPointD(0.0, 6.0));
    auto at2 = Attach(&bypass, 2, CPointD(3.0, 5.0));
    auto at3 = Attach(&bypass, 3, CPointD(-2.0, 1.0));
    bypass.MergeConnectedConnectors();
    ASSERT_EQ(Script().insertedComponents.size(), 2u);
    CComponent* first = Script().insertedComponents[0].first;
    CComponent* second = Script().insertedComponents[1].first;
    EXPECT_TRUE(SamePoint(first->GetPosition(), CPointD(0.0, 1.0)));
    EXPECT_TRUE(SamePoint(second->GetPosition(), CPointD(0.0, 5.0)));
    EXPECT_TRUE(at0->IsStartAt(first, 1));
    EXPECT_TRUE(at3->IsStartAt(first, 2));
    EXPECT_TRUE(at1->IsStartAt(second, 1));
    EXPECT_TRUE(at2->IsStartAt(second, 2));
}

TEST_F(RejoinTest, CrossingComponentsWithThreeConnectorsUseATee)
{
    CCrossing bypass(&m_Project, 4); // four ports of one group
    auto at0 = Attach(&bypass, 0, CPointD(0.0, 0.0));
    auto at1 = Attach(&bypass, 1, CPointD(0.0, 5.0));
    auto at3 = Attach(&bypass, 3, CPointD(3.0, 2.0));
    bypass.MergeConnectedConnectors();
    ASSERT_EQ(Script().insertedComponents.size(), 1u);
    CComponent* tee = Script().insertedComponents[0].first;
    EXPECT_TRUE(SamePoint(tee->GetPosition(), CPointD(0.0, 2.0)));
    EXPECT_TRUE(at0->IsStartAt(tee, 0));
    EXPECT_TRUE(at1->IsStartAt(tee, 1));
    EXPECT_TRUE(at3->IsStartAt(tee, 2));
    EXPECT_TRUE(Script().insertedConnectors.empty());
}

TEST_F(RejoinTest, HeldByRiser)
{
    // Floors 10 apart from y = 0, the highest floor 2: y 5 lies on floor 2, y 15 on floor 1.
    m_Project.m_FloorSpacing = 10.0;
    Script().highestFloor = 2;
    CBox point(&m_Project, MasterId::NoSymbol, {{0, ConnectionType::Hydronic, 0}, {0, ConnectionType::Hydronic, 0}});
    point.m_bFloorPlan = true;
    point.m_ControlPointArray.Add(NewControlPoint(0));
    point.BuildControlPorts();
    auto level = Attach(&point, 0, CPointD(0.0, 5.0));
    level->m_Route[1] = CPointD(3.0, 5.0);
    EXPECT_FALSE(point.IsHeldByRiser(nullptr));

    // A riser from the control port down a floor.
    auto riser = Attach(&point, Control0, CPointD(0.0, 5.0));
    riser->m_Route[1] = CPointD(0.0, 15.0);
    EXPECT_TRUE(point.IsHeldByRiser(nullptr));
    EXPECT_TRUE(point.IsHeldByRiser(level.get()));
    EXPECT_FALSE(point.IsHeldByRiser(riser.get())); // the connector asking is not counted

    // A component with a symbol is never held.
    auto box = MakePortBox();
    box->m_bFloorPlan = true;
    auto boxRiser = Attach(box.get(), 1, CPointD(0.0, 5.0));
    boxRiser->m_Route[1] = CPointD(0.0, 15.0);
    EXPECT_TRUE(boxRiser->HasRiserAtEnd(box.get()));
    EXPECT_FALSE(box->IsHeldByRiser(nullptr));
}

// ---- Moving connectors between ports

TEST_F(RejoinTest, SwapPortConnectors)
{
    CProbe valve(&m_Project, 3);
    auto atStart = Attach(&valve, 0, CPointD(0.0, 0.0));
    auto atEnd = AttachEnd(&valve, 1, CPointD(1.0, 0.0));
    WatchUndos(&valve);
    valve.SwapPortConnectors(0, 1);
    EXPECT_TRUE(atStart->IsStartAt(&valve, 1));
    EXPECT_TRUE(atEnd->IsEndAt(&valve, 0));
    EXPECT_EQ(Script().connectorUndos, (std::vector<CConnector*>{atStart.get(), atEnd.get()}));

    // One side without a connector: only the other moves.
    Script().connectorUndos.clear();
    Script().connectorsAtPort.clear();
    auto lone = Attach(&valve, 2, CPointD(2.0, 0.0));
    valve.SwapPortConnectors(2, 0);
    EXPECT_TRUE(lone->IsStartAt(&valve, 0));
    EXPECT_EQ(Script().connectorUndos, (std::vector<CConnector*>{lone.get()}));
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
        CTwoWay valve(&m_Project, c.inlet, c.outlet);
        Script().connectorsAtPort.clear();
        Script().connectorUndos.clear();
        auto in = AttachEnd(&valve, 0, c.inlet);
        auto out = Attach(&valve, 1, c.outlet);
        in->m_ComputedFlow[0] = c.flowIn;
        out->m_ComputedFlow[0] = c.flowOut;
        in->SetFlowDirection(FlowDirection::StartToEnd);
        out->SetFlowDirection(FlowDirection::Dual);
        auto& table = Script().connectInfos;
        table.clear();
        NetworkBuilder net(table);
        net.Connect(in.get(), nullptr, -1, &valve, 0);
        net.Connect(out.get(), &valve, 1, nullptr, -1);
        net.Finish();

        EXPECT_TRUE(valve.AlignPortsWithFlow(0, 1)) << c.name;
        EXPECT_EQ(valve.m_ConnectPointArray[0].m_FlowRole, PortFlowRole::Inlet) << c.name;
        EXPECT_EQ(valve.m_ConnectPointArray[1].m_FlowRole, PortFlowRole::Outlet) << c.name;
        if (c.swapped) {
            EXPECT_TRUE(in->IsEndAt(&valve, 1)) << c.name;
            EXPECT_TRUE(out->IsStartAt(&valve, 0)) << c.name;
            // The inlet's record (index 1) gets code 2, the outlet's (index 2) code 1, both
            // seasons; their connectors go back to Automatic.
            EXPECT_EQ(table[1].m_FlowCode[0], 2) << c.name;
            EXPECT_EQ(table[1].m_FlowCode[1], 2) << c.name;
            EXPECT_EQ(table[2].m_FlowCode[0], 1) << c.name;
            EXPECT_EQ(table[2].m_FlowCode[1], 1) << c.name;
            for (const CConnector* connector : {in.get(), out.get()}) {
                EXPECT_EQ(connector->m_FlowDirection[0], FlowDirection::Automatic) << c.name;
                EXPECT_EQ(connector->m_FlowDirection[1], FlowDirection::Automatic) << c.name;
            }
        } else {
            EXPECT_TRUE(in->IsEndAt(&valve, 0)) << c.name;
            EXPECT_TRUE(out->IsStartAt(&valve, 1)) << c.name;
            EXPECT_TRUE(Script().connectorUndos.empty()) << c.name;
            EXPECT_EQ(table[1].m_FlowCode[0], ConnectFlow::Enters) << c.name;
            EXPECT_EQ(in->m_FlowDirection[0], FlowDirection::StartToEnd) << c.name;
        }
    }
}

TEST_F(RejoinTest, AlignPortsWithFlowAnswersFalseWhenTheStoredRolesAreRight)
{
    CTwoWay valve(&m_Project, CPointD(-1.0, 0.0), CPointD(1.0, 0.0));
    auto in = AttachEnd(&valve, 0, CPointD(-1.0, 0.0));
    auto out = Attach(&valve, 1, CPointD(1.0, 0.0));
    in->m_ComputedFlow[0] = FlowDirection::EndToStart; // reversed
    valve.SetConnectPointFlowRole(0, PortFlowRole::Inlet);
    valve.SetConnectPointFlowRole(1, PortFlowRole::Outlet);
    EXPECT_FALSE(valve.AlignPortsWithFlow(0, 1));
    EXPECT_TRUE(in->IsEndAt(&valve, 0));
    EXPECT_TRUE(Script().connectorUndos.empty());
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
        auto mine = Make(c.mineId, c.mine);
        auto theirs = Make(c.theirsId, c.theirs);
        CMyArray<int, int> mineOut, theirsOut;
        mineOut.Add(42);
        theirsOut.Add(42);
        EXPECT_EQ(mine->MatchPortsForSwap(theirs.get(), mineOut, theirsOut), c.expected) << c.name;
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
