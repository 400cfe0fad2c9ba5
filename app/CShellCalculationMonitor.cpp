#include "app/CShellCalculationMonitor.h"

#include "app/CMainFrame.h"
#include "platform/ui/CEventQueue.h"
#include "platform/ui/CWinApp.h"

CCalculationMonitor::CancelRequest CShellCalculationMonitor::TakeCancelRequest()
{
    switch (CEventQueue::Get().TakeCancelInput()) {
    case CEventQueue::CancelInput::Escape:
        return CancelRequest::Escape;
    case CEventQueue::CancelInput::RightButton:
        return CancelRequest::RightClick;
    case CEventQueue::CancelInput::None:
        break;
    }
    return CancelRequest::None;
}

void CShellCalculationMonitor::RefreshCommandUI()
{
    CWinApp* app = AfxGetApp();
    if (auto* frame = app ? dynamic_cast<CMainFrame*>(app->m_pMainWnd) : nullptr)
        frame->RefreshCommandUI();
}

CShellCalculationMonitor& CShellCalculationMonitor::Get()
{
    static CShellCalculationMonitor monitor;
    return monitor;
}
