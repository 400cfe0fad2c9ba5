// Cost of routing and drawing the connectors of a large schematic on the project: N connectors,
// each between the ports of two components, long horizontal and vertical Z routes scattered over
// a square so that they cross each other often (about five gaps in each connector), each drawn
// with its gaps and flow arrows.
//
// A pass is what the view does after the components moved: every component moves, every
// connector is fitted to its ports again (CConnector::FitToPorts), which marks the project's
// crossings out of date, and every connector is drawn, its gaps found through the project's own
// crossing search. The moves alternate back and forth, so every pass routes and draws the same
// drawing. BM_FollowPorts measures the other way the route code follows a move, the one a
// rebuild takes: each component moves the connectors at its port to it and tidies them
// (CComponent::MoveConnectorsToPort), finding them through the project's object index.
//
// The scaling runs (5,000 to 80,000) keep the density of runs, so a pass that is not quadratic
// grows in proportion to N. Besides the timings:
// - BM_FitToPorts fits freshly drawn two-point routes to their ports (each becomes a Z route and
//   marks the project modified), as after connectors were drawn or a file was opened;
// - the recording passes report the records of a pass and what the recording device context
//   holds for them: bytes per record and per connector from the heap in use before and after
//   the first pass, and bytes per record by the device context's own count;
// - every pass reports how often the crossing index was built (once is right).
#include "model/CConnector.h"

#include "model/CComponent.h"
#include "model/CConnectorCrossingIndex.h"
#include "model/CMyDC.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CRecordingDC.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// A hydronic pipe as the drawing sees it: a class colour, a solid line (dashed while the network
// solve has found no flow direction), a line width.
class CBenchPipe : public CConnector {
public:
    explicit CBenchPipe(CProject* project) : CConnector(project) { m_ClassTag = 0x211; }
    COLORREF GetDrawColour() const override { return 0x00C08040; }
    int GetLineStyle(bool) const override { return 0; }
    double GetLineWidth() const override { return 0.02; }
};

// A component with one port at its insertion point, facing the given way.
class CBenchTerminal : public CComponent {
public:
    CBenchTerminal(CProject* project, const CPointD& at, BYTE direction) : CComponent(project)
    {
        m_Position = at;
        m_ConnectPointArray.SetSize(1);
        m_ConnectPointArray[0].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
        CConnectPointDisplayData& display = m_ConnectPointArray[0].m_DisplayData;
        display.m_Offset = CPointD(0.0, 0.0);
        display.m_Direction = direction;
        display.m_StubLength = 0.0;
    }
    int GetConnectPointCount() const override { return 1; }
    // What a rebuild does for each port once the component stands where it moved to.
    using CComponent::MoveConnectorsToPort;
};

// Heap bytes in use, small blocks and mapped ones.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// N connectors in a square whose side grows with the square root of N, so that the density of
// runs, and the number of crossings per connector, stay the same at every N. Half leave a port
// facing right for a port facing left 6-24 units further on and a little above or below it (a
// horizontal Z), half leave a port facing down for one facing up (a vertical Z). Jogs are longer
// than the route tolerance, so tidying keeps them.
struct Drawing {
    explicit Drawing(int count)
    {
        project.m_SchematicScale = 1.0;
        project.m_OptionFlags |= ProjectOption::ShowFlowArrows;
        project.m_ArrowMinLength = 0.25;
        project.m_ArrowSpacing = 1.0;

        std::mt19937 random(7);
        const double side = 3.2 * std::sqrt(static_cast<double>(count)); // drawing units
        std::uniform_real_distribution<double> place(0.0, side);
        std::uniform_real_distribution<double> longRun(6.0, 24.0);
        std::uniform_real_distribution<double> jogRun(0.25, 2.0);
        std::uniform_int_distribution<int> sign(0, 1);
        std::uniform_int_distribution<int> flow(0, 2);
        const auto snap = [](double v) { return std::round(v * 20.0) / 20.0; }; // a 0.05 grid
        for (int i = 0; i < count; ++i) {
            const bool horizontal = i % 2 == 0;
            const CPointD s(snap(place(random)), snap(place(random)));
            const double along = snap(longRun(random));
            const double jog = snap(jogRun(random)) * (sign(random) ? 1.0 : -1.0);
            const CPointD f = horizontal ? CPointD(s.x + along, s.y + jog) : CPointD(s.x + jog, s.y + along);
            auto* start = new CBenchTerminal(&project, s, horizontal ? PortDirection::Right : PortDirection::Bottom);
            auto* end = new CBenchTerminal(&project, f, horizontal ? PortDirection::Left : PortDirection::Top);
            project.InsertComponentAt(start, 2 * i);
            project.InsertComponentAt(end, 2 * i + 1);
            auto* pipe = new CBenchPipe(&project);
            pipe->m_ComputedFlow[0] = static_cast<BYTE>(flow(random));
            pipe->m_ComputedFlow[1] = pipe->m_ComputedFlow[0];
            project.InsertConnectorAt(pipe, i);
            pipe->SetEnds(start, 0, end, 0);
            pipes.push_back(pipe);
            terminals.push_back(start);
            terminals.push_back(end);
        }
        ResetRoutes();
        FitAll();
    }

    // Every route back to a straight line between its ports, as just drawn.
    void ResetRoutes()
    {
        for (CBenchPipe* pipe : pipes) {
            pipe->m_Route.RemoveAll();
            pipe->m_Route.Add(pipe->m_pStartComponent->GetPortPosition(0));
            pipe->m_Route.Add(pipe->m_pEndComponent->GetPortPosition(0));
        }
        project.InvalidateCrossings();
    }

    void FitAll()
    {
        for (CBenchPipe* pipe : pipes)
            pipe->FitToPorts(false);
    }

    // Every component moves a little, alternately there and back.
    void MoveComponents()
    {
        const double step = (m_Passes++ % 2 == 0) ? 0.05 : -0.05;
        for (CBenchTerminal* terminal : terminals)
            terminal->MoveBy(CPointD(step, step));
    }

    // The components move, and every connector is fitted to its ports again.
    void Route()
    {
        MoveComponents();
        FitAll();
    }

    // The components move, and each moves the connectors at its port to it.
    void FollowPorts()
    {
        MoveComponents();
        for (CBenchTerminal* terminal : terminals)
            terminal->MoveConnectorsToPort(0);
    }

    void Draw(CMyDC& dc)
    {
        for (CBenchPipe* pipe : pipes)
            pipe->Draw(dc);
    }

    // One pass: routing, then drawing.
    void Pass(CMyDC& dc)
    {
        Route();
        Draw(dc);
    }

    CProject project;
    std::vector<CBenchPipe*> pipes;          // owned by the project
    std::vector<CBenchTerminal*> terminals;  // owned by the project: start, end of each pipe
    int m_Passes = 0;
};

// Lines, gaps and arrows per pass, reported with the timings.
void Count(benchmark::State& state, const Drawing& drawing)
{
    double lines = 0.0;
    double arrows = 0.0;
    double segments = 0.0;
    for (const auto& pipe : drawing.pipes) {
        lines += static_cast<double>(pipe->m_RenderSegments.GetSize());
        arrows += static_cast<double>(pipe->m_RenderArrows.GetSize());
        segments += static_cast<double>(pipe->m_Route.GetSize() - 1);
    }
    state.counters["lines"] = lines;
    state.counters["gaps"] = lines - segments; // every gap adds one line
    state.counters["arrows"] = arrows;
}

// Fitting every connector of a fresh drawing (two-point routes) to its ports.
void BM_FitToPorts(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        drawing.ResetRoutes();
        state.ResumeTiming();
        drawing.FitAll();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FitToPorts)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// The routing step of a pass alone.
void BM_Route(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        drawing.Route();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Route)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// The components move and each moves the connectors at its port to it, as a rebuild does.
void BM_FollowPorts(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        drawing.FollowPorts();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FollowPorts)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// The whole pass, routing and drawing, on the recording device context; the log is emptied
// between passes.
void BM_PassRecording(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CRecordingDC target(CDeviceCaps::Screen(1920, 1080, 96));
    CMyDC dc(&target, 1.0);
    // A first pass grows the log to its size, as a view's repeated repaints would; emptying it
    // keeps that room. The connectors' own drawing data are made before, on a device context
    // that keeps nothing, so that the heap the recording pass takes is what the log costs.
    {
        CInformationDC information;
        CMyDC warm(&information, 1.0);
        drawing.Pass(warm);
    }
    const double heapBefore = HeapInUse();
    drawing.Pass(dc);
    const double heapAfter = HeapInUse();
    const double records = static_cast<double>(target.GetRecords().size());
    state.counters["storage/record"] = static_cast<double>(target.GetStorageSize()) / records;
    target.ClearRecords();
    const unsigned long long buildsBefore = drawing.project.GetCrossingIndexBuildCount();
    for (auto _ : state) {
        drawing.Pass(dc);
        state.PauseTiming();
        target.ClearRecords();
        state.ResumeTiming();
    }
    const unsigned long long builds = drawing.project.GetCrossingIndexBuildCount() - buildsBefore;
    Count(state, drawing);
    state.counters["records"] = records;
    state.counters["bytes/record"] = (heapAfter - heapBefore) / records;
    state.counters["bytes/connector"] = (heapAfter - heapBefore) / static_cast<double>(drawing.pipes.size());
    state.counters["builds/pass"] = static_cast<double>(builds) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PassRecording)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// The same pass on a device context that draws nothing: the model's own share.
void BM_PassInformation(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CInformationDC target;
    CMyDC dc(&target, 1.0);
    const unsigned long long buildsBefore = drawing.project.GetCrossingIndexBuildCount();
    for (auto _ : state)
        drawing.Pass(dc);
    const unsigned long long builds = drawing.project.GetCrossingIndexBuildCount() - buildsBefore;
    Count(state, drawing);
    state.counters["builds/pass"] = static_cast<double>(builds) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PassInformation)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// Building the crossing index alone.
void BM_BuildCrossingIndex(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CConnectorCrossingIndex index;
    for (auto _ : state) {
        index.Build(drawing.project.m_ConnectorArray);
        benchmark::DoNotOptimize(index.GetVerticalCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildCrossingIndex)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
