// Cost of painting a large schematic through the QPainter device context onto an offscreen
// image, as the view repaints: 5,000 components of typical symbols (10-40 primitives each, with
// their annotations: tag and manufacturer items from the symbols' annotation points) and 5,000
// connectors (Z routes between neighbouring components), drawn by the project's own drawing.
//
// - BM_PaintFit: the whole drawing fitted into a 1600 x 900 window (every object drawn).
// - BM_Paint400: 400 % zoom, scrolled to the middle of the drawing.
// - BM_PaintSmallRect: at the fitted zoom, a repaint of a 100 x 100-pixel invalidated rectangle
//   in the middle: only the objects that touch it are drawn.
// - BM_PaintFitNewStamps: the fitted repaint with no shape stamps kept before it (the first
//   repaint at a new zoom): every small shape is drawn alone once and kept.
// - BM_PaintFitWithoutStamps: the fitted repaint with stamps switched off: the painter draws
//   every shape.
// - BM_DrawFitWithoutPixels: the same full repaint with the painter inactive: the drawing code
//   and the device context's bookkeeping, without pixels.
// - BM_RecordFit: the same full repaint on the recording device context.
// Each painting pass reports "calls": the drawing calls it makes, counted once on a recording
// device context with the same zoom, scroll and clip.
//
// With VT_PAINT_BENCH_PNG set to a folder, the three painted pictures are written there first
// (fit.png, zoom400.png, smallrect.png), so that a change to the painting can be checked to
// draw the same pixels.
#include "bench/BenchDrawing.h"
#include "bench/TypicalSymbol.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CMyDC.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "platform/qt/CQtPainterDC.h"
#include "platform/qt/CShapeStamps.h"
#include "platform/ui/CRecordingDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

namespace {

using namespace BenchDrawing;

// A hydronic pipe as the drawing sees it.
class CPaintBenchPipe : public CConnector {
public:
    explicit CPaintBenchPipe(CProject* project) : CConnector(project) { m_ClassTag = 0x211; }
    COLORREF GetDrawColour() const override { return 0x00C08040; }
    int GetLineStyle(bool) const override { return 0; }
    double GetLineWidth() const override { return 0.02; }
};

struct PaintScene {
    PaintScene() : dataFile("")
    {
        FillWithTypicalSymbols(dataFile, 20261217);
        SetEquipmentDataFile(&dataFile);
        project.m_SchematicScale = 1.0;
        project.m_AnnotationItems = 0x3FF; // every item shown
        for (int i = 0; i < Columns * Rows; ++i) {
            auto* component = new CBenchComponent(&project, static_cast<WORD>(1 + i % 400));
            component->m_bUseOwnTag = true;
            component->m_Tag.Format("P-%d", i + 1);
            component->m_Manufacturer = i % 2 ? "Maker" : "Another Maker";
            component->m_Model.Format("M-%d", 100 + i % 50);
            component->m_Position = CPointD(1.0 + (i % Columns) * Spacing, 1.0 + (i / Columns) * Spacing);
            project.InsertComponentAt(component, i);
        }
        // Each component's connector leaves it to the right for its neighbour (down for the last
        // column) with a jog in the middle.
        for (int i = 0; i < Columns * Rows; ++i) {
            const CPointD s(1.0 + (i % Columns) * Spacing + 0.6, 1.0 + (i / Columns) * Spacing);
            auto* pipe = new CPaintBenchPipe(&project);
            if (i % Columns != Columns - 1) {
                pipe->m_Route.Add(s);
                pipe->m_Route.Add(CPointD(s.x + 0.4, s.y));
                pipe->m_Route.Add(CPointD(s.x + 0.4, s.y + 0.3));
                pipe->m_Route.Add(CPointD(s.x + 0.8, s.y + 0.3));
            } else {
                pipe->m_Route.Add(CPointD(s.x - 0.6, s.y + 0.6));
                pipe->m_Route.Add(CPointD(s.x - 0.6, s.y + 1.4));
            }
            project.InsertConnectorAt(pipe, i);
        }
        project.InvalidateCrossings();
        PrepareForPainting(project);
    }
    ~PaintScene() { SetEquipmentDataFile(nullptr); }

    CQuorvexDataFile dataFile;
    CProject project;
};

PaintScene& Scene()
{
    static PaintScene scene;
    return scene;
}

struct View {
    double zoom;
    CPoint scroll; // device pixels of the drawing at the window's top-left corner
    CRect invalid; // window pixels to repaint
};

View FitView()
{
    return {FitZoom(), CPoint(0, 0), CRect(0, 0, WindowWidth, WindowHeight)};
}

View ZoomedView()
{
    const double zoom = 4.0;
    const int middleX = static_cast<int>((Columns * Spacing / 2) * PixelsPerInch * zoom);
    const int middleY = static_cast<int>((Rows * Spacing / 2) * PixelsPerInch * zoom);
    return {zoom, CPoint(middleX - WindowWidth / 2, middleY - WindowHeight / 2),
            CRect(0, 0, WindowWidth, WindowHeight)};
}

View SmallRectView()
{
    View view = FitView();
    view.invalid = CRect(WindowWidth / 2 - 50, WindowHeight / 2 - 50, WindowWidth / 2 + 50, WindowHeight / 2 + 50);
    return view;
}

// One repaint as the view makes it: the invalid area cleared, the painter clipped to it, the
// drawing scrolled by the viewport origin.
void Paint(QImage& image, const View& view)
{
    QPainter painter(&image);
    painter.setClipRect(QRect(view.invalid.left, view.invalid.top, view.invalid.Width(), view.invalid.Height()));
    painter.fillRect(image.rect(), Qt::white);
    CQtPainterDC target(&painter, CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
    target.SetViewportOrg(-view.scroll.x, -view.scroll.y);
    CMyDC dc(&target, view.zoom);
    Scene().project.Draw(dc);
}

// The drawing calls a repaint makes.
double CountCalls(const View& view)
{
    CRecordingDC target(CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
    target.IntersectClipRect(view.invalid);
    target.SetViewportOrg(-view.scroll.x, -view.scroll.y);
    CMyDC dc(&target, view.zoom);
    Scene().project.Draw(dc);
    double calls = 0;
    for (const CDCRecord& record : target.GetRecords())
        if (IsDrawingCall(record.m_Call) && record.m_Result)
            ++calls;
    return calls;
}

void RunPaint(benchmark::State& state, const View& view)
{
    Scene();
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        Paint(image, view);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["calls"] = CountCalls(view);
}

void BM_PaintFit(benchmark::State& state)
{
    RunPaint(state, FitView());
}
void BM_Paint400(benchmark::State& state)
{
    RunPaint(state, ZoomedView());
}
void BM_PaintSmallRect(benchmark::State& state)
{
    RunPaint(state, SmallRectView());
}

void BM_PaintFitNewStamps(benchmark::State& state)
{
    Scene();
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    const View view = FitView();
    std::size_t kept = 0;
    for (auto _ : state) {
        CShapeStamps::ForThisThread().Clear();
        Paint(image, view);
        kept = CShapeStamps::ForThisThread().Size();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["stamps"] = static_cast<double>(kept);
}

void BM_PaintFitWithoutStamps(benchmark::State& state)
{
    CShapeStamps::SetEnabled(false);
    RunPaint(state, FitView());
    CShapeStamps::SetEnabled(true);
}

// The drawing code and the device context's own bookkeeping without any pixels: the painter is
// not active, so every call is handled and dropped.
void BM_DrawFitWithoutPixels(benchmark::State& state)
{
    Scene();
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    const View view = FitView();
    for (auto _ : state) {
        QPainter painter;
        CQtPainterDC target(&painter, CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
        CMyDC dc(&target, view.zoom);
        Scene().project.Draw(dc);
    }
}

void BM_RecordFit(benchmark::State& state)
{
    Scene();
    CRecordingDC target(CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
    for (auto _ : state) {
        target.ClearRecords();
        CMyDC dc(&target, FitZoom());
        Scene().project.Draw(dc);
    }
}

} // namespace

BENCHMARK(BM_PaintFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSmallRect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFitNewStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFitWithoutStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFitWithoutPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFit)->Unit(benchmark::kMillisecond);

namespace {

void WritePictures(const char* folder)
{
    const std::pair<const char*, View> views[] = {
        {"fit.png", FitView()}, {"zoom400.png", ZoomedView()}, {"smallrect.png", SmallRectView()}};
    for (const auto& [name, view] : views) {
        QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
        image.fill(Qt::black); // outside a small invalid rectangle nothing is painted
        Paint(image, view);
        const QString path = QString::fromUtf8(folder) + "/" + name;
        if (!image.save(path, "PNG"))
            std::fprintf(stderr, "Could not write %s\n", path.toUtf8().constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (const char* folder = std::getenv("VT_PAINT_BENCH_PNG"))
        WritePictures(folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
