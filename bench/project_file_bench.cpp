// Cost of writing and reading a whole project file: n components and n connectors (the i-th
// from component i to component i + 1, with a route of three points), a component annotation on
// every tenth component, notes and the settings of a new project. Each run writes the file and
// reads it back, through memory (the clipboard, merge and undo streams) and through a file on
// disk. A read includes making the file's new project and the steps after loading; the project
// read is destroyed outside the timed part. The bar: under 300 ms each way at n = 20,000, and
// at most twice the time per doubling of n (run for 20,000 and 40,000 with the complexity fit).
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CAnnotationComponent.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CNote.h"
#include "model/project/CProject.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

void Fill(CProject& project, int n)
{
    for (int i = 0; i < n; ++i) {
        auto* component = new CComponent(&project);
        component->SetPosition(CPointD(2.0 * (i % 200), 2.0 * (i / 200)));
        project.m_ComponentArray.Add(component);
    }
    for (int i = 0; i < n; ++i) {
        auto* connector = new CConnector(&project);
        CComponent* from = project.m_ComponentArray[i];
        CComponent* to = project.m_ComponentArray[(i + 1) % n];
        connector->m_pStartComponent = from;
        connector->m_nStartPort = 0;
        connector->m_pEndComponent = to;
        connector->m_nEndPort = 1;
        connector->m_Route.Add(from->GetPosition());
        connector->m_Route.Add(CPointD(to->GetPosition().x, from->GetPosition().y));
        connector->m_Route.Add(to->GetPosition());
        project.m_ConnectorArray.Add(connector);
    }
    for (int i = 0; i < n; i += 10) {
        auto* annotation = new CAnnotationComponent(&project);
        annotation->m_pOwner = project.m_ComponentArray[i];
        annotation->m_ItemIds.Add(0);
        annotation->m_ItemIds.Add(1);
        project.m_AnnotationArray.Add(annotation);
    }
    for (int i = 0; i < 20; ++i)
        project.m_NoteArray.Add(new CNote("Verify clearances before installation.", CNote::DefaultFlags));
    project.m_ProjectName = "Benchmark";
    project.RebuildObjectIndexes();
}

struct Quiet {
    Quiet()
    {
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
        RegisterAllFamilies();
    }
};

std::vector<BYTE> WriteToMemory(CQuorvexProjectFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(mem.GetData(), mem.GetData() + mem.GetLength());
}

void BM_WriteMemory(benchmark::State& state)
{
    static Quiet quiet;
    const int n = static_cast<int>(state.range(0));
    CQuorvexProjectFile file(nullptr, true);
    Fill(*file.GetProject(), n);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<BYTE> written = WriteToMemory(file);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(n);
}

void BM_ReadMemory(benchmark::State& state)
{
    static Quiet quiet;
    const int n = static_cast<int>(state.range(0));
    std::vector<BYTE> bytes;
    {
        CQuorvexProjectFile file(nullptr, true);
        Fill(*file.GetProject(), n);
        bytes = WriteToMemory(file);
    }
    for (auto _ : state) {
        auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
        CMemFile mem(bytes.data(), bytes.size());
        CArchive ar(&mem, CArchive::load);
        file->Serialize(ar);
        if (file->GetProject()->m_ComponentArray.GetSize() != n)
            state.SkipWithError("wrong component count");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

std::filesystem::path BenchFile()
{
    return std::filesystem::temp_directory_path() /
           ("vt_project_file_bench_" + std::to_string(::getpid()) + ".vantrel");
}

void BM_WriteFile(benchmark::State& state)
{
    static Quiet quiet;
    const int n = static_cast<int>(state.range(0));
    CQuorvexProjectFile file(nullptr, true);
    Fill(*file.GetProject(), n);
    const std::filesystem::path path = BenchFile();
    for (auto _ : state) {
        CFile disk;
        if (!disk.Open(CString(path.string()), CFile::modeCreate | CFile::modeWrite)) {
            state.SkipWithError("cannot write the file");
            break;
        }
        CArchive ar(&disk, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        disk.Close();
    }
    std::filesystem::remove(path);
    state.SetComplexityN(n);
}

void BM_ReadFile(benchmark::State& state)
{
    static Quiet quiet;
    const int n = static_cast<int>(state.range(0));
    const std::filesystem::path path = BenchFile();
    {
        CQuorvexProjectFile file(nullptr, true);
        Fill(*file.GetProject(), n);
        CFile disk;
        if (!disk.Open(CString(path.string()), CFile::modeCreate | CFile::modeWrite)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        CArchive ar(&disk, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        disk.Close();
    }
    for (auto _ : state) {
        auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
        CFile disk;
        if (!disk.Open(CString(path.string()), CFile::modeRead)) {
            state.SkipWithError("cannot read the file");
            break;
        }
        CArchive ar(&disk, CArchive::load);
        file->Serialize(ar);
        ar.Close();
        disk.Close();
        if (file->GetProject()->m_ComponentArray.GetSize() != n)
            state.SkipWithError("wrong component count");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_WriteMemory)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadMemory)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteFile)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadFile)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
