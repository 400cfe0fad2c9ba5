#include "platform/qt/CQtModalDialogs.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/CQtDialogWidget.h"
#include "platform/qt/CQtSheetWindow.h"
#include "platform/ui/CDialog.h"
#include "sheets/CPSTree.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

QWidget* ModalParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// Runs Qt's loop until the dialog object has ended; the user's close of the window cancels it.
template <class Ended, class Cancel> void RunUntilEnded(QDialog& window, Ended ended, Cancel cancel)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ended())
            loop.quit();
    });
    QObject::connect(&window, &QDialog::finished, &loop, [&] {
        if (!ended())
            cancel();
        loop.quit();
    });
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    poll.start();
    if (!ended())
        loop.exec();
    poll.stop();
    QObject::disconnect(&window, &QDialog::finished, &loop, nullptr);
    window.hide();
}

} // namespace

void RunQtModal(CWnd& wnd)
{
    if (auto* sheet = dynamic_cast<CPSTree*>(&wnd)) {
        CQtSheetWindow window(*sheet, ModalParent());
        window.Sync();
        RunUntilEnded(
            window, [sheet] { return sheet->IsEnded(); }, [sheet] { sheet->ClickButton(IDCANCEL); });
        return;
    }
    auto* dialog = dynamic_cast<CDialog*>(&wnd);
    if (!dialog || !dialog->GetTemplate())
        return; // nothing to show: the dialog ends with Cancel
    QDialog window(ModalParent());
    window.setWindowTitle(QString::fromUtf8(dialog->GetWindowText().GetString()));
    auto* layout = new QVBoxLayout(&window);
    auto* body = new CQtDialogWidget(*dialog, &window);
    layout->addWidget(body);
    RunUntilEnded(
        window, [dialog] { return dialog->IsEnded(); }, [dialog] { dialog->ClickButton(IDCANCEL); });
}

void InstallQtModalDriver()
{
    CDialog::SetModalDriver([](CWnd& dialog) { RunQtModal(dialog); });
}

void RemoveQtModalDriver()
{
    CDialog::SetModalDriver({});
}
