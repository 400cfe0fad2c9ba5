// Selection through a maker's library: what a repeated input costs once its answer is cached,
// against a round trip to the library (load, list, records, unload), and a whole automatic
// selection of a flow switch answered from the cache. Uses the test selection libraries of
// plugins/.
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/RegisterSpecialties.h"
#include "model/project/CProject.h"
#include "model/selection/CAPISelectionModule.h"
#include "model/selection/SelectionFolder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

CString GoodFolder()
{
    return CString((std::string(VT_PLUGIN_DIR) + "/good/").c_str());
}

CAPISelectionModule MakeModule()
{
    return CAPISelectionModule("FlowSwitch", 0, sizeof(FlowSwitchSelectionData), sizeof(FlowSwitchSpecificationData), 1,
                               GoodFolder() + "Pellimar/Flow Switch 0.so");
}

FlowSwitchSelectionData Input(double pressure)
{
    FlowSwitchSelectionData in;
    std::memset(&in, 0, sizeof in);
    in.m_One = 1;
    in.m_Type = 1;
    in.m_MaxPressure = pressure;
    return in;
}

// A list of two models and both records, answered from the front of the cache.
void BM_CachedList(benchmark::State& state)
{
    CAPISelectionModule module = MakeModule();
    const FlowSwitchSelectionData in = Input(100.0);
    module.CalcSelectionList(&in, false);
    FlowSwitchSpecificationData out;
    for (auto _ : state) {
        const int n = module.CalcSelectionList(&in, false);
        for (int i = 0; i < n; ++i)
            module.GetSpecificationData(i, &in, &out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CachedList);

// The input is the last of the 20 cached answers: a full scan, then the promotion.
void BM_CachedListAtTheBack(benchmark::State& state)
{
    CAPISelectionModule module = MakeModule();
    for (int p = 1; p <= 20; ++p) {
        const FlowSwitchSelectionData in = Input(p);
        module.CalcSelectionList(&in, false);
    }
    int p = 1;
    for (auto _ : state) {
        // Asking for 1, 2, ... in turn always finds the oldest answer at position 19.
        const FlowSwitchSelectionData in = Input(p);
        benchmark::DoNotOptimize(module.CalcSelectionList(&in, false));
        p = p % 20 + 1;
    }
}
BENCHMARK(BM_CachedListAtTheBack);

// The same list with the cache bypassed: the library is loaded, asked and unloaded each time.
void BM_LibraryRoundTrip(benchmark::State& state)
{
    CAPISelectionModule module = MakeModule();
    const FlowSwitchSelectionData in = Input(100.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.CalcSelectionList(&in, true));
}
BENCHMARK(BM_LibraryRoundTrip)->Unit(benchmark::kMicrosecond);

// A flow switch's automatic selection whose answer is cached: validation, basis, the module
// found by maker and path, the records copied and the candidate compared with the model held.
void BM_FlowSwitchSelectModel(benchmark::State& state)
{
    RegisterSpecialties();
    SetSelectionFolder(GoodFolder());
    CProject project;
    CFlowSwitch fs(&project);
    fs.m_MaxSystemPressure = 100.0;
    fs.SelectModel(0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(fs.SelectModel(0, false));
}
BENCHMARK(BM_FlowSwitchSelectModel);

} // namespace

BENCHMARK_MAIN();
