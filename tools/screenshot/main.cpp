// Starts the main window without a display, optionally opens a project and runs commands, and
// writes a picture of the window; or, with --sheet, a picture of a property sheet with the shared
// pages (notes, additional cost, related documents, hidden annotations) over the first component
// of the opened project (without one, over a component with a note and a cost line), showing
// the named page.
//
//   vantrel-screenshot [--size WxH] [--open project.vantrel] [--sample]
//                      [--command id | --move x,y | --click x,y]...
//                      [--shape-properties] [--sheet notes|cost|documents|hidden] output.png
//
// The commands and mouse steps run in the order given. --move and --click send the mouse to the
// drawing area of the active document window, at a point of its client area (pixels): a move,
// or a move, a left press and a release, as a hand on the mouse would.
// A command that opens a dialog writes a picture of the dialog beside the output
// (output-dialog1.png, output-dialog2.png ...) and closes it, as Cancel would.
// --sample draws a small schematic into the first open project (a new one when none is open):
// filled and outlined shapes, lines and connector routes across two pages.
// --shape-properties opens the properties of the first project's shapes after the commands
// (pictured like any dialog).
// --menu Title pictures the window with that menu of its menu bar open (for example --menu Edit).
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDoc.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CNote.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "pages/CPSSharedPages.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtSheetWindow.h"
#include "platform/qt/CQtViewWidget.h"
#include "platform/ui/CDocManager.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/FrameworkIds.h"
#include "sheets/CPSCommonProjectDispObj.h"
#include "tools/screenshot/MenuPicture.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// --fixed-printer (taken out of the command line before the other options are read) prints and
// previews on the headless build's fixed printer ("Headless Printer", 600 dots per inch) instead
// of this machine's printers, and gives the --sample project that printer and its closest paper
// without asking: the print preview (command 57609) can then be pictured on a machine without
// printers.
bool TakeOption(int& argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) {
            for (int k = i; k + 1 <= argc; ++k)
                argv[k] = argv[k + 1];
            --argc;
            return true;
        }
    return false;
}

// The first component of the first open project, or null.
CComponent* FirstOpenComponent(CQuorvexApp& app)
{
    if (!app.m_pDocManager)
        return nullptr;
    for (CDocument* document : app.m_pDocManager->GetDocuments())
        if (auto* doc = dynamic_cast<CQuorvexDoc*>(document); doc && doc->GetProject())
            if (doc->GetProject()->m_ComponentArray.GetSize() > 0)
                return doc->GetProject()->m_ComponentArray.GetAt(0);
    return nullptr;
}

// Writes the sheet's picture, the named page active; false when the page is unknown or the
// picture cannot be written.
bool WriteSheet(CQuorvexApp& app, CQtDesktop& desktop, const std::string& pageName, int width, int height,
                const std::string& output)
{
    CProject sample;
    CComponent* component = FirstOpenComponent(app);
    if (!component) {
        component = new CComponent(&sample);
        component->SetUserTag("P-1");
        component->m_CoordinationAvailable = 0x1B;
        component->m_NoteArray.Add(new CNote("Check rotation before start-up", 0x1B));
        component->m_NoteArray.Add(new CNote("Provide isolation valves on both sides", 0x01));
        component->m_CostDataArray.Add(new CCostData(0, "Vibration isolators", 4));
        sample.InsertComponent(component, nullptr);
    }
    CObArray selection;
    selection.Add(component);
    CPSSharedPages sheet(selection);
    CPropertyPage* page = sheet.PageNamed(pageName);
    if (!page) {
        std::fprintf(stderr, "vantrel-screenshot: no page \"%s\" (notes, cost, documents, hidden)\n", pageName.c_str());
        return false;
    }
    sheet.m_nStartPage = static_cast<UINT>(sheet.GetPageIndex(page));
    sheet.Create();
    sheet.SetActivePage(page);
    CQtSheetWindow window(sheet);
    window.resize(width, height);
    window.show();
    desktop.ProcessEvents();
    window.Sync();
    desktop.ProcessEvents();
    if (!window.SaveScreenshot(QString::fromStdString(output))) {
        std::fprintf(stderr, "vantrel-screenshot: %s could not be written\n", output.c_str());
        return false;
    }
    std::printf("sheet picture: %s\n", output.c_str());
    return true;
}

// The first open project, or null.
CQuorvexDoc* FirstOpenProject(CQuorvexApp& app)
{
    if (!app.m_pDocManager)
        return nullptr;
    for (CDocument* document : app.m_pDocManager->GetDocuments())
        if (auto* doc = dynamic_cast<CQuorvexDoc*>(document); doc && doc->GetProject())
            return doc;
    return nullptr;
}

// A small schematic to look at: two pages across, shapes and connector routes between them.
void DrawSample(CProject& project)
{
    project.m_PagesAcross = 2;
    project.m_PagesDown = 1;
    auto rect = [&](const CRectD& r, COLORREF line, bool filled, COLORREF fill) {
        auto* shape = new CProjectShapeRect(&project, false, line, 0.02, filled, fill, r.TopLeft());
        shape->m_Rect = r;
        project.InsertProjectShape(shape, nullptr);
    };
    auto ellipse = [&](const CRectD& r, COLORREF line, bool filled, COLORREF fill) {
        auto* shape = new CProjectShapeEllipse(&project, false, line, 0.02, filled, fill, r.TopLeft());
        shape->m_Rect = r;
        project.InsertProjectShape(shape, nullptr);
    };
    auto line = [&](CPointD a, CPointD b, COLORREF colour) {
        auto* shape = new CProjectShapeLine(&project, false, colour, 0.03, false, colour, a);
        shape->m_Start = a;
        shape->m_End = b;
        project.InsertProjectShape(shape, nullptr);
    };
    auto route = [&](std::initializer_list<CPointD> points) {
        auto* connector = new CConnector(&project);
        for (const CPointD& p : points)
            connector->m_Route.Add(p);
        project.InsertConnector(connector);
    };
    rect(CRectD(1.0, 1.0, 3.0, 2.5), RGB(0, 0, 0), true, RGB(255, 220, 160));
    ellipse(CRectD(6.0, 1.0, 7.5, 2.5), RGB(0, 0, 128), true, RGB(180, 210, 255));
    rect(CRectD(12.0, 4.0, 15.0, 6.0), RGB(128, 0, 0), false, RGB(255, 255, 255));
    ellipse(CRectD(16.0, 1.0, 18.0, 3.0), RGB(0, 100, 0), true, RGB(200, 240, 200));
    route({CPointD(3.0, 1.75), CPointD(6.0, 1.75)});
    route({CPointD(7.5, 1.75), CPointD(9.0, 1.75), CPointD(9.0, 5.0), CPointD(12.0, 5.0)});
    route({CPointD(15.0, 5.0), CPointD(17.0, 5.0), CPointD(17.0, 3.0)});
    line(CPointD(1.0, 6.5), CPointD(8.0, 6.5), RGB(200, 0, 0));
}

// One step of the script: a command, or the mouse moved or clicked at a client point.
struct ScriptStep {
    enum Kind { Command, Move, Click } m_Kind;
    unsigned m_Id = 0;
    QPoint m_Point;
};

// The drawing area of the active document window: the visible view widget of the active view.
CQtViewWidget* ActiveViewWidget(CQuorvexApp& app, CQtMainWindow& window)
{
    CView* active = app.m_pMainWnd ? app.m_pMainWnd->GetActiveView() : nullptr;
    CQtViewWidget* any = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        auto* widget = dynamic_cast<CQtViewWidget*>(w);
        if (!widget || !widget->isVisible())
            continue;
        if (widget->GetView() == active)
            return widget;
        any = any ? any : widget;
    }
    return any;
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool fixedPrinter = TakeOption(argc, argv, "--fixed-printer");
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> open;
    std::vector<ScriptStep> script;
    std::string output;
    std::string sheetPage;
    int width = 1280;
    int height = 800;
    bool sized = false;
    bool sample = false;
    bool shapeProperties = false;
    std::string openMenu;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc)
            open.emplace_back(argv[++i]);
        else if (std::strcmp(argv[i], "--command") == 0 && i + 1 < argc)
            script.push_back({ScriptStep::Command, static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)), {}});
        else if ((std::strcmp(argv[i], "--move") == 0 || std::strcmp(argv[i], "--click") == 0) && i + 1 < argc) {
            const bool click = std::strcmp(argv[i], "--click") == 0;
            int x = 0;
            int y = 0;
            if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2) {
                std::fprintf(stderr, "vantrel-screenshot: %s takes x,y\n", argv[i - 1]);
                return 2;
            }
            script.push_back({click ? ScriptStep::Click : ScriptStep::Move, 0, QPoint(x, y)});
        } else if (std::strcmp(argv[i], "--sample") == 0)
            sample = true;
        else if (std::strcmp(argv[i], "--shape-properties") == 0)
            shapeProperties = true;
        else if (std::strcmp(argv[i], "--menu") == 0 && i + 1 < argc)
            openMenu = argv[++i];
        else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
            sheetPage = argv[++i];
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            sized = std::sscanf(argv[++i], "%dx%d", &width, &height) == 2;
        else
            output = argv[i];
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: vantrel-screenshot [--size WxH] [--open project] [--sample] [--fixed-printer] "
                             "[--command id | --move x,y | --click x,y]... "
                             "[--shape-properties] [--menu title] [--sheet notes|cost|documents|hidden] out.png\n");
        return 2;
    }
    CQuorvexApp app;
    app.m_bShowSplash = false;
    // The data file is the one built beside this program.
    std::vector<const char*> args{argv[0]};
    for (const std::string& path : open)
        args.push_back(path.c_str());
    app.SetCommandLine(static_cast<int>(args.size()), args.data());
    CQtDesktop desktop(argc, argv);
    CFixedPrinterService fixedPrinters;
    if (fixedPrinter)
        CPrinterService::Install(&fixedPrinters);
    if (!desktop.Start(app)) {
        std::fprintf(stderr, "vantrel-screenshot: the program did not start\n");
        return 1;
    }
    CQtMainWindow* window = desktop.GetMainWindow();
    window->resize(width, height);
    desktop.ProcessEvents();
    const double startMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Dialogs the commands open: pictured, then closed.
    std::string stem = output;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0)
        stem.resize(stem.size() - 4);
    int dialogs = 0;
    QTimer dialogWatch;
    dialogWatch.setInterval(50);
    QObject::connect(&dialogWatch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            // Grown to what it needs, never shrunk below the size it opened with.
            dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
            const std::string picture = stem + "-dialog" + std::to_string(++dialogs) + ".png";
            if (dialog->grab().save(QString::fromStdString(picture), "PNG"))
                std::printf("dialog \"%s\": %s\n", dialog->windowTitle().toUtf8().constData(), picture.c_str());
            dialog->close();
        }
    });
    dialogWatch.start();
    if (sample) {
        if (!FirstOpenProject(app))
            window->RunCommand(ID_FILE_NEW);
        desktop.ProcessEvents();
        if (CQuorvexDoc* doc = FirstOpenProject(app)) {
            DrawSample(*doc->GetProject());
            if (fixedPrinter)
                doc->GetProject()->SetUpPrinter(false);
            doc->UpdateAllViews(nullptr);
        }
        desktop.ProcessEvents();
    }
    for (const ScriptStep& step : script) {
        if (step.m_Kind == ScriptStep::Command) {
            window->RunCommand(step.m_Id);
        } else if (CQtViewWidget* view = ActiveViewWidget(app, *window)) {
            SendMouse(view, QEvent::MouseMove, step.m_Point, Qt::NoButton, Qt::NoButton);
            if (step.m_Kind == ScriptStep::Click) {
                SendMouse(view, QEvent::MouseButtonPress, step.m_Point, Qt::LeftButton, Qt::LeftButton);
                SendMouse(view, QEvent::MouseButtonRelease, step.m_Point, Qt::LeftButton, Qt::NoButton);
            }
        } else {
            std::fprintf(stderr, "vantrel-screenshot: no document window for the mouse\n");
            return 1;
        }
        desktop.ProcessEvents();
    }
    if (CQuorvexDoc* doc = shapeProperties ? FirstOpenProject(app) : nullptr) {
        CProject& project = *doc->GetProject();
        CProjectDispObjArray shapes;
        for (CProjectShape* shape : project.m_ProjectShapeArray)
            shapes.Add(shape);
        if (shapes.GetSize() > 0) {
            project.RequestNewUndoStep();
            shapes[0]->EditProperties(&shapes, nullptr, 0);
        }
    }
    desktop.ProcessEvents();
    if (!sheetPage.empty())
        return WriteSheet(app, desktop, sheetPage, sized ? width : 800, sized ? height : 540, output) ? 0 : 1;
    const double readyMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    QImage picture = window->grab().toImage();
    if (!openMenu.empty()) {
        picture = PictureWithMenuOpen(*window, QString::fromStdString(openMenu));
        if (picture.isNull()) {
            std::fprintf(stderr, "vantrel-screenshot: the menu bar has no menu \"%s\"\n", openMenu.c_str());
            return 1;
        }
    }
    if (!picture.save(QString::fromStdString(output), "PNG")) {
        std::fprintf(stderr, "vantrel-screenshot: %s could not be written\n", output.c_str());
        return 1;
    }
    std::printf("start-up to an idle main window: %.0f ms; after the commands: %.0f ms; picture: %s\n", startMs,
                readyMs, output.c_str());
    return 0;
}
