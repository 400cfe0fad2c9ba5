// The desktop program: the application on the window system.
//
//   vantrel [--no-splash] [project file]   starts (or hands the file to the running program)
//   vantrel --register-file-types          registers the project file types for this user
//   vantrel --help | --version             prints what the program takes, or its version, and ends
//                                          (without a display)
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDocManager.h"
#include "platform/qt/CQtDesktop.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void PrintUsage()
{
    std::printf("Usage: vantrel [--no-splash] [project file ...]\n"
                "       vantrel --register-file-types\n"
                "       vantrel --help | --version\n"
                "\n"
                "Starts Vantrel Designer with the project files given, or without a project. When the\n"
                "program already runs, the files are handed to it and this start ends.\n"
                "\n"
                "  --no-splash            start without the splash window\n"
                "  --register-file-types  install, for this user, the desktop entry of the program and the\n"
                "                         file types of its project files\n"
                "  --help                 print this text and end\n"
                "  --version              print the program's version and end\n"
                "\n"
                "Without a display set QT_QPA_PLATFORM=offscreen.\n");
}

} // namespace

int main(int argc, char** argv)
{
    CQuorvexApp app;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            WORD major = 0;
            WORD minor = 0;
            WORD third = 0;
            WORD fourth = 0;
            CString name;
            app.GetProductName(name);
            if (app.GetProductVersion(major, minor, third, fourth))
                std::printf(third != 0 ? "%s %d.%d.%d\n" : "%s %d.%d\n", name.GetString(), major, minor, third);
            return 0;
        }
    }
    std::vector<const char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-splash") == 0) {
            app.m_bShowSplash = false;
            continue;
        }
        if (std::strcmp(argv[i], "--register-file-types") == 0) {
            CQuorvexDocManager manager;
            CString error;
            if (!manager.RegisterFileTypesForUser(app.GetProgramPath(), error)) {
                std::fprintf(stderr, "vantrel: %s\n", error.GetString());
                return 1;
            }
            std::printf("vantrel: the project file types are registered for this user.\n");
            return 0;
        }
        args.push_back(argv[i]);
    }
    CString reason;
    if (!CQtDesktop::CanShowWindows(reason)) {
        std::fprintf(stderr, "vantrel: %s\n", reason.GetString());
        return 1;
    }
    app.SetCommandLine(static_cast<int>(args.size()), args.data());
    CQtDesktop desktop(argc, argv);
    if (!desktop.Start(app))
        return app.IsFirstInstance() ? 1 : 0; // a later start handed its files over and ends
    return desktop.Run();
}
