// The network walks of the resolver on the hand-drawn kit networks: the common ways of
// combining answers, the start of a walk, the dispatch test, and the network-wide kinds with
// their per-network caches.
#include "model/CConsumptionLoadInfo.h"
#include "model/CFluid.h"
#include "model/CTee.h"
#include "model/CUpdateInfo.h"
#include "model/project/CProject.h"
#include "model/project/tests/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

using namespace NetworkTestKit;

namespace ResolverWalksTest {

// Resolves a kind with one double result at the component's ports; answers (value, status).
std::pair<double, BYTE> Resolve(CProject& project, int kind, CComponent* component, std::vector<int> ports,
                                int season = 0)
{
    CArray<int, int> list;
    for (const int port : ports)
        list.Add(port);
    double value = 0.0;
    BYTE status = 0;
    CUpdateInfo request(CUpdateInfo::MakeCode(kind, season), component, &list);
    request.AddResult(false, &value, &status);
    project.ResolveRequest(&request);
    return {value, status};
}

// ReverseReturn: B.1 -> P.0, P.1 -> S1.0; S1 feeds L1 and S2; S2 feeds L2 and L3; the loads
// return through R1 and R2 to B.0. Walking out of the pump's outlet reaches the three loads.
TEST(CProjectResolverWalks, SumsStopAtOrPassTheAnsweringObjects)
{
    CKitNetwork net;
    ReverseReturn rr(net);
    CProject& project = net.Project();
    // 0x0202 (stopping sum) and 0x02EC (passing sum): loads 1, 2 and 4, the boiler 8.
    for (const int kind : {0x0202, 0x02EC}) {
        rr.L[0]->SetAnswer(kind, -1, 1.0, 2);
        rr.L[1]->SetAnswer(kind, -1, 2.0, 4);
        rr.L[2]->SetAnswer(kind, -1, 4.0, 2);
        rr.B->SetAnswer(kind, -1, 8.0, 2);
    }
    // Stopping: each branch ends at its load, which hides the boiler behind it: 1 + 2 + 4 = 7;
    // statuses 2 | 4 | 2 = 6.
    EXPECT_EQ(Resolve(project, 0x0202, rr.P, {1}), (std::pair<double, BYTE>{7.0, 6}));
    // Passing: the walk goes on through the loads and the return to the boiler: 7 + 8 = 15.
    EXPECT_EQ(Resolve(project, 0x02EC, rr.P, {1}), (std::pair<double, BYTE>{15.0, 6}));
    // Each load was asked once by each walk, at the port the walk entered it by.
    EXPECT_EQ(rr.L[1]->PortsAsked(0x02020000), (std::vector<int>{0}));
}

TEST(CProjectResolverWalks, TheFirstAnswerAndTheDispatchTest)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // From the coil's outlet the walk leaves through p2 and meets the boiler's inlet first.
    loop.B->SetAnswer(0x0218, 0, 55.0, 2);
    loop.P->SetAnswer(0x0218, -1, 66.0, 2);
    EXPECT_EQ(Resolve(project, 0x0218, loop.C, {1}), (std::pair<double, BYTE>{55.0, 2}));

    // Sent: the first answer only tells that something answers; the walk ends before the
    // answer is used, so nothing is recorded as contributor.
    double value = 0.0;
    BYTE status = 0;
    CUpdateInfo sent(CUpdateInfo::MakeCode(0x0218, 0), loop.C, 1);
    sent.AddResult(false, &value, &status);
    EXPECT_TRUE(sent.Send(&project));
    EXPECT_EQ(sent.m_ResolverSet.GetSize(), 0);
    EXPECT_EQ(sent.m_Status, 0u);

    // An answer with the 0x10 flag does not count as handling: the walk uses it.
    loop.B->SetAnswer(0x0218, 0, 55.0, 0x12);
    CUpdateInfo weak(CUpdateInfo::MakeCode(0x0218, 0), loop.C, 1);
    weak.AddResult(false, &value, &status);
    EXPECT_FALSE(weak.Send(&project));
    EXPECT_EQ(status, 0x12);
    EXPECT_EQ(weak.m_ResolverSet.GetSize(), 1);
}

TEST(CProjectResolverWalks, AConnectorRequestStartsOnTheConnectorSideOfItsEnd)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    loop.P->SetAnswer(0x0219, 1, 3.0, 2);
    loop.p1->SetAnswer(0x0219, 5.0, 2);
    // The pump asking from its outlet leaves through p1 and meets the pipe first.
    EXPECT_EQ(Resolve(project, 0x0219, loop.P, {1}).first, 5.0);
    // The pipe asking from its start end steps back to the pump at that end.
    double value = 0.0;
    BYTE status = 0;
    CUpdateInfo fromPipe(CUpdateInfo::MakeCode(0x0219, 0), loop.p1, true, false);
    fromPipe.AddResult(false, &value, &status);
    project.ResolveRequest(&fromPipe);
    EXPECT_EQ(value, 3.0);
}

TEST(CProjectResolverWalks, StartRecordsAreCachedUntilTheTableIsRebuilt)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    double value = 0.0;
    BYTE status = 0;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0218, 0), loop.C, 0);
    request.AddResult(false, &value, &status);
    project.ResolveRequest(&request);
    ASSERT_EQ(request.m_ConnectInfos.GetSize(), 1);
    EXPECT_EQ(request.m_ConnectInfos[0], net.RecordOf(loop.C, 0));

    // A port added afterwards is not looked up while the cache holds.
    request.m_Ports.Add(1);
    project.ResolveRequest(&request);
    EXPECT_EQ(request.m_ConnectInfos.GetSize(), 1);

    // After a rebuild the cached records may name other records: they are looked up again.
    net.Rebuild();
    project.ResolveRequest(&request);
    ASSERT_EQ(request.m_ConnectInfos.GetSize(), 2);
    EXPECT_EQ(request.m_ConnectInfos[1], net.RecordOf(loop.C, 1));
}

TEST(CProjectResolverWalks, DirectedFirstAnswersFollowTheFlowAndTemperaturesAreLimited)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // Upstream from the coil's inlet: p1, the pump (passes), p0, the boiler's outlet.
    loop.B->SetAnswer(0x0501, 1, 700.0, 2);
    // 700 °F is limited to 500 with status 2 | 4.
    EXPECT_EQ(Resolve(project, 0x0501, loop.C, {0}), (std::pair<double, BYTE>{500.0, 6}));
    loop.B->SetAnswer(0x0501, 1, 180.0, 2);
    EXPECT_EQ(Resolve(project, 0x0501, loop.C, {0}), (std::pair<double, BYTE>{180.0, 2}));
    // Nothing answers: the default 1.0 of 0x0306 with status 4.
    EXPECT_EQ(Resolve(project, 0x0306, loop.C, {0}), (std::pair<double, BYTE>{1.0, 4}));
}

TEST(CProjectResolverWalks, TheSmallestAdjacentPipeValue)
{
    CKitNetwork net;
    PrimarySecondary ps(net);
    CProject& project = net.Project();
    // At Ta: p0 (port 0), common (port 1), p2 (port 2).
    ps.p0->SetAnswer(0x0611, 3.0, 2);
    ps.p0->SetAnswer(0x0612, 30.0, 2);
    ps.common->SetAnswer(0x0611, 0.0, 2); // not above 0: ignored
    ps.common->SetAnswer(0x0612, 99.0, 2);
    ps.p2->SetAnswer(0x0611, 2.0, 4);
    ps.p2->SetAnswer(0x0612, 20.0, 2);
    double values[2] = {};
    BYTE statuses[2] = {};
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0606, 0), ps.Ta, 0, 1);
    request.m_Ports.Add(2);
    request.AddResult(false, &values[0], &statuses[0]);
    request.AddResult(false, &values[1], &statuses[1]);
    project.ResolveRequest(&request);
    EXPECT_EQ(values[0], 2.0);
    EXPECT_EQ(values[1], 20.0);
    // Every pipe's A status is OR-ed into both: 2 | 2 | 4.
    EXPECT_EQ(statuses[0], 6);
    EXPECT_EQ(statuses[1], 6);
    // The smallest adjacent value never walks past the first pipes.
    EXPECT_TRUE(ps.P->PortsAsked(0x06110000).empty());
    EXPECT_TRUE(ps.p3->m_PathRequests.empty());
}

TEST(CProjectResolverWalks, TheObjectsOfAClassAddTheirAnswers)
{
    CKitNetwork net;
    PrimarySecondary ps(net);
    CProject& project = net.Project();
    // From the secondary pump's two ports: Ta upstream, Tb behind the load. The load (not a
    // tee) is passed; each tee ends its branch.
    for (CKitTee* tee : {ps.Ta, ps.Tb}) {
        tee->SetAnswer(0x020B, -1, 1.5, 2);
        tee->SetAnswer(0x020C, -1, 2.5, 4);
    }
    ps.L->SetAnswer(0x020B, -1, 100.0, 2);
    double values[2] = {};
    BYTE statuses[2] = {};
    const CRuntimeClass* tees = RUNTIME_CLASS(CTee);
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0200, 0), ps.P, 0, 1);
    request.AddResult(false, &values[0], &statuses[0]);
    request.AddResult(false, &values[1], &statuses[1]);
    request.AddArgument(const_cast<CRuntimeClass*>(tees), nullptr);
    project.ResolveRequest(&request);
    EXPECT_EQ(values[0], 3.0); // 1.5 + 1.5
    EXPECT_EQ(values[1], 5.0); // 2.5 + 2.5
    EXPECT_EQ(statuses[0], 2);
    EXPECT_EQ(statuses[1], 4);
    EXPECT_TRUE(ps.B->PortsAsked(0x020B0000).empty());
    EXPECT_EQ(ps.L->PortsAsked(0x020B0000).size(), 0u); // not of the class: passed unasked
}

TEST(CProjectResolverWalks, TheLargestFlowWithThatObjectsSecondAnswer)
{
    CKitNetwork net;
    ReverseReturn rr(net);
    CProject& project = net.Project();
    // Along the flow from the pump's outlet: the loads answer their flows; L2 has the largest,
    // and its 0x0603 answer goes into result 1.
    const double flows[] = {3.0, 5.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        rr.L[i]->SetAnswer(0x0600, 0, flows[i], 2);
        rr.L[i]->SetAnswer(0x0603, 0, 10.0 * (i + 1), 4);
    }
    double values[2] = {};
    BYTE statuses[2] = {};
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0604, 0), rr.P, 1);
    request.AddResult(false, &values[0], &statuses[0]);
    request.AddResult(false, &values[1], &statuses[1]);
    project.ResolveRequest(&request);
    EXPECT_EQ(values[0], 5.0);
    EXPECT_EQ(values[1], 20.0);
    EXPECT_EQ(statuses[0], 2);
    EXPECT_EQ(statuses[1], 4);
}

TEST(CProjectResolverWalks, NetworkMaximaAskEveryRecordOfTheNetwork)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // Only the coil answers 25: the first answer replaces the default 30 although smaller.
    loop.C->SetAnswer(0x0303, -1, 25.0, 2);
    EXPECT_EQ(Resolve(project, 0x0303, loop.P, {0}), (std::pair<double, BYTE>{25.0, 2}));
    // The boiler answers 40 with status 4: the largest, statuses OR-ed.
    loop.B->SetAnswer(0x0303, -1, 40.0, 4);
    EXPECT_EQ(Resolve(project, 0x0303, loop.P, {0}), (std::pair<double, BYTE>{40.0, 6}));
}

TEST(CProjectResolverWalks, TheNetworksFluidIsCachedUntilTheNextRebuild)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    loop.C->m_AnswerHook = [](auto&, void* result, int code, int) -> BYTE {
        if ((code >> 16) != 0x0500)
            return 0;
        *static_cast<CFluid*>(result) = CFluid(FluidPropyleneGlycol, 0.3);
        return 2;
    };
    const auto fluidAt = [&](CComponent* component) {
        CFluid fluid;
        BYTE status = 0;
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0500, 0), component, 0);
        request.AddResult(false, &fluid, &status);
        project.ResolveRequest(&request);
        return std::pair{fluid, status};
    };
    auto [fluid, status] = fluidAt(loop.P);
    EXPECT_EQ(fluid.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(fluid.GetConcentration(), 0.3);
    EXPECT_EQ(status, 2);
    const std::size_t asked = loop.C->m_PathRequests.size();
    // Asked again from another component of the network: the cache answers.
    EXPECT_EQ(fluidAt(loop.B).first.GetType(), FluidPropyleneGlycol);
    EXPECT_EQ(loop.C->m_PathRequests.size(), asked);
    // A rebuild forgets the cache: the coil is asked again.
    net.Rebuild();
    fluidAt(loop.B);
    EXPECT_GT(loop.C->m_PathRequests.size(), asked);
}

TEST(CProjectResolverWalks, TheHighestAndLowestTemperaturesOfTheNetwork)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // Heating season: the boiler 180 and the coil 160 determined, the pump 200 as a default.
    loop.B->SetAnswer(0x0501, -1, 180.0, 2);
    loop.C->SetAnswer(0x0501, -1, 160.0, 2);
    loop.P->SetAnswer(0x0501, -1, 200.0, 4);
    // Highest: only status-2 answers count: 180.
    EXPECT_EQ(Resolve(project, 0x0502, loop.P, {0}), (std::pair<double, BYTE>{180.0, 2}));
    // Lowest: every answer counts: 160, statuses 2 | 4.
    EXPECT_EQ(Resolve(project, 0x0503, loop.P, {0}), (std::pair<double, BYTE>{160.0, 6}));
    // Cached per network and season: a changed answer is not seen until the caches go.
    loop.B->SetAnswer(0x0501, -1, 190.0, 2);
    EXPECT_EQ(Resolve(project, 0x0502, loop.C, {1}).first, 180.0);
    // The cooling season has its own entry.
    EXPECT_EQ(Resolve(project, 0x0502, loop.C, {1}, 1).first, 190.0);
}

// A kit component that answers a load-info kind with its own load at the port asked.
void AnswerOwnLoad(CKitComponent* component, int kind, double load)
{
    component->m_AnswerHook = [kind, load](auto& self, void* result, int code, int port) -> BYTE {
        if ((code >> 16) != kind)
            return 0;
        static_cast<CConsumptionLoadInfo*>(result)->AddEntry(nullptr, -1, &self, port, load, 2, 1.0, 0, 0, 0, false);
        return 2;
    };
}

TEST(CProjectResolverWalks, LoadInfosCountEveryLoadMetOnce)
{
    CKitNetwork net;
    ReverseReturn rr(net);
    CProject& project = net.Project();
    AnswerOwnLoad(rr.L[0], 0x0307, 5000.0); // Btu/h
    AnswerOwnLoad(rr.L[1], 0x0307, 7000.0);
    AnswerOwnLoad(rr.L[2], 0x0307, 9000.0);
    CConsumptionLoadInfo loads(0);
    BYTE status = 0;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0307, 0), rr.P, 1);
    request.AddResult(false, &loads, &status);
    project.ResolveRequest(&request);
    // 5000 + 7000 + 9000; each load once although the walk goes on through them.
    EXPECT_EQ(loads.m_EntryArray.GetSize(), 3);
    EXPECT_EQ(loads.GetTotalLoad(), 21000.0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(request.m_ResolverSet.GetSize(), 3);
}

TEST(CProjectResolverWalks, TheSupplyTemperatureWithTheLoadsItServes)
{
    CKitNetwork net;
    SingleLoop loop(net);
    CProject& project = net.Project();
    // The coil asks from its inlet; upstream the boiler's outlet answers 180 °F. The loads in
    // series from there (0x0401) are the coil's own 5000 Btu/h.
    loop.B->SetAnswer(0x0501, 1, 180.0, 2);
    AnswerOwnLoad(loop.C, 0x0401, 5000.0);
    const auto resolve = [&](double own) {
        double temperature = 0.0;
        CConsumptionLoadInfo loads(0);
        BYTE statuses[2] = {};
        CUpdateInfo request(CUpdateInfo::MakeCode(0x0400, 0), loop.C, 0);
        request.AddResult(false, &temperature, &statuses[0]);
        request.AddResult(true, &loads, &statuses[1]);
        request.AddArgument(&own, nullptr);
        project.ResolveRequest(&request);
        return std::tuple{temperature, statuses[0], loads, statuses[1]};
    };
    auto [temperature, status, loads, loadsStatus] = resolve(140.0);
    EXPECT_EQ(temperature, 180.0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(loads.GetTotalLoad(), 5000.0);
    EXPECT_EQ(loadsStatus, 2);

    // 700 °F is limited to 500 with status 6.
    loop.B->SetAnswer(0x0501, 1, 700.0, 2);
    auto [limited, limitedStatus, limitedLoads, limitedLoadsStatus] = resolve(140.0);
    EXPECT_EQ(limited, 500.0);
    EXPECT_EQ(limitedStatus, 6);

    // The asker's own temperature is not a supply: nothing else answers.
    loop.B->SetAnswer(0x0501, 1, 140.0, 2);
    auto [none, noneStatus, noLoads, noLoadsStatus] = resolve(140.0);
    EXPECT_EQ(none, -999.0);
    EXPECT_EQ(noneStatus, 1);
    EXPECT_EQ(noLoads.m_EntryArray.GetSize(), 0);
}

TEST(CProjectResolverWalks, TextsOfTheObjectsMetAreJoinedOnceEach)
{
    CKitNetwork net;
    ReverseReturn rr(net);
    CProject& project = net.Project();
    const char* texts[] = {"ZONE 1", "ZONE 2", "ZONE 2"};
    for (int i = 0; i < 3; ++i) {
        rr.L[i]->m_AnswerHook = [text = texts[i]](auto&, void* result, int code, int) -> BYTE {
            if ((code >> 16) != 0x0618)
                return 0;
            *static_cast<CString*>(result) = text;
            return 2;
        };
    }
    CString joined = "old";
    BYTE status = 0;
    CUpdateInfo request(CUpdateInfo::MakeCode(0x0618, 0), rr.P, 1);
    request.AddResult(false, &joined, &status);
    project.ResolveRequest(&request);
    // L1 is met first (S1's first branch), then L2 and L3; "ZONE 2" once.
    EXPECT_EQ(joined, CString("ZONE 1/ZONE 2"));
    EXPECT_EQ(status, 2);
    EXPECT_EQ(request.m_ResolverSet.GetSize(), 3);
}

} // namespace ResolverWalksTest
