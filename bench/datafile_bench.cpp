// Loading the equipment data file at start-up: every one of the 6,436 slots filled with a
// typical symbol (10-40 primitives, 2-12 ports, a few annotation points). Goal: under 100 ms.
#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

namespace {

CComponentMaster* MakeTypicalSymbol(WORD id, std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-0.5, 0.5);
    std::uniform_int_distribution<int> primitiveCount(10, 40);
    std::uniform_int_distribution<int> portCount(2, 12);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> pointCount(3, 8);
    const auto point = [&]() { return CPointD(coordinate(random), coordinate(random)); };

    auto* master = new CComponentMaster(id);
    const int primitives = primitiveCount(random);
    for (int i = 0; i < primitives; ++i) {
        const CPointD a = point();
        const CPointD b = point();
        const CRectD r(a.x, a.y, b.x, b.y);
        CPointDArray points;
        switch (kind(random)) {
        case 0:
            master->m_DispObjArray.Add(new CDispObjLine(a, b));
            break;
        case 1:
            master->m_DispObjArray.Add(new CDispObjRect(r));
            break;
        case 2:
            master->m_DispObjArray.Add(new CDispObjRoundRect(r, CPointD(0.05, 0.05)));
            break;
        case 3:
            master->m_DispObjArray.Add(new CDispObjEllipse(r));
            break;
        case 4:
            for (int k = pointCount(random); k > 0; --k)
                points.Add(point());
            master->m_DispObjArray.Add(new CDispObjPolygon(CPointD(0, 0), points));
            break;
        default:
            for (int k = pointCount(random); k > 0; --k)
                points.Add(point());
            master->m_DispObjArray.Add(new CDispObjPolyline(CPointD(0, 0), points));
            break;
        }
    }
    const int ports = portCount(random);
    for (int i = 0; i < ports; ++i) {
        auto* port = new CConnectPointMaster;
        port->m_PortIndex = i;
        port->m_DisplayData.m_Direction = static_cast<BYTE>(1 + i % 4);
        port->m_DisplayData.m_Offset = point();
        master->m_ConnectPointMasterArray.Add(port);
    }
    if (id % 2 == 0) {
        master->m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
        master->m_pControlsConnectPointsMaster->m_Area = CRectD(-0.2, -0.6, 0.2, -0.6);
    }
    CMyArray<WORD, WORD> items;
    items.Add(2);
    items.Add(70);
    master->m_AnnotationPointArray.Add(new CAnnotationPoint(point(), 7, items));
    master->m_AnnotationPointArray.Add(new CAnnotationPoint(point(), 3, items));
    master->UpdateExtent();
    return master;
}

// Writes the full data file once per run and answers its path.
const std::string& FullDataFile()
{
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("datafile_bench_" + std::to_string(getpid()) + ".qvd")).string();
        std::mt19937 random(6436);
        CQuorvexDataFile file(p.c_str());
        file.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        for (int id = 0; id < CQuorvexDataFile::SlotCount; ++id)
            file.m_ComponentMasterArray.SetAt(id, MakeTypicalSymbol(static_cast<WORD>(id), random));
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
