// A frame window: the menu, control bars and status bar around its views, the active view, the
// route of commands (active view, its document, the frame, the application), the update pass
// that asks that route about every menu item, toolbar button and status pane, and the frame's
// timers.
#pragma once

#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDocument;
class CMultiDocTemplate;
class CStatusBar;
class CToolBar;
class CView;

// What a new frame needs to make its view.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    CMultiDocTemplate* m_pNewDocTemplate = nullptr;
    std::function<CView*()> m_NewView;
};

// Frame style: the title shows the active document's title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)

public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Creates the window with the menu of the resource id and the title of its string (its
    // first "\n" part), then WM_CREATE (OnCreate). FALSE when creation failed.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context);
    virtual int OnCreate(LPCREATESTRUCT cs);
    // WM_CLOSE: the main frame asks to save modified documents and ends the program; another
    // frame asks its document.
    virtual void OnClose();
    virtual void OnTimer(UINT_PTR id) { (void)id; }
    // A frame made with new deletes itself when its window is destroyed.
    void PostNcDestroy() override;

    // ---- Views and documents
    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view);
    virtual CDocument* GetActiveDocument() const;
    // The frame whose view is active: the frame itself, or an MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void InitialUpdateFrame(CDocument* doc, bool makeVisible);
    // Shows the frame and brings it to the front.
    virtual void ActivateFrame();
    int GetActivateCount() const { return m_nActivateCount; }
    virtual void OnUpdateFrameTitle(bool addToTitle);

    // ---- Commands
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Runs a command as a click on a menu item or toolbar button does; FALSE when nobody handled
    // it or the item is disabled now.
    BOOL ExecuteCommand(UINT nID);
    // The update pass over the menu (and the recent-file items), every toolbar and the status
    // panes. disableIfNoHandler greys what nobody handles.
    void UpdateCommandUI(bool disableIfNoHandler = true);
    // Before a pop-up shows: the update pass over that pop-up only.
    void UpdateMenuPopup(CMenu& popup);

    // ---- Menu and bars (data read by the renderer)
    CMenu& GetMenu() { return m_Menu; }
    UINT GetResourceId() const { return m_nIDResource; }
    void AddControlBar(CToolBar* bar) { m_ControlBars.push_back(bar); }
    const std::vector<CToolBar*>& GetControlBars() const { return m_ControlBars; }
    CToolBar* FindControlBar(UINT barId) const;
    void SetStatusBar(CStatusBar* bar) { m_pStatusBar = bar; }
    CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    void ShowControlBar(CToolBar* bar, bool show);
    void SetMessageText(const char* text);
    // The status-bar prompt of a command: its string resource up to the first line break
    // (the rest is the button's tip); empty when it has none.
    static CString GetMessageString(UINT id);

    // ---- Timers through the event queue: OnTimer(id) at every tick
    UINT_PTR SetTimer(UINT_PTR id, UINT interval);
    BOOL KillTimer(UINT_PTR id);
    bool HasTimer(UINT_PTR id) const { return m_Timers.count(id) != 0; }

    // ---- Files dropped on the window
    void DragAcceptFiles(bool accept = true) { m_bAcceptFiles = accept; }
    bool IsAcceptingFiles() const { return m_bAcceptFiles; }
    // The window system's drop of files: queued like its message; when it is handled the frame
    // takes it only while it accepts files (OnDropFiles).
    void DropFiles(std::vector<CString> paths);
    // Brings the frame forward, then opens each file through the application, in order.
    virtual void OnDropFiles(const std::vector<CString>& paths);

    bool m_bAutoDelete = true;

    // Called when something the renderer shows changed (title, bars' visibility, menu).
    std::function<void()> m_OnChanged;
    // Called when the frame is to come to the front.
    std::function<void()> m_OnActivate;

protected:
    void NotifyChanged();
    void UpdateItems(CMenu& menu, bool disableIfNoHandler);
    // Rewrites the recent-file items of the menu from the application's list.
    void UpdateRecentFileItems(CMenu& menu);

    CView* m_pViewActive = nullptr;
    CMenu m_Menu;
    UINT m_nIDResource = 0;
    CString m_strTitle;                         // the frame's own title from its resource
    std::vector<CToolBar*> m_ControlBars;       // not owned
    CStatusBar* m_pStatusBar = nullptr;         // not owned
    std::map<UINT_PTR, UINT_PTR> m_Timers;      // frame timer id -> queue timer id
    CCreateContext* m_pCreateContext = nullptr; // only during LoadFrame
    int m_nActivateCount = 0;
    bool m_bAcceptFiles = false;
    std::shared_ptr<int> m_pAliveToken = std::make_shared<int>(0); // queued drops check it

    DECLARE_MESSAGE_MAP()
};
