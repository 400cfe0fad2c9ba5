// The services the program gets on Qt, without a display: modal dialogs shown as windows and
// ended by their buttons or by closing, files dropped on the main window, timers without a
// window, and a calculation's poll for Escape that leaves all other work queued.
#include "app/AppIds.h"
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDoc.h"
#include "app/CTimerService.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtEventQueue.h"
#include "platform/qt/CQtInstanceChannel.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/ui/CDocManager.h"
#include "platform/ui/CEventQueue.h"
#include "platform/qt/tests/QtWindowKit.h"
#include "platform/ui/CPrinterService.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

class QtServicesTest : public QtWindowKit::DesktopTest {
protected:
    std::vector<CDocument*> Documents() const
    {
        return m_App.m_pDocManager ? m_App.m_pDocManager->GetDocuments() : std::vector<CDocument*>{};
    }
    // The shown dialog window, once it is there.
    static QDialog* ShownDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // Plays the user's part on the next dialog that shows, from inside its loop.
    static void WhenDialogShows(std::function<void(QDialog*)> play)
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, play] {
            if (QDialog* dialog = ShownDialog()) {
                poll->stop();
                poll->deleteLater();
                play(dialog);
            }
        });
        poll->start();
    }

};

TEST_F(QtServicesTest, ModalDialogShowsAsAWindowAndEndsWithItsButtonOrItsCloseBox)
{
    QString title;
    QStringList labels;
    WhenDialogShows([&](QDialog* dialog) {
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Close")
                button->click();
    });
    m_Window->RunCommand(ID_APP_ABOUT);
    EXPECT_EQ(title, "About Vantrel Designer");
    EXPECT_TRUE(labels.contains("Vantrel Designer 3.4")) << labels.join("|").toStdString();
    EXPECT_EQ(ShownDialog(), nullptr);

    // Closing the window is the user's Cancel: the command returns all the same.
    bool shown = false;
    WhenDialogShows([&](QDialog* dialog) {
        shown = true;
        dialog->close();
    });
    m_Window->RunCommand(ID_APP_ABOUT);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ShownDialog(), nullptr);
}

TEST_F(QtServicesTest, PageSetupDialogShowsPrinterPaperOrientationAndMargins)
{
    CFixedPrinterService printers; // the headless build's printer: Letter, Tabloid, Legal, A3, A4
    CPrinterService* previous = CPrinterService::Install(&printers);
    m_Window->RunCommand(ID_FILE_NEW);
    ASSERT_EQ(Documents().size(), 1u);
    CProject* project = dynamic_cast<CQuorvexDoc*>(Documents()[0])->GetProject();
    project->m_PrinterName = "Headless Printer";
    project->m_PaperSizeNumber = 1;
    QString title;
    QStringList combos, groups;
    int edits = 0;
    WhenDialogShows([&](QDialog* dialog) {
        title = dialog->windowTitle();
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i)
                combos << combo->itemText(i);
        for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
            groups << box->title();
        edits = static_cast<int>(dialog->findChildren<QLineEdit*>().size());
        if (const char* folder = std::getenv("VT_SCREENSHOT_DIR"))
            dialog->grab().save(QString(folder) + "/page-setup.png", "PNG");
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                button->click();
    });
    m_Window->RunCommand(ID_FILE_PAGE_SETUP);
    CPrinterService::Install(previous);
    EXPECT_EQ(title, "Page Setup");
    EXPECT_EQ(groups, QStringList({"Printer", "Paper", "Orientation", "Margins (inches)"}));
    EXPECT_EQ(combos, QStringList({"Headless Printer", "Letter", "Tabloid", "Legal", "A3", "A4"}));
    EXPECT_EQ(edits, 4);
}

TEST_F(QtServicesTest, ProjectFilesDroppedOnTheWindowOpen)
{
    // A project saved by the program, then closed.
    m_Window->RunCommand(ID_FILE_NEW);
    ASSERT_EQ(Documents().size(), 1u);
    const std::string path = (m_Temp / "dropped.vantrel").string();
    ASSERT_TRUE(Documents()[0]->OnSaveDocument(path.c_str()));
    Documents()[0]->OnCloseDocument();
    m_Desktop->ProcessEvents();
    ASSERT_TRUE(Documents().empty());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path)), QUrl("https://example.org/remote.vantrel")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_Window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_Window, &drop);
    m_Desktop->ProcessEvents();
    // Only the local file is opened; the remote address is no file of this machine.
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Documents()[0]->GetPathName(), CString(path));

    // Something without local files is refused at once.
    QMimeData text;
    text.setText("just text");
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(m_Window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

int g_Ticks = 0;
void CountTick(UINT_PTR, DWORD)
{
    ++g_Ticks;
}

TEST_F(QtServicesTest, WindowlessTimersTickOnQtsLoop)
{
    CTimerService& timers = CTimerService::Get();
    g_Ticks = 0;
    const DWORD start = timers.GetTickCount();
    const UINT_PTR id = timers.SetTimer(5, CountTick);
    ASSERT_NE(id, 0u);
    QElapsedTimer wait;
    wait.start();
    while (g_Ticks < 3 && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(g_Ticks, 3);
    EXPECT_GE(timers.GetTickCount() - start, 10u); // three ticks 5 ms apart: at least 10 ms later
    EXPECT_TRUE(timers.KillTimer(id));
    EXPECT_FALSE(timers.KillTimer(id));
    const int after = g_Ticks;
    wait.restart();
    while (wait.elapsed() < 50)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(g_Ticks, after);
}

TEST_F(QtServicesTest, CalculationPollTakesEscapeAndKeepsTheRestQueued)
{
    m_Desktop->ProcessEvents();
    auto* queue = dynamic_cast<CQtEventQueue*>(&CEventQueue::Get());
    ASSERT_NE(queue, nullptr);
    queue->m_bLookEveryTime = true;
    bool workRan = false;
    int keysSeen = 0;
    struct KeyCounter : QObject {
        int* seen;
        explicit KeyCounter(int* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_A)
                ++*seen;
            return false;
        }
    } counter(&keysSeen);
    m_Window->installEventFilter(&counter);

    QCoreApplication::postEvent(m_Window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    CEventQueue::Get().Post([&] { workRan = true; });
    QCoreApplication::postEvent(m_Window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(CEventQueue::Get().TakeCancelInput(), CEventQueue::CancelInput::Escape);
    // The other key press and the posted work wait for the end of the calculation.
    EXPECT_FALSE(workRan);
    EXPECT_EQ(keysSeen, 0);
    EXPECT_EQ(CEventQueue::Get().TakeCancelInput(), CEventQueue::CancelInput::None);
    EXPECT_FALSE(workRan);

    const QPointF at(20, 20);
    QCoreApplication::postEvent(m_Window, new QMouseEvent(QEvent::MouseButtonPress, at, m_Window->mapToGlobal(at),
                                                          Qt::RightButton, Qt::RightButton, Qt::NoModifier));
    EXPECT_EQ(CEventQueue::Get().TakeCancelInput(), CEventQueue::CancelInput::RightButton);

    // The calculation has ended: what waited runs, once.
    m_Desktop->ProcessEvents();
    EXPECT_TRUE(workRan);
    EXPECT_EQ(keysSeen, 1);
    m_Window->removeEventFilter(&counter);
}

// Without a runtime folder of the user's session, the hand-over socket lives in a folder of the
// temporary folder that only the user can enter; a folder there that is not the user's alone
// (open to others, or a link to somewhere else) is not used, and the program runs without the
// hand-over instead of listening where another user could.
TEST_F(QtServicesTest, InstanceSocketWithoutARuntimeFolderStaysInAPrivateFolder)
{
    namespace fs = std::filesystem;
    const std::string savedRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    const char* savedTmp = std::getenv("TMPDIR");
    const std::string savedTmpText = savedTmp ? savedTmp : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    const fs::path shared = m_Temp / "shared-tmp";
    fs::create_directories(shared);
    ::setenv("TMPDIR", shared.c_str(), 1);
    const fs::path folder = shared / ("vantrel-" + std::to_string(::getuid()));

    CQtInstanceChannel channel;
    // Made with mode 0700 on first use; the socket lies in it.
    const CString path = CQtInstanceChannel::SocketPath("Vantrel Designer");
    EXPECT_EQ(fs::path(path.str()).parent_path(), folder);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(channel.Listen("Vantrel Designer", nullptr));
    EXPECT_TRUE(fs::exists(fs::path(path.str())));
    EXPECT_FALSE(channel.Listen("Vantrel Designer", nullptr)); // the first one answers there
    channel.Close("Vantrel Designer");

    const fs::path elsewhere = m_Temp / "elsewhere";
    const struct {
        const char* name;
        std::function<void()> prepare;
        fs::path watched; // where a socket would have gone
    } unsafe[] = {
        {"open to others", [&] { fs::permissions(folder, fs::perms::all); }, folder},
        {"a link", [&] {
             fs::remove_all(folder);
             fs::create_directories(elsewhere);
             fs::create_directory_symlink(elsewhere, folder);
         }, elsewhere},
    };
    for (const auto& c : unsafe) {
        c.prepare();
        EXPECT_TRUE(CQtInstanceChannel::SocketPath("Vantrel Designer").IsEmpty()) << c.name;
        // Runs alone: listening succeeds without a socket, and nothing is sent anywhere.
        EXPECT_TRUE(channel.Listen("Vantrel Designer", nullptr)) << c.name;
        EXPECT_FALSE(channel.Send("Vantrel Designer", "plant.vantrel")) << c.name;
        EXPECT_TRUE(fs::is_empty(c.watched)) << c.name;
        channel.Close("Vantrel Designer");
    }

    ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    if (savedTmp)
        ::setenv("TMPDIR", savedTmpText.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

} // namespace
