// Cost of the project's list operations as a large drawing is built and edited: n components,
// then n connectors each joining two of them (the i-th from component i to component i + 1), each
// insert its own undo step; then half of the components are deleted, every removal taking the
// two connectors at the component with it (the cascade, with its undo items); last the 20 most
// recent steps are undone and redone.
//
// Three removal orders: from the end of the lists back, every other component from the start,
// and a random half of the components in random order. A user takes out that much of a drawing
// by deleting selections, so the half goes in 20 steps, each deleting its share of the objects in
// the removal order as the view's Delete does: one list batch around the removals, so that each
// list's array is written once per step. Run for n = 10,000 to 80,000 of each kind with the
// complexity fit: the bar is at most 2.2 times the time per doubling of n.
//
// The "SingleRemovalSteps" runs remove the same halves one object per undo step. Each step must
// leave the lists' arrays exact (anything may read them between two steps), so each shifts the
// rest of its lists: the whole grows with the square of n. They stand for a user who deletes one
// object at a time; they are kept to show that cost, not to meet the bar.
//
// The "Operations" runs time the project's work alone: the objects are made before and the
// project (which deletes them) is destroyed after the timed part. The "WholeRun" runs time it
// all, making and deleting the objects included, which is mostly the memory allocator's work.
//
// The "RemoveHalf" runs time the deletions alone, on a project built before the timed part: the
// removal orders above, the same 20 selection steps, each deleted as one selection.
//
// "DeleteSelectionStep" deletes a random half of the components of a built project (40,000 at
// n = 80,000) as one undo step, the connectors at them going with them, then undoes and redoes
// the step; the bar is the whole under 200 ms at n = 80,000. The selection is deleted as one
// (RemoveObjects); "ObjectByObject" removes its objects one after the other in one list batch.
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <time.h>
#include <vector>

namespace {

// The counters below time phases in CPU time of this thread, as the benchmark's own figure is:
// on a machine shared with other work the wall clock also counts the time the thread waited.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

CQuorvexDoc* BenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

enum RemovalOrder { FromTheEnd, EveryOtherFromTheStart, RandomOrder };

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
    // Every insert would rebuild the connection network (a full pass over the lists, measured by
    // network_bench); held off here, as a paste or merge holds it, so that the figures are the
    // lists' own.
    ++d.project->m_NetworkRebuildSuspend;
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

// A project of n of each kind already built, recorded by no undo step.
Drawing MakeBuilt(int n)
{
    Drawing d = Make(n);
    CProject& project = *d.project;
    ++project.m_UndoSuspend;
    for (CComponent* component : d.components)
        project.InsertComponent(component, nullptr);
    for (CConnector* connector : d.connectors)
        project.InsertConnector(connector);
    --project.m_UndoSuspend;
    return d;
}

// A random half of 0 .. n-1 in random order; the same for every run of one n.
std::vector<int> RandomHalf(int n)
{
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    std::mt19937 random(20240531u);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(n / 2));
    return all;
}

// The components removed, in the order of their removal.
std::vector<int> Removals(int n, RemovalOrder order)
{
    std::vector<int> removals;
    if (order == FromTheEnd) {
        for (int i = n - 1; i >= n / 2; --i)
            removals.push_back(i);
    } else if (order == EveryOtherFromTheStart) {
        for (int i = 0; i < n; i += 2)
            removals.push_back(i);
    } else {
        removals = RandomHalf(n);
    }
    return removals;
}

// Connector i joins components i and i + 1 (the last one closes the ring at component 0): it
// stays when neither of them is removed.
INT_PTR ConnectorsLeft(int n, const std::vector<int>& removals)
{
    std::vector<bool> removed(static_cast<std::size_t>(n), false);
    for (int i : removals)
        removed[static_cast<std::size_t>(i)] = true;
    INT_PTR left = 0;
    for (int i = 0; i < n; ++i) {
        if (!removed[static_cast<std::size_t>(i)] && !removed[static_cast<std::size_t>((i + 1) % n)])
            ++left;
    }
    return left;
}

// How the removals are grouped into undo steps.
enum Steps { SelectionSteps, OneObjectPerStep };

constexpr int DeleteSteps = 20;

struct PhaseMs {
    double insert = 0, remove = 0, undoRedo = 0;
};
PhaseMs g_Phases;

void Edit(Drawing& d, RemovalOrder order, Steps steps)
{
    using Clock = ThreadCpuClock;
    const auto t0 = Clock::now();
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
    const auto t1 = Clock::now();
    const std::vector<int> removals = Removals(n, order);
    if (steps == OneObjectPerStep) {
        for (int i : removals) {
            project.RequestNewUndoStep();
            project.RemoveObject(d.components[static_cast<std::size_t>(i)]);
        }
    } else {
        // Step s deletes removals [s * size / 20, (s + 1) * size / 20).
        const std::size_t size = removals.size();
        for (std::size_t s = 0; s < DeleteSteps; ++s) {
            project.RequestNewUndoStep();
            CProject::CListBatch batch(project);
            for (std::size_t r = s * size / DeleteSteps; r < (s + 1) * size / DeleteSteps; ++r)
                project.RemoveObject(d.components[static_cast<std::size_t>(removals[r])]);
        }
    }
    const auto t2 = Clock::now();
    for (int step = 0; step < 20; ++step)
        project.Undo();
    for (int step = 0; step < 20; ++step)
        project.Redo();
    const auto t3 = Clock::now();
    g_Phases.insert += std::chrono::duration<double, std::milli>(t1 - t0).count();
    g_Phases.remove += std::chrono::duration<double, std::milli>(t2 - t1).count();
    g_Phases.undoRedo += std::chrono::duration<double, std::milli>(t3 - t2).count();
}

// From the end: components n/2 .. n-1 go and connectors 0 .. n/2-2 stay. Every other: each
// connector has one even end, so none stays.
bool Expected(const Drawing& d, RemovalOrder order)
{
    const int n = static_cast<int>(d.components.size());
    const INT_PTR connectorsLeft = ConnectorsLeft(n, Removals(n, order));
    return d.project->m_ComponentArray.GetSize() == n - n / 2 && d.project->m_ConnectorArray.GetSize() == connectorsLeft;
}

void Operations(benchmark::State& state, RemovalOrder order, Steps steps = SelectionSteps)
{
    const int n = static_cast<int>(state.range(0));
    g_Phases = PhaseMs();
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = Make(n);
        state.ResumeTiming();
        Edit(d, order, steps);
        state.PauseTiming();
        if (!Expected(d, order))
            state.SkipWithError("unexpected list lengths");
        d.project.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    if (runs > 0) {
        state.counters["insert_ms"] = g_Phases.insert / runs;
        state.counters["remove_ms"] = g_Phases.remove / runs;
        state.counters["undo_redo_ms"] = g_Phases.undoRedo / runs;
    }
    state.SetComplexityN(n);
}

void WholeRun(benchmark::State& state, RemovalOrder order)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Drawing d = Make(n);
        Edit(d, order, SelectionSteps);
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

void BM_OperationsRandom(benchmark::State& state)
{
    Operations(state, RandomOrder);
}

void BM_SingleRemovalStepsEveryOther(benchmark::State& state)
{
    Operations(state, EveryOtherFromTheStart, OneObjectPerStep);
}

void BM_SingleRemovalStepsRandom(benchmark::State& state)
{
    Operations(state, RandomOrder, OneObjectPerStep);
}

void BM_WholeRunFromTheEnd(benchmark::State& state)
{
    WholeRun(state, FromTheEnd);
}

void BM_WholeRunEveryOther(benchmark::State& state)
{
    WholeRun(state, EveryOtherFromTheStart);
}

void BM_WholeRunRandom(benchmark::State& state)
{
    WholeRun(state, RandomOrder);
}

// The undo stack alone: after the edit above, the 20 most recent steps (removals, each with its
// cascade) undone and redone once more.
void BM_UndoRedoLast20(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = Make(n);
        Edit(d, FromTheEnd, OneObjectPerStep);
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
        Drawing d = MakeBuilt(n);
        CProject& project = *d.project;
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

// A built project of n of each kind (recorded by no undo step); a random half of its components,
// in random order, deleted as one step, which takes every connector at them with it; then the
// step undone and redone. The counters give the delete and the undo and redo apart (ms).
enum SelectionDelete { WholeSelection, ObjectByObject };

void DeleteSelectionStep(benchmark::State& state, SelectionDelete how)
{
    using Clock = ThreadCpuClock;
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> selection = RandomHalf(n);
    const INT_PTR connectorsLeft = ConnectorsLeft(n, selection);
    double deleteMs = 0;
    double undoRedoMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = MakeBuilt(n);
        CProject& project = *d.project;
        state.ResumeTiming();
        const auto start = Clock::now();
        project.RequestNewUndoStep();
        if (how == WholeSelection) {
            std::vector<CProjectDispObj*> objects;
            objects.reserve(selection.size());
            for (int i : selection)
                objects.push_back(d.components[static_cast<std::size_t>(i)]);
            project.RemoveObjects(objects);
        } else {
            CProject::CListBatch batch(project);
            for (int i : selection)
                project.RemoveObject(d.components[static_cast<std::size_t>(i)]);
        }
        const auto deleted = Clock::now();
        const bool removedAll = project.m_ComponentArray.GetSize() == n - n / 2 &&
                                project.m_ConnectorArray.GetSize() == connectorsLeft;
        const auto undoStart = Clock::now();
        project.Undo();
        const auto undone = Clock::now();
        // Every object back at its place.
        bool restored = project.m_ComponentArray.GetSize() == n && project.m_ConnectorArray.GetSize() == n;
        for (int i = 0; restored && i < n; ++i) {
            restored = project.m_ComponentArray.GetAt(i) == d.components[static_cast<std::size_t>(i)] &&
                       project.m_ConnectorArray.GetAt(i) == d.connectors[static_cast<std::size_t>(i)];
        }
        const auto redoStart = Clock::now();
        project.Redo();
        const auto redone = Clock::now();
        deleteMs += std::chrono::duration<double, std::milli>(deleted - start).count();
        undoRedoMs += std::chrono::duration<double, std::milli>((undone - undoStart) + (redone - redoStart)).count();
        state.PauseTiming();
        if (!removedAll || !restored || project.m_ComponentArray.GetSize() != n - n / 2 ||
            project.m_ConnectorArray.GetSize() != connectorsLeft)
            state.SkipWithError("unexpected list contents");
        d.project.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["delete_ms"] = runs > 0 ? deleteMs / runs : 0;
    state.counters["undo_redo_ms"] = runs > 0 ? undoRedoMs / runs : 0;
    state.SetComplexityN(n);
}

void BM_DeleteSelectionStep(benchmark::State& state)
{
    DeleteSelectionStep(state, WholeSelection);
}

void BM_DeleteSelectionStepObjectByObject(benchmark::State& state)
{
    DeleteSelectionStep(state, ObjectByObject);
}

// Removing alone: a built project of n of each kind (recorded by no undo step); half of its
// components deleted in the removal order, in 20 selection steps as Edit deletes them, each
// cascade taking the connectors at its component. Only the deletions are timed.
void RemoveHalf(benchmark::State& state, RemovalOrder order)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> removals = Removals(n, order);
    const std::size_t size = removals.size();
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = MakeBuilt(n);
        CProject& project = *d.project;
        state.ResumeTiming();
        for (std::size_t s = 0; s < DeleteSteps; ++s) {
            project.RequestNewUndoStep();
            std::vector<CProjectDispObj*> objects;
            for (std::size_t r = s * size / DeleteSteps; r < (s + 1) * size / DeleteSteps; ++r)
                objects.push_back(d.components[static_cast<std::size_t>(removals[r])]);
            project.RemoveObjects(objects);
        }
        state.PauseTiming();
        if (!Expected(d, order))
            state.SkipWithError("unexpected list lengths");
        d.project.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

void BM_RemoveHalfRandom(benchmark::State& state)
{
    RemoveHalf(state, RandomOrder);
}

void BM_RemoveHalfEveryOther(benchmark::State& state)
{
    RemoveHalf(state, EveryOtherFromTheStart);
}

// One component of a built project, picked at random, removed as its own undo step (its two
// connectors going with it), the step undone and redone; 1,000 such steps per run, each on the
// project as the previous one left it. The time per step grows with n: the undo and the redo
// each recalculate the whole project (milliseconds at n = 10,000), and every removal and every
// put-back shifts the rest of its lists' arrays.
void BM_RemoveOneObjectStep(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    constexpr int Steps = 1000;
    const std::vector<int> picks = RandomHalf(n);
    for (auto _ : state) {
        state.PauseTiming();
        Drawing d = MakeBuilt(n);
        CProject& project = *d.project;
        state.ResumeTiming();
        for (int step = 0; step < Steps; ++step) {
            project.RequestNewUndoStep();
            project.RemoveObject(d.components[static_cast<std::size_t>(picks[static_cast<std::size_t>(step)])]);
            project.Undo();
            project.Redo();
        }
        state.PauseTiming();
        if (project.m_ComponentArray.GetSize() != n - Steps)
            state.SkipWithError("unexpected list lengths");
        d.project.reset();
        state.ResumeTiming();
    }
    state.counters["time_per_step"] = benchmark::Counter(
        static_cast<double>(Steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(n);
}

} // namespace

// 10,000 to 80,000 of each kind: three doublings for the complexity fit.
BENCHMARK(BM_OperationsFromTheEnd)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OperationsEveryOther)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OperationsRandom)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SingleRemovalStepsEveryOther)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_SingleRemovalStepsRandom)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_WholeRunFromTheEnd)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WholeRunEveryOther)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WholeRunRandom)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// A fixed number of runs: the timed part is short next to the edit made before it.
BENCHMARK(BM_UndoRedoLast20)->Arg(20000)->Arg(40000)->Iterations(10)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ModifyEveryComponentStep)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RemoveHalfRandom)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RemoveHalfEveryOther)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DeleteSelectionStep)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DeleteSelectionStepObjectByObject)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_RemoveOneObjectStep)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
