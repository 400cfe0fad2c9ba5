// Cost of the floor plan at scale: a generated floor of side x side rooms (side 50 and 100: 2,500
// and 10,000 rooms) on a grid of 10 ft squares, each room edge one wall, so that neighbouring
// rooms share their walls. Timed: the project joins the walls (nothing to join: every end meets
// three or four others or turns a corner) and builds the rooms from them. The bar: under 100 ms
// at 2,500 rooms, and growth no worse than n log n (the complexity fit).
//
// The rebuild benchmark times what every calculation does once the rooms exist: the walls are
// joined and the rooms rebuilt, each found room matched to the existing one it keeps.
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/project/CProject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

CQuorvexDoc* FloorPlanBenchDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

// A project holding the walls of a side x side grid of 120 in rooms.
std::unique_ptr<CProject> MakeFloor(int side)
{
    auto project = std::make_unique<CProject>(FloorPlanBenchDocument());
    constexpr double Room = 120.0; // in
    ++project->m_NetworkRebuildSuspend;
    for (int row = 0; row <= side; ++row)
        for (int col = 0; col < side; ++col)
            project->InsertFloorPlanWall(new CFloorPlanWall(project.get(), CPointD(col * Room, row * Room),
                                                            CPointD((col + 1) * Room, row * Room)),
                                         nullptr);
    for (int col = 0; col <= side; ++col)
        for (int row = 0; row < side; ++row)
            project->InsertFloorPlanWall(new CFloorPlanWall(project.get(), CPointD(col * Room, row * Room),
                                                            CPointD(col * Room, (row + 1) * Room)),
                                         nullptr);
    --project->m_NetworkRebuildSuspend;
    return project;
}

void BM_JoinWallsAndBuildRooms(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    INT_PTR rooms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CProject> project = MakeFloor(side);
        project->RequestNewUndoStep();
        state.ResumeTiming();
        project->JoinWalls();
        project->BuildRoomsFromWalls();
        state.PauseTiming();
        rooms = project->m_FloorPlanRoomArray.GetSize();
        project.reset();
        state.ResumeTiming();
    }
    state.counters["rooms"] = static_cast<double>(rooms);
    state.SetComplexityN(side * side);
}
BENCHMARK(BM_JoinWallsAndBuildRooms)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_RebuildRooms(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::unique_ptr<CProject> project = MakeFloor(side);
    project->JoinWalls();
    project->BuildRoomsFromWalls();
    for (auto _ : state) {
        project->RequestNewUndoStep();
        project->JoinWalls();
        project->BuildRoomsFromWalls();
    }
    state.counters["rooms"] = static_cast<double>(project->m_FloorPlanRoomArray.GetSize());
    state.SetComplexityN(side * side);
}
BENCHMARK(BM_RebuildRooms)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
