#include "platform/ui/CFrameWnd.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd){WM_CREATE, 0, 0, 0,
                                   [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {
                                       const int result =
                                           AFX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
                                       if (c.result)
                                           *c.result = result;
                                       return TRUE;
                                   }},
    {WM_CLOSE, 0, 0, 0,
     [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {
         AFX_THIS(t)->OnClose();
         return TRUE;
     }},
    END_MESSAGE_MAP()

        namespace
{
    // Sets the element's state from what the route answers.
    class CItemCmdUI : public CCmdUI {
    public:
        CItemCmdUI(bool& enabled, int& check, CString* text) : m_rEnabled(enabled), m_rCheck(check), m_pText(text) {}
        void Enable(BOOL on) override
        {
            CCmdUI::Enable(on);
            m_rEnabled = on != FALSE;
        }
        void SetCheck(int check) override
        {
            CCmdUI::SetCheck(check);
            m_rCheck = check;
        }
        void SetText(const char* text) override
        {
            CCmdUI::SetText(text);
            if (m_pText)
                *m_pText = text ? text : "";
        }

    private:
        bool& m_rEnabled;
        int& m_rCheck;
        CString* m_pText;
    };
    // Sets the state of a menu item, found by its place when the answer comes: a handler may
    // change the menu's items meanwhile.
    class CMenuItemCmdUI : public CCmdUI {
    public:
        CMenuItemCmdUI(CMenu& menu, std::size_t index)
        {
            m_pMenu = &menu;
            m_nIndex = static_cast<UINT>(index);
        }
        void Enable(BOOL on) override
        {
            CCmdUI::Enable(on);
            if (CMenuItem* item = m_pMenu->GetItem(static_cast<int>(m_nIndex)))
                item->enabled = on != FALSE;
        }
        void SetCheck(int check) override
        {
            CCmdUI::SetCheck(check);
            if (CMenuItem* item = m_pMenu->GetItem(static_cast<int>(m_nIndex)))
                item->check = check;
        }
        void SetText(const char* text) override
        {
            CCmdUI::SetText(text);
            if (CMenuItem* item = m_pMenu->GetItem(static_cast<int>(m_nIndex)))
                item->text = text ? text : "";
        }
    };
} // namespace

CFrameWnd::~CFrameWnd()
{
    for (const auto& [id, queueId] : m_Timers)
        CEventQueue::Get().KillTimer(queueId);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDResource = nIDResource;
    CString all;
    if (CResources::LoadString(nIDResource, all)) {
        const int nl = all.Find('\n');
        m_strTitle = nl < 0 ? all : all.Left(nl);
    }
    m_Menu.LoadMenu(nIDResource);
    m_pCreateContext = context;
    const BOOL created = Create(nullptr, m_strTitle, style, CRect(0, 0, 1024, 768), parent, 0, context);
    m_pCreateContext = nullptr;
    if (!created)
        return FALSE;
    OnUpdateFrameTitle(true);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT)
{
    if (m_pCreateContext && m_pCreateContext->m_NewView) {
        CView* view = m_pCreateContext->m_NewView();
        if (!view)
            return -1;
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST)) {
            delete view;
            return -1;
        }
        if (m_pCreateContext->m_pCurrentDoc)
            m_pCreateContext->m_pCurrentDoc->AddView(view);
        SetActiveView(view);
    }
    return 0;
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(false);
        DestroyWindow(); // the application notices its main window is gone and ends the loop
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->GetViews().size() <= 1) {
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->OnMainWindowDestroyed();
    if (m_bAutoDelete)
        delete this;
}

void CFrameWnd::SetActiveView(CView* view)
{
    m_pViewActive = view;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, bool makeVisible)
{
    (void)doc;
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    if (makeVisible)
        ShowWindow(SW_SHOW);
    OnUpdateFrameTitle(true);
}

void CFrameWnd::ActivateFrame()
{
    ++m_nActivateCount;
    ShowWindow(SW_SHOW);
    if (m_OnActivate)
        m_OnActivate();
}

void CFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (addToTitle && doc && !doc->GetTitle().IsEmpty())
        title = doc->GetTitle() + (m_strTitle.IsEmpty() ? CString() : " - " + m_strTitle);
    SetWindowText(title);
    NotifyChanged();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::ExecuteCommand(UINT nID)
{
    // The item's state is asked first, as a menu shows it before the click.
    bool enabled = true;
    int check = 0;
    CItemCmdUI state(enabled, check, nullptr);
    state.m_nID = nID;
    state.DoUpdate(this, true);
    if (!enabled)
        return FALSE;
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void CFrameWnd::UpdateItems(CMenu& menu, bool disableIfNoHandler)
{
    UpdateRecentFileItems(menu);
    // By index: a handler may replace items of the menu from its own place on (a list of
    // files); the pass goes on with the items it put in.
    for (std::size_t index = 0; index < menu.m_Items.size(); ++index) {
        CMenuItem& item = menu.m_Items[index];
        if (item.popup) {
            UpdateItems(*item.popup, disableIfNoHandler);
            continue;
        }
        if (item.separator || item.nID == 0)
            continue;
        CMenuItemCmdUI state(menu, index);
        state.m_nID = item.nID;
        state.m_nIndexMax = static_cast<UINT>(menu.m_Items.size());
        state.DoUpdate(this, disableIfNoHandler);
    }
}

void CFrameWnd::UpdateRecentFileItems(CMenu& menu)
{
    std::size_t first = menu.m_Items.size();
    for (std::size_t i = 0; i < menu.m_Items.size(); ++i) {
        const CMenuItem& item = menu.m_Items[i];
        if (!item.popup && item.nID >= ID_FILE_MRU_FILE1 && item.nID <= ID_FILE_MRU_LAST) {
            first = i;
            break;
        }
    }
    if (first == menu.m_Items.size())
        return;
    std::size_t last = first;
    while (last < menu.m_Items.size() && !menu.m_Items[last].popup && menu.m_Items[last].nID >= ID_FILE_MRU_FILE1 &&
           menu.m_Items[last].nID <= ID_FILE_MRU_LAST)
        ++last;
    menu.m_Items.erase(menu.m_Items.begin() + static_cast<std::ptrdiff_t>(first),
                       menu.m_Items.begin() + static_cast<std::ptrdiff_t>(last));
    std::vector<CMenuItem> items;
    CWinApp* app = AfxGetApp();
    const CRecentFileList* list = app ? app->m_pRecentFileList.get() : nullptr;
    if (!list || list->GetSize() == 0) {
        CMenuItem item;
        item.nID = ID_FILE_MRU_FILE1;
        item.text = "Recent File";
        item.enabled = false;
        items.push_back(item);
    } else {
        for (int i = 0; i < list->GetSize(); ++i) {
            CMenuItem item;
            item.nID = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
            item.text.Format("&%d %s", i + 1, (*list)[i].GetString());
            items.push_back(item);
        }
    }
    menu.m_Items.insert(menu.m_Items.begin() + static_cast<std::ptrdiff_t>(first), items.begin(), items.end());
}

void CFrameWnd::UpdateCommandUI(bool disableIfNoHandler)
{
    UpdateItems(m_Menu, disableIfNoHandler);
    for (CToolBar* bar : m_ControlBars) {
        for (CToolBarButton& button : bar->m_Buttons) {
            if (button.separator || button.label)
                continue;
            CItemCmdUI state(button.enabled, button.check, nullptr);
            state.m_nID = button.nID;
            state.DoUpdate(this, disableIfNoHandler);
        }
    }
    if (m_pStatusBar) {
        for (CStatusPane& pane : m_pStatusBar->m_Panes) {
            if (pane.nID == 0)
                continue;
            int check = 0;
            CItemCmdUI state(pane.enabled, check, &pane.text);
            state.m_nID = pane.nID;
            state.DoUpdate(this, false);
        }
    }
    NotifyChanged();
}

void CFrameWnd::UpdateMenuPopup(CMenu& popup)
{
    UpdateItems(popup, true);
}

CToolBar* CFrameWnd::FindControlBar(UINT barId) const
{
    for (CToolBar* bar : m_ControlBars)
        if (bar->m_nBarID == barId)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CToolBar* bar, bool show)
{
    if (!bar)
        return;
    bar->m_bVisible = show;
    NotifyChanged();
}

CString CFrameWnd::GetMessageString(UINT id)
{
    CString text;
    if (id == 0 || !CResources::LoadString(id, text))
        return CString();
    const int end = text.Find('\n');
    return end < 0 ? text : text.Left(end);
}

void CFrameWnd::SetMessageText(const char* text)
{
    if (m_pStatusBar)
        m_pStatusBar->SetPaneText(0, text);
    NotifyChanged();
}

UINT_PTR CFrameWnd::SetTimer(UINT_PTR id, UINT interval)
{
    KillTimer(id);
    const UINT_PTR queueId = CEventQueue::Get().SetTimer(interval, [this, id] { OnTimer(id); });
    if (queueId == 0)
        return 0;
    m_Timers[id] = queueId;
    return id;
}

BOOL CFrameWnd::KillTimer(UINT_PTR id)
{
    auto it = m_Timers.find(id);
    if (it == m_Timers.end())
        return FALSE;
    CEventQueue::Get().KillTimer(it->second);
    m_Timers.erase(it);
    return TRUE;
}

void CFrameWnd::NotifyChanged()
{
    if (m_OnChanged)
        m_OnChanged();
}

void CFrameWnd::DropFiles(std::vector<CString> paths)
{
    std::weak_ptr<int> alive = m_pAliveToken;
    CEventQueue::Get().Post([this, alive, paths = std::move(paths)] {
        if (!alive.expired() && m_hWnd && m_bAcceptFiles)
            OnDropFiles(paths);
    });
}

void CFrameWnd::OnDropFiles(const std::vector<CString>& paths)
{
    ActivateFrame();
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const CString& path : paths)
        app->OpenDocumentFile(path);
}
