// Cost of the project's list operations as a large drawing is built and edited: n components,
// then n connectors each joining two of them (the i-th from component i to component i + 1), each
// insert its own undo step; then half of the components are removed, one undo step each, every
// removal taking the two connectors at the component with it (the cascade, with its undo items);
// last the 20 most recent steps are undone and redone.
//
// Run for n = 20,000 and 40,000: the bar is the whole run under a second at 20,000, and the
// larger run no more than twice as long. Two removal orders: from the end of the lists back,
// and every other component from the start (each removal then moves the rest of its list down
// by one place, which the lists' arrays do in memory).
//
// The "Operations" runs time the project's work alone: the objects are made before and the
// project (which deletes them) is destroyed after the timed part. The "WholeRun" runs time it
// all, making and deleting the objects included, which is mostly the memory allocator's work.
//
// The CProject members of later work come from the project tests' pending definitions.
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

CQuorvexDoc* BenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

enum RemovalOrder { FromTheEnd, EveryOtherFromTheStart };

struct Drawing {
    std::unique_ptr<CProject> project;
    std::vector<CComponent*> components;
    std::vector<CConnector*> connectors;
};

// The objects, made but not yet in the project.
Drawing Make(int n)
{
    Drawing d;
    d.project = std::make_unique<CProject>(BenchDocument());
    d.components.reserve(static_cast<std::size_t>(n));
    d.connectors.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        d.components.push_back(new CComponent(d.project.get()));
    for (int i = 0; i < n; ++i) {
        auto* connector = new CConnector(d.project.get());
        connector->SetEnds(d.components[static_cast<std::size_t>(i)], 0,
                           d.components[static_cast<std::size_t>((i + 1) % n)], 1);
        d.connectors.push_back(connector);
    }
    return d;
}

void Edit(Drawing& d, RemovalOrder order)
{
    CProject& project = *d.project;
    const int n = static_cast<int>(d.components.size());
    for (CComponent* component : d.components) {
        project.RequestNewUndoStep();
        project.InsertComponent(component, nullptr);
    }
    for (CConnector* connector : d.connectors) {
        project.RequestNewUndoStep();
        project.InsertConnector(connector);
    }
    if (order == FromTheEnd) {
        for (int i = n - 1; i >= n / 2; --i) {
            project.RequestNewUndoStep();
            project.RemoveObject(d.components[static_cast<std::size_t>(i)]);
        }
    } else {
        for (int i = 0; i < n; i += 2) {
            project.RequestNewUndoStep();
            project.RemoveObject(d.components[static_cast<std::size_t>(i)]);
        }
    }
    for (int step = 0; step < 20; ++step)
        project.Undo();
    for (int step = 0; step < 20; ++step)
        project.Redo();
}

// Connector i joins components i and i + 1 (the last one closes the ring at component 0). From
// the end: components n/2 .. n-1 go and connectors 0 .. n/2-2 stay. Every other: each connector
// has one even end, so none stays.
bool Expected(const Drawing& d, RemovalOrder order)
{
    const INT_PTR n = static_cast<INT_PTR>(d.components.size());
    const INT_PTR connectorsLeft = order == FromTheEnd ? n / 2 - 1 : 0;
    return d.project->m_ComponentArray.GetSize() == n - n / 2 && d.project->m_ConnectorArray.GetSize() == connectorsLeft;
}

void Operations(benchmark::State& state, RemovalOrder order)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = Make(n);
        state.ResumeTiming();
        Edit(d, order);
        state.PauseTiming();
        if (!Expected(d, order))
            state.SkipWithError("unexpected list lengths");
        d.project.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

void WholeRun(benchmark::State& state, RemovalOrder order)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Drawing d = Make(n);
        Edit(d, order);
        if (!Expected(d, order))
            state.SkipWithError("unexpected list lengths");
    }
    state.SetComplexityN(n);
}

void BM_OperationsFromTheEnd(benchmark::State& state)
{
    Operations(state, FromTheEnd);
}

void BM_OperationsEveryOther(benchmark::State& state)
{
    Operations(state, EveryOtherFromTheStart);
}

void BM_WholeRunFromTheEnd(benchmark::State& state)
{
    WholeRun(state, FromTheEnd);
}

void BM_WholeRunEveryOther(benchmark::State& state)
{
    WholeRun(state, EveryOtherFromTheStart);
}

// The undo stack alone: after the edit above, the 20 most recent steps (removals, each with its
// cascade) undone and redone once more.
void BM_UndoRedoLast20(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = Make(n);
        Edit(d, FromTheEnd);
        state.ResumeTiming();
        for (int step = 0; step < 20; ++step)
            d.project->Undo();
        for (int step = 0; step < 20; ++step)
            d.project->Redo();
        state.PauseTiming();
        if (!Expected(d, FromTheEnd))
            state.SkipWithError("unexpected list lengths");
        d.project.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

// One step that changes every component (a property applied to a selection of the whole
// drawing): a modify item per component recorded and compacted as it comes, then the step undone
// and redone. The project is built before the timed part.
void BM_ModifyEveryComponentStep(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = Make(n);
        CProject& project = *d.project;
        ++project.m_UndoSuspend;
        for (CComponent* component : d.components)
            project.InsertComponent(component, nullptr);
        for (CConnector* connector : d.connectors)
            project.InsertConnector(connector);
        --project.m_UndoSuspend;
        state.ResumeTiming();
        project.RequestNewUndoStep();
        for (CComponent* component : d.components) {
            project.AddComponentModifyUndo(component);
            project.AddComponentModifyUndo(component); // a second edit of it in the same step
            component->m_Tag = "changed";
        }
        project.Undo();
        const bool undone = d.components.front()->m_Tag.IsEmpty() && d.components.back()->m_Tag.IsEmpty();
        project.Redo();
        state.PauseTiming();
        if (!undone || d.components.back()->m_Tag != "changed" || project.m_UndoLevelArray.GetAt(0)->GetSize() != n)
            state.SkipWithError("unexpected undo state");
        d.project.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_OperationsFromTheEnd)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OperationsEveryOther)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WholeRunFromTheEnd)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WholeRunEveryOther)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// A fixed number of runs: the timed part is short next to the edit made before it.
BENCHMARK(BM_UndoRedoLast20)->Arg(20000)->Arg(40000)->Iterations(10)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ModifyEveryComponentStep)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
