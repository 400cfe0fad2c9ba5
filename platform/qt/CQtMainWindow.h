// The main frame on the screen: a QMainWindow with an MDI area, whose menu bar, toolbars (with
// their drop-down buttons) and status panes are built from the frame's data, and whose actions
// carry our command ids. Every command goes back through the frame's command route; the states
// the update pass writes come back here.
#pragma once

#include "platform/core/Types.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <vector>

class CMDIChildWnd;
class CMDIFrameWnd;
class CMenu;
class CToolBar;
class CWinApp;
class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

class CQtMainWindow : public QMainWindow {
public:
    CQtMainWindow(CMDIFrameWnd& frame, CWinApp& app);
    ~CQtMainWindow() override;

    // Copies the frame's title, menu, bar and pane states onto the widgets.
    void Sync();
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    // The toolbar widget of a control bar id; null when none.
    QToolBar* FindToolBar(UINT barId) const;
    // The toolbar actions and menu-bar actions that carry the command id.
    std::vector<QAction*> FindActions(UINT id) const;
    // Runs a command as a click does, then the idle step.
    void RunCommand(UINT id);
    bool IsFrameGone() const { return m_bFrameGone; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Files dragged from a file manager: local files are handed to the frame, which opens them
    // when it accepts drops.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBars();
    void BuildStatusBar();
    void RebuildMenuBar();
    void FillMenu(QMenu* qmenu, const std::shared_ptr<CMenu>& menu);
    QToolBar* MakeToolBar(CToolBar& bar, int colourIndex);
    void AddChild(CMDIChildWnd* child);
    void RemoveChild(CMDIChildWnd* child);
    void ActivateChild(CMDIChildWnd* child);
    // Cascade, tile, or line the minimised windows up along the bottom (the command id).
    void ArrangeChildren(UINT command);
    void ScheduleSync();
    // The local files the drag carries when the frame accepts drops; empty otherwise.
    std::vector<QString> DroppedFiles(const QMimeData* data) const;

    struct ButtonBinding {
        CToolBar* bar;
        std::size_t index;
        QAction* action;
    };

    CMDIFrameWnd& m_Frame;
    CWinApp& m_App;
    QMdiArea* m_pMdiArea = nullptr;
    std::vector<ButtonBinding> m_Buttons;
    std::map<UINT, QToolBar*> m_ToolBars;    // by control-bar id
    std::map<CToolBar*, QTabWidget*> m_Tabs; // tabbed bars
    std::vector<QLabel*> m_Panes;
    std::vector<QAction*> m_MenuBarActions; // every action of the menu bar as last filled
    CMenu* m_pBuiltMenuRoot = nullptr;      // first pop-up the menu bar was built from
    std::map<CMDIChildWnd*, QMdiSubWindow*> m_Children;
    bool m_bSyncPending = false;
    bool m_bSyncing = false;
    bool m_bFrameGone = false;
    bool m_bActivating = false;
};
