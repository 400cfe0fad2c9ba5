// The desktop program: the application on the window system.
//
//   vantrel [--no-splash] [project file]   starts (or hands the file to the running program)
//   vantrel --register-file-types          registers the project file types for this user
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDocManager.h"
#include "platform/qt/CQtDesktop.h"

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    CQuorvexApp app;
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
