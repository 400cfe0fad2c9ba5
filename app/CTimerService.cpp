#include "app/CTimerService.h"

#include <algorithm>

namespace {

CTimerService* g_Installed = nullptr;

CTimerService& DefaultService()
{
    static CHeadlessTimerService service;
    return service;
}

} // namespace

CTimerService& CTimerService::Get()
{
    return g_Installed ? *g_Installed : DefaultService();
}

CTimerService* CTimerService::Install(CTimerService* service)
{
    CTimerService* previous = g_Installed;
    g_Installed = service;
    return previous;
}

UINT_PTR CHeadlessTimerService::SetTimer(UINT interval, TIMERPROC proc)
{
    if (!proc)
        return 0;
    const UINT period = std::max(interval, 1u);
    const UINT_PTR id = m_NextId++;
    m_Timers[id] = Timer{period, proc, m_Clock + period};
    return id;
}

bool CHeadlessTimerService::KillTimer(UINT_PTR id)
{
    return m_Timers.erase(id) != 0;
}

void CHeadlessTimerService::Advance(DWORD milliseconds)
{
    const ULONGLONG end = m_Clock + milliseconds;
    for (;;) {
        // The earliest due timer within the step; ties by id.
        auto next = m_Timers.end();
        for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
            if (it->second.due <= end && (next == m_Timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_Timers.end())
            break;
        m_Clock = next->second.due;
        m_Now = static_cast<DWORD>(m_Clock);
        next->second.due += next->second.interval;
        const UINT_PTR id = next->first;
        const TIMERPROC proc = next->second.proc;
        proc(id, m_Now); // may start or kill timers
    }
    m_Clock = end;
    m_Now = static_cast<DWORD>(m_Clock);
}
