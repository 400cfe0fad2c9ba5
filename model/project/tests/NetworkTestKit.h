// Test-only components and connectors that answer the connection network as the component
// families will (sources, loads, pumps, tees, pipes, ducts, traps), and builders of small
// hand-drawn networks made of them. The families that build the real classes replace them in
// their own tests; nothing in production knows these classes.
//
// A kit component is told, per port, its own flow role, what kind of terminal it is there
// (hydronic source or load, steam trap ...) and how it answers path requests (a value and a
// status per request kind and port, or a hook of the test's own). It records every path
// request it is asked, so a test sees what the project asked and in which order.
#pragma once

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnectInfo.h"
#include "model/CAirSPInfoDownstream.h"
#include "model/CAirSPInfoFan.h"
#include "model/CConnector.h"
#include "model/CDomesticPressureDropInfo.h"
#include "model/CHydronicHeadInfo.h"
#include "model/CSteamBackPressureInfo.h"
#include "model/CSteamDripTrapFlowInfo.h"
#include "model/CPhysicalConnection.h"
#include "model/CTee.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace NetworkTestKit {

// What a kit component is at a port (bits; the same in both seasons unless a test says else).
namespace Terminal {
constexpr unsigned HydronicSource = 0x1;
constexpr unsigned HydronicLoad = 0x2;
constexpr unsigned HeatingAndCooling = 0x4;
constexpr unsigned SteamLoad = 0x8;
constexpr unsigned SteamSource = 0x10;
constexpr unsigned SteamOtherLoad = 0x20;
constexpr unsigned SteamOtherSource = 0x40;
constexpr unsigned HotWaterUse = 0x80;
constexpr unsigned HotWaterSource = 0x100;
constexpr unsigned ColdWaterUse = 0x200;
constexpr unsigned ColdWaterSource = 0x400;
} // namespace Terminal

// The answering part shared by the kit's components and tees.
template <class Base> class TKitAnswering : public Base {
public:
    using Base::Base;

    struct Answer {
        double value = 0.0; // written to a double result
        BYTE status = 2;    // the status byte answered
    };

    // The answer to request kind `kind` at the port (port -1: at every port without an answer
    // of its own), in both seasons.
    void SetAnswer(int kind, int port, double value, BYTE status = 2) { m_Answers[{kind, port}] = {value, status}; }

    // Asked first; an answer of 0 falls through to the table. Arguments: the component, the
    // result pointer, the request code (kind << 16 | season) and the port.
    std::function<BYTE(TKitAnswering&, void*, int, int)> m_AnswerHook;
    std::map<std::pair<int, int>, Answer> m_Answers; // (kind, port) -> answer
    // Kinds answered by storing the component's address in a pointer result (the path circuits
    // a rebuild looks for: 0x0615, 0x0B17, 0x0236, 0x0237, 0x0817, 0x0818).
    std::set<int> m_CircuitKinds;
    std::vector<std::pair<int, int>> m_PathRequests; // (code, port) of every path request, in order

    // Requests asked with this code (kind << 16 | season), in order of asking: their ports.
    std::vector<int> PortsAsked(int code) const
    {
        std::vector<int> ports;
        for (const auto& [c, port] : m_PathRequests) {
            if (c == code)
                ports.push_back(port);
        }
        return ports;
    }

    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        m_PathRequests.emplace_back(code, port);
        if (m_AnswerHook) {
            if (const BYTE status = m_AnswerHook(*this, result, code, port))
                return status;
        }
        const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
        if (m_CircuitKinds.count(kind)) {
            if (result)
                *static_cast<void**>(result) = this;
            return 2;
        }
        auto it = m_Answers.find({kind, port});
        if (it == m_Answers.end())
            it = m_Answers.find({kind, -1});
        if (it == m_Answers.end())
            return 1;
        if (result)
            *static_cast<double*>(result) = it->second.value;
        return it->second.status;
    }
};

// A symbol-less component with the ports and answers a test gives it.
class CKitComponent : public TKitAnswering<CComponent> {
public:
    // One port per role given (its own role in both seasons), all of circuit 0 and the
    // connection type; the class tag makes the project take it for that class.
    CKitComponent(CProject* project, WORD classTag, std::initializer_list<BYTE> roles,
                  BYTE type = ConnectionType::Hydronic)
        : TKitAnswering<CComponent>(project)
    {
        m_ClassTag = classTag;
        m_ConnectPointArray.SetSize(static_cast<INT_PTR>(roles.size()));
        int port = 0;
        for (const BYTE role : roles)
            m_ConnectPointArray[port++].SetKind(0, type, role);
    }

    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    CComponent* Clone() const override { return new CKitComponent(*this); }

    // Ports joined inside the component are those of one circuit (all start on circuit 0).
    void SetCircuit(int port, BYTE circuit) { m_ConnectPointArray[port].m_CircuitIndex = circuit; }
    // The season's own role at the port, in place of the port's stored role.
    void SetSeasonRole(int season, int port, BYTE role) { m_SeasonRoles[{season, port}] = role; }
    BYTE GetConnectPointFlowRoleFor(int season, int port) const override
    {
        const auto it = m_SeasonRoles.find({season, port});
        return it != m_SeasonRoles.end() ? it->second : GetConnectPointFlowRole(port);
    }

    // Terminal bits at the port (-1: every port).
    void SetTerminal(unsigned bits, int port = -1) { m_Terminal[port] |= bits; }
    bool Is(unsigned bit, int port) const
    {
        const auto at = m_Terminal.find(port);
        const auto any = m_Terminal.find(-1);
        return (at != m_Terminal.end() && (at->second & bit)) || (any != m_Terminal.end() && (any->second & bit));
    }
    bool IsHydronicLoadAt(int, int port) const override { return Is(Terminal::HydronicLoad, port); }
    bool IsHydronicSourceAt(int, int port) const override { return Is(Terminal::HydronicSource, port); }
    bool IsHeatingAndCoolingAt(int, int port) const override { return Is(Terminal::HeatingAndCooling, port); }
    bool IsSteamLoadAt(int, int port) const override { return Is(Terminal::SteamLoad, port); }
    bool IsSteamSourceAt(int, int port) const override { return Is(Terminal::SteamSource, port); }
    bool IsSteamOtherLoadAt(int, int port) const override { return Is(Terminal::SteamOtherLoad, port); }
    bool IsSteamOtherSourceAt(int, int port) const override { return Is(Terminal::SteamOtherSource, port); }
    bool IsHotWaterUseAt(int, int port) const override { return Is(Terminal::HotWaterUse, port); }
    bool IsHotWaterSourceAt(int, int port) const override { return Is(Terminal::HotWaterSource, port); }
    bool IsColdWaterUseAt(int, int port) const override { return Is(Terminal::ColdWaterUse, port); }
    bool IsColdWaterSourceAt(int, int port) const override { return Is(Terminal::ColdWaterSource, port); }

    // A branching component settles its free ports itself: the hook answers how many roles it
    // set (none without a hook). Every call is recorded with its season.
    std::function<int(CKitComponent&, int)> m_PropagateHook;
    std::vector<int> m_PropagateCalls;
    int PropagatePortDirections(int season) override
    {
        m_PropagateCalls.push_back(season);
        return m_PropagateHook ? m_PropagateHook(*this, season) : 0;
    }

    // Takes a new medium unless told to refuse; every call is recorded.
    bool AdoptMedium(BYTE medium, int port) override
    {
        m_AdoptCalls.emplace_back(medium, port);
        return m_bAcceptsMedium;
    }
    bool m_bAcceptsMedium = true;
    std::vector<std::pair<BYTE, int>> m_AdoptCalls; // (medium, port)

    void Recalculate() override { ++m_RecalculateCount; }
    void PreparePathCalculation() override { ++m_PrepareCount; }
    int m_RecalculateCount = 0;
    int m_PrepareCount = 0;

    // Every port active, as a symbol with all of them would make it (a component without a
    // symbol shows none): the rebuild of the symbol is done first, so that it keeps them.
    void ActivateAllPorts()
    {
        HasActivePort(0);
        m_ActivePortArray.RemoveAll();
        for (int port = 0; port < GetConnectPointCount(); ++port)
            m_ActivePortArray.Add(port);
    }

    // Major component of the head-loss sums (the default) or a minor one.
    bool IsMajorComponent() const override { return m_bMajor; }
    bool m_bMajor = true;

    // Tagging after the served load: the option, and what the project's search stored (port -2
    // and null while nothing was stored). Every store is counted.
    bool IsTaggedFromServedLoad() const override { return m_bTagFromServedLoad; }
    void SetServedLoad(CComponent* served, int port) override
    {
        m_pServedLoad = served;
        m_ServedPort = port;
        ++m_ServedStores;
    }
    bool m_bTagFromServedLoad = false;
    CComponent* m_pServedLoad = nullptr;
    int m_ServedPort = -2;
    int m_ServedStores = 0;

private:
    std::map<std::pair<int, int>, BYTE> m_SeasonRoles; // (season, port) -> own role
    std::map<int, unsigned> m_Terminal;                // port (-1 every port) -> Terminal bits
};

// A pumping owner of head paths: ports 0 (inlet) and 1 (outlet), a head info per season that it
// starts afresh whenever it is marked modified (ports 0 and 1 traced) and hands out at either
// port, and its flow (gpm) as the answer to the flow request at port 1.
class CKitHeadOwner : public CKitComponent {
public:
    explicit CKitHeadOwner(CProject* project, double flow = 10.0, WORD classTag = ClassTag::Pump)
        : CKitComponent(project, classTag, {PortFlowRole::Inlet, PortFlowRole::Outlet})
    {
        SetAnswer(CHydronicHeadInfo::FlowRequest, 1, flow);
    }
    CComponent* Clone() const override { return new CKitHeadOwner(*this); }

    void InitHeads()
    {
        for (int s = 0; s < 2; ++s)
            m_Head[s].Init(s, this, 0, 1, m_bStopAtNextPump);
    }
    void SetModified(bool recalculate) override
    {
        InitHeads();
        CKitComponent::SetModified(recalculate);
    }
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
        const int season = code & 0xFFFF;
        if (kind == CHydronicHeadInfo::HeadInfoRequest && (port == 0 || port == 1) && (season == 0 || season == 1)) {
            m_PathRequests.emplace_back(code, port);
            if (result)
                *static_cast<CHydronicHeadInfo**>(result) = &m_Head[season];
            return 2;
        }
        return CKitComponent::AnswerPathRequest(result, code, port);
    }

    CHydronicHeadInfo m_Head[2];
    bool m_bStopAtNextPump = false; // "Stop series pump head loss path at the next pump"
};

// An air component with an inlet (port 0) and an outlet (port 1) that owns a fan info at both
// ports (fan), or a downstream info at its outlet (terminal), per season, started afresh by
// InitAir.
class CKitAirOwner : public CKitComponent {
public:
    CKitAirOwner(CProject* project, WORD classTag, bool fan)
        : CKitComponent(project, classTag, {PortFlowRole::Inlet, PortFlowRole::Outlet}, ConnectionType::Air),
          m_bFan(fan)
    {
    }
    CComponent* Clone() const override { return new CKitAirOwner(*this); }
    void InitAir()
    {
        for (int s = 0; s < 2; ++s) {
            m_Fan[s].Init(0, s, this, 0, 1);
            m_Downstream[s].Init(s, this, 1);
        }
    }
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
        const int season = code & 0xFFFF;
        if ((season == 0 || season == 1) && m_bFan && kind == CAirSPInfoFan::InfoRequest && (port == 0 || port == 1)) {
            if (result)
                *static_cast<CAirSPInfoFan**>(result) = &m_Fan[season];
            return 2;
        }
        if ((season == 0 || season == 1) && !m_bFan && kind == CAirSPInfoDownstream::InfoRequest && port == 1) {
            if (result)
                *static_cast<CAirSPInfoDownstream**>(result) = &m_Downstream[season];
            return 2;
        }
        return CKitComponent::AnswerPathRequest(result, code, port);
    }
    CAirSPInfoFan m_Fan[2];
    CAirSPInfoDownstream m_Downstream[2];
    bool m_bFan;
};

// A domestic-water pump that owns a pressure-drop info per season at its ports 0 (inlet) and 1
// (outlet), started afresh by InitDomestic.
class CKitDomesticOwner : public CKitComponent {
public:
    explicit CKitDomesticOwner(CProject* project)
        : CKitComponent(project, ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet}, ConnectionType::Domestic)
    {
    }
    CComponent* Clone() const override { return new CKitDomesticOwner(*this); }
    void InitDomestic()
    {
        for (int s = 0; s < 2; ++s)
            m_Domestic[s].Init(s, this, 0, 1);
    }
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
        const int season = code & 0xFFFF;
        if (kind == CDomesticPressureDropInfo::InfoRequest && (port == 0 || port == 1) && (season == 0 || season == 1)) {
            if (result)
                *static_cast<CDomesticPressureDropInfo**>(result) = &m_Domestic[season];
            return 2;
        }
        return CKitComponent::AnswerPathRequest(result, code, port);
    }
    CDomesticPressureDropInfo m_Domestic[2];
};

// A steam component that owns a back-pressure info of its outlet (port 1; it answers for it at
// every port, so that a path running into it from upstream stops there) and, when it is a trap,
// a drip-trap info at its inlet (port 0), one per season, started afresh by InitSteam.
class CKitSteamOwner : public CKitComponent {
public:
    CKitSteamOwner(CProject* project, WORD classTag, bool drip)
        : CKitComponent(project, classTag, {PortFlowRole::Inlet, PortFlowRole::Outlet}, ConnectionType::Steam),
          m_bDrip(drip)
    {
    }
    CComponent* Clone() const override { return new CKitSteamOwner(*this); }
    void InitSteam()
    {
        for (int s = 0; s < 2; ++s) {
            m_BackPressure[s].Init(s, this, 1);
            m_Drip[s].Init(s, this, 0);
        }
    }
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        const int kind = static_cast<int>(static_cast<DWORD>(code) >> 16);
        const int season = code & 0xFFFF;
        if ((season == 0 || season == 1) && kind == CSteamBackPressureInfo::InfoRequest) {
            if (result)
                *static_cast<CSteamBackPressureInfo**>(result) = &m_BackPressure[season];
            return 2;
        }
        if ((season == 0 || season == 1) && kind == CSteamDripTrapFlowInfo::InfoRequest && port == 0 && m_bDrip) {
            if (result)
                *static_cast<CSteamDripTrapFlowInfo**>(result) = &m_Drip[season];
            return 2;
        }
        return CKitComponent::AnswerPathRequest(result, code, port);
    }

    CSteamBackPressureInfo m_BackPressure[2];
    CSteamDripTrapFlowInfo m_Drip[2];
    bool m_bDrip;
};

// A tee of the class the tag names (hydronic by default), answering like a kit component. A
// test that needs it to queue requests in the network solve gives it a queue hook.
class CKitTee : public TKitAnswering<CTee> {
public:
    explicit CKitTee(CProject* project, WORD classTag = ClassTag::TeePipeHydronic, BYTE type = ConnectionType::Hydronic)
        : TKitAnswering<CTee>(project)
    {
        m_ClassTag = classTag;
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, type, PortFlowRole::Unknown);
    }
    CComponent* Clone() const override { return new CKitTee(*this); }

    std::function<void(CKitTee&)> m_QueueHook;
    int m_QueueCalls = 0;
    void QueueNetworkRequests() override
    {
        ++m_QueueCalls;
        if (m_QueueHook)
            m_QueueHook(*this);
    }
};

// A connector of the class the tag names (a hydronic pipe by default).
class CKitPipe : public CConnector {
public:
    explicit CKitPipe(CProject* project, WORD classTag = ClassTag::PipeHydronic) : CConnector(project)
    {
        m_ClassTag = classTag;
    }
    void Recalculate() override { ++m_RecalculateCount; }
    int m_RecalculateCount = 0;

    // Path requests: the answer to request kind `kind` (any season), written to a double
    // result; without one the pipe lets the request pass (1), as the connector base does.
    struct Answer {
        double value = 0.0;
        BYTE status = 2;
    };
    void SetAnswer(int kind, double value, BYTE status = 2) { m_Answers[kind] = {value, status}; }
    std::map<int, Answer> m_Answers;
    // A steam pipe's service code, and the open-branch mark the loop analysis sets.
    BYTE GetSteamServiceCode() const override { return m_ServiceCode; }
    void SetOpenBranch(bool open) override { m_bOpenBranch = open; }
    BYTE m_ServiceCode = 0;
    bool m_bOpenBranch = false;
    std::vector<int> m_PathRequests; // codes asked, in order
    BYTE AnswerPathRequest(void* result, int code, CComponent* component, int port) override
    {
        m_PathRequests.push_back(code);
        const auto it = m_Answers.find(static_cast<int>(static_cast<DWORD>(code) >> 16));
        if (it == m_Answers.end())
            return CConnector::AnswerPathRequest(result, code, component, port);
        if (result)
            *static_cast<double*>(result) = it->second.value;
        return it->second.status;
    }
};

// A project that rebuilds its network, and the builders of kit networks in it. The project owns
// everything added. Objects are added with the rebuild suspended; Rebuild rebuilds once.
class CKitNetwork {
public:
    CKitNetwork() : m_Project(ProjectTestKit::TestDocument()) {}
    CKitNetwork(const CKitNetwork&) = delete;
    CKitNetwork& operator=(const CKitNetwork&) = delete;

    CProject& Project() { return m_Project; }

    // A kit component at the end of the component list.
    CKitComponent* Add(WORD classTag, std::initializer_list<BYTE> roles, BYTE type = ConnectionType::Hydronic)
    {
        return Insert(new CKitComponent(&m_Project, classTag, roles, type));
    }
    CKitTee* AddTee(WORD classTag = ClassTag::TeePipeHydronic, BYTE type = ConnectionType::Hydronic)
    {
        return Insert(new CKitTee(&m_Project, classTag, type));
    }
    template <class T> T* Insert(T* component)
    {
        ++m_Project.m_NetworkRebuildSuspend;
        m_Project.InsertComponent(component, nullptr);
        --m_Project.m_NetworkRebuildSuspend;
        return component;
    }

    // A connector from (from, fromPort) to (to, toPort) with the flow direction of each season
    // (FlowDirection codes, Automatic by default); either component may be null (a free end).
    CKitPipe* Connect(CComponent* from, int fromPort, CComponent* to, int toPort, BYTE direction0 = 0,
                      BYTE direction1 = 0, WORD classTag = ClassTag::PipeHydronic)
    {
        auto* pipe = new CKitPipe(&m_Project, classTag);
        pipe->SetEnds(from, from ? fromPort : -1, to, to ? toPort : -1);
        pipe->m_FlowDirection[0] = direction0;
        pipe->m_FlowDirection[1] = direction1;
        ++m_Project.m_NetworkRebuildSuspend;
        m_Project.InsertConnector(pipe);
        --m_Project.m_NetworkRebuildSuspend;
        return pipe;
    }

    // container holds contained (a physical connection).
    void Contain(CComponent* container, CComponent* contained)
    {
        ++m_Project.m_NetworkRebuildSuspend;
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, contained));
        --m_Project.m_NetworkRebuildSuspend;
    }

    void Rebuild() { m_Project.RebuildNetwork(); }

    // ---- Look-ups for assertions.
    const CConnectInfo& Record(int index) { return *m_Project.GetConnectInfo(index); }
    // The one record of the port (fails the test's expectations with -1 when none or several).
    int RecordOf(const CComponent* component, int port) const { return m_Project.FindConnectInfo(component, port); }
    BYTE RoleAt(const CComponent* component, int port, int season)
    {
        const int r = RecordOf(component, port);
        return r >= 0 ? m_Project.GetConnectInfo(r)->m_FlowRole[season] : BYTE{0xFF};
    }
    int NetworkAt(const CComponent* component, int port) const { return m_Project.GetPortNetwork(component, port); }

private:
    CProject m_Project;
};

// ---- The hand-drawn networks. Each is built and rebuilt once; its members name its objects.

// A single loop, every pipe "Automatic":
//
//   B.1 -p0-> P.0   P.1 -p1-> C.0   C.1 -p2-> B.0
//
// B a boiler (hydronic source at both ports; roles in 1, out 2), P a pump (roles 1, 2), C a coil
// (hydronic load at both ports) whose ports have no role of their own: the rebuild settles them
// from the pipes (C.0 in, C.1 out).
struct SingleLoop {
    explicit SingleLoop(CKitNetwork& net)
    {
        B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C = net.Add(ClassTag::Coil, {PortFlowRole::Unknown, PortFlowRole::Unknown});
        C->SetTerminal(Terminal::HydronicLoad);
        p0 = net.Connect(B, 1, P, 0);
        p1 = net.Connect(P, 1, C, 0);
        p2 = net.Connect(C, 1, B, 0);
        net.Rebuild();
    }
    CKitComponent *B, *P, *C;
    CKitPipe *p0, *p1, *p2;
};

// A primary loop with a secondary loop joined to it by a common pipe between two hydronic tees:
//
//   primary:    B.1 -p0-> Ta.0   Ta.1 -common-> Tb.0   Tb.1 -p1-> B.0
//   secondary:  Ta.2 -p2-> P.0   P.1 -p3-> L.0   L.1 -p4-> Tb.2
//
// B a boiler (source; roles 1, 2), P the secondary pump (roles 1, 2), L a load (roles 1, 2).
// Every pipe is "Automatic". With the project's "Pellimar Strelline Design" flag set before the
// rebuild, the common pipe gets its direction written from the pump tee Ta to the load-return
// tee Tb.
struct PrimarySecondary {
    explicit PrimarySecondary(CKitNetwork& net, bool strelline = true)
    {
        if (strelline)
            net.Project().m_OptionFlags |= ProjectOption::PrimarySecondaryDesign;
        B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        Ta = net.AddTee();
        Tb = net.AddTee();
        P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        L = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        L->SetTerminal(Terminal::HydronicLoad);
        p0 = net.Connect(B, 1, Ta, 0);
        common = net.Connect(Ta, 1, Tb, 0);
        p1 = net.Connect(Tb, 1, B, 0);
        p2 = net.Connect(Ta, 2, P, 0);
        p3 = net.Connect(P, 1, L, 0);
        p4 = net.Connect(L, 1, Tb, 2);
        net.Rebuild();
    }
    CKitComponent *B, *P, *L;
    CKitTee *Ta, *Tb;
    CKitPipe *p0, *common, *p1, *p2, *p3, *p4;
};

// A pumped branch serving three loads with a reverse return (the first load supplied is the
// last returned):
//
//   B.1 -p0-> P.0   P.1 -p1-> S1.0
//   supply:  S1.1 -> L1.0   S1.2 -> S2.0   S2.1 -> L2.0   S2.2 -> L3.0
//   return:  L1.1 -> R1.0   L2.1 -> R1.1   R1.2 -> R2.0   L3.1 -> R2.1   R2.2 -> B.0
//
// B a boiler (source; roles 1, 2), P a pump (1, 2), L1-L3 loads (1, 2), S1, S2, R1, R2 hydronic
// tees. Every pipe is "Automatic".
struct ReverseReturn {
    explicit ReverseReturn(CKitNetwork& net)
    {
        B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        P = net.Add(ClassTag::Pump, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        for (auto*& load : L) {
            load = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
            load->SetTerminal(Terminal::HydronicLoad);
        }
        S1 = net.AddTee();
        S2 = net.AddTee();
        R1 = net.AddTee();
        R2 = net.AddTee();
        net.Connect(B, 1, P, 0);
        net.Connect(P, 1, S1, 0);
        net.Connect(S1, 1, L[0], 0);
        net.Connect(S1, 2, S2, 0);
        net.Connect(S2, 1, L[1], 0);
        net.Connect(S2, 2, L[2], 0);
        net.Connect(L[0], 1, R1, 0);
        net.Connect(L[1], 1, R1, 1);
        net.Connect(R1, 2, R2, 0);
        net.Connect(L[2], 1, R2, 1);
        net.Connect(R2, 2, B, 0);
        net.Rebuild();
    }
    CKitComponent *B, *P, *L[3];
    CKitTee *S1, *S2, *R1, *R2;
};

// An air path, and a steam path with two traps, in one project.
//
//   air:    A.1 -d0-> T.0   T.1 -d1-> U.2   T.2 -d2-> D.0   U.3 -d3-> Sp.0
//   steam:  G.1 -s0-> Tr.0   Tr.1 -s1-> K.0   H.1 -s2-> Tr2.0   Tr2.1 -s3-> K.1
//
// A an air handler (supply outlet port 1, role 2), T a duct tee, U a single-duct terminal unit
// (primary-air inlet port 2, role 1; outlet port 3, role 2; ports 0 and 1 unused, on another
// circuit), D a diffuser (port 0, role 1), Sp a space (port 0, role 1). G a steam source (ports
// 0 in, 1 out), H a steam load (0 in, 1 out), Tr and Tr2 steam traps (0 in, 1 out), K a
// condensate receiver (ports 0 and 1 in; an other steam load). Every connector is "Automatic".
struct AirAndTrap {
    explicit AirAndTrap(CKitNetwork& net)
    {
        using namespace PortFlowRole;
        A = net.Add(ClassTag::AirHandler, {Inlet, Outlet}, ConnectionType::Air);
        T = net.AddTee(ClassTag::TeeDuct, ConnectionType::Air);
        U = net.Add(ClassTag::TerminalUnitSingleDuct, {Unknown, Unknown, Inlet, Outlet}, ConnectionType::Air);
        U->SetCircuit(0, 1);
        U->SetCircuit(1, 1);
        D = net.Add(ClassTag::Diffuser, {Inlet}, ConnectionType::Air);
        Sp = net.Add(ClassTag::Space, {Inlet}, ConnectionType::Air);
        G = net.Add(ClassTag::Boiler, {Inlet, Outlet}, ConnectionType::Steam);
        G->SetTerminal(Terminal::SteamSource);
        H = net.Add(ClassTag::Coil, {Inlet, Outlet}, ConnectionType::Steam);
        H->SetTerminal(Terminal::SteamLoad);
        Tr = net.Add(ClassTag::SteamTrap, {Inlet, Outlet}, ConnectionType::Steam);
        Tr2 = net.Add(ClassTag::SteamTrap, {Inlet, Outlet}, ConnectionType::Steam);
        K = net.Add(ClassTag::Component, {Inlet, Inlet}, ConnectionType::Steam);
        K->SetTerminal(Terminal::SteamOtherLoad);
        d0 = net.Connect(A, 1, T, 0, 0, 0, ClassTag::Duct);
        d1 = net.Connect(T, 1, U, 2, 0, 0, ClassTag::Duct);
        d2 = net.Connect(T, 2, D, 0, 0, 0, ClassTag::Duct);
        d3 = net.Connect(U, 3, Sp, 0, 0, 0, ClassTag::Duct);
        s0 = net.Connect(G, 1, Tr, 0, 0, 0, ClassTag::PipeSteam);
        s1 = net.Connect(Tr, 1, K, 0, 0, 0, ClassTag::PipeSteam);
        s2 = net.Connect(H, 1, Tr2, 0, 0, 0, ClassTag::PipeSteam);
        s3 = net.Connect(Tr2, 1, K, 1, 0, 0, ClassTag::PipeSteam);
        net.Rebuild();
    }
    CKitComponent *A, *U, *D, *Sp, *G, *H, *Tr, *Tr2, *K;
    CKitTee* T;
    CKitPipe *d0, *d1, *d2, *d3, *s0, *s1, *s2, *s3;
};

} // namespace NetworkTestKit
