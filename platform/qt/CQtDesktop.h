// The program on the window system: Qt's application object, the platform services installed
// for Qt (event queue, file dialogs, message boxes, web links, hand-over channel, splash), the
// main window built from the main frame, and the loop with its idle steps.
#pragma once

#include "platform/core/CString.h"

#include <memory>

class CQtClipboard;
class CQtEventQueue;
class CQtFileDialogs;
class CQtInstanceChannel;
class CQtMainWindow;
class CQtPdfKit;
class CQtPopupMenu;
class CQtPrintPreview;
class CQtPrinterService;
class CQtShellService;
class CQtTimerService;
class CWinApp;
class QApplication;
class QTimer;

class CQtDesktop {
public:
    // False, with a one-line reason, when no window can be shown: no display and no Qt platform
    // chosen in QT_QPA_PLATFORM.
    static bool CanShowWindows(CString& reason);

    CQtDesktop(int& argc, char** argv);
    // Takes the services back out.
    ~CQtDesktop();
    CQtDesktop(const CQtDesktop&) = delete;
    CQtDesktop& operator=(const CQtDesktop&) = delete;

    // Runs the application's start-up; when it succeeds, shows the main window. False when the
    // start-up ended (a later start that handed its files over, or a failure already reported).
    bool Start(CWinApp& app);
    // The loop until the main window closes; the application's exit code.
    int Run();
    // Processes what is queued, then the idle steps.
    void ProcessEvents();

    CQtMainWindow* GetMainWindow() const { return m_pWindow.get(); }

private:
    std::unique_ptr<QApplication> m_pQApp;
    std::unique_ptr<CQtEventQueue> m_pQueue;
    std::unique_ptr<CQtFileDialogs> m_pDialogs;
    std::unique_ptr<CQtShellService> m_pShell;
    std::unique_ptr<CQtPrinterService> m_pPrinters;
    std::unique_ptr<CQtPdfKit> m_pPdfKit;
    std::unique_ptr<CQtInstanceChannel> m_pChannel;
    std::unique_ptr<CQtTimerService> m_pTimers;
    std::unique_ptr<CQtClipboard> m_pClipboard;
    std::unique_ptr<CQtPrintPreview> m_pPreview;
    std::unique_ptr<CQtPopupMenu> m_pPopupMenus;
    std::unique_ptr<CQtMainWindow> m_pWindow;
    std::unique_ptr<QTimer> m_pIdleTimer;
    CWinApp* m_pApp = nullptr;
};
