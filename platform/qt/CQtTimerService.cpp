#include "platform/qt/CQtTimerService.h"

#include "platform/qt/CQtEventQueue.h"

#include <QTimer>

#include <algorithm>

CQtTimerService::CQtTimerService()
{
    m_Clock.start();
}

CQtTimerService::~CQtTimerService()
{
    for (auto& [id, timer] : m_Timers)
        delete timer;
}

UINT_PTR CQtTimerService::SetTimer(UINT interval, TIMERPROC proc)
{
    if (!proc)
        return 0;
    const UINT_PTR id = m_NextId++;
    auto* timer = new QTimer;
    timer->setInterval(static_cast<int>(std::min<UINT>(interval, 0x7FFFFFFF)));
    // The procedure may kill this very timer: look the timer up again instead of holding it.
    QObject::connect(timer, &QTimer::timeout, [this, id, proc] {
        // Inside a calculation's poll the tick waits until the calculation has ended.
        CQtEventQueue::RunOrDefer([this, id, proc] {
            if (m_Timers.count(id))
                proc(id, GetTickCount());
        });
    });
    m_Timers[id] = timer;
    timer->start();
    return id;
}

bool CQtTimerService::KillTimer(UINT_PTR id)
{
    auto it = m_Timers.find(id);
    if (it == m_Timers.end())
        return false;
    it->second->stop();
    it->second->deleteLater(); // it may be the timer whose signal is running now
    m_Timers.erase(it);
    return true;
}

DWORD CQtTimerService::GetTickCount() const
{
    // Starts at 1 like the headless clock, so that no start reads as "never"; wraps after 2^32.
    return static_cast<DWORD>(static_cast<unsigned long long>(m_Clock.elapsed()) + 1);
}
