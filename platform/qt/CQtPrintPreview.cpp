#include "platform/qt/CQtPrintPreview.h"

#include "platform/qt/CQtPrintDevice.h"
#include "platform/qt/CQtPrinterService.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

QAction* CQtPrintPreview::FindAction(QPrintPreviewDialog& dialog, const QString& text)
{
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

std::unique_ptr<CPrintDevice> CQtPrintPreview::Preview(const CPrinterSelection& printer, const Job& job, bool& print)
{
    print = false;
    std::unique_ptr<QPrinter> device = CQtPrinterService::CreatePrinter(printer, QString(), true);
    if (!device)
        return nullptr;
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QPrintPreviewDialog dialog(device.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    dialog.resize(m_nWidth, m_nHeight);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&job](QPrinter* pages) {
        if (!pages || !job)
            return;
        // The device ends the painting of the pages when it goes, before the dialog shows them.
        CQtPrintDevice pass(*pages);
        job(pass);
    });
    if (QAction* setup = FindAction(dialog, PageSetupText))
        setup->setVisible(false);
    if (QAction* printing = FindAction(dialog, PrintText)) {
        QObject::disconnect(printing, &QAction::triggered, nullptr, nullptr);
        QObject::connect(printing, &QAction::triggered, &dialog, [&dialog, &print] {
            print = true;
            dialog.accept();
        });
    }
    dialog.exec();
    return nullptr;
}
