#include "platform/ui/CCmdUI.h"

#include "platform/ui/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn != FALSE;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CCmdUI::SetText(const char* text)
{
    m_strText = text ? text : "";
    m_bTextSet = true;
}

bool CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    m_bEnableChanged = false;
    if (target && target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr))
        return true;
    // No update handler: a command that somebody handles is available, one that nobody handles
    // is greyed.
    AFX_CMDHANDLERINFO probe;
    const bool hasHandler = target && target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &probe);
    if (disableIfNoHandler && !m_bEnableChanged)
        Enable(hasHandler ? TRUE : FALSE);
    return false;
}
