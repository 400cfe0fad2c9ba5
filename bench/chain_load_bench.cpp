// Opening the projects that only a damaged or hostile file makes, through the project file's own
// reader from memory: 50,000 components each the accessory of the one before, 50,000 connectors
// each a linked copy of the one before, and two components that contain each other 2,000 times
// over (opened, their contents listed and one of them removed). The read includes making the
// file's new project and the steps after loading (the chains are checked and cut there); the
// project read is destroyed outside the timed part. The bar: under 1 s each.
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct QuietChains {
    QuietChains()
    {
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
        RegisterAllFamilies();
    }
};

std::vector<CComponent*> AddComponents(CProject& project, int n)
{
    std::vector<CComponent*> components;
    for (int i = 0; i < n; ++i) {
        auto* component = new CComponent(&project);
        component->SetPosition(CPointD(2.0 * (i % 200), 2.0 * (i / 200)));
        project.InsertComponent(component, nullptr);
        components.push_back(component);
    }
    return components;
}

// The file that a project filled by fill writes.
std::vector<BYTE> WriteProject(const std::function<void(CProject&)>& fill)
{
    CQuorvexProjectFile file(nullptr, true);
    CProject& project = *file.GetProject();
    ++project.m_NetworkRebuildSuspend;
    fill(project);
    --project.m_NetworkRebuildSuspend;
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(mem.GetData(), mem.GetData() + mem.GetLength());
}

std::unique_ptr<CQuorvexProjectFile> ReadProject(const std::vector<BYTE>& bytes)
{
    auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    file->Serialize(ar);
    return file;
}

void BM_OpenChainedHosts(benchmark::State& state)
{
    static QuietChains quiet;
    const int n = static_cast<int>(state.range(0));
    const std::vector<BYTE> bytes = WriteProject([n](CProject& project) {
        const std::vector<CComponent*> c = AddComponents(project, n);
        // Attached from the far end, so that each attach finds its host without one.
        for (int i = n - 1; i >= 1; --i)
            c[static_cast<std::size_t>(i)]->AttachToHost(c[static_cast<std::size_t>(i - 1)]);
    });
    for (auto _ : state) {
        std::unique_ptr<CQuorvexProjectFile> file = ReadProject(bytes);
        if (file->GetProject()->m_ComponentArray.GetSize() != n)
            state.SkipWithError("wrong component count");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_OpenLinkedConnectors(benchmark::State& state)
{
    static QuietChains quiet;
    const int n = static_cast<int>(state.range(0));
    const std::vector<BYTE> bytes = WriteProject([n](CProject& project) {
        const std::vector<CComponent*> ends = AddComponents(project, 2);
        std::vector<CConnector*> links;
        for (int i = 0; i < n; ++i) {
            auto* connector = new CConnector(&project);
            if (i == 0)
                connector->SetEnds(ends[0], 0, ends[1], 0);
            project.InsertConnector(connector);
            links.push_back(connector);
        }
        // Linked from the far end, so that each link finds its target without one.
        for (int i = n - 1; i >= 1; --i)
            links[static_cast<std::size_t>(i)]->SetLinkedConnector(links[static_cast<std::size_t>(i - 1)]);
    });
    for (auto _ : state) {
        std::unique_ptr<CQuorvexProjectFile> file = ReadProject(bytes);
        if (file->GetProject()->m_ConnectorArray.GetSize() != n)
            state.SkipWithError("wrong connector count");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_OpenListRemoveContainmentPairs(benchmark::State& state)
{
    static QuietChains quiet;
    const int pairs = static_cast<int>(state.range(0));
    const std::vector<BYTE> bytes = WriteProject([pairs](CProject& project) {
        const std::vector<CComponent*> c = AddComponents(project, 3);
        for (int i = 0; i < pairs; ++i) {
            project.InsertPhysicalConnection(new CPhysicalConnection(&project, c[0], c[1]));
            project.InsertPhysicalConnection(new CPhysicalConnection(&project, c[1], c[0]));
        }
        project.InsertPhysicalConnection(new CPhysicalConnection(&project, c[1], c[2]));
    });
    for (auto _ : state) {
        std::unique_ptr<CQuorvexProjectFile> file = ReadProject(bytes);
        CProject& project = *file->GetProject();
        if (project.m_ComponentArray.GetSize() != 3) {
            state.SkipWithError("wrong component count");
            break;
        }
        // Recorded as a document's project records it, so that the undo step owns what goes.
        --project.m_UndoSuspend;
        project.ResetUndo();
        project.RequestNewUndoStep();
        CComponent* first = project.m_ComponentArray[0];
        CComponentArray contents;
        project.GetContainedComponentsSorted(contents, first, true);
        benchmark::DoNotOptimize(contents.GetSize());
        if (!project.RemoveObject(first))
            state.SkipWithError("the component was not removed");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(BM_OpenChainedHosts)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLinkedConnectors)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListRemoveContainmentPairs)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
