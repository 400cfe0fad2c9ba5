#include "platform/qt/CQtPopupMenu.h"

#include "platform/qt/QtConversions.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

void CQtPopupMenu::Fill(QMenu& qmenu, const CMenu& menu)
{
    for (const CMenuItem& item : menu.m_Items) {
        if (item.separator) {
            qmenu.addSeparator();
            continue;
        }
        if (item.popup) {
            QMenu* sub = qmenu.addMenu(ToQString(item.text));
            Fill(*sub, *item.popup);
            continue;
        }
        // "&" marks the access key and "\t" starts the shortcut column, as QMenu reads them.
        QAction* action = qmenu.addAction(ToQString(item.text));
        action->setData(item.nID);
        action->setEnabled(item.enabled);
        action->setCheckable(item.check != 0);
        action->setChecked(item.check != 0);
    }
}

// The program's pop-ups are asked for at the mouse. The platform layer's screen point comes from
// its own window geometry, which need not match where the desktop put the window; the menu opens
// where the desktop has the mouse.
UINT CQtPopupMenu::Track(const CMenu& popup, UINT, CPoint, CWnd*)
{
    QMenu qmenu(QApplication::activeWindow());
    Fill(qmenu, popup);
    QAction* chosen = qmenu.exec(QCursor::pos());
    if (!chosen || !chosen->isEnabled())
        return 0;
    return chosen->data().toUInt();
}
