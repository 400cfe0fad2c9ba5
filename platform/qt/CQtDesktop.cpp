#include "platform/qt/CQtDesktop.h"

#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CQtClipboard.h"
#include "platform/qt/CQtEventQueue.h"
#include "platform/qt/CQtFileDialogs.h"
#include "platform/qt/CQtInstanceChannel.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtPdfKit.h"
#include "platform/qt/CQtPopupMenu.h"
#include "platform/qt/CQtPrintPreview.h"
#include "platform/qt/CQtPrinterService.h"
#include "platform/qt/CQtServices.h"
#include "platform/ui/CColorButton.h"
#include "platform/qt/CQtModalDialogs.h"
#include "platform/qt/CQtTimerService.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CInstanceChannel.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CPdfKit.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/CPrintPreviewService.h"
#include "platform/ui/CPrinterService.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CShellService.h"
#include "platform/ui/CWinApp.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

QtMessageHandler g_PreviousMessageHandler = nullptr;

// The offscreen platform tells, once a window changes, what a real display would have done with
// it ("This plugin does not support raise()"); nothing is wrong, and the program stays quiet.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")) &&
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (g_PreviousMessageHandler)
        g_PreviousMessageHandler(type, context, message);
}

// Qt wants a private runtime folder and warns when the session gives none; it is then the one Qt
// itself would take, made private to the user as the folder must be.
void EnsureRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return;
    const std::string folder = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace

bool CQtDesktop::CanShowWindows(CString& reason)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((platform && *platform) || (display && *display) || (wayland && *wayland))
        return true;
    reason = "No display: start it from a desktop session (DISPLAY or WAYLAND_DISPLAY), or set "
             "QT_QPA_PLATFORM=offscreen to run without one.";
    return false;
}

CQtDesktop::CQtDesktop(int& argc, char** argv)
{
    EnsureRuntimeFolder();
    m_pQApp = std::make_unique<QApplication>(argc, argv);
    static bool quiet = false;
    if (!quiet) {
        g_PreviousMessageHandler = qInstallMessageHandler(QuietOffscreenNotices);
        quiet = true;
    }
    QApplication::setApplicationName("Vantrel Designer");
    QApplication::setOrganizationName("Quorvex, Inc.");
    // The desktop entry the window belongs to, and the program's own icon for every window.
    QGuiApplication::setDesktopFileName("vantrel-designer");
    QApplication::setWindowIcon(ProgramIcon());
    m_pQueue = std::make_unique<CQtEventQueue>();
    m_pDialogs = std::make_unique<CQtFileDialogs>();
    m_pShell = std::make_unique<CQtShellService>();
    m_pPrinters = std::make_unique<CQtPrinterService>();
    m_pChannel = std::make_unique<CQtInstanceChannel>();
    m_pPdfKit = std::make_unique<CQtPdfKit>();
    m_pTimers = std::make_unique<CQtTimerService>();
    m_pClipboard = std::make_unique<CQtClipboard>();
    m_pPreview = std::make_unique<CQtPrintPreview>();
    m_pPopupMenus = std::make_unique<CQtPopupMenu>();
    CEventQueue::Install(m_pQueue.get());
    CFileDialogService::Install(m_pDialogs.get());
    CShellService::Install(m_pShell.get());
    CPrinterService::Install(m_pPrinters.get());
    CInstanceChannel::Install(m_pChannel.get());
    CPdfKit::Install(m_pPdfKit.get());
    CTimerService::Install(m_pTimers.get());
    CClipboardService::Install(m_pClipboard.get());
    CPrintPreviewService::Install(m_pPreview.get());
    CPopupMenuService::Install(m_pPopupMenus.get());
    InstallQtMessageBoxes();
    InstallQtModalDriver();
    CMainFrame::s_ShowHelpPopup = [](const CString& text) {
        QToolTip::showText(QCursor::pos(), QString::fromUtf8(text.GetString()));
    };
    InstallQtSplash();
    CColorButton::s_ColorDialog = [](COLORREF& colour) {
        QColor chosen = QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)),
                                               QApplication::activeWindow());
        if (!chosen.isValid())
            return false;
        colour = RGB(chosen.red(), chosen.green(), chosen.blue());
        return true;
    };
}

CQtDesktop::~CQtDesktop()
{
    m_pIdleTimer.reset();
    m_pWindow.reset();
    CColorButton::s_ColorDialog = nullptr;
    CSplashWnd::SetPresenter({});
    RemoveQtModalDriver();
    CMainFrame::s_ShowHelpPopup = nullptr;
    CPopupMenuService::Install(nullptr);
    CPrintPreviewService::Install(nullptr);
    CClipboardService::Install(nullptr);
    CTimerService::Install(nullptr);
    SetMessageBoxHandler({});
    CPdfKit::Install(nullptr);
    CInstanceChannel::Install(nullptr);
    CPrinterService::Install(nullptr);
    CShellService::Install(nullptr);
    CFileDialogService::Install(nullptr);
    CEventQueue::Install(nullptr);
}

bool CQtDesktop::Start(CWinApp& app)
{
    m_pApp = &app;
    if (!app.InitInstance())
        return false;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    if (!frame)
        return false;
    m_pWindow = std::make_unique<CQtMainWindow>(*frame, app);
    m_pWindow->show();
    // Idle steps whenever the loop has been quiet for a moment: due backups, handed-over files,
    // the update pass of menus, toolbars and panes.
    m_pIdleTimer = std::make_unique<QTimer>();
    m_pIdleTimer->setInterval(100);
    QObject::connect(m_pIdleTimer.get(), &QTimer::timeout, [this] {
        if (!m_pApp || !m_pApp->IsRunning() || !m_pWindow || m_pWindow->IsFrameGone())
            return;
        // A modal dialog holds the program: files and backups wait until it has ended.
        if (QApplication::activeModalWidget() || CQtEventQueue::IsHolding())
            return;
        m_pApp->RunIdle();
    });
    m_pIdleTimer->start();
    ProcessEvents();
    return true;
}

void CQtDesktop::ProcessEvents()
{
    QApplication::processEvents();
    if (m_pApp && m_pApp->IsRunning() && m_pWindow && !m_pWindow->IsFrameGone()) {
        m_pApp->RunIdle();
        m_pWindow->Sync();
    }
    QApplication::processEvents();
}

int CQtDesktop::Run()
{
    const int result = QApplication::exec();
    m_pIdleTimer.reset();
    const int exitCode = m_pApp ? m_pApp->ExitInstance() : 0;
    return exitCode != 0 ? exitCode : result;
}
