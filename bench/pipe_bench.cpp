// Cost of sizing hydronic pipes and computing their losses: a generated set of pipes of mixed
// materials, flows, lengths, fluids and fittings, each recalculated as the project's calculation
// recalculates it once its network answers have arrived (design flow, minimum diameter, size
// choice, friction, pipe and fitting losses, volume).
#include "components/pipes/CPipeHydronic.h"
#include "model/CFluid.h"
#include "model/project/CProject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The pipes of one run, owned here (they take part in no network).
std::vector<std::unique_ptr<CPipeHydronic>> MakePipes(CProject& project, int count)
{
    static const BYTE materials[] = {0, 1, 2, 3, 4, 5, 6, 9, 12, 20};
    static const BYTE methods[] = {1, 1, 1, 6, 9};
    const CFluid water;
    const CFluid glycol(FluidPropyleneGlycol, 0.3);
    std::vector<std::unique_ptr<CPipeHydronic>> pipes;
    pipes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto pipe = std::make_unique<CPipeHydronic>(&project);
        pipe->m_Material = materials[i % 10];
        pipe->m_FittingHeadLossMethod = methods[i % 5];
        pipe->m_EnteredLength = 10.0 + (i * 37) % 190;
        for (int k = 0; k < PipeHydronicFitting_Total; ++k)
            pipe->m_FittingCount[k] = (i + k) % 4;
        for (int k = 0; k < PipeHydronicFitting_Total; ++k)
            pipe->m_FittingEquivalentLength[k][0] = pipe->m_FittingEquivalentLength[k][1] = 2.0 + k;
        const CFluid& fluid = i % 3 == 0 ? glycol : water;
        const double heating = 140.0 + (i * 13) % 60; // F
        const double cooling = 42.0 + (i * 7) % 14;   // F
        pipe->m_Flow[0] = 1.0 + (i * 53) % 400;       // gpm
        pipe->m_Flow[1] = 1.0 + (i * 29) % 600;
        pipe->m_Density[0] = fluid.GetDensity(heating);
        pipe->m_Viscosity[0] = fluid.GetViscosity(heating);
        pipe->m_Density[1] = fluid.GetDensity(cooling);
        pipe->m_Viscosity[1] = fluid.GetViscosity(cooling);
        pipes.push_back(std::move(pipe));
    }
    return pipes;
}

void BM_SizePipes(benchmark::State& state)
{
    CProject project;
    const auto pipes = MakePipes(project, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& pipe : pipes)
            pipe->Recalculate();
        benchmark::DoNotOptimize(pipes.back()->m_TotalHeadLoss[1]);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SizePipes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FrictionFactor(benchmark::State& state)
{
    double re = 2000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PipeColebrookFrictionFactor(re, 0.00015, 0.17225));
        re = re > 1e6 ? 2000.0 : re * 1.37;
    }
}
BENCHMARK(BM_FrictionFactor);

} // namespace

BENCHMARK_MAIN();
