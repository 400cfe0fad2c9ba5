// Loading the equipment data file repeatedly in one process: every one of the 6,436 slots filled
// with a typical symbol (bench/TypicalSymbol.h). The first load in a fresh process, which is what
// start-up costs, is measured from outside by datafile_load.
#include "bench/TypicalSymbol.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Writes the full data file once per run and answers its path.
const std::string& FullDataFile()
{
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("datafile_bench_" + std::to_string(getpid()) + ".qvd")).string();
        CQuorvexDataFile file(p.c_str());
        FillWithTypicalSymbols(file, 6436);
        CFile out(p.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        return p;
    }();
    return path;
}

void BM_LoadFullDataFile(benchmark::State& state)
{
    const std::string& path = FullDataFile();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    for (auto _ : state) {
        auto file = std::make_unique<CQuorvexDataFile>(path.c_str());
        if (!file->Load())
            state.SkipWithError("the data file did not load");
        benchmark::DoNotOptimize(file->GetMaster(6435));
        // The symbols live until the program ends; freeing them is not part of the load.
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFullDataFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(FullDataFile().c_str());
    return 0;
}
