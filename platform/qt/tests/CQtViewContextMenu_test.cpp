// The view's context menu and type chooser in a real window without a display: a right click
// selects and shows the view's menu after the main frame's update pass; Properties over two kinds
// of objects shows the chooser, whose OK follows the row the user selects.
#include "app/CQuorvexApp.h"
#include "model/CAnnotationText.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtViewWidget.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/qt/tests/QtWindowKit.h"
#include "view/CQuorvexView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class QtViewMenuWindowTest : public QtWindowKit::DrawingViewTest {};

} // namespace

TEST_F(QtViewMenuWindowTest, RightClickSelectsAndShowsTheViewsMenu)
{
    CProjectShapeRect* shape = AddRedRect(CRectD(1.0, 1.0, 3.0, 2.0));
    m_View->Invalidate(FALSE);
    Painted();
    QStringList texts;
    bool groupEnabled = true;
    QTimer::singleShot(50, qApp, [&] {
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); !popup && menu && menu->isVisible())
                popup = menu;
        if (!popup)
            return;
        for (QAction* action : popup->actions()) {
            texts << action->text();
            if (action->data().toUInt() == 33520)
                groupEnabled = action->isEnabled();
        }
        popup->close();
    });
    const QPoint at = ClientOf(CRectD(1.0, 1.0, 3.0, 2.0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(m_Widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_Widget, &release);

    EXPECT_TRUE(m_View->IsSelected(shape));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("Cu&t\tCtrl+X"));
    EXPECT_TRUE(texts.contains("PDF Background"));
    EXPECT_TRUE(texts.contains("Align"));
    // The main frame's update pass ran before the menu showed: one shape cannot be grouped.
    EXPECT_FALSE(groupEnabled);
}

TEST_F(QtViewMenuWindowTest, PropertiesOfTwoKindsShowsTheTypeChooser)
{
    CProjectShapeRect* shape = AddRedRect(CRectD(1.0, 1.0, 3.0, 2.0));
    auto* text = new CAnnotationText(m_Project);
    m_Project->InsertAnnotation(text);
    m_View->Select(shape, false);
    m_View->Select(text, true);
    QString title;
    QStringList headers;
    int rows = -1;
    bool okAtFirst = true;
    bool okAfterSelecting = false;
    QTimer::singleShot(100, qApp, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            title = dialog->windowTitle();
            auto* tree = dialog->findChild<QTreeWidget*>();
            QPushButton* ok = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "OK")
                    ok = button;
            if (tree && ok) {
                rows = tree->topLevelItemCount();
                for (int c = 0; c < tree->columnCount(); ++c)
                    headers << tree->headerItem()->text(c);
                okAtFirst = ok->isEnabled();
                // The user selects the first row with a click of the list.
                if (rows > 0)
                    tree->topLevelItem(0)->setSelected(true);
                QApplication::processEvents();
                okAfterSelecting = ok->isEnabled();
            }
            dialog->reject();
        }
    });
    m_Window->RunCommand(32818);
    EXPECT_EQ(title, QStringLiteral("Select Type"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(headers, (QStringList{"Description", "Identification"}));
    EXPECT_FALSE(okAtFirst);
    EXPECT_TRUE(okAfterSelecting);
}
