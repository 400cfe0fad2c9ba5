// Cost of the connection network at scale: a generated hydronic network of n components (n =
// 2,000, 4,000, 8,000), rebuilt as a calculation rebuilds it (table, links, flow roles of both
// seasons, network numbers and caches, marks, solve, path circuits). The bar: under 20 ms at
// 2,000 components, and linear growth (the complexity fit).
//
// The network is made of identical loops of ten components and twelve automatic pipes:
//
//   S.1 -> P.0   P.1 -> T1.0   T1.1 -> L1.0   T1.2 -> T2.0   T2.1 -> L2.0   T2.2 -> L3.0
//   L1.1 -> R1.0   L2.1 -> R1.1   R1.2 -> R2.0   L3.1 -> R2.1   R2.2 -> V.0   V.1 -> S.0
//
// S a source, P a pump and L1-L3 loads (roles in, out), T1, T2, R1, R2 hydronic tees and V a valve
// without roles of their own: the tees' and the valve's roles are settled by the rebuild.
//
// The value requests of the same network: the rebuild, then every component files the requests
// a calculation of such a network makes (the fluid of its network; the loads their supply
// temperature, upstream to the source; the pump the largest flow it serves, downstream to the
// loads; the tees the flow that reaches them; the source the highest temperature of its
// network), and the queue is resolved once, each request retired with its final answer.
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnector.h"
#include "model/CFluid.h"
#include "model/CTee.h"
#include "model/CUpdateInfo.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

CQuorvexDoc* BenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

// A symbol-less component with the given port roles, a hydronic source or load at every port.
class CBenchComponent : public CComponent {
public:
    CBenchComponent(CProject* project, WORD tag, std::initializer_list<BYTE> roles, bool source, bool load)
        : CComponent(project), m_bSource(source), m_bLoad(load)
    {
        m_ClassTag = tag;
        m_ConnectPointArray.SetSize(static_cast<INT_PTR>(roles.size()));
        int port = 0;
        for (const BYTE role : roles)
            m_ConnectPointArray[port++].SetKind(0, ConnectionType::Hydronic, role);
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    CComponent* Clone() const override { return new CBenchComponent(*this); }
    bool IsHydronicSourceAt(int, int) const override { return m_bSource; }
    bool IsHydronicLoadAt(int, int) const override { return m_bLoad; }
    // The answers of the value-request benchmark: a source gives its network's fluid and its
    // supply temperature at its outlet, a load its flow, a pump the flow leaving it.
    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        if (!result)
            return 1;
        switch (code >> 16) {
        case 0x0500:
            if (!m_bSource)
                return 1;
            *static_cast<CFluid*>(result) = CFluid(FluidWater, 0.0);
            return 2;
        case 0x0501:
            if (!m_bSource || port != 1)
                return 1;
            *static_cast<double*>(result) = (code & 0xFFFF) == 0 ? 180.0 : 45.0; // °F
            return 2;
        case 0x0600:
            if (!m_bLoad)
                return 1;
            *static_cast<double*>(result) = 4.0; // gpm
            return 2;
        case 0x0602:
            if (m_ClassTag != ClassTag::Pump || port != 1)
                return 1;
            *static_cast<double*>(result) = 12.0; // gpm
            return 2;
        default:
            return 1;
        }
    }

private:
    bool m_bSource, m_bLoad;
};

class CBenchTee : public CTee {
public:
    explicit CBenchTee(CProject* project) : CTee(project)
    {
        m_ClassTag = ClassTag::TeePipeHydronic;
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    }
};

// A project holding loops of ten components until it has n (rounded up to whole loops). The
// network is not rebuilt while it is built.
std::unique_ptr<CProject> BuildHydronicNetwork(int n)
{
    auto project = std::make_unique<CProject>(BenchDocument());
    CProject* p = project.get();
    ++p->m_NetworkRebuildSuspend;
    ++p->m_UndoSuspend;
    using namespace PortFlowRole;
    auto add = [p](CComponent* c) {
        p->InsertComponent(c, nullptr);
        return c;
    };
    auto pipe = [p](CComponent* from, int fromPort, CComponent* to, int toPort) {
        auto* connector = new CConnector(p);
        connector->m_ClassTag = ClassTag::PipeHydronic;
        connector->SetEnds(from, fromPort, to, toPort);
        p->InsertConnector(connector);
    };
    for (int made = 0; made < n; made += 10) {
        CComponent* S = add(new CBenchComponent(p, ClassTag::Boiler, {Inlet, Outlet}, true, false));
        CComponent* P = add(new CBenchComponent(p, ClassTag::Pump, {Inlet, Outlet}, false, false));
        CComponent* T1 = add(new CBenchTee(p));
        CComponent* T2 = add(new CBenchTee(p));
        CComponent* R1 = add(new CBenchTee(p));
        CComponent* R2 = add(new CBenchTee(p));
        CComponent* L[3];
        for (auto*& load : L)
            load = add(new CBenchComponent(p, ClassTag::Coil, {Inlet, Outlet}, false, true));
        CComponent* V = add(new CBenchComponent(p, ClassTag::Component, {Unknown, Unknown}, false, false));
        pipe(S, 1, P, 0);
        pipe(P, 1, T1, 0);
        pipe(T1, 1, L[0], 0);
        pipe(T1, 2, T2, 0);
        pipe(T2, 1, L[1], 0);
        pipe(T2, 2, L[2], 0);
        pipe(L[0], 1, R1, 0);
        pipe(L[1], 1, R1, 1);
        pipe(R1, 2, R2, 0);
        pipe(L[2], 1, R2, 1);
        pipe(R2, 2, V, 0);
        pipe(V, 1, S, 0);
    }
    --p->m_UndoSuspend;
    --p->m_NetworkRebuildSuspend;
    return project;
}

void BM_RebuildNetwork(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<CProject> project = BuildHydronicNetwork(n);
    for (auto _ : state) {
        project->RebuildNetwork();
        benchmark::DoNotOptimize(project->m_NetworkCount);
    }
    // Every loop is one network, and every role is settled.
    state.counters["networks"] = project->m_NetworkCount;
    int unsettled = 0;
    for (const CConnectInfo& info : project->m_ConnectInfoArray)
        unsettled += info.m_nPort != -1 && (info.m_FlowRole[0] == 0 || info.m_FlowRole[1] == 0);
    state.counters["unsettled"] = unsettled;
    state.SetComplexityN(n);
}
BENCHMARK(BM_RebuildNetwork)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Where the answers of one component's requests go (the asker's own fields).
struct Answers {
    CFluid fluid;
    double values[2] = {};
    BYTE statuses[3] = {};
};

// Files the requests of every component (see the top of the file) and answers how many.
int FileRequests(CProject& project, std::vector<Answers>& answers)
{
    int filed = 0;
    const auto file = [&](int kind, CComponent* component, int port, void* value, BYTE* status) {
        auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(kind, 0), component, port);
        request->AddResult(false, value, status);
        project.QueueUpdateInfo(request);
        ++filed;
    };
    for (INT_PTR i = 0; i < project.m_ComponentArray.GetSize(); ++i) {
        CComponent* component = project.m_ComponentArray[i];
        Answers& a = answers[static_cast<std::size_t>(i)];
        if (component->IsTee()) {
            file(0x0602, component, 0, &a.values[0], &a.statuses[0]);
            continue;
        }
        file(0x0500, component, 0, &a.fluid, &a.statuses[2]);
        if (component->IsHydronicLoadAt(0, 0))
            file(0x0501, component, 0, &a.values[0], &a.statuses[0]);
        else if (component->IsHydronicSourceAt(0, 1))
            file(0x0502, component, 1, &a.values[0], &a.statuses[0]);
        else if (component->m_ClassTag == ClassTag::Pump)
            file(0x0600, component, 1, &a.values[0], &a.statuses[0]);
    }
    return filed;
}

void BM_RebuildAndResolveRequests(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<CProject> project = BuildHydronicNetwork(n);
    std::vector<Answers> answers(static_cast<std::size_t>(project->m_ComponentArray.GetSize()));
    int filed = 0;
    int left = 0;
    for (auto _ : state) {
        project->RebuildNetwork();
        filed = FileRequests(*project, answers);
        CProject& p = *project;
        for (p.m_UpdateInfoCursor = 0; p.m_UpdateInfoCursor < p.m_UpdateInfoQueue.GetSize(); ++p.m_UpdateInfoCursor)
            p.m_UpdateInfoQueue[p.m_UpdateInfoCursor]->Resolve(&p);
        left = static_cast<int>(p.m_UpdateInfoQueue.GetSize());
        p.ClearRequestQueue();
    }
    // Every request was answered and retired; a load's supply is its source's 180 °F.
    state.counters["requests"] = filed;
    state.counters["unanswered"] = left;
    int wrong = 0;
    for (INT_PTR i = 0; i < project->m_ComponentArray.GetSize(); ++i) {
        const CComponent* component = project->m_ComponentArray[i];
        wrong += component->IsHydronicLoadAt(0, 0) && answers[static_cast<std::size_t>(i)].values[0] != 180.0;
    }
    state.counters["wrong"] = wrong;
    state.SetComplexityN(n);
}
BENCHMARK(BM_RebuildAndResolveRequests)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
