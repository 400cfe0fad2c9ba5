// The main window: the menu, six toolbars (two as tabs of the "Component Insertion" bar), the
// status bar, the timer that makes timed backups due, the web help links, and the table that
// binds the component-insertion buttons to their drop-down menus of variants.
#pragma once

#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"

// One row of the drop-down table: a component family's insert buttons.
struct ToolbarDropDownRow {
    UINT plainCommand;    // the button that inserts the family's current choice
    UINT currentChoice;   // the variant last chosen; 0 until first needed
    UINT dropDownCommand; // the plain command + 1
    UINT menuResource;    // menu whose first pop-up lists the variants, or 0
    const char* family;   // the button's tooltip
};

// The 41 rows, ended by a row of zeros. Written by the view (current choice).
ToolbarDropDownRow* GetToolbarDropDownTable();
// The menu of the first row whose drop-down or plain command is the id; 0 when none.
UINT FindToolbarDropDownMenu(UINT id);
// The current-choice field of the first row whose plain command is the id, or whose drop-down
// command is the id and which has no menu; a field still 0 first takes the row's drop-down
// command. Null when there is no such row.
UINT* GetToolbarDropDownChoice(UINT id);
// Registers the drop-down menus of the table's rows with the resource tables.
void RegisterToolbarDropDownMenus();

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)

public:
    CMainFrame() = default;

    BOOL LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;

    // Stops the backup timer and, when the Backup option is on, starts it with the option's
    // minutes (truncated to whole milliseconds).
    void ArmBackupTimer();
    UINT_PTR GetBackupTimerId() const { return m_nBackupTimer; }
    // The update pass now (after a recalculation).
    void RefreshCommandUI();
    // Replaces the buttons of the table's families by drop-down buttons, and the buttons of
    // commands 500-599 with a string by text labels.
    void AddDropDownButtons(CToolBar& bar);

    void OnHelpLink(UINT id);
    void OnUpdateSupportPhone(CCmdUI* cmdUI);
    void OnToggleToolbar(UINT id);
    void OnUpdateToggleToolbar(CCmdUI* cmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* cmdUI);

    CToolBar m_wndStandard;
    CToolBar m_wndComponentInsertion;
    CToolBar m_wndHydronic;
    CToolBar m_wndHydronicPipe;
    CToolBar m_wndComponent;
    CToolBar m_wndShape;
    CToolBar m_wndFloorPlan;
    CStatusBar m_wndStatusBar;

    // The host of the web help links.
    static CString s_strWebHost;

private:
    // The bar a toolbar toggle command names, or null.
    CToolBar* BarOfToggle(UINT id);

    UINT_PTR m_nBackupTimer = 0;

    DECLARE_MESSAGE_MAP()
};
