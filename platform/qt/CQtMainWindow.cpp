#include "platform/qt/CQtMainWindow.h"

#include "platform/qt/CQtViewWidget.h"

#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.GetString());
}

// The menu text without its shortcut; the shortcut as Qt reads it.
void SplitMenuText(const CString& text, QString& label, QKeySequence& shortcut)
{
    const QString all = ToQt(text);
    const int tab = all.indexOf('\t');
    label = tab < 0 ? all : all.left(tab);
    shortcut = tab < 0 ? QKeySequence() : QKeySequence(all.mid(tab + 1));
}

// Our own toolbar pictures: a rounded tile in the bar's colour with the initials of the button's
// name, so every button can be told apart without a picture file.
QIcon MakeIcon(const CString& tooltip, int colourIndex)
{
    static const QColor colours[] = {QColor(52, 101, 164), QColor(32, 74, 135), QColor(17, 122, 139),
                                     QColor(117, 80, 123), QColor(206, 92, 0),  QColor(143, 89, 2)};
    const QColor colour = colours[colourIndex % 6];
    QString initials;
    for (const QString& word : ToQt(tooltip).split(QRegularExpression("[\\s/-]+"), Qt::SkipEmptyParts)) {
        if (initials.size() == 2)
            break;
        initials += word[0].toUpper();
    }
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont font("Liberation Sans");
    font.setPixelSize(initials.size() > 1 ? 10 : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, initials);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

CQtMainWindow::CQtMainWindow(CMDIFrameWnd& frame, CWinApp& app) : m_Frame(frame), m_App(app)
{
    setObjectName("MainWindow");
    setAcceptDrops(true);
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setViewMode(QMdiArea::SubWindowView);
    m_pMdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_pMdiArea);
    resize(1280, 800);

    RebuildMenuBar();
    BuildToolBars();
    BuildStatusBar();

    m_Frame.m_OnChanged = [this] { ScheduleSync(); };
    m_Frame.m_OnActivate = [this] {
        show();
        raise();
        activateWindow();
    };
    m_Frame.m_OnChildAdded = [this](CMDIChildWnd* child) { AddChild(child); };
    m_Frame.m_OnChildRemoved = [this](CMDIChildWnd* child) { RemoveChild(child); };
    m_Frame.m_OnChildActivated = [this](CMDIChildWnd* child) { ActivateChild(child); };
    m_Frame.m_OnArrangeChildren = [this](UINT command) { ArrangeChildren(command); };
    for (CMDIChildWnd* child : m_Frame.GetChildFrames())
        AddChild(child);
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (m_bActivating || m_bFrameGone || !sub)
            return;
        for (auto& [child, window] : m_Children)
            if (window == sub && m_Frame.MDIGetActive() != child) {
                child->MDIActivate();
                break;
            }
    });
    Sync();
}

CQtMainWindow::~CQtMainWindow()
{
    // The MDI area still signals while the widgets go; nothing of this class may hear it.
    QObject::disconnect(m_pMdiArea, nullptr, this, nullptr);
    for (auto& [child, sub] : m_Children)
        sub->removeEventFilter(this);
    if (!m_bFrameGone) {
        m_Frame.m_OnChanged = nullptr;
        m_Frame.m_OnActivate = nullptr;
        m_Frame.m_OnChildAdded = nullptr;
        m_Frame.m_OnChildRemoved = nullptr;
        m_Frame.m_OnChildActivated = nullptr;
        m_Frame.m_OnArrangeChildren = nullptr;
    }
}

void CQtMainWindow::RebuildMenuBar()
{
    menuBar()->clear();
    m_MenuBarActions.clear();
    CMenu& menu = m_Frame.GetMenu();
    m_pBuiltMenuRoot = menu.GetMenuItemCount() > 0 ? menu.GetSubMenu(0) : nullptr;
    for (CMenuItem& item : menu.m_Items) {
        if (!item.popup)
            continue;
        QMenu* qmenu = menuBar()->addMenu(ToQt(item.text));
        FillMenu(qmenu, item.popup);
    }
}

void CQtMainWindow::FillMenu(QMenu* qmenu, const std::shared_ptr<CMenu>& menu)
{
    qmenu->clear();
    for (CMenuItem& item : menu->m_Items) {
        if (item.separator) {
            qmenu->addSeparator();
            continue;
        }
        if (item.popup) {
            QMenu* sub = qmenu->addMenu(ToQt(item.text));
            FillMenu(sub, item.popup);
            continue;
        }
        QString label;
        QKeySequence shortcut;
        SplitMenuText(item.text, label, shortcut);
        QAction* action = qmenu->addAction(label);
        action->setData(item.nID);
        action->setShortcut(shortcut);
        action->setStatusTip(ToQt(CFrameWnd::GetMessageString(item.nID)));
        action->setEnabled(item.enabled);
        action->setCheckable(item.check != 0);
        action->setChecked(item.check != 0);
        const UINT id = item.nID;
        QObject::connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_MenuBarActions.push_back(action);
    }
    // Before it shows, the pop-up asks the command route about its items and is built anew.
    QObject::disconnect(qmenu, &QMenu::aboutToShow, nullptr, nullptr);
    QObject::connect(qmenu, &QMenu::aboutToShow, this, [this, qmenu, menu] {
        if (m_bFrameGone)
            return;
        m_Frame.UpdateMenuPopup(*menu);
        // Actions of the old contents leave the list before they are deleted.
        const QList<QAction*> old = qmenu->actions();
        m_MenuBarActions.erase(std::remove_if(m_MenuBarActions.begin(), m_MenuBarActions.end(),
                                              [&old](QAction* a) { return old.contains(a); }),
                               m_MenuBarActions.end());
        FillMenu(qmenu, menu);
    });
}

QToolBar* CQtMainWindow::MakeToolBar(CToolBar& bar, int colourIndex)
{
    auto* qbar = new QToolBar(ToQt(bar.m_strTitle), this);
    qbar->setObjectName(ToQt(bar.m_strTitle));
    qbar->setIconSize(QSize(24, 24));
    for (std::size_t i = 0; i < bar.m_Buttons.size(); ++i) {
        CToolBarButton& button = bar.m_Buttons[i];
        if (button.separator) {
            qbar->addSeparator();
            continue;
        }
        if (button.label) {
            qbar->addWidget(new QLabel(ToQt(button.tooltip)));
            continue;
        }
        const UINT id = button.nID;
        auto* action = new QAction(MakeIcon(button.tooltip, colourIndex), ToQt(button.tooltip), qbar);
        action->setData(id);
        action->setToolTip(ToQt(button.tooltip));
        action->setStatusTip(ToQt(CFrameWnd::GetMessageString(id)));
        QObject::connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        if (button.dropDown && button.menu) {
            // The button inserts the family's current choice; its arrow lists the variants.
            auto* tool = new QToolButton(qbar);
            tool->setDefaultAction(action);
            tool->setPopupMode(QToolButton::MenuButtonPopup);
            auto* menu = new QMenu(tool);
            auto data = std::make_shared<CMenu>();
            if (CMenu* first = button.menu->GetSubMenu(0))
                *data = *first;
            FillMenu(menu, data);
            tool->setMenu(menu);
            qbar->addWidget(tool);
        } else {
            qbar->addAction(action);
        }
        m_Buttons.push_back({&bar, i, action});
    }
    return qbar;
}

void CQtMainWindow::BuildToolBars()
{
    int colour = 0;
    int leftBars = 0;
    for (CToolBar* bar : m_Frame.GetControlBars()) {
        if (bar->m_pTabHost)
            continue; // shown as a tab of its host
        QToolBar* qbar = nullptr;
        if (bar->IsTabbed()) {
            qbar = new QToolBar(ToQt(bar->m_strTitle), this);
            qbar->setObjectName(ToQt(bar->m_strTitle));
            auto* tabs = new QTabWidget(qbar);
            tabs->setDocumentMode(true);
            for (CToolBar* tab : bar->m_Tabs) {
                QToolBar* page = MakeToolBar(*tab, ++colour);
                tabs->addTab(page, ToQt(tab->m_strTitle));
                m_ToolBars[tab->m_nBarID] = page;
            }
            tabs->setCurrentIndex(bar->m_nActiveTab);
            QObject::connect(tabs, &QTabWidget::currentChanged, this, [bar](int index) { bar->m_nActiveTab = index; });
            qbar->addWidget(tabs);
            m_Tabs[bar] = tabs;
        } else {
            qbar = MakeToolBar(*bar, colour++);
        }
        m_ToolBars[bar->m_nBarID] = qbar;
        Qt::ToolBarArea area = Qt::TopToolBarArea;
        switch (bar->m_Side) {
        case DockSide::Left:
            area = Qt::LeftToolBarArea;
            break;
        case DockSide::Right:
            area = Qt::RightToolBarArea;
            break;
        case DockSide::Bottom:
            area = Qt::BottomToolBarArea;
            break;
        default:
            break;
        }
        // The tabbed bar gets a row of its own; the bars on the left stand side by side.
        if ((area == Qt::TopToolBarArea && bar->IsTabbed()) || (area == Qt::LeftToolBarArea && leftBars++ > 0))
            addToolBarBreak(area);
        addToolBar(area, qbar);
        QObject::connect(qbar, &QToolBar::visibilityChanged, this, [this, bar](bool visible) {
            if (!m_bSyncing && !m_bFrameGone && isVisible())
                bar->m_bVisible = visible;
        });
    }
}

void CQtMainWindow::BuildStatusBar()
{
    CStatusBar* bar = m_Frame.GetStatusBar();
    if (!bar)
        return;
    for (std::size_t i = 0; i < bar->m_Panes.size(); ++i) {
        const CStatusPane& pane = bar->m_Panes[i];
        auto* label = new QLabel(this);
        label->setObjectName(QString("pane%1").arg(pane.nID));
        if (pane.nID == 0) {
            statusBar()->addWidget(label, 1);
        } else {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(ToQt(pane.sizeText)) + 8);
            statusBar()->addPermanentWidget(label);
        }
        m_Panes.push_back(label);
    }
}

QToolBar* CQtMainWindow::FindToolBar(UINT barId) const
{
    auto it = m_ToolBars.find(barId);
    return it == m_ToolBars.end() ? nullptr : it->second;
}

std::vector<QAction*> CQtMainWindow::FindActions(UINT id) const
{
    std::vector<QAction*> found;
    for (const ButtonBinding& b : m_Buttons)
        if (b.action->data().toUInt() == id)
            found.push_back(b.action);
    for (QAction* a : m_MenuBarActions)
        if (a->data().toUInt() == id)
            found.push_back(a);
    return found;
}

void CQtMainWindow::RunCommand(UINT id)
{
    if (m_bFrameGone)
        return;
    m_Frame.ExecuteCommand(id);
    if (!m_App.IsRunning()) {
        m_bFrameGone = true;
        QApplication::quit();
        return;
    }
    m_App.RunIdle();
    Sync();
}

void CQtMainWindow::ScheduleSync()
{
    if (m_bSyncPending || m_bFrameGone)
        return;
    m_bSyncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bSyncPending = false;
        if (!m_bFrameGone)
            Sync();
    });
}

void CQtMainWindow::Sync()
{
    if (m_bFrameGone)
        return;
    m_bSyncing = true;
    setWindowTitle(ToQt(m_Frame.GetWindowText()));
    CMenu& menu = m_Frame.GetMenu();
    if ((menu.GetMenuItemCount() > 0 ? menu.GetSubMenu(0) : nullptr) != m_pBuiltMenuRoot)
        RebuildMenuBar();
    for (const ButtonBinding& b : m_Buttons) {
        const CToolBarButton& button = b.bar->m_Buttons[b.index];
        b.action->setEnabled(button.enabled);
        b.action->setCheckable(button.check != 0);
        b.action->setChecked(button.check != 0);
    }
    for (CToolBar* bar : m_Frame.GetControlBars()) {
        if (bar->m_pTabHost)
            continue;
        if (QToolBar* qbar = FindToolBar(bar->m_nBarID))
            qbar->setVisible(bar->m_bVisible);
    }
    if (CStatusBar* bar = m_Frame.GetStatusBar()) {
        statusBar()->setVisible(bar->m_bVisible);
        for (std::size_t i = 0; i < m_Panes.size() && i < bar->m_Panes.size(); ++i) {
            const CStatusPane& pane = bar->m_Panes[i];
            m_Panes[i]->setText(pane.nID == 0 && pane.text.IsEmpty() ? QString("Ready") : ToQt(pane.text));
            m_Panes[i]->setEnabled(pane.enabled);
        }
    }
    for (auto& [child, sub] : m_Children)
        sub->setWindowTitle(ToQt(child->GetWindowText()));
    m_bSyncing = false;
}

void CQtMainWindow::AddChild(CMDIChildWnd* child)
{
    if (m_Children.count(child))
        return;
    auto* widget = new CQtViewWidget(child->GetActiveView());
    QMdiSubWindow* sub = m_pMdiArea->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(this);
    sub->setWindowTitle(ToQt(child->GetWindowText()));
    m_Children[child] = sub;
    sub->showMaximized();
}

void CQtMainWindow::RemoveChild(CMDIChildWnd* child)
{
    auto it = m_Children.find(child);
    if (it == m_Children.end())
        return;
    QMdiSubWindow* sub = it->second;
    m_Children.erase(it);
    sub->removeEventFilter(this);
    m_pMdiArea->removeSubWindow(sub);
    sub->deleteLater();
    ScheduleSync();
}

void CQtMainWindow::ActivateChild(CMDIChildWnd* child)
{
    auto it = m_Children.find(child);
    if (it == m_Children.end())
        return;
    m_bActivating = true;
    m_pMdiArea->setActiveSubWindow(it->second);
    m_bActivating = false;
    ScheduleSync();
}

void CQtMainWindow::ArrangeChildren(UINT command)
{
    if (command == ID_WINDOW_CASCADE || command == ID_WINDOW_TILE_HORZ) {
        // Maximised windows would stay on top of each other: they come back to normal first.
        for (QMdiSubWindow* sub : m_pMdiArea->subWindowList())
            if (sub->isMaximized())
                sub->showNormal();
        if (command == ID_WINDOW_CASCADE)
            m_pMdiArea->cascadeSubWindows();
        else
            m_pMdiArea->tileSubWindows();
        return;
    }
    if (command != ID_WINDOW_ARRANGE)
        return;
    // The minimised windows in a row along the bottom edge, left to right.
    int x = 0;
    for (QMdiSubWindow* sub : m_pMdiArea->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        sub->move(x, m_pMdiArea->viewport()->height() - size.height());
        x += size.width();
    }
}

bool CQtMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && !m_bFrameGone) {
        for (auto& [child, sub] : m_Children) {
            if (sub != watched)
                continue;
            // The document decides (it may ask to save); the frame goes through RemoveChild.
            event->ignore();
            CMDIChildWnd* frame = child;
            QTimer::singleShot(0, this, [this, frame] {
                if (m_Children.count(frame)) {
                    frame->SendMessage(WM_CLOSE);
                    m_App.RunIdle();
                    ScheduleSync();
                }
            });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CQtMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_bFrameGone) {
        event->accept();
        return;
    }
    event->ignore();
    m_Frame.SendMessage(WM_CLOSE);
    if (!m_App.IsRunning()) {
        m_bFrameGone = true;
        event->accept();
        QApplication::quit();
    }
}

std::vector<QString> CQtMainWindow::DroppedFiles(const QMimeData* data) const
{
    std::vector<QString> files;
    if (m_bFrameGone || !data || !m_Frame.IsAcceptingFiles() || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.push_back(url.toLocalFile());
    }
    return files;
}

void CQtMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CQtMainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CQtMainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<QString> files = DroppedFiles(event->mimeData());
    if (files.empty())
        return;
    std::vector<CString> paths;
    for (const QString& file : files)
        paths.emplace_back(file.toUtf8().constData());
    event->acceptProposedAction();
    m_Frame.DropFiles(std::move(paths));
    ScheduleSync();
}
