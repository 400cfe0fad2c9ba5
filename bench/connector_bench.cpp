// Cost of drawing the connectors of a large schematic: a whole drawing pass over N connectors,
// long horizontal and vertical runs scattered over a square so that they cross each other often
// (about five gaps in each connector), each drawn with its gaps and flow arrows, on the recording
// device context. A pass starts from an invalidated crossing index (as after an
// edit), so it includes building it. The scaling runs (2,500 to 10,000) keep the density of runs,
// so a pass that is not quadratic grows in proportion to N.
//
// The project answers come from the model tests' stand-ins until the project model exists; its
// crossing search goes through the real crossing index.
#include "model/CConnector.h"

#include "model/CConnectorCrossingIndex.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CRecordingDC.h"

#include <benchmark/benchmark.h>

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

// N connectors in a square whose side grows with the square root of N, so that the density of
// runs, and the number of crossings per connector, stay the same at every N. Half are mostly
// horizontal (a long run, a short jog, a long run), half mostly vertical.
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
        std::uniform_real_distribution<double> longRun(3.0, 12.0);
        std::uniform_real_distribution<double> shortRun(-2.0, 2.0);
        std::uniform_int_distribution<int> flow(0, 2);
        const auto snap = [](double v) { return std::round(v * 20.0) / 20.0; }; // a 0.05 grid
        for (int i = 0; i < count; ++i) {
            auto pipe = std::make_unique<CBenchPipe>(&project);
            CPointD p(snap(place(random)), snap(place(random)));
            pipe->m_Route.Add(p);
            const bool horizontal = i % 2 == 0;
            for (int leg = 0; leg < 3; ++leg) {
                const double length = snap(leg == 1 ? shortRun(random) : longRun(random));
                const bool alongX = (leg % 2 == 0) == horizontal;
                p = alongX ? CPointD(p.x + length, p.y) : CPointD(p.x, p.y + length);
                pipe->m_Route.Add(p);
            }
            pipe->m_ComputedFlow[0] = static_cast<BYTE>(flow(random));
            pipe->m_ComputedFlow[1] = pipe->m_ComputedFlow[0];
            pipes.push_back(pipe.get());
            project.InsertConnectorAt(pipe.release(), i);
        }
    }

    // One pass: the crossing index is made again, then every connector is drawn.
    void Draw(CMyDC& dc)
    {
        project.InvalidateCrossings();
        for (CBenchPipe* pipe : pipes)
            pipe->Draw(dc);
    }

    CProject project;
    std::vector<CBenchPipe*> pipes; // owned by the project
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

// The whole drawing pass on the recording device context; the log is emptied between passes.
void BM_DrawPassRecording(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CRecordingDC target(CDeviceCaps::Screen(1920, 1080, 96));
    CMyDC dc(&target, 1.0);
    // A first pass grows the log to its size, as a view's repeated repaints would; emptying it
    // keeps that room.
    drawing.Draw(dc);
    target.ClearRecords();
    for (auto _ : state) {
        drawing.Draw(dc);
        state.PauseTiming();
        state.counters["records"] = static_cast<double>(target.GetRecords().size());
        target.ClearRecords();
        state.ResumeTiming();
    }
    Count(state, drawing);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawPassRecording)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The same pass on a device context that draws nothing: the drawing code's own share.
void BM_DrawPassInformation(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CInformationDC target;
    CMyDC dc(&target, 1.0);
    for (auto _ : state)
        drawing.Draw(dc);
    Count(state, drawing);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawPassInformation)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Building the crossing index alone.
void BM_BuildCrossingIndex(benchmark::State& state)
{
    Drawing drawing(static_cast<int>(state.range(0)));
    CConnectorArray connectors;
    for (const auto& pipe : drawing.pipes)
        connectors.Add(pipe);
    CConnectorCrossingIndex index;
    for (auto _ : state) {
        index.Build(connectors);
        benchmark::DoNotOptimize(index.GetVerticalCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildCrossingIndex)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
