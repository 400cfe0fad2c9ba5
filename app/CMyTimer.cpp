#include "app/CMyTimer.h"

#include "app/CTimerService.h"

CMyTimer::CMyTimerArray& CMyTimer::GetTimers()
{
    static CMyTimerArray timers;
    return timers;
}

CMyTimer::~CMyTimer()
{
    Stop();
}

void CMyTimer::Start()
{
    if (m_TimerId == 0) {
        CTimerService& service = CTimerService::Get();
        m_TimerId = service.SetTimer(static_cast<UINT>(m_Interval < 0 ? 0 : m_Interval), &CMyTimer::TimerProc);
        if (m_TimerId != 0) {
            m_StartTick = service.GetTickCount();
            CMyTimerArray& timers = GetTimers();
            bool listed = false;
            for (const CMyTimer* timer : timers)
                listed = listed || timer == this;
            if (!listed)
                timers.Add(this);
        } else {
            m_StartTick = 0;
        }
    }
    m_StopTick = 0;
}

void CMyTimer::Stop()
{
    CMyTimerArray& timers = GetTimers();
    for (INT_PTR i = timers.GetSize() - 1; i >= 0; --i) {
        if (timers.GetAt(i) == this)
            timers.RemoveAt(i);
    }
    if (m_TimerId != 0) {
        CTimerService& service = CTimerService::Get();
        m_StopTick = service.GetTickCount();
        service.KillTimer(m_TimerId);
        m_TimerId = 0;
    }
}

int CMyTimer::GetElapsed() const
{
    if (m_StartTick == 0)
        return 0;
    // Tick counts wrap around; the unsigned difference stays right across the wrap.
    const DWORD end = m_TimerId == 0 ? m_StopTick : CTimerService::Get().GetTickCount();
    return static_cast<int>(end - m_StartTick);
}

void CMyTimer::TimerProc(UINT_PTR id, DWORD)
{
    CMyTimerArray& timers = GetTimers();
    for (INT_PTR i = timers.GetSize() - 1; i >= 0; --i) {
        CMyTimer* timer = timers.GetAt(i);
        if (!timer) {
            timers.RemoveAt(i);
            continue;
        }
        if (timer->m_TimerId == id) {
            timer->OnTimer();
            return;
        }
    }
}
