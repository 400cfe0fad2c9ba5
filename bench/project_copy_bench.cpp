// Cost of moving a large drawing between projects: n components and n connectors (the i-th from
// component i to component i + 1, with a route of three points), a component annotation on every
// tenth component, and the settings of a new project.
//
// "CopySelection" is the project's side of the view's Copy of everything: a clipboard project
// made for the document and assigned its settings, borrowing every object by pointer, written to
// memory in the project-file format and deleted, then every object given back to the document's
// project (AttachAllObjects, which refreshes the annotations).
// "Merge" is CProject::MergeProject of a project read from such bytes into a document's project
// that already holds the drawing, as one undo step; "Paste" adds the reading of the bytes to it.
// The destination and the source are made, and destroyed, outside the timed part.
// "SettingsCopy" is the copy constructor alone (the settings undo item's snapshot).
//
// The bar: under 300 ms each at n = 20,000, growing linearly (run for 10,000 to 40,000 with the
// complexity fit).
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CAnnotationComponent.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

CQuorvexDoc* CopyBenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

struct QuietCopyBench {
    QuietCopyBench()
    {
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
        RegisterAllFamilies();
    }
};

// A document's project holding the drawing; its lists indexed once, no undo recorded.
std::unique_ptr<CProject> MakeDrawing(int n)
{
    auto project = std::make_unique<CProject>(CopyBenchDocument());
    for (int i = 0; i < n; ++i) {
        auto* component = new CComponent(project.get());
        component->SetPosition(CPointD(2.0 * (i % 200), 2.0 * (i / 200)));
        project->m_ComponentArray.Add(component);
    }
    for (int i = 0; i < n; ++i) {
        auto* connector = new CConnector(project.get());
        CComponent* from = project->m_ComponentArray[i];
        CComponent* to = project->m_ComponentArray[(i + 1) % n];
        connector->m_pStartComponent = from;
        connector->m_nStartPort = 0;
        connector->m_pEndComponent = to;
        connector->m_nEndPort = 1;
        connector->m_Route.Add(from->GetPosition());
        connector->m_Route.Add(CPointD(to->GetPosition().x, from->GetPosition().y));
        connector->m_Route.Add(to->GetPosition());
        project->m_ConnectorArray.Add(connector);
    }
    for (int i = 0; i < n; i += 10) {
        auto* annotation = new CAnnotationComponent(project.get());
        annotation->m_pOwner = project->m_ComponentArray[i];
        annotation->m_ItemIds.Add(0);
        project->m_AnnotationArray.Add(annotation);
    }
    project->RebuildObjectIndexes();
    return project;
}

// The Copy command's project side: the bytes of the clipboard project.
std::vector<BYTE> CopyToClipboard(CProject& project)
{
    std::vector<BYTE> bytes;
    {
        CQuorvexProjectFile file(nullptr, true);
        CProject& clipboard = *file.GetProject();
        clipboard = project;
        ++clipboard.m_NetworkRebuildSuspend;
        ++clipboard.m_UndoSuspend;
        clipboard.m_bBorrowedObjects = 1;
        for (CComponent* component : project.m_ComponentArray)
            clipboard.InsertComponent(component, nullptr);
        for (CConnector* connector : project.m_ConnectorArray)
            clipboard.InsertConnector(connector);
        for (CAnnotation* annotation : project.m_AnnotationArray)
            clipboard.InsertAnnotation(annotation);
        CMemFile mem;
        CArchive ar(&mem, CArchive::store);
        file.Serialize(ar);
        ar.Close();
        bytes.assign(mem.GetData(), mem.GetData() + mem.GetLength());
    }
    project.AttachAllObjects();
    return bytes;
}

std::unique_ptr<CQuorvexProjectFile> ReadClipboard(const std::vector<BYTE>& bytes)
{
    auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
    CMemFile mem(const_cast<BYTE*>(bytes.data()), bytes.size());
    CArchive ar(&mem, CArchive::load);
    file->Serialize(ar);
    return file;
}

void BM_CopySelection(benchmark::State& state)
{
    static QuietCopyBench quiet;
    const int n = static_cast<int>(state.range(0));
    const std::unique_ptr<CProject> project = MakeDrawing(n);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<BYTE> bytes = CopyToClipboard(*project);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    if (project->m_ComponentArray[0]->m_pProject != project.get())
        state.SkipWithError("objects not given back");
    state.counters["bytes"] = static_cast<double>(size);
    state.SetComplexityN(n);
}

// Merges the clipboard into a fresh copy of the drawing; with read, the bytes are read inside the
// timed part too.
void RunMerge(benchmark::State& state, bool read)
{
    static QuietCopyBench quiet;
    const int n = static_cast<int>(state.range(0));
    std::vector<BYTE> bytes;
    {
        const std::unique_ptr<CProject> source = MakeDrawing(n);
        bytes = CopyToClipboard(*source);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CProject> destination = MakeDrawing(n);
        std::unique_ptr<CQuorvexProjectFile> pasted;
        if (!read)
            pasted = ReadClipboard(bytes);
        state.ResumeTiming();

        if (read)
            pasted = ReadClipboard(bytes);
        destination->RequestNewUndoStep();
        destination->MergeProject(*pasted->GetProject());
        pasted->GetProject()->m_bBorrowedObjects = 1;
        destination->CloseUndoStep();

        state.PauseTiming();
        if (destination->m_ComponentArray.GetSize() != 2 * n || destination->m_ConnectorArray.GetSize() != 2 * n)
            state.SkipWithError("wrong object count");
        pasted.reset();
        destination.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

void BM_Merge(benchmark::State& state)
{
    RunMerge(state, false);
}

void BM_Paste(benchmark::State& state)
{
    RunMerge(state, true);
}

void BM_SettingsCopy(benchmark::State& state)
{
    static QuietCopyBench quiet;
    CProject project(CopyBenchDocument());
    for (auto _ : state) {
        CProject copy(project);
        benchmark::DoNotOptimize(&copy);
    }
}

} // namespace

BENCHMARK(BM_CopySelection)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Merge)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Paste)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SettingsCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
