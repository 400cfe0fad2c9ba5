#include "platform/ui/CMDIFrameWnd.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

void CMDIFrameWnd::OnMDIWindowCmd(UINT id)
{
    if (m_ChildFrames.empty())
        return;
    m_nLastArrangement = id;
    if (m_OnArrangeChildren)
        m_OnArrangeChildren(id);
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* cmdUI)
{
    cmdUI->Enable(!m_ChildFrames.empty());
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child)
{
    if (child && std::find(m_ChildFrames.begin(), m_ChildFrames.end(), child) == m_ChildFrames.end())
        return;
    CMDIChildWnd* previous = m_pActiveChild;
    m_pActiveChild = child;
    // The views hear that their frame was left or entered.
    if (previous != child) {
        CView* left = previous ? previous->GetActiveView() : nullptr;
        CView* entered = child ? child->GetActiveView() : nullptr;
        if (left)
            left->OnActivateView(FALSE, entered, left);
        if (entered)
            entered->OnActivateView(TRUE, entered, left);
    }
    // The menu of the active document's kind, or the frame's own without a document.
    m_Menu.LoadMenu(child ? child->GetResourceId() : m_nIDResource);
    if (m_OnChildActivated)
        m_OnChildActivated(child);
    OnUpdateFrameTitle(true);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    return m_pActiveChild ? static_cast<CFrameWnd*>(m_pActiveChild) : this;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    return m_pActiveChild ? m_pActiveChild->GetActiveView() : nullptr;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const
{
    return m_pActiveChild ? m_pActiveChild->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (addToTitle && doc)
        title += " - " + doc->GetTitle();
    SetWindowText(title);
    NotifyChanged();
}

void CMDIFrameWnd::AddChildFrame(CMDIChildWnd* child)
{
    m_ChildFrames.push_back(child);
    if (m_OnChildAdded)
        m_OnChildAdded(child);
}

void CMDIFrameWnd::RemoveChildFrame(CMDIChildWnd* child)
{
    m_ChildFrames.erase(std::remove(m_ChildFrames.begin(), m_ChildFrames.end(), child), m_ChildFrames.end());
    if (m_OnChildRemoved)
        m_OnChildRemoved(child);
    if (m_pActiveChild == child) {
        // The leaving frame's view may be gone already: it hears nothing.
        m_pActiveChild = nullptr;
        MDIActivate(m_ChildFrames.empty() ? nullptr : m_ChildFrames.back());
    } else {
        OnUpdateFrameTitle(true);
    }
}
