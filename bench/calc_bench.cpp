// Cost of a whole calculation from scratch (CProject::Calculate, forced) on a generated project
// of n components (n = 2,000, 4,000, 8,000): site values, network rebuild (with the loop traces
// from every source and load outlet), the pre-pass, every
// object's own calculation (each files the value requests such a component makes), the pump
// and valve passes, the request sweeps and the hydronic head paths of every pump. The goal:
// under 100 ms at 2,000 components, and linear growth (the complexity fit).
//
// Three quarters of the components are hydronic loops of ten components and twelve pipes:
//
//   S.1 -> P.0   P.1 -> T1.0   T1.1 -> L1.0   T1.2 -> T2.0   T2.1 -> L2.0   T2.2 -> L3.0
//   L1.1 -> R1.0   L2.1 -> R1.1   R1.2 -> R2.0   L3.1 -> R2.1   R2.2 -> V.0   V.1 -> S.0
//
// S a source, P a pump owning head paths (tagged after the load it serves), L1-L3 loads, T and R
// hydronic tees, V a balancing valve tagged after its load. The rest are air branches of ten:
// an air handler feeding, through a chain of four duct tees, four diffusers and a space.
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnector.h"
#include "model/CFluid.h"
#include "model/CHydronicHeadInfo.h"
#include "model/CTee.h"
#include "model/CUpdateInfo.h"
#include "model/ClassTags.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace {

CQuorvexDoc* CalcBenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

// A symbol-less component of the given ports. When its calculation runs it files the requests
// a component of its kind makes (its network's fluid; a load its supply temperature; a pump
// the flow it serves), answers the head-path requests with a fixed loss, and an owner of head
// paths starts them afresh.
class CCalcBenchComponent : public CComponent {
public:
    CCalcBenchComponent(CProject* project, WORD tag, std::initializer_list<BYTE> roles, BYTE type, bool source,
                        bool load)
        : CComponent(project), m_bSource(source), m_bLoad(load)
    {
        m_ClassTag = tag;
        m_ConnectPointArray.SetSize(static_cast<INT_PTR>(roles.size()));
        int port = 0;
        for (const BYTE role : roles)
            m_ConnectPointArray[port++].SetKind(0, type, role);
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
    CComponent* Clone() const override { return new CCalcBenchComponent(*this); }
    // Every port shown, as the symbols of sources and loads show theirs (a component without a
    // symbol shows none), so that the rebuild's loop analysis traces from them.
    void ShowAllPorts()
    {
        HasActivePort(0);
        m_ActivePortArray.RemoveAll();
        for (int port = 0; port < GetConnectPointCount(); ++port)
            m_ActivePortArray.Add(port);
    }
    bool IsHydronicSourceAt(int, int) const override { return m_bSource; }
    bool IsHydronicLoadAt(int, int) const override { return m_bLoad; }
    bool IsTaggedFromServedLoad() const override
    {
        return m_ClassTag == ClassTag::Pump || m_ClassTag == ClassTag::ValveBalancing;
    }
    void SetServedLoad(CComponent* served, int) override { m_pServed = served; }

    void SetModified(bool recalculate) override
    {
        CComponent::SetModified(recalculate);
        if (IsOwner()) {
            for (int s = 0; s < 2; ++s)
                m_Head[s].Init(s, this, 0, 1);
        }
        if (GetPortType(0) != ConnectionType::Hydronic)
            return;
        File(0x0500, 0, &m_Fluid, &m_Status[0]);
        if (m_bLoad)
            File(0x0501, 0, &m_Value, &m_Status[1]);
        else if (IsOwner())
            File(0x0600, 1, &m_Value, &m_Status[1]);
    }

    BYTE AnswerPathRequest(void* result, int code, int port) override
    {
        if (!result)
            return 1;
        const int season = code & 0xFFFF;
        switch (code >> 16) {
        case 0x0500:
            if (!m_bSource)
                return 1;
            *static_cast<CFluid*>(result) = CFluid(FluidWater, 0.0);
            return 2;
        case 0x0501:
            if (!m_bSource || port != 1)
                return 1;
            *static_cast<double*>(result) = season == 0 ? 180.0 : 45.0; // °F
            return 2;
        case 0x0600:
            if (!m_bLoad)
                return 1;
            *static_cast<double*>(result) = 4.0; // gpm
            return 2;
        case CHydronicHeadInfo::FlowRequest:
            if (!IsOwner())
                return 1;
            *static_cast<double*>(result) = 12.0; // gpm
            return 2;
        case CHydronicHeadInfo::HeadLossRequest:
            if (IsOwner())
                return 1;
            *static_cast<double*>(result) = m_bSource ? 8.0 : 3.0; // ft of head
            return 2;
        case CHydronicHeadInfo::HeadInfoRequest:
            if (!IsOwner() || (port != 0 && port != 1) || (season != 0 && season != 1))
                return 1;
            *static_cast<CHydronicHeadInfo**>(result) = &m_Head[season];
            return 2;
        default:
            return 1;
        }
    }

    CComponent* m_pServed = nullptr;
    CHydronicHeadInfo m_Head[2];

private:
    bool IsOwner() const { return m_ClassTag == ClassTag::Pump; }
    void File(int kind, int port, void* value, BYTE* status)
    {
        auto* request = new CUpdateInfo(CUpdateInfo::MakeCode(kind, 0), this, port);
        request->AddResult(false, value, status);
        m_pProject->QueueUpdateInfo(request);
    }

    bool m_bSource, m_bLoad;
    CFluid m_Fluid;
    double m_Value = 0.0;
    BYTE m_Status[2] = {};
};

class CCalcBenchTee : public CTee {
public:
    CCalcBenchTee(CProject* project, WORD tag, BYTE type) : CTee(project)
    {
        m_ClassTag = tag;
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, type, PortFlowRole::Unknown);
    }
};

// A connector whose head-path answer is a fixed loss.
class CCalcBenchPipe : public CConnector {
public:
    CCalcBenchPipe(CProject* project, WORD tag) : CConnector(project) { m_ClassTag = tag; }
    BYTE AnswerPathRequest(void* result, int code, CComponent* component, int port) override
    {
        if (result && code >> 16 == CHydronicHeadInfo::HeadLossRequest) {
            *static_cast<double*>(result) = 0.5; // ft of head
            return 2;
        }
        return CConnector::AnswerPathRequest(result, code, component, port);
    }
};

std::unique_ptr<CProject> BuildProject(int n)
{
    auto project = std::make_unique<CProject>(CalcBenchDocument());
    CProject* p = project.get();
    ++p->m_NetworkRebuildSuspend;
    ++p->m_UndoSuspend;
    using namespace PortFlowRole;
    const auto add = [p](CComponent* c) {
        p->InsertComponent(c, nullptr);
        if (auto* shown = dynamic_cast<CCalcBenchComponent*>(c))
            shown->ShowAllPorts();
        return c;
    };
    const auto join = [p](WORD tag, CComponent* from, int fromPort, CComponent* to, int toPort) {
        auto* connector = new CCalcBenchPipe(p, tag);
        connector->SetEnds(from, fromPort, to, toPort);
        p->InsertConnector(connector);
    };
    const BYTE water = ConnectionType::Hydronic;
    const BYTE air = ConnectionType::Air;
    const int hydronic = n * 3 / 4;
    int made = 0;
    for (; made < hydronic; made += 10) {
        const auto pipe = [&](CComponent* from, int fromPort, CComponent* to, int toPort) {
            join(ClassTag::PipeHydronic, from, fromPort, to, toPort);
        };
        CComponent* S = add(new CCalcBenchComponent(p, ClassTag::Boiler, {Inlet, Outlet}, water, true, false));
        CComponent* P = add(new CCalcBenchComponent(p, ClassTag::Pump, {Inlet, Outlet}, water, false, false));
        CComponent* T1 = add(new CCalcBenchTee(p, ClassTag::TeePipeHydronic, water));
        CComponent* T2 = add(new CCalcBenchTee(p, ClassTag::TeePipeHydronic, water));
        CComponent* R1 = add(new CCalcBenchTee(p, ClassTag::TeePipeHydronic, water));
        CComponent* R2 = add(new CCalcBenchTee(p, ClassTag::TeePipeHydronic, water));
        CComponent* L[3];
        for (auto*& load : L)
            load = add(new CCalcBenchComponent(p, ClassTag::Coil, {Inlet, Outlet}, water, false, true));
        CComponent* V =
            add(new CCalcBenchComponent(p, ClassTag::ValveBalancing, {Unknown, Unknown}, water, false, false));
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
    for (; made < n; made += 10) {
        const auto duct = [&](CComponent* from, int fromPort, CComponent* to, int toPort) {
            join(ClassTag::Duct, from, fromPort, to, toPort);
        };
        CComponent* A = add(new CCalcBenchComponent(p, ClassTag::AirHandler, {Inlet, Outlet}, air, false, false));
        CComponent* previous = A;
        int previousPort = 1;
        for (int k = 0; k < 4; ++k) {
            CComponent* T = add(new CCalcBenchTee(p, ClassTag::TeeDuct, air));
            CComponent* D = add(new CCalcBenchComponent(p, ClassTag::Diffuser, {Inlet}, air, false, false));
            duct(previous, previousPort, T, 0);
            duct(T, 1, D, 0);
            previous = T;
            previousPort = 2;
        }
        CComponent* Sp = add(new CCalcBenchComponent(p, ClassTag::Space, {Inlet}, air, false, false));
        duct(previous, previousPort, Sp, 0);
    }
    --p->m_UndoSuspend;
    --p->m_NetworkRebuildSuspend;
    return project;
}

void BM_CalculateProject(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<CProject> project = BuildProject(n);
    for (auto _ : state) {
        project->Calculate(true);
        benchmark::DoNotOptimize(project->m_LastSweepCount);
    }
    // Every pump found its one closed loop and the load it serves; the sweeps settled.
    int pumps = 0;
    int loops = 0;
    int served = 0;
    for (CComponent* component : project->m_ComponentArray) {
        auto* c = dynamic_cast<CCalcBenchComponent*>(component);
        if (!c || c->m_ClassTag != ClassTag::Pump)
            continue;
        ++pumps;
        loops += c->m_Head[0].m_PathArray.GetSize() >= 1 && c->m_Head[0].m_bHasClosedLoop;
        served += c->m_pServed != nullptr;
    }
    state.counters["components"] = static_cast<double>(project->m_ComponentArray.GetSize());
    state.counters["pumps"] = pumps;
    state.counters["loops"] = loops;
    state.counters["pumps served"] = served;
    state.counters["sweeps"] = project->m_LastSweepCount;
    state.SetComplexityN(n);
}
BENCHMARK(BM_CalculateProject)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
