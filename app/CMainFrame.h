// The main window: the menu, six toolbars (two as tabs of the "Component Insertion" bar), the
// status bar, the timer that makes timed backups due, the web help links, and the table that
// binds the component-insertion buttons to their drop-down menus of variants.
#pragma once

#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"

#include <functional>

class CMenu;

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
// Puts every row's current choice back to the one the row starts a run with; a new run of the
// program's shared state (CProgramStatics::StartUp) begins with it.
void ResetToolbarDropDownChoices();
// The menu of the first row whose drop-down or plain command is the id; 0 when none.
UINT FindToolbarDropDownMenu(UINT id);
// The current-choice field of the first row whose plain command is the id, or whose drop-down
// command is the id and which has no menu; a field still 0 first takes the row's drop-down
// command. Null when there is no such row.
UINT* GetToolbarDropDownChoice(UINT id);
// Registers the drop-down menus of the table's rows with the resource tables.
void RegisterToolbarDropDownMenus();
// Fills the first pop-up of a row's drop-down menu with the variants of its family, each item
// carrying the family command that inserts it. Installed for the families built into the
// program (null takes a filler out again); the menu of a row without one offers the row's
// own insert command. Read each time the menu is loaded.
using ToolbarVariantMenuFiller = std::function<void(CMenu& popup)>;
void SetToolbarVariantMenuFiller(UINT menuResource, ToolbarVariantMenuFiller filler);

// One row of the context-help table: a command and the number of its text popup in the help.
struct HelpContextRow {
    DWORD command;
    DWORD topic;
};
// The rows, ended by a row whose command is 0.
const HelpContextRow* GetHelpContextTable();
// The topic of the command's row; 0 when the table has none.
DWORD FindHelpContext(UINT command);

// What HtmlHelp is asked to do.
constexpr UINT HelpDisplayTopic = 0;
constexpr UINT HelpDisplayContents = 1;
constexpr UINT HelpTextPopup = 14;
constexpr UINT HelpContext = 15;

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

    // ---- Help (CMainFrameHelp.cpp). The help is a folder of pages beside the program
    // ("help/index.html", anchors "#<topic>") that the browser shows, and its text popups
    // ("help/Popups.txt": a line ".topic <number>" before each popup's text).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Context help: the next command chosen shows its popup instead of running.
    void OnContextHelp();
    void OnUpdateContextHelp(CCmdUI* cmdUI);
    bool IsInHelpMode() const { return m_bHelpMode; }
    // Topic and contents open the help pages; a text popup or help context looks the low 16
    // bits of data up in the context-help table (see the implementation).
    void HtmlHelp(UINT_PTR data, UINT command);
    // The popup's text from the help's popup file; empty when there is none.
    CString FindHelpPopupText(DWORD topic) const;
    CString GetHelpFolder() const;
    // Shows a help popup at the mouse position; the window system installs it.
    static std::function<void(const CString& text)> s_ShowHelpPopup;
    CString m_strLastHelpPopup; // the text of the last popup shown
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
    bool m_bHelpMode = false; // context help: the next command shows its popup
    // Opens the help pages, at the topic's anchor when topic is not 0.
    void OpenHelpPages(DWORD topic);

    DECLARE_MESSAGE_MAP()
};
