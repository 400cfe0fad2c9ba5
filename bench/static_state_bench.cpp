// Cost of the program's shared state and of the wizard data file:
// - StartUpTearDown: one start-up and tear-down of the shared state (every sort state, remembered
//   input, wizard data object and program-wide object). It runs once before the first window;
//   the bar is about a millisecond, most of which is the fallback unit system reading the user's
//   locale for its currency form.
// - SortStateLookup: finding a page class's sort state by name, which a list page does every
//   time it fills or sorts its list; well under a microsecond.
// - WizardFileWrite / WizardFileRead: a hydronic-system description of n loops of 20 loads each
//   written to and read from a wizard data file in memory. The bar: under 50 ms each way for
//   100 loops (2,000 loads, far beyond a real system).
#include "app/CProgramStatics.h"
#include "app/CQuorvexSystemHydronicFile.h"
#include "app/CSystemHydronic.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void StartUpTearDown(benchmark::State& state)
{
    for (auto _ : state) {
        CProgramStatics::StartUp();
        benchmark::DoNotOptimize(&CProgramStatics::Get());
        CProgramStatics::TearDown();
    }
}
BENCHMARK(StartUpTearDown)->Unit(benchmark::kMicrosecond);

void SortStateLookup(benchmark::State& state)
{
    CProgramStatics::StartUp();
    CListSortStates& states = CProgramStatics::Get().m_ListSortStates;
    const char* const owners[] = {"CPPBoilerSelection", "CPPChillerACSummaryLoad", "CPPValveZone3WaySelection",
                                  "CDlgManageShortcuts"};
    for (auto _ : state)
        for (const char* owner : owners)
            benchmark::DoNotOptimize(states.Find(owner));
    CProgramStatics::TearDown();
}
BENCHMARK(SortStateLookup);

void Fill(CSystemHydronic& system, int loops)
{
    system.m_LoopArray.SetSize(loops);
    for (int i = 0; i < loops; ++i) {
        CSystemHydronic::CLoop& loop = system.m_LoopArray[i];
        loop.m_LoadArray.SetSize(20);
        for (int j = 0; j < 20; ++j) {
            loop.m_LoadArray[j].m_EquipmentTag.Format("FC-%d-%d", i + 1, j + 1);
            loop.m_LoadArray[j].m_HeatingLoad = 12000.0 + j;
        }
    }
}

std::vector<BYTE> Write(CSystemHydronic& system)
{
    CQuorvexSystemHydronicFile file(&system);
    CMemFile mem;
    CArchive ar(&mem, CArchive::store, 4096);
    file.Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(mem.GetData(), mem.GetData() + mem.GetLength());
}

void WizardFileWrite(benchmark::State& state)
{
    CSystemHydronic system(true);
    Fill(system, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Write(system));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WizardFileWrite)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void WizardFileRead(benchmark::State& state)
{
    CSystemHydronic system(true);
    Fill(system, static_cast<int>(state.range(0)));
    const std::vector<BYTE> bytes = Write(system);
    for (auto _ : state) {
        CSystemHydronic read(true);
        CMemFile mem(bytes.data(), bytes.size());
        CArchive ar(&mem, CArchive::load, 4096);
        CQuorvexSystemHydronicFile file(&read);
        file.Serialize(ar);
        benchmark::DoNotOptimize(read.m_LoopArray.GetSize());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WizardFileRead)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
