// Cost of laying out and drawing annotations, as a repaint after a font or scale change: N
// components, each with one annotation of four items (its tag, manufacturer, model, and
// manufacturer and model together), every block measured again in its category font and every
// run drawn on the recording device context. The texts are built once beforehand (their
// formatting is the owners' cost); redraws are suppressed as during a bulk change.
#include "model/CAnnotationComponent.h"
#include "model/CComponent.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/ui/CRecordingDC.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct AnnotatedComponents {
    explicit AnnotatedComponents(int count)
    {
        for (int i = 0; i < static_cast<int>(std::size(m_Project.m_AnnotationFonts)); ++i)
            m_Project.m_AnnotationFonts[i] = CQuorvexFont("Arial", 8.0 + i % 3, i % 2 == 0);
        m_Project.m_AnnotationItems = 0x3FF; // every item shown
        CMyArray<WORD, WORD> items;
        for (WORD id : {WORD{2}, WORD{618}, WORD{619}, WORD{620}})
            items.Add(id);
        m_Components.reserve(static_cast<std::size_t>(count));
        m_Annotations.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto component = std::make_unique<CComponent>(&m_Project);
            component->m_bUseOwnTag = true;
            component->m_Tag.Format("P-%d", i + 1);
            component->m_Manufacturer = i % 2 ? "Maker" : "Another Maker";
            component->m_Model.Format("M-%d", 100 + i % 50);
            component->m_bModified = false;
            component->SetPosition(CPointD((i % 100) * 1.5, (i / 100) * 1.0));
            m_Annotations.push_back(
                std::make_unique<CAnnotationComponent>(&m_Project, CPointD(0.3, 0.3), 1, component.get(), items));
            m_Components.push_back(std::move(component));
        }
    }

    CProject m_Project;
    std::vector<std::unique_ptr<CComponent>> m_Components;
    std::vector<std::unique_ptr<CAnnotationComponent>> m_Annotations;
};

void LayoutAndDrawAnnotations(benchmark::State& state)
{
    ++RedrawSuppressCount;
    AnnotatedComponents scene(static_cast<int>(state.range(0)));
    CRecordingDC target(CDeviceCaps::Screen(1920, 1080));
    for (auto _ : state) {
        target.ClearRecords();
        CMyDC dc(&target, 1.0);
        for (const auto& annotation : scene.m_Annotations) {
            annotation->RecalcTextExtent();
            annotation->Draw(dc);
        }
    }
    --RedrawSuppressCount;
    // What the last pass drew: one text call per run.
    state.counters["runs"] = static_cast<double>(target.GetRecords(DCCall::ExtTextOut).size());
    state.SetComplexityN(state.range(0));
}

// The two halves apart.
void LayoutAnnotations(benchmark::State& state)
{
    ++RedrawSuppressCount;
    AnnotatedComponents scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& annotation : scene.m_Annotations)
            annotation->RecalcTextExtent();
    }
    --RedrawSuppressCount;
    state.SetComplexityN(state.range(0));
}

void DrawAnnotations(benchmark::State& state)
{
    ++RedrawSuppressCount;
    AnnotatedComponents scene(static_cast<int>(state.range(0)));
    CRecordingDC target(CDeviceCaps::Screen(1920, 1080));
    for (auto _ : state) {
        target.ClearRecords();
        CMyDC dc(&target, 1.0);
        for (const auto& annotation : scene.m_Annotations)
            annotation->Draw(dc);
    }
    --RedrawSuppressCount;
    state.SetComplexityN(state.range(0));
}

void RebuildAnnotationTexts(benchmark::State& state)
{
    ++RedrawSuppressCount;
    AnnotatedComponents scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& annotation : scene.m_Annotations)
            annotation->RebuildTexts();
    }
    --RedrawSuppressCount;
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(LayoutAndDrawAnnotations)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(LayoutAnnotations)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(DrawAnnotations)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(RebuildAnnotationTexts)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
