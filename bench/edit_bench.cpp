// Cost of the view's edit commands on a selection of n objects (n/2 components in a row, the
// n/2 - 1 connectors between neighbours and one text annotation over each pair): Copy (the
// borrowing project written as project-file bytes, and the picture), Paste of those bytes into
// an empty project, and Rotate Left of the selection. The bar: under 200 ms each at n = 5,000.
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <benchmark/benchmark.h>

namespace {

struct Scene {
    CProject project;
    CQuorvexView view;

    explicit Scene(int n)
    {
        view.SetProject(&project);
        view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 960, 720), nullptr, 1);
        CComponent* previous = nullptr;
        for (int i = 0; i < n / 2; ++i) {
            auto* c = new CComponent(&project);
            c->StorePosition(CPointD(1.0 + 0.5 * (i % 100), 1.0 + 0.5 * (i / 100)));
            project.InsertComponent(c, nullptr);
            view.m_SelectionArray.Add(c);
            if (previous) {
                auto* k = new CConnector(&project);
                k->m_pStartComponent = previous;
                k->m_nStartPort = 0;
                k->m_pEndComponent = c;
                k->m_nEndPort = 1;
                k->m_Route.Add(previous->GetPosition());
                k->m_Route.Add(c->GetPosition());
                project.InsertConnector(k);
                view.m_SelectionArray.Add(k);
            }
            previous = c;
        }
        while (view.m_SelectionArray.GetSize() < n) {
            auto* text = new CAnnotationText(&project, CPointD(0.5, 0.5), 1, nullptr, "Note");
            project.InsertAnnotation(text);
            view.m_SelectionArray.Add(text);
        }
    }
};

void Setup()
{
    static const bool done = [] {
        RegisterAllFamilies();
        CQuorvexView::s_pWriteProjectFile = CQuorvexProjectFile::WriteBytes;
        CQuorvexView::s_pReadProjectFile = CQuorvexProjectFile::ReadFrom;
        CQuorvexView::s_bOffscreenDrawing = false;
        return true;
    }();
    (void)done;
}

void BM_Copy(benchmark::State& state)
{
    Setup();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.view.SendMessage(WM_COMMAND, 57634, 0);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Copy)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Paste(benchmark::State& state)
{
    Setup();
    Scene scene(static_cast<int>(state.range(0)));
    scene.view.SendMessage(WM_COMMAND, 57634, 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Scene>(0);
        state.ResumeTiming();
        target->view.SendMessage(WM_COMMAND, 57637, 0);
        state.PauseTiming();
        // What arrived, to see that the paste did its work.
        state.counters["pasted"] = static_cast<double>(target->project.m_ComponentArray.GetSize() +
                                                       target->project.m_ConnectorArray.GetSize() +
                                                       target->project.m_AnnotationArray.GetSize());
        target.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Paste)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RotateLeft(benchmark::State& state)
{
    Setup();
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.view.SendMessage(WM_COMMAND, 32850, 0);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RotateLeft)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
