// Cost of one mouse-move step while a selection is dragged in the view: a drawing of 10,000
// components of typical symbols on a 100 x 100 grid, each joined to its right-hand neighbour by
// a connector, with the first ten rows (1,000 components) selected. The drag is pressed on a
// selected component; each step is one mouse message that moves the selection by 10 pixels,
// back and forth, through the view's own handler: the move with its undo records, the connectors
// at the moved components refitted to their ports, and the invalidated areas.
#include "bench/TypicalSymbol.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/ConnectionTypes.h"
#include "model/CQuorvexDataFile.h"
#include "model/project/CProject.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Columns = 100;
constexpr int Rows = 100;
constexpr int SelectedRows = 10;
constexpr double Spacing = 2.0; // inches between neighbouring components
constexpr int WindowWidth = 1600;
constexpr int WindowHeight = 900;

class CDragBenchComponent : public CComponent {
public:
    CDragBenchComponent(CProject* project, WORD symbol) : CComponent(project), m_Symbol(symbol)
    {
        // Hydronic ports for the most a typical symbol places; the symbol places its own.
        m_ConnectPointArray.SetSize(12);
        for (CConnectPoint& port : m_ConnectPointArray)
            port.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Unknown);
    }
    WORD GetMasterId(const CComponent*) const override { return m_Symbol; }
    // Every port of its symbol is offered.
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }

private:
    WORD m_Symbol;
};

struct DragScene {
    DragScene() : dataFile("")
    {
        FillWithTypicalSymbols(dataFile, 20261217);
        SetEquipmentDataFile(&dataFile);
        project.m_SchematicScale = 1.0;
        for (int i = 0; i < Columns * Rows; ++i) {
            auto* component = new CDragBenchComponent(&project, static_cast<WORD>(1 + i % 400));
            component->m_Position = CPointD(1.0 + (i % Columns) * Spacing, 1.0 + (i / Columns) * Spacing);
            project.InsertComponentAt(component, i);
        }
        // Every component takes its symbol with its ports.
        for (CComponent* component : project.m_ComponentArray)
            component->RebuildFromMaster(true, false);
        for (int i = 0; i < Columns * Rows; ++i) {
            if (i % Columns == Columns - 1)
                continue;
            CComponent* from = project.m_ComponentArray[i];
            CComponent* to = project.m_ComponentArray[i + 1];
            if (from->GetConnectPointCount() < 2 || to->GetConnectPointCount() < 2)
                continue;
            auto* pipe = new CConnector(&project);
            pipe->SetEnds(from, 0, to, 1);
            pipe->m_Route.Add(from->GetPortPosition(0));
            pipe->m_Route.Add(to->GetPortPosition(1));
            project.InsertConnectorAt(pipe, project.m_ConnectorArray.GetSize());
            pipe->FitToPorts(false);
        }
        project.InvalidateCrossings();
        project.ResetUndo();
        view.SetProject(&project);
        view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, WindowWidth, WindowHeight), nullptr, 1);
        CObArray selection;
        for (int i = 0; i < Columns * SelectedRows; ++i)
            selection.Add(project.m_ComponentArray[i]);
        view.SelectObjects(selection, false);
    }
    ~DragScene() { SetEquipmentDataFile(nullptr); }

    CQuorvexDataFile dataFile;
    CProject project;
    CQuorvexView view; // destroyed before the project it points into
};

void Send(CQuorvexView& view, UINT message, UINT keys, CPoint p)
{
    view.SendMessage(message, keys, MAKELPARAM(p.x, p.y));
}

void BM_DragStep(benchmark::State& state)
{
    DragScene scene;
    // Pressed on the grabbed component's insertion point, inside the window.
    CComponent* grabbed = scene.project.m_ComponentArray[Columns + 1];
    const CPoint start = scene.view.LogicalToClient(scene.view.ModelToDevice(grabbed->GetPosition()));
    Send(scene.view, WM_MOUSEMOVE, 0, start);
    Send(scene.view, WM_LBUTTONDOWN, MK_LBUTTON, start);
    // A first step out and back shows that the selection follows the mouse.
    const CPointD before = grabbed->GetPosition();
    Send(scene.view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(start.x + 10, start.y + 10));
    state.counters["moved_in"] = grabbed->GetPosition().x - before.x;
    Send(scene.view, WM_MOUSEMOVE, MK_LBUTTON, start);
    bool out = true;
    for (auto _ : state) {
        const CPoint to(start.x + (out ? 10 : 0), start.y + (out ? 10 : 0));
        Send(scene.view, WM_MOUSEMOVE, MK_LBUTTON, to);
        out = !out;
    }
    Send(scene.view, WM_LBUTTONUP, 0, start);
    state.counters["connectors"] = static_cast<double>(scene.project.m_ConnectorArray.GetSize());
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
