#include "app/CChildFrame.h"

#include "platform/ui/CView.h"
#include "platform/ui/WindowMessages.h"

IMPLEMENT_DYNAMIC(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
               WS_MAXIMIZE | FWS_ADDTOTITLE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CChildFrame::OnCreate(LPCREATESTRUCT cs)
{
    const int result = CMDIChildWnd::OnCreate(cs);
    if (result != -1)
        FitView();
    return result;
}

void CChildFrame::OnSize(UINT, int, int)
{
    FitView();
}

void CChildFrame::FitView()
{
    CView* view = GetActiveView();
    if (!view || !view->IsWindow())
        return;
    CRect client;
    GetClientRect(&client);
    view->MoveWindow(client, FALSE);
}
