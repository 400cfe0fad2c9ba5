// The value-request queue: requests that components file during a calculation so that the
// solve can resolve them again, pass after pass, until their answers settle. The queue owns
// what it holds and keeps it in ascending request codes, so requests of one kind and season are
// resolved together.
#include "model/project/CProject.h"

#include "model/CUpdateInfo.h"

void CProject::QueueUpdateInfo(CUpdateInfo* request)
{
    if (!request)
        return;
    // Ports without their component cannot be placed in the network: such a request could
    // never be answered, so it is not kept.
    if ((!request->m_pComponent && request->m_Ports.GetSize() > 0) ||
        (!request->m_pComponent2 && request->m_Ports2.GetSize() > 0)) {
        delete request;
        return;
    }
    // After the last request whose code is not above its own; the cursor and the group start
    // stay on the requests they named.
    m_UpdateInfoQueue.Bind(&m_UpdateInfoCursor, &m_UpdateInfoGroupStart);
    m_UpdateInfoQueue.File(request);
}

void CProject::RemoveQueuedUpdateInfo(CUpdateInfo* request)
{
    if (!request)
        return;
    // Most requests retire while they are resolved, at the cursor.
    INT_PTR index = -1;
    const INT_PTR size = m_UpdateInfoQueue.GetSize();
    if (m_UpdateInfoCursor >= 0 && m_UpdateInfoCursor < size && m_UpdateInfoQueue[m_UpdateInfoCursor] == request) {
        index = m_UpdateInfoCursor;
    } else {
        for (INT_PTR i = 0; i < size; ++i) {
            if (m_UpdateInfoQueue[i] == request) {
                index = i;
                break;
            }
        }
    }
    if (index < 0)
        return;
    // A partner that lists this request must not reach it once it is gone.
    for (INT_PTR i = 0; i < request->m_LinkedRequests.GetSize(); ++i) {
        CUpdateInfo* partner = request->m_LinkedRequests[i];
        if (!partner || partner == request)
            continue;
        CUpdateInfoArray& back = partner->m_LinkedRequests;
        for (INT_PTR j = back.GetSize() - 1; j >= 0; --j) {
            if (back[j] == request)
                back.RemoveAt(j);
        }
    }
    delete request;
    m_UpdateInfoQueue.RemoveAt(index);
    if (m_UpdateInfoCursor >= index)
        --m_UpdateInfoCursor;
    if (m_UpdateInfoGroupStart > index)
        --m_UpdateInfoGroupStart;
}

void CProject::ClearRequestQueue()
{
    for (CUpdateInfo* request : m_UpdateInfoQueue)
        delete request;
    m_UpdateInfoQueue.RemoveAll();
    m_UpdateInfoCursor = 0;
    m_UpdateInfoGroupStart = 0;
}
