// The shipped symbols at work, from the equipment data file the build writes:
//
// - BM_SymbolGallery: every symbol of the file drawn fitted into a gallery cell (160 x 110
//   pixels) and into a toolbar picture (24 x 24), as the symbol gallery and the insert commands'
//   pictures draw them.
// - BM_EveryPrototypeOnce: the prototype of every master id 0-6435 made once, with every family
//   registered, from an empty cache (what the upgrade of an old data file may ask for).
// - BM_PaintFit5000: 5,000 components showing the file's symbols in turn (100 x 50, 2 in
//   apart) repainted with the whole drawing fitted into a 1600 x 900 window, as the view
//   repaints. It must stay under 100 ms.
// - BM_Paint400: the same drawing at 400 %, scrolled to its middle.
#include "app/SymbolPicture.h"
#include "bench/BenchDrawing.h"
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CQtPainterDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifndef VT_DATA_FILE
#error "VT_DATA_FILE names the equipment data file that the build writes"
#endif

namespace {

using namespace BenchDrawing;

struct SymbolScene {
    SymbolScene() : dataFile(VT_DATA_FILE)
    {
        RegisterAllFamilies();
        CMessageBoxRecorder messages;
        if (!dataFile.Load()) {
            std::fprintf(stderr, "symbol_bench: %s cannot be read\n", VT_DATA_FILE);
            std::exit(1);
        }
        SetEquipmentDataFile(&dataFile);
        for (WORD id = 0; id <= MasterId::LastDataFileId; ++id)
            if (dataFile.GetMaster(id))
                ids.push_back(id);
        project.m_SchematicScale = 1.0;
        project.m_AnnotationItems = 0x3FF; // every item shown
        for (int i = 0; i < Columns * Rows; ++i) {
            const WORD id = ids[static_cast<size_t>(i) % ids.size()];
            auto* component = new CBenchComponent(&project, id);
            if (const ComponentFamily* family = FindComponentFamily(id))
                component->m_bFloorPlan = family->GetByte(family->FindId(id), 2) != 0;
            component->m_bUseOwnTag = true;
            component->m_Tag.Format("C-%d", i + 1);
            component->m_Position = CPointD(1.0 + (i % Columns) * Spacing, 1.0 + (i / Columns) * Spacing);
            project.InsertComponentAt(component, i);
        }
        PrepareForPainting(project);
    }
    ~SymbolScene() { SetEquipmentDataFile(nullptr); }

    CQuorvexDataFile dataFile;
    std::vector<WORD> ids;
    CProject project;
};

SymbolScene& Scene()
{
    static SymbolScene scene;
    return scene;
}

void BM_SymbolGallery(benchmark::State& state)
{
    SymbolScene& scene = Scene();
    QImage cell(160, 110, QImage::Format_ARGB32);
    QImage picture(24, 24, QImage::Format_ARGB32);
    CProject scratch;
    for (auto _ : state) {
        for (const WORD id : scene.ids) {
            for (QImage* image : {&cell, &picture}) {
                image->fill(Qt::transparent);
                QPainter painter(image);
                CQtPainterDC dc(&painter, CDeviceCaps::Screen(image->width(), image->height(), PixelsPerInch));
                DrawSymbolFitted(dc, scratch, id, CRect(0, 0, image->width(), image->height()), 2.5);
            }
        }
        benchmark::DoNotOptimize(cell.constBits());
    }
    state.counters["symbols"] = static_cast<double>(scene.ids.size());
}

void BM_EveryPrototypeOnce(benchmark::State& state)
{
    Scene();
    CProject project;
    int made = 0;
    for (auto _ : state) {
        ReleaseComponentPrototypes();
        made = 0;
        for (WORD id = 0; id <= MasterId::LastDataFileId; ++id)
            made += GetComponentPrototype(&project, id) != nullptr;
    }
    ReleaseComponentPrototypes();
    state.counters["prototypes"] = made;
}

void Paint(QImage& image, double zoom, const CPoint& scroll)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    CQtPainterDC target(&painter, CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
    target.SetViewportOrg(-scroll.x, -scroll.y);
    CMyDC dc(&target, zoom);
    Scene().project.Draw(dc);
}

void BM_PaintFit5000(benchmark::State& state)
{
    Scene();
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        Paint(image, FitZoom(), CPoint(0, 0));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Paint400(benchmark::State& state)
{
    Scene();
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    const double zoom = 4.0;
    const CPoint middle(static_cast<int>(Columns * Spacing / 2 * PixelsPerInch * zoom) - WindowWidth / 2,
                        static_cast<int>(Rows * Spacing / 2 * PixelsPerInch * zoom) - WindowHeight / 2);
    for (auto _ : state) {
        Paint(image, zoom, middle);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_SymbolGallery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPrototypeOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFit5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (const char* picture = std::getenv("VT_SYMBOL_BENCH_PNG")) {
        QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
        Paint(image, FitZoom(), CPoint(0, 0));
        image.save(picture, "PNG");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
