// The event queue on Qt's loop: posted work runs as queued calls, timers are QTimers.
#pragma once

#include "platform/ui/CEventQueue.h"

#include <map>

class QTimer;

class CQtEventQueue : public CEventQueue {
public:
    ~CQtEventQueue() override;
    void Post(std::function<void()> task) override;
    UINT_PTR SetTimer(UINT interval, std::function<void()> onTick) override;
    bool KillTimer(UINT_PTR id) override;

private:
    std::map<UINT_PTR, QTimer*> m_Timers;
    UINT_PTR m_NextId = 1;
};
