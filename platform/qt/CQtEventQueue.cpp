#include "platform/qt/CQtEventQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

CQtEventQueue::~CQtEventQueue()
{
    for (auto& [id, timer] : m_Timers)
        delete timer;
}

void CQtEventQueue::Post(std::function<void()> task)
{
    // Safe from any thread: the call is queued to the application object's (the UI) thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [task = std::move(task)] {
            if (task)
                task();
        },
        Qt::QueuedConnection);
}

UINT_PTR CQtEventQueue::SetTimer(UINT interval, std::function<void()> onTick)
{
    auto* timer = new QTimer;
    timer->setInterval(static_cast<int>(interval > 0x7FFFFFFFu ? 0x7FFFFFFFu : interval));
    QObject::connect(timer, &QTimer::timeout, [onTick] {
        if (onTick)
            onTick();
    });
    timer->start();
    const UINT_PTR id = m_NextId++;
    m_Timers[id] = timer;
    return id;
}

bool CQtEventQueue::KillTimer(UINT_PTR id)
{
    auto it = m_Timers.find(id);
    if (it == m_Timers.end())
        return false;
    it->second->stop();
    it->second->deleteLater();
    m_Timers.erase(it);
    return true;
}
