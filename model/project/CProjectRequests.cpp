// The value-request queue: requests that components file during a calculation so that the
// solve can resolve them again, pass after pass, until their answers settle. The queue owns
// what it holds and keeps it in ascending request codes, so requests of one kind and season are
// resolved together.
#include "model/project/CProject.h"

#include "model/CUpdateInfo.h"

#include <algorithm>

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
    // After the last request whose code is not above the new one's: the first position whose
    // code is above it. Filing in code order mostly appends: the last request is looked at first.
    const int code = request->m_Code;
    const INT_PTR size = m_UpdateInfoQueue.GetSize();
    INT_PTR index = size;
    if (size > 0 && m_UpdateInfoQueue[size - 1]->m_Code > code) {
        const auto at = std::upper_bound(m_UpdateInfoQueue.begin(), m_UpdateInfoQueue.end(), code,
                                         [](int value, const CUpdateInfo* queued) { return value < queued->m_Code; });
        index = at - m_UpdateInfoQueue.begin();
    }
    m_UpdateInfoQueue.InsertAt(index, request);
    // A request filed in front of the cursor while the queue is being resolved moves the
    // requests behind it on by one; the cursor and the group start follow the requests they
    // named, so the request being resolved is neither resolved twice nor skipped when it retires.
    if (index <= m_UpdateInfoCursor && index < m_UpdateInfoQueue.GetSize() - 1)
        ++m_UpdateInfoCursor;
    if (index < m_UpdateInfoGroupStart)
        ++m_UpdateInfoGroupStart;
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
