#include "tools/screenshot/MenuPicture.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

QImage PictureWithMenuOpen(QMainWindow& window, const QString& title)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu || QString(action->text()).remove('&') != title)
            continue;
        // The menu brings its items up to date as it would before showing, then is drawn where
        // it would drop down, without opening a window of its own.
        emit menu->aboutToShow();
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
        QImage picture = window.grab().toImage();
        const QRect titleRect = bar->actionGeometry(action);
        QPainter painter(&picture);
        painter.fillRect(QRect(bar->mapTo(&window, titleRect.topLeft()), titleRect.size()),
                         window.palette().highlight());
        painter.setPen(window.palette().highlightedText().color());
        painter.drawText(QRect(bar->mapTo(&window, titleRect.topLeft()), titleRect.size()), Qt::AlignCenter,
                         QString(action->text()).remove('&'));
        painter.drawPixmap(bar->mapTo(&window, titleRect.bottomLeft()) + QPoint(0, 1), menu->grab());
        return picture;
    }
    return QImage();
}
