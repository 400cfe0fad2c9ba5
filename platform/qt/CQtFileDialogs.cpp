#include "platform/qt/CQtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

bool CQtFileDialogs::Show(FileDialogRequest& request)
{
    QStringList filters;
    for (const auto& [name, pattern] : request.filters) {
        // "*.*" means every file; Qt writes that "*".
        const QString qtPattern = pattern == "*.*" ? QString("*") : QString::fromUtf8(pattern.GetString());
        QString text = QString::fromUtf8(name.GetString());
        if (text.contains('('))
            text = text.left(text.indexOf('(')).trimmed();
        filters << QString("%1 (%2)").arg(text, qtPattern);
    }
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(request.title.GetString()));
    dialog.setNameFilters(filters);
    if (request.nFilterIndex >= 0 && request.nFilterIndex < filters.size())
        dialog.selectNameFilter(filters[request.nFilterIndex]);
    dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.defaultExt.IsEmpty())
        dialog.setDefaultSuffix(QString::fromUtf8(request.defaultExt.GetString()));
    if (!request.initialFolder.IsEmpty())
        dialog.setDirectory(QString::fromUtf8(request.initialFolder.GetString()));
    if (!request.fileName.IsEmpty())
        dialog.selectFile(QString::fromUtf8(request.fileName.GetString()));
    if ((request.flags & OFN_OVERWRITEPROMPT) == 0)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.fileName = CString(dialog.selectedFiles().front().toUtf8().toStdString());
    return true;
}
