#include "app/CSplashWnd.h"

#include "app/CQuorvexApp.h"
#include "platform/ui/CEventQueue.h"

namespace {
CSplashWnd::Presenter& ThePresenter()
{
    static CSplashWnd::Presenter presenter;
    return presenter;
}
} // namespace

void CSplashWnd::SetPresenter(Presenter presenter)
{
    ThePresenter() = std::move(presenter);
}

CSplashWnd::CSplashWnd(UINT bitmapId, UINT displayTime, COLORREF background, COLORREF text)
    : m_nBitmapId(bitmapId), m_nDisplayTime(displayTime), m_Background(background), m_TextColour(text)
{
}

CSplashWnd::~CSplashWnd()
{
    if (m_nTimer)
        CEventQueue::Get().KillTimer(m_nTimer);
    if (m_bShown && ThePresenter().hide)
        ThePresenter().hide(*this);
}

bool CSplashWnd::Create()
{
    if (!ThePresenter().show || !ThePresenter().show(*this))
        return false;
    m_bShown = true;
    m_nTimer = CEventQueue::Get().SetTimer(m_nDisplayTime, [] {
        if (auto* app = dynamic_cast<CQuorvexApp*>(AfxGetApp()))
            app->CloseSplash();
    });
    return true;
}

CString CSplashWnd::GetNotice() const
{
    CString notice;
    notice.Format("%s\n%s", "Copyright (c) Quorvex, Inc. All rights reserved.",
                  "This program is protected by copyright law as described in the About box.");
    return notice;
}

void CSplashWnd::OnUserInput()
{
    if (auto* app = dynamic_cast<CQuorvexApp*>(AfxGetApp()))
        app->CloseSplash();
}
