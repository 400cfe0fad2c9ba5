#include "platform/ui/CPopupMenuService.h"

namespace {
CPopupMenuService* g_pPopupMenus = nullptr;
}

CPopupMenuService& CPopupMenuService::Get()
{
    static CScriptedPopupMenu headless;
    return g_pPopupMenus ? *g_pPopupMenus : headless;
}

CPopupMenuService* CPopupMenuService::Install(CPopupMenuService* service)
{
    CPopupMenuService* previous = g_pPopupMenus;
    g_pPopupMenus = service;
    return previous;
}

UINT CScriptedPopupMenu::Track(const CMenu& popup, UINT flags, CPoint screenPoint, CWnd*)
{
    m_Shown.push_back({popup, flags, screenPoint});
    if (m_Answers.empty())
        return 0;
    const UINT answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}
