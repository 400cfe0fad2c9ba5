#include "app/CChildFrame.h"

IMPLEMENT_DYNAMIC(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
               WS_MAXIMIZE | FWS_ADDTOTITLE;
    return CMDIChildWnd::PreCreateWindow(cs);
}
