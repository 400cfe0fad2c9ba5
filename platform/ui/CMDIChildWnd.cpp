#include "platform/ui/CMDIChildWnd.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

CMDIChildWnd::~CMDIChildWnd()
{
    Leave();
}

void CMDIChildWnd::Leave()
{
    if (CMDIFrameWnd* frame = m_pMDIFrame) {
        m_pMDIFrame = nullptr;
        frame->RemoveChildFrame(this);
    }
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (!CFrameWnd::LoadFrame(nIDResource, style | WS_CHILD, parent, context))
        return FALSE;
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(parent);
    if (m_pMDIFrame)
        m_pMDIFrame->AddChildFrame(this);
    return TRUE;
}

void CMDIChildWnd::InitialUpdateFrame(CDocument* doc, bool makeVisible)
{
    CFrameWnd::InitialUpdateFrame(doc, makeVisible);
    MDIActivate();
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::OnUpdateFrameTitle(bool)
{
    CDocument* doc = GetActiveDocument();
    SetWindowText(doc ? doc->GetTitle() : CString());
    NotifyChanged();
    if (m_pMDIFrame && m_pMDIFrame->MDIGetActive() == this)
        m_pMDIFrame->OnUpdateFrameTitle(true);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIChildWnd::PostNcDestroy()
{
    Leave();
    CFrameWnd::PostNcDestroy();
}
