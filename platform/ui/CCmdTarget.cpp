#include "platform/ui/CCmdTarget.h"

#include "platform/ui/CCmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfnThunk; ++e) {
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchMessageEntry(UINT nMessage, int nCode, UINT nID, AFX_MSG_CALL& call)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(nMessage, nCode, nID);
    if (!entry)
        return FALSE;
    call.message = nMessage;
    call.code = nCode;
    call.id = nID;
    return entry->pfnThunk(this, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (pHandlerInfo && nCode != CN_UPDATE_COMMAND_UI) {
        if (!FindMessageEntry(WM_COMMAND, nCode, nID))
            return FALSE;
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    AFX_MSG_CALL call;
    call.wParam = MAKEWPARAM(nID, nCode);
    call.extra = pExtra;
    if (nCode != CN_UPDATE_COMMAND_UI)
        return DispatchMessageEntry(WM_COMMAND, nCode, nID, call);

    auto* cmdUI = static_cast<CCmdUI*>(pExtra);
    if (!cmdUI || !FindMessageEntry(WM_COMMAND, nCode, nID))
        return FALSE;
    cmdUI->m_bContinueRouting = false;
    DispatchMessageEntry(WM_COMMAND, nCode, nID, call);
    // A handler may leave the question to the next target.
    return cmdUI->m_bContinueRouting ? FALSE : TRUE;
}
