// The main window on Qt without a display: the menu bar, toolbars, drop-down buttons and status
// panes are built from the frame's tables and carry our command ids; the enabled states follow
// the update pass.
#include "app/AppIds.h"
#include "app/CQuorvexApp.h"
#include "app/CSplashWnd.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/tests/QtWindowKit.h"
#include "platform/ui/CDocManager.h"
#include "platform/ui/CMDIFrameWnd.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

QStringList MenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    return titles;
}

// The program's desktop started offscreen, with its main window.
using QtMainWindowTest = QtWindowKit::DesktopTest;

TEST_F(QtMainWindowTest, WindowIsBuiltFromTheTables)
{
    ASSERT_NE(m_Window, nullptr);
    EXPECT_EQ(m_Window->windowTitle(), "Vantrel Designer");
    EXPECT_EQ(MenuTitles(m_Window->menuBar()), QStringList({"&File", "&View", "&Tools", "&Help"}));

    // Toolbars with their titles; the two insertion bars are tabs of one bar.
    for (const char* title : {"Standard", "Component Insertion", "Component", "Shape", "Floor Plan"})
        EXPECT_NE(m_Window->findChild<QToolBar*>(title), nullptr) << title;
    auto* tabs = m_Window->FindToolBar(ID_BAR_COMPONENT_INSERTION)->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Hydronic");
    EXPECT_EQ(tabs->tabText(1), "Hydronic Pipe");

    // Standard bar: our command ids in order, tooltips as listed.
    QToolBar* standard = m_Window->FindToolBar(ID_BAR_STANDARD);
    QList<unsigned> ids;
    for (QAction* a : standard->actions())
        if (!a->isSeparator())
            ids << a->data().toUInt();
    ASSERT_EQ(ids.size(), 23);
    EXPECT_EQ(ids.front(), ID_FILE_NEW);
    EXPECT_EQ(ids.back(), ID_CONTEXT_HELP);
    EXPECT_EQ(standard->actions().front()->toolTip(), "New");

    // Drop-down buttons on the Hydronic tab: the families with a variant menu.
    QToolBar* hydronic = m_Window->FindToolBar(ID_BAR_HYDRONIC);
    int dropDowns = 0;
    for (QToolButton* b : hydronic->findChildren<QToolButton*>())
        if (b->popupMode() == QToolButton::MenuButtonPopup && b->menu())
            ++dropDowns;
    // Hydronic bar families with a menu: boiler, fluid-to-fluid and air-to-fluid heat pumps,
    // heat source-sink, air-cooled chiller, three imposed loads, fan coil, heat exchanger, air
    // elimination, expansion tank, holding tank, glycol feed, chemical feed = 15.
    EXPECT_EQ(dropDowns, 15);

    // Six status panes.
    EXPECT_EQ(m_Window->statusBar()->findChildren<QLabel*>().size(), 6);
}

TEST_F(QtMainWindowTest, ButtonsAndMenuItemsShowTheirCommandsPictures)
{
    const auto firstAction = [this](UINT id) -> QAction* {
        const std::vector<QAction*> actions = m_Window->FindActions(id);
        return actions.empty() ? nullptr : actions.front();
    };
    // An insert command shows its component's symbol, drawn at the toolbar's size and at twice
    // it for high-density screens.
    QAction* pump = firstAction(34722);
    ASSERT_NE(pump, nullptr);
    const QList<QSize> sizes = pump->icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(24, 24))) << sizes.size();
    const QPixmap twice = pump->icon().pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(twice.size(), QSize(48, 48));
    // Standard commands have a picture: the theme's or our own drawing.
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_UNDO, 35210u}) {
        QAction* action = firstAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->icon().isNull()) << id;
    }
    // A button whose command has no picture yet keeps a tile of its own.
    QAction* wizard = firstAction(35003);
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->icon().isNull());
    EXPECT_FALSE(wizard->icon().availableSizes().contains(QSize(48, 48)));
    // The menu bar's items carry the same pictures.
    bool newHasPicture = false;
    for (QAction* a : m_Window->FindActions(ID_FILE_NEW))
        if (!qobject_cast<QToolBar*>(a->parent()))
            newHasPicture = newHasPicture || !a->icon().isNull();
    EXPECT_TRUE(newHasPicture);
}

TEST_F(QtMainWindowTest, CommandsFollowTheUpdatePass)
{
    // Without a document the document commands have nobody to answer them.
    for (QAction* a : m_Window->FindActions(ID_FILE_SAVE))
        EXPECT_FALSE(a->isEnabled());
    for (QAction* a : m_Window->FindActions(ID_FILE_NEW))
        EXPECT_TRUE(a->isEnabled());

    m_Window->RunCommand(ID_FILE_NEW);
    m_Desktop->ProcessEvents();
    EXPECT_EQ(m_Window->GetMdiArea()->subWindowList().size(), 1);
    // Qt adds the maximised child's title in brackets.
    EXPECT_TRUE(m_Window->windowTitle().startsWith("Vantrel Designer - Project1"));
    EXPECT_EQ(MenuTitles(m_Window->menuBar()), QStringList({"&File", "&Edit", "&View", "&Insert", "&Layout", "S&hape",
                                                            "F&ormat", "&Tools", "&Window", "&Help"}));
    for (QAction* a : m_Window->FindActions(ID_FILE_SAVE))
        EXPECT_TRUE(a->isEnabled());
    for (QAction* a : m_Window->FindActions(ID_EDIT_UNDO))
        EXPECT_FALSE(a->isEnabled()); // nothing to undo yet

    // A pop-up asks the route before it shows: the connector-arrow switch carries its check.
    QMenu* edit = nullptr;
    for (QAction* a : m_Window->menuBar()->actions())
        if (a->text() == "&Edit")
            edit = a->menu();
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();
    bool found = false;
    for (QAction* a : edit->actions())
        if (a->data().toUInt() == ID_SHOW_CONNECTOR_ARROWS) {
            found = true;
            EXPECT_TRUE(a->isChecked());
        }
    EXPECT_TRUE(found);
    // The items say in the status bar what they do, and carry their shortcuts.
    for (QAction* a : edit->actions())
        if (a->data().toUInt() == ID_EDIT_UNDO) {
            EXPECT_EQ(a->statusTip(), "Undo the last change");
            EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+Z"));
        }
    for (QAction* a : m_Window->FindActions(ID_FILE_NEW))
        EXPECT_EQ(a->statusTip(), "Create a new project"); // the menu item and the toolbar button

    // Hiding a bar from the View menu hides the widget.
    m_Window->RunCommand(ID_VIEW_TOOLBAR_FIRST + 4); // "Shape"
    m_Desktop->ProcessEvents();
    EXPECT_FALSE(m_Window->FindToolBar(ID_BAR_SHAPE)->isVisible());
}

TEST_F(QtMainWindowTest, WindowMenuCascadesAndTilesTheProjectWindows)
{
    m_Window->resize(1000, 700);
    m_Window->RunCommand(ID_FILE_NEW);
    m_Window->RunCommand(ID_FILE_NEW);
    m_Desktop->ProcessEvents();
    QMdiArea* area = m_Window->GetMdiArea();
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    ASSERT_EQ(windows.size(), 2);

    // Tiled: both show, side by side, neither maximised and neither over the other.
    m_Window->RunCommand(ID_WINDOW_TILE_HORZ);
    m_Desktop->ProcessEvents();
    for (QMdiSubWindow* w : windows)
        EXPECT_FALSE(w->isMaximized());
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));

    // Cascaded: they overlap, each one further down and to the right.
    m_Window->RunCommand(ID_WINDOW_CASCADE);
    m_Desktop->ProcessEvents();
    EXPECT_TRUE(windows[0]->geometry().intersects(windows[1]->geometry()));
    EXPECT_NE(windows[0]->geometry().topLeft(), windows[1]->geometry().topLeft());

    // Arrange Icons lines the minimised ones up along the bottom, left to right.
    for (QMdiSubWindow* w : windows)
        w->showMinimized();
    m_Window->RunCommand(ID_WINDOW_ARRANGE);
    m_Desktop->ProcessEvents();
    const int bottom = area->viewport()->height();
    EXPECT_EQ(windows[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(windows[1]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(windows[0]->geometry().left(), 0);
    EXPECT_EQ(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);
}

TEST_F(QtMainWindowTest, ClosingTheChildWindowClosesTheDocument)
{
    m_Window->RunCommand(ID_FILE_NEW);
    m_Desktop->ProcessEvents();
    ASSERT_EQ(m_Window->GetMdiArea()->subWindowList().size(), 1);
    m_Window->GetMdiArea()->subWindowList().front()->close();
    for (int i = 0; i < 5; ++i)
        m_Desktop->ProcessEvents();
    EXPECT_TRUE(m_Window->GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(m_App.m_pDocManager->GetOpenDocumentCount(), 0);
    EXPECT_TRUE(m_Messages.Texts().empty()); // nothing changed: nothing to ask
    EXPECT_EQ(m_Window->windowTitle(), "Vantrel Designer");
}

class QtSplashTest : public QtMainWindowTest {
protected:
    bool ShowSplash() const override { return true; }
};

TEST_F(QtSplashTest, SplashShowsAtStartAndGoesWhenItsTimeIsUp)
{
    ASSERT_NE(m_App.m_pSplashWnd, nullptr);
    EXPECT_GT(m_App.m_pSplashWnd->m_nTextHeight, 0); // the notice band was measured
    EXPECT_EQ(m_App.m_pSplashWnd->m_nDisplayTime, 5000u);
    int splashes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QSplashScreen*>(w) && w->isVisible())
            ++splashes;
    EXPECT_EQ(splashes, 1);
    m_App.CloseSplash(); // what the display timer does
    m_Desktop->ProcessEvents();
    EXPECT_EQ(m_App.m_pSplashWnd, nullptr);
    splashes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QSplashScreen*>(w) && w->isVisible())
            ++splashes;
    EXPECT_EQ(splashes, 0);
}

} // namespace
