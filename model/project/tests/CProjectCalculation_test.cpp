// The calculation driver: the order of its steps, manual mode, the cancel poll and what a
// cancel leaves behind, the request sweeps with their limits and the dependency order of the
// queue, the served-load passes and the site step.
#include "model/project/CProject.h"

#include "model/CConnectInfo.h"
#include "model/CUpdateInfo.h"
#include "model/project/CCalculationMonitor.h"
#include "model/project/tests/NetworkTestKit.h"
#include "model/project/tests/SettingsProfileFixture.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace NetworkTestKit;

namespace CalculationDriverTest {

using Log = std::vector<std::string>;

// A kit component that writes the driver's calls into a log, and can file always-changing
// requests when the pre-pass classifies its ports.
class CLoggedComponent : public CKitComponent {
public:
    CLoggedComponent(CProject* project, Log& log, std::string name, WORD classTag = ClassTag::Coil)
        : CKitComponent(project, classTag, {PortFlowRole::Inlet, PortFlowRole::Outlet}), m_Log(log),
          m_Name(std::move(name))
    {
    }
    void TraceBranchPaths() override { m_Log.push_back("trace " + m_Name); }
    void ClassifyBranchPorts() override
    {
        m_Log.push_back("classify " + m_Name);
        for (const int code : m_FileCodes) {
            auto* request = new CUpdateInfo(code, this);
            request->m_Status |= RequestStatus::Addressed;
            m_pProject->QueueUpdateInfo(request);
        }
    }
    void Recalculate() override { m_Log.push_back("recalculate " + m_Name); }
    void SetServedLoad(CComponent* served, int port) override
    {
        m_Log.push_back("served " + m_Name);
        CKitComponent::SetServedLoad(served, port);
    }
    // An addressed request that has no result: its answer changes at every visit, so it never
    // settles and never retires.
    int HandleValueRequest(CUpdateInfo* request) override
    {
        ++m_Handled[request->m_Code];
        return 1;
    }

    Log& m_Log;
    std::string m_Name;
    std::vector<int> m_FileCodes; // request codes filed at every classification
    std::map<int, int> m_Handled; // code -> visits
};

class CLoggedPipe : public CKitPipe {
public:
    CLoggedPipe(CProject* project, Log& log, std::string name) : CKitPipe(project), m_Log(log), m_Name(std::move(name))
    {
    }
    void Recalculate() override { m_Log.push_back("recalculate " + m_Name); }
    Log& m_Log;
    std::string m_Name;
};

// A stand-in for the window's event queue: what is pending, in arrival order. Like the
// document's monitor, it takes out only the first Escape or right click and leaves the rest.
class CQueueMonitor : public CCalculationMonitor {
public:
    CancelRequest TakeCancelRequest() override
    {
        ++m_Polls;
        if (const auto it = m_Inject.find(m_Polls); it != m_Inject.end())
            m_Events.push_back(it->second);
        for (auto it = m_Events.begin(); it != m_Events.end(); ++it) {
            if (*it == "escape" || *it == "right click") {
                const CancelRequest request = *it == "escape" ? CancelRequest::Escape : CancelRequest::RightClick;
                m_Events.erase(it);
                return request;
            }
        }
        return CancelRequest::None;
    }
    void BeginWait() override { ++m_WaitDepth, ++m_Waits; }
    void EndWait() override { --m_WaitDepth; }
    void RefreshCommandUI() override { ++m_Refreshes; }

    std::deque<std::string> m_Events;
    std::map<int, std::string> m_Inject; // poll number -> event that arrives just before it
    int m_Polls = 0;
    int m_WaitDepth = 0;
    int m_Waits = 0;
    int m_Refreshes = 0;
};

const char* const CancelledNotice = "Project calculations cancelled. Switching to manual calculation.\n\nPress F9 to "
                                    "manually calculate.\nPress Shift-F9 to enable automatic calculations.";

// Three logged components in a row, A.1 -a-> B.0, B.1 -b-> C.0 (two logged pipes); A is a pump
// that takes its tag from what it serves.
class CalculationTest : public ::testing::Test {
protected:
    CalculationTest() : project(net.Project())
    {
        A = net.Insert(new CLoggedComponent(&project, log, "A", ClassTag::Pump));
        B = net.Insert(new CLoggedComponent(&project, log, "B"));
        C = net.Insert(new CLoggedComponent(&project, log, "C"));
        A->m_bTagFromServedLoad = true;
        Join(A, 1, B, 0, "a");
        Join(B, 1, C, 0, "b");
        net.Rebuild();
        project.SetCalculationMonitor(&monitor);
        log.clear();
    }
    void Join(CComponent* from, int fromPort, CComponent* to, int toPort, const char* name)
    {
        auto* pipe = new CLoggedPipe(&project, log, name);
        pipe->SetEnds(from, fromPort, to, toPort);
        ++project.m_NetworkRebuildSuspend;
        project.InsertConnector(pipe);
        --project.m_NetworkRebuildSuspend;
    }
    // The driver's own steps: the log from the first pre-pass call on (the network rebuild
    // before it recalculates the objects too).
    Log DriverSteps() const
    {
        const auto first = std::find(log.begin(), log.end(), "trace A");
        return Log(first, log.end());
    }
    bool Manual() const { return (project.m_OptionFlags & ProjectOption::ManualRecalculation) != 0; }

    Log log;
    CKitNetwork net;
    CProject& project;
    CQueueMonitor monitor;
    CMessageBoxRecorder messages;
    CLoggedComponent *A, *B, *C;
};

TEST_F(CalculationTest, StepsRunInTheirOrder)
{
    project.Calculate(false);
    const Log expected = {
        "trace A",       "trace B",       "trace C",       "classify A",    "classify B",    "classify C",
        "recalculate A", "recalculate B", "recalculate C", "recalculate a", "recalculate b",
        "served A", // the pump pass after every object's own calculation
    };
    EXPECT_EQ(expected, DriverSteps());
    // The rebuild ran before the pre-pass (it recalculates the connectors, then the components).
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ("recalculate a", log[0]);
    // One poll per pre-pass call and per object: 3 + 3 + 5.
    EXPECT_EQ(11, monitor.m_Polls);
    EXPECT_EQ(0, monitor.m_WaitDepth);
    EXPECT_GE(monitor.m_Waits, 1);
    EXPECT_EQ(1, monitor.m_Refreshes);
    EXPECT_FALSE(project.m_bRecalculationNeeded);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(CalculationTest, ManualModeDefersUntilForced)
{
    project.SetManualCalculation(true);
    for (int edit = 0; edit < 3; ++edit)
        project.Calculate(false);
    EXPECT_TRUE(DriverSteps().empty()) << "no object is calculated in manual mode";
    EXPECT_TRUE(project.m_bRecalculationNeeded);
    EXPECT_EQ(3, monitor.m_Refreshes) << "the command states are refreshed even so";

    project.CalculateIfNeeded(); // F9 once
    EXPECT_EQ(1, std::count(log.begin(), log.end(), "trace A"));
    EXPECT_FALSE(project.m_bRecalculationNeeded);
    EXPECT_TRUE(Manual()) << "forcing does not leave manual mode";

    log.clear();
    project.CalculateIfNeeded();
    EXPECT_TRUE(log.empty()) << "nothing is needed any more";
}

// Escape pressed while B calculates: the poll after B cancels, C and the connectors are not
// calculated, the pump pass still runs, the project turns manual with the notice, and every
// other pending event is still queued in its order.
TEST_F(CalculationTest, EscapeStopsAtTheNextPollAndLeavesOtherEventsQueued)
{
    monitor.m_Events = {"paint", "timer"};
    monitor.m_Inject[8] = "escape"; // polls 1-6 the pre-pass, 7 after A, 8 after B
    monitor.m_Inject[7] = "quit";
    project.Calculate(false);

    const Log expected = {"trace A",    "trace B",       "trace C",       "classify A", "classify B",
                          "classify C", "recalculate A", "recalculate B", "served A"};
    EXPECT_EQ(expected, DriverSteps());
    EXPECT_EQ(8, monitor.m_Polls) << "no poll after the cancel";
    EXPECT_EQ((std::deque<std::string>{"paint", "timer", "quit"}), monitor.m_Events);
    EXPECT_TRUE(project.m_bRecalculationNeeded);
    EXPECT_TRUE(Manual());
    ASSERT_EQ(1u, messages.Entries().size());
    EXPECT_EQ(CString(CancelledNotice), messages.Entries()[0].text);
    EXPECT_EQ(MB_OK, messages.Entries()[0].type);
    // Consistent: the queue is empty, the model fit for a backup, and F9 calculates it fully.
    EXPECT_EQ(0, project.m_UpdateInfoQueue.GetSize());
    EXPECT_TRUE(project.IsConsistent());
    EXPECT_EQ(0, monitor.m_WaitDepth);
    log.clear();
    project.CalculateIfNeeded();
    EXPECT_EQ(12u, DriverSteps().size());
    EXPECT_FALSE(project.m_bRecalculationNeeded);
    EXPECT_EQ(1u, messages.Entries().size()) << "already manual: no second notice";
}

TEST_F(CalculationTest, ARightClickAsksAndOnlyYesCancels)
{
    struct Case {
        const char* what;
        int answer;
        bool manualBefore;
        bool cancelled;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {"No goes on", IDNO, false, false, {"Would you like to cancel calculations?"}},
        {"Cancel goes on", IDCANCEL, false, false, {"Would you like to cancel calculations?"}},
        {"Yes cancels and turns manual",
         IDYES,
         false,
         true,
         {"Would you like to cancel calculations?", CancelledNotice}},
        {"Yes on a manual project: no notice", IDYES, true, true, {"Would you like to cancel calculations?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.SetManualCalculation(c.manualBefore);
        messages.Clear();
        messages.Script({c.answer});
        monitor.m_Polls = 0;
        monitor.m_Inject = {{2, "right click"}};
        log.clear();
        project.Calculate(true);
        EXPECT_EQ(c.cancelled, project.m_bRecalculationNeeded);
        EXPECT_EQ(c.cancelled || c.manualBefore, Manual());
        // Cancelled at the second poll (after tracing B): trace A, trace B and the pump pass.
        EXPECT_EQ(c.cancelled ? 3u : 12u, DriverSteps().size());
        std::vector<CString> texts;
        for (const char* text : c.texts)
            texts.emplace_back(text);
        EXPECT_EQ(texts, messages.Texts());
        EXPECT_EQ(MB_YESNOCANCEL, messages.Entries()[0].type);
    }
}

// ---- Request sweeps

// A's pre-pass files the requests; each changes at every visit.
class SweepTest : public CalculationTest {
protected:
    int Visits(int kind) { return A->m_Handled[CUpdateInfo::MakeCode(kind, 0)]; }
};

TEST_F(SweepTest, AQueueThatNeverSettlesEndsAfterFiftyOneSweeps)
{
    A->m_FileCodes = {CUpdateInfo::MakeCode(0x0601, 0)};
    project.Calculate(false);
    EXPECT_EQ(51, project.m_LastSweepCount);
    EXPECT_EQ(51, Visits(0x0601));
    EXPECT_FALSE(project.m_bRecalculationNeeded) << "reaching the limit is no failure and shows no message";
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(0, project.m_UpdateInfoQueue.GetSize());
}

// Two kind groups that never settle. In one sweep the first run is evaluated again after each
// of its changes up to 100 times (1 + 100 visits), then the sweep starts again from the first
// request, 10 times at most: 11 x 101 = 1,111 visits of the first request per sweep and one of
// the second; over 51 sweeps 56,661 and 51.
TEST_F(SweepTest, ReordersAndRestartsHoldTheirLimits)
{
    A->m_FileCodes = {CUpdateInfo::MakeCode(0x0601, 0), CUpdateInfo::MakeCode(0x0801, 0)};
    project.Calculate(false);
    EXPECT_EQ(51, project.m_LastSweepCount);
    EXPECT_EQ(56661, Visits(0x0601));
    EXPECT_EQ(51, Visits(0x0801));
}

// Three kind groups that never settle: the restart limit holds for the whole sweep, so the sweep
// ends (a limit renewed at every kind group would restart it for ever). Per sweep: the first
// request 1,111 visits as above, the second 1 + 100 (its run is evaluated again, but no restart
// is left), the third 1.
TEST_F(SweepTest, ThreeKindGroupsThatNeverSettleStillEnd)
{
    A->m_FileCodes = {CUpdateInfo::MakeCode(0x0601, 0), CUpdateInfo::MakeCode(0x0801, 0),
                      CUpdateInfo::MakeCode(0x0B01, 0)};
    project.Calculate(false);
    EXPECT_EQ(51, project.m_LastSweepCount);
    EXPECT_EQ(56661, Visits(0x0601));
    EXPECT_EQ(5151, Visits(0x0801));
    EXPECT_EQ(51, Visits(0x0B01));
}

TEST_F(SweepTest, ACancelDuringTheSweepsEndsThemAtOnce)
{
    A->m_FileCodes = {CUpdateInfo::MakeCode(0x0601, 0)};
    monitor.m_Inject[11 + 5] = "escape"; // the fifth visit of the request
    project.Calculate(false);
    EXPECT_EQ(5, Visits(0x0601));
    EXPECT_EQ(5, project.m_LastSweepCount);
    EXPECT_TRUE(project.m_bRecalculationNeeded);
    EXPECT_TRUE(Manual());
    EXPECT_EQ(0, project.m_UpdateInfoQueue.GetSize());
}

// A head-path owner makes the rebuild flag the hydronic head circuit. The flagged passes run
// after the sweeps; an empty queue skips the sweeps and the passes with them.
TEST(CalculationFlaggedPasses, RunOnlyAfterSweeps)
{
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "with a request" : "empty queue");
        Log log;
        CKitNetwork net;
        CProject& project = net.Project();
        auto* owner = net.Insert(new CKitHeadOwner(&project));
        auto* coil = net.Insert(new CLoggedComponent(&project, log, "C"));
        if (queued)
            coil->m_FileCodes = {CUpdateInfo::MakeCode(0x0601, 0)};
        net.Connect(owner, 1, coil, 0);
        net.Connect(coil, 1, owner, 0);
        net.Rebuild();
        ASSERT_TRUE(project.m_CircuitFlags & CircuitFlag::HydronicHead);
        project.Calculate(false);
        EXPECT_EQ(queued ? 51 : 0, project.m_LastSweepCount);
        EXPECT_EQ(queued, (project.m_CircuitFlags & CircuitFlag::HydronicHead) == 0);
        EXPECT_EQ(queued, owner->m_Head[0].m_bTraced != 0);
    }
}

// ---- Dependency order of the queue

class RequestOrderTest : public ::testing::Test {
protected:
    RequestOrderTest() : loop(net), project(net.Project()) {}
    CUpdateInfo* File(CComponent* component, std::initializer_list<int> contributors, int code = 0x06010000)
    {
        auto* request = new CUpdateInfo(code, component);
        for (const int handle : contributors)
            request->AddToSet(handle);
        project.QueueUpdateInfo(request);
        return request;
    }
    CUpdateInfo* FileOnConnector(CConnector* connector, std::initializer_list<int> contributors)
    {
        auto* request = new CUpdateInfo(0x06010000, connector, true, true);
        for (const int handle : contributors)
            request->AddToSet(handle);
        project.QueueUpdateInfo(request);
        return request;
    }
    std::vector<CUpdateInfo*> Queue() const
    {
        return std::vector<CUpdateInfo*>(project.m_UpdateInfoQueue.begin(), project.m_UpdateInfoQueue.end());
    }
    int ComponentNode(CComponent* component, int port) { return NodeHandle::Component(net.RecordOf(component, port)); }

    CKitNetwork net;
    SingleLoop loop;
    CProject& project;
};

TEST_F(RequestOrderTest, AContributorMovesAheadOfTheRequestThatReadsIt)
{
    // The boiler's request reads the coil: the coil's request, filed second, goes first.
    CUpdateInfo* boiler = File(loop.B, {ComponentNode(loop.C, 0)});
    CUpdateInfo* coil = File(loop.C, {});
    project.OrderRequestQueue();
    EXPECT_EQ((std::vector<CUpdateInfo*>{coil, boiler}), Queue());
    project.ClearRequestQueue();
}

TEST_F(RequestOrderTest, ConnectorSidesMatchConnectorRequestsOnly)
{
    // Record 2 is the first end of p1: its connector side names p1, its component side P.
    const int p1First = 2;
    ASSERT_EQ(loop.p1, project.GetConnectInfoConnector(NodeHandle::Connector(p1First)));
    CUpdateInfo* reader = File(loop.B, {NodeHandle::Connector(p1First)});
    CUpdateInfo* pump = File(loop.P, {});
    CUpdateInfo* pipe = FileOnConnector(loop.p1, {});
    project.OrderRequestQueue();
    // The pipe's request moves ahead of its reader; the pump's, which depends on nothing, then
    // moves up to the first place not yet taken.
    EXPECT_EQ((std::vector<CUpdateInfo*>{pipe, pump, reader}), Queue());

    // The component side of the same record names the pump, and only requests without a
    // connector; a handle without a side bit matches nothing.
    CMyArray<int, int> found;
    project.ClearRequestQueue();
    reader = File(loop.B, {NodeHandle::Component(p1First), 7});
    pump = File(loop.P, {});
    pipe = FileOnConnector(loop.p1, {});
    EXPECT_TRUE(project.FindRequestDependencies(0, 0, 3, &found));
    EXPECT_EQ((std::vector<int>{1}), std::vector<int>(found.begin(), found.end()));
    EXPECT_FALSE(project.FindRequestDependencies(0, 2, 3, nullptr)) << "the range ends before the pump";
    EXPECT_FALSE(project.FindRequestDependencies(1, 0, 3, nullptr)) << "no contributors";
    project.ClearRequestQueue();
}

TEST_F(RequestOrderTest, RunsOfOtherCodesAreLeftAlone)
{
    CUpdateInfo* boiler = File(loop.B, {ComponentNode(loop.C, 0)}, 0x06010000);
    CUpdateInfo* coil = File(loop.C, {}, 0x06010001); // the other season: another run
    project.OrderRequestQueue();
    EXPECT_EQ((std::vector<CUpdateInfo*>{boiler, coil}), Queue());
    // Two requests that read each other keep an order and the ordering ends.
    project.ClearRequestQueue();
    CUpdateInfo* first = File(loop.B, {ComponentNode(loop.C, 0)});
    CUpdateInfo* second = File(loop.C, {ComponentNode(loop.B, 0)});
    project.OrderRequestQueue();
    EXPECT_EQ((std::vector<CUpdateInfo*>{second, first}), Queue());
    project.ClearRequestQueue();
}

// ---- Served loads

TEST(CalculationServedLoads, APumpServesTheLoadItsOutletReachesBeforeAnyDividingTee)
{
    CKitNetwork plain;
    SingleLoop loop(plain);
    loop.P->m_bTagFromServedLoad = true;
    int port = -9;
    EXPECT_EQ(loop.C, plain.Project().FindLoadServedByPump(0, loop.P, &port));
    EXPECT_EQ(0, port);
    plain.Project().RunPumpPass();
    EXPECT_EQ(loop.C, loop.P->m_pServedLoad);
    EXPECT_EQ(0, loop.P->m_ServedPort);

    // The outlet reaches the tee S1 first, which splits the flow: no load, stored as null.
    CKitNetwork branched;
    ReverseReturn rr(branched);
    // The tee keeps the roles that its family writes in the network solve: in at 0, out at 1
    // and 2, as the connection table has them.
    for (int s = 0; s < 2; ++s) {
        for (int port = 0; port < 3; ++port)
            rr.S1->m_FlowRole[s][port] = branched.RoleAt(rr.S1, port, s);
    }
    ASSERT_TRUE(rr.S1->IsSplitting(0));
    rr.P->m_bTagFromServedLoad = true;
    rr.P->m_pServedLoad = rr.B;
    branched.Project().RunPumpPass();
    EXPECT_EQ(nullptr, rr.P->m_pServedLoad);
    EXPECT_EQ(-1, rr.P->m_ServedPort);
    EXPECT_EQ(1, rr.P->m_ServedStores);
}

// A balancing valve between two loads (L1.1 -> V.0, V.1 -> L2.0, L2.1 -> B.0, B.1 -> L1.0): each
// port reaches one load, so neither is chosen and the valve keeps what it had. Without L2 (V.1
// -> B.0) both ports reach L1: it stays with port 0's list, where it was reached at its port 1.
TEST(CalculationServedLoads, ABalancingValveTakesTheLoadOnlyOnePortReaches)
{
    for (const bool twoLoads : {true, false}) {
        SCOPED_TRACE(twoLoads ? "a load on each side" : "one load both ways");
        CKitNetwork net;
        auto* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        auto* L1 = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        L1->SetTerminal(Terminal::HydronicLoad);
        auto* V = net.Add(ClassTag::ValveBalancing, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        V->m_bTagFromServedLoad = true;
        V->m_pServedLoad = B;
        net.Connect(B, 1, L1, 0);
        net.Connect(L1, 1, V, 0);
        if (twoLoads) {
            auto* L2 = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
            L2->SetTerminal(Terminal::HydronicLoad);
            net.Connect(V, 1, L2, 0);
            net.Connect(L2, 1, B, 0);
        } else {
            net.Connect(V, 1, B, 0);
        }
        net.Rebuild();
        net.Project().RunValvePass();
        if (twoLoads) {
            EXPECT_EQ(B, V->m_pServedLoad) << "kept";
            EXPECT_EQ(0, V->m_ServedStores);
        } else {
            EXPECT_EQ(L1, V->m_pServedLoad);
            EXPECT_EQ(1, V->m_ServedPort);
        }
    }
}

// A mixing block whose port 1 feeds a splitter to loads tagged "L-10" and "L-2": any branch
// counts, and the smallest tag in natural order wins (2 before 10).
TEST(CalculationServedLoads, AMixingBlockTakesTheSmallestTagInNaturalOrder)
{
    CKitNetwork net;
    auto* M = net.Add(ClassTag::SemmetMixingBlock, {PortFlowRole::Inlet, PortFlowRole::Outlet});
    M->m_bTagFromServedLoad = true;
    auto* S = net.Add(ClassTag::Component, {PortFlowRole::Inlet, PortFlowRole::Outlet, PortFlowRole::Outlet});
    CKitComponent* loads[2];
    const char* tags[2] = {"L-10", "L-2"};
    for (int i = 0; i < 2; ++i) {
        loads[i] = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        loads[i]->SetTerminal(Terminal::HydronicLoad);
        loads[i]->m_bUseOwnTag = true;
        loads[i]->m_Tag = tags[i];
    }
    net.Connect(M, 1, S, 0);
    net.Connect(S, 1, loads[0], 0);
    net.Connect(S, 2, loads[1], 0);
    net.Rebuild();
    net.Project().RunValvePass();
    EXPECT_EQ(loads[1], M->m_pServedLoad);
    EXPECT_EQ(-1, M->m_ServedPort);
}

// B.1 -> V.0, V.1 -> P.0, P.1 -> C.0, C.1 -> B.0 with V a multiple-purpose valve and P a pump
// owning head paths: V's outlet reaches P at once, its inlet reaches P too, the other way round
// the loop; P stays with port 0's list and is the one pump served. Without the pump nothing is
// found and the valve keeps what it had.
TEST(CalculationServedLoads, AMultiplePurposeValveServesTheOnePumpItReaches)
{
    using namespace PortFlowRole;
    for (const bool withPump : {true, false}) {
        SCOPED_TRACE(withPump ? "with the pump" : "without");
        CKitNetwork net;
        auto* B = net.Add(ClassTag::Boiler, {Inlet, Outlet});
        auto* V = net.Add(ClassTag::ValveMultiplePurpose, {Inlet, Outlet});
        V->m_bTagFromServedLoad = true;
        V->m_pServedLoad = B;
        CKitComponent* P =
            withPump ? net.Insert(new CKitHeadOwner(&net.Project())) : net.Add(ClassTag::Component, {Inlet, Outlet});
        auto* C = net.Add(ClassTag::Coil, {Inlet, Outlet});
        net.Connect(B, 1, V, 0);
        net.Connect(V, 1, P, 0);
        net.Connect(P, 1, C, 0);
        net.Connect(C, 1, B, 0);
        net.Rebuild();
        net.Project().RunValvePass();
        EXPECT_EQ(withPump ? static_cast<CComponent*>(P) : B, V->m_pServedLoad);
        EXPECT_EQ(withPump ? 1 : 0, V->m_ServedStores);
    }
}

// ---- Site properties

TEST(CalculationSite, SiteValuesFromTheAltitude)
{
    struct Case {
        double altitude;   // ft
        double airDensity; // lb/ft³
    };
    // Dry air at 70 °F: v = 0.7543 x 529.67 / (p / 0.4912); at 14.696 psia v = 13.3539 ft³/lb,
    // density 0.074884; at 5,000 ft (12.2278 psia) 0.074884 x 12.2278 / 14.696 = 0.062307.
    const Case cases[] = {{0.0, 0.074884}, {5000.0, 0.062307}};
    for (const Case& c : cases) {
        CProject project;
        project.m_Altitude = c.altitude;
        project.UpdateSiteProperties();
        EXPECT_NEAR(c.airDensity, project.m_SiteAirDensity, 2e-6) << c.altitude;
        EXPECT_NEAR(0.074884, project.m_SeaLevelAirDensity, 2e-6);
        EXPECT_NEAR(c.airDensity * 60.0, project.m_SiteAirMassFactor, 2e-4);
        EXPECT_NEAR(62.3637, project.m_WaterDensity60F, 1e-3); // the water table's 60 °F row
    }
    // Steam at 0 psig at sea level: saturation at 14.696 psia, 212 °F, liquid enthalpy 180.2
    // Btu/lb, liquid specific volume 0.01672 ft³/lb (59.8 lb/ft³).
    CProject project;
    project.m_Altitude = 0.0;
    project.UpdateSiteProperties();
    EXPECT_NEAR(212.0, project.m_SiteSteamSaturationTemperature, 0.2);
    EXPECT_NEAR(180.2, project.m_SiteSteamLiquidEnthalpy, 0.3);
    EXPECT_NEAR(59.8, project.m_SiteSteamLiquidDensity, 0.1);
}

class CalculationSiteDefaults : public SettingsProfileFixture {};

// A new project calculates the outside design air it takes from the defaults before it compares
// the default indoor cooling air with it. Indoor 75 °F at 50 % at the defaults' 1,000 ft
// (14.1666 psia): W = 0.62198 x 0.21490 / (14.1666 - 0.21490) = 0.009581.
// Outside 95 °F db / 78 °F wb: W = 0.0169 (moister: 50 % stays). Outside 97 °F / 62 °F:
// W = 0.0048 (drier: 45 %).
TEST_F(CalculationSiteDefaults, ANewProjectComparesIndoorAirWithCalculatedOutsideAir)
{
    struct Case {
        double dryBulb, wetBulb; // °F
        double expectedHumidity;
    };
    const Case cases[] = {{95.0, 78.0, 0.50}, {97.0, 62.0, 0.45}};
    for (const Case& c : cases) {
        GetProjectDefaults().m_OutsideAir[1] =
            CPsychrometricData(c.dryBulb, CPsychrometricData::GivenWetBulb, c.wetBulb);
        CProject::s_bReloadDefaults = false;
        CProject project;
        EXPECT_DOUBLE_EQ(c.expectedHumidity, project.m_IndoorAir[1].GetRelativeHumidity()) << c.dryBulb;
        // The new project's own outside cooling air (the station's) is calculated.
        EXPECT_GT(project.m_OutsideAir[1].GetHumidityRatio(), 0.0);
        EXPECT_GT(project.m_SiteAirDensity, 0.0);
    }
}

} // namespace CalculationDriverTest
