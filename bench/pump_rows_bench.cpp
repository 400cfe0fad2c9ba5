// Copy, compare and store of 20,000 pumps: the work a project does with a family's stored
// fields when it copies a selection, checks an edit for a change and writes the file.
#include "components/pumps/CPump.h"

#include "common/CQuorvexFile.h"
#include "components/families/Families.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int PumpCount = 20000;

// Pumps whose fields differ from one to the next, as in a real project.
std::vector<std::unique_ptr<CPump>> MakePumps(CProject* project)
{
    std::vector<std::unique_ptr<CPump>> pumps;
    pumps.reserve(PumpCount);
    for (int i = 0; i < PumpCount; ++i) {
        auto pump = std::make_unique<CPump>(project);
        pump->m_LocationText = "Mechanical room";
        pump->m_MotorSize = 0.5 * (i % 40);
        pump->m_FlowPortion[i % 2] = 0.5;
        pump->m_OtherHeadLoss[1] = i;
        pumps.push_back(std::move(pump));
    }
    return pumps;
}

class CBenchFile : public CQuorvexFile {};

void BM_CopyPumps(benchmark::State& state)
{
    RegisterAllFamilies();
    CProject project;
    auto sources = MakePumps(&project);
    auto targets = MakePumps(&project);
    for (auto _ : state) {
        for (int i = 0; i < PumpCount; ++i)
            *targets[i] = *sources[(i + 1) % PumpCount];
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyPumps)->Unit(benchmark::kMillisecond);

void BM_ComparePumps(benchmark::State& state)
{
    RegisterAllFamilies();
    CProject project;
    auto a = MakePumps(&project);
    auto b = MakePumps(&project);
    for (auto _ : state) {
        int differing = 0;
        for (int i = 0; i < PumpCount; ++i)
            differing += a[i]->DiffersFrom(*b[i]) ? 1 : 0; // equal: every field is compared
        benchmark::DoNotOptimize(differing);
    }
}
BENCHMARK(BM_ComparePumps)->Unit(benchmark::kMillisecond);

void BM_StorePumps(benchmark::State& state)
{
    RegisterAllFamilies();
    CProject project;
    auto pumps = MakePumps(&project);
    for (auto _ : state) {
        CMemFile mem;
        CBenchFile file;
        {
            CArchive ar(&mem, CArchive::store);
            for (auto& pump : pumps)
                pump->Serialize(ar, &file);
            ar.Close();
        }
        benchmark::DoNotOptimize(mem.GetLength());
    }
}
BENCHMARK(BM_StorePumps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
