// Cost of rebuilding components from their symbols, as after loading a project: 10,000
// components over 500 typical symbols (10-40 primitives, 2-12 ports, 1-3 annotation points each),
// every orientation, stretched and plain, all in the project's component list so that each
// rebuild also makes its annotations. Redraws are suppressed as during a bulk change; the
// connectors at the ports are not moved (they belong to the connectors' own cost).
//
// Two cases: the repeated rebuild of components that were rebuilt before, and the first rebuild
// after the components were made (as after a file open), on fresh or on reused memory.
#include "model/CComponent.h"

#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CControlPoint.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/project/CProject.h"
#include "model/CQuorvexDataFile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int SymbolCount = 500;

// Heap bytes in use, small blocks and mapped ones.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}
constexpr int ComponentCount = 10000;
constexpr int MaxPorts = 12;

// A component class with twelve process ports whose symbol is chosen per component.
class CBenchComponent : public CComponent {
public:
    CBenchComponent(CProject* project, WORD masterId) : CComponent(project), m_MasterId(masterId)
    {
        m_ConnectPointArray.SetSize(MaxPorts);
        for (int i = 0; i < MaxPorts; ++i) {
            const BYTE type = i % 3 == 2 ? ConnectionType::Air : ConnectionType::Hydronic;
            m_ConnectPointArray[i].SetKind(static_cast<BYTE>(i / 2), type,
                                           i % 2 ? PortFlowRole::Outlet : PortFlowRole::Inlet);
        }
    }
    int GetConnectPointCount() const override { return MaxPorts; }
    WORD GetMasterId(const CComponent*) const override { return m_MasterId; }

    WORD m_MasterId;
};

// A symbol of random but typical content, inside a 2 x 2 box about its insertion point.
CComponentMaster* NewTypicalMaster(WORD id, std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
    std::uniform_int_distribution<int> primitives(10, 40);
    std::uniform_int_distribution<int> ports(2, MaxPorts);
    std::uniform_int_distribution<int> annotations(1, 3);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> polylinePoints(4, 8);

    auto* master = new CComponentMaster(id);
    const int primitiveCount = primitives(random);
    for (int i = 0; i < primitiveCount; ++i) {
        const CPointD a(coordinate(random), coordinate(random));
        const CPointD b(coordinate(random), coordinate(random));
        switch (kind(random)) {
        case 0:
            master->m_DispObjArray.Add(new CDispObjLine(a, b));
            break;
        case 1: {
            CRectD r(a, b);
            r.NormalizeRect();
            master->m_DispObjArray.Add(new CDispObjRect(r));
            break;
        }
        default: {
            CPointDArray points;
            const int n = polylinePoints(random);
            for (int k = 0; k < n; ++k)
                points.Add(CPointD(coordinate(random), coordinate(random)));
            master->m_DispObjArray.Add(new CDispObjPolyline(CPointD(0.0, 0.0), points));
            break;
        }
        }
    }
    const int portCount = ports(random);
    for (int i = 0; i < portCount; ++i) {
        auto* port = new CConnectPointMaster;
        port->m_PortIndex = i;
        port->m_DisplayData.m_Offset = CPointD(i % 2 ? 1.2 : -1.2, -1.0 + 2.0 * i / MaxPorts);
        port->m_DisplayData.m_Direction = i % 2 ? PortDirection::Right : PortDirection::Left;
        master->m_ConnectPointMasterArray.Add(port);
    }
    const int annotationCount = annotations(random);
    for (int i = 0; i < annotationCount; ++i) {
        CMyArray<WORD, WORD> items;
        for (int k = 0; k <= i; ++k)
            items.Add(static_cast<WORD>(2 + k));
        master->m_AnnotationPointArray.Add(
            new CAnnotationPoint(CPointD(coordinate(random), -1.2), AnnotationAnchor::BottomCenter, items));
    }
    master->UpdateExtent();
    return master;
}

// The data file, made once: as in the program, it is loaded at start-up and outlives projects.
struct Symbols {
    Symbols() : dataFile("")
    {
        std::mt19937 random(20240601);
        dataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        for (int id = 1; id <= SymbolCount; ++id)
            dataFile.m_ComponentMasterArray.SetAt(id, NewTypicalMaster(static_cast<WORD>(id), random));
        SetEquipmentDataFile(&dataFile);
    }
    ~Symbols()
    {
        SetEquipmentDataFile(nullptr);
    }

    CQuorvexDataFile dataFile;
};

// A project of freshly made components that have never been rebuilt, as after opening a file.
struct Scene {
    Scene()
    {
        project.m_SchematicScale = 1.0;
        components.reserve(ComponentCount);
        for (int i = 0; i < ComponentCount; ++i) {
            auto component = std::make_unique<CBenchComponent>(&project, static_cast<WORD>(1 + i % SymbolCount));
            component->m_Position = CPointD(i % 100 * 3.0, i / 100 * 3.0);
            component->m_Orientation = static_cast<BYTE>(i % 8);
            component->m_SizeFactorX = i % 3 ? 1.0 : 1.5;
            for (int k = 0; k < i % 3; ++k) {
                auto* point = new CControlPoint;
                point->m_IOType = static_cast<BYTE>(k);
                point->m_DescriptionType = 16 + k;
                component->m_ControlPointArray.Add(point);
            }
            components.push_back(component.get());
            project.InsertComponentAt(component.release(), i);
        }
    }

    CProject project;
    std::vector<CBenchComponent*> components; // owned by the project
};

void RebuildAll(const Scene& scene)
{
    for (const auto& component : scene.components)
        component->RebuildFromMaster(false, false);
    benchmark::DoNotOptimize(scene.components.back()->m_DispObjArray.GetSize());
}

// Repeated rebuilds of the same components, each of which has been rebuilt before.
void BM_RebuildComponentsFromSymbols(benchmark::State& state)
{
    Symbols symbols;
    Scene scene;
    ++RedrawSuppressCount;
    for (auto _ : state) {
        // As after a change that touches every component: each needs its rebuild and makes it
        // when first asked.
        for (const auto& component : scene.components)
            component->m_bRebuildNeeded = true;
        RebuildAll(scene);
    }
    --RedrawSuppressCount;
    state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_RebuildComponentsFromSymbols)->Unit(benchmark::kMillisecond);

// The first rebuild of components that were just made: what follows every file open. Each
// iteration makes a fresh project (not timed), rebuilds it once (timed) and closes it (not timed).
// With fresh_memory set, the memory freed by closing goes back to the system, so that the next
// first rebuild takes new pages, as the first one after start-up does; without, it reuses what
// the previous project left, as later file opens may.
void BM_FirstRebuildComponentsFromSymbols(benchmark::State& state)
{
    const bool freshMemory = state.range(0) != 0;
    Symbols symbols;
    ++RedrawSuppressCount;
    double heapGrowth = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        const double heapBefore = HeapInUse();
        state.ResumeTiming();
        RebuildAll(*scene);
        state.PauseTiming();
        heapGrowth += HeapInUse() - heapBefore;
        scene.reset();
        if (freshMemory)
            malloc_trim(0);
        state.ResumeTiming();
    }
    --RedrawSuppressCount;
    state.SetItemsProcessed(state.iterations() * ComponentCount);
    // The heap the first rebuild takes: every new byte is memory the process touches first.
    state.counters["heap bytes/component"] =
        heapGrowth / static_cast<double>(state.iterations()) / static_cast<double>(ComponentCount);
}
BENCHMARK(BM_FirstRebuildComponentsFromSymbols)->ArgName("fresh_memory")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
