// Starts the main window without a display, optionally opens a project and runs commands, and
// writes a picture of the window.
//
//   vantrel-screenshot [--size WxH] [--open project.vantrel] [--command id]... output.png
//
// A command that opens a dialog writes a picture of the dialog beside the output
// (output-dialog1.png, output-dialog2.png ...) and closes it, as Cancel would.
#include "app/CQuorvexApp.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> open;
    std::vector<unsigned> commands;
    std::string output;
    int width = 1280;
    int height = 800;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc)
            open.emplace_back(argv[++i]);
        else if (std::strcmp(argv[i], "--command") == 0 && i + 1 < argc)
            commands.push_back(static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)));
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else
            output = argv[i];
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: vantrel-screenshot [--size WxH] [--open project] [--command id]... out.png\n");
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
            dialog->adjustSize();
            const std::string picture = stem + "-dialog" + std::to_string(++dialogs) + ".png";
            if (dialog->grab().save(QString::fromStdString(picture), "PNG"))
                std::printf("dialog \"%s\": %s\n", dialog->windowTitle().toUtf8().constData(), picture.c_str());
            dialog->close();
        }
    });
    dialogWatch.start();
    for (unsigned id : commands) {
        window->RunCommand(id);
        desktop.ProcessEvents();
    }
    desktop.ProcessEvents();
    const double readyMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!window->grab().save(QString::fromStdString(output), "PNG")) {
        std::fprintf(stderr, "vantrel-screenshot: %s could not be written\n", output.c_str());
        return 1;
    }
    std::printf("start-up to an idle main window: %.0f ms; after the commands: %.0f ms; picture: %s\n", startMs,
                readyMs, output.c_str());
    return 0;
}
