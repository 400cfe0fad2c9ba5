// The event queue on Qt's loop: posted work runs as queued calls, timers are QTimers. A
// calculation's poll for Escape pumps Qt's queue once while holding everything else back.
#pragma once

#include "platform/ui/CEventQueue.h"

#include <functional>
#include <map>

class QTimer;

class CQtEventQueue : public CEventQueue {
public:
    ~CQtEventQueue() override;
    void Post(std::function<void()> task) override;
    UINT_PTR SetTimer(UINT interval, std::function<void()> onTick) override;
    bool KillTimer(UINT_PTR id) override;
    // Pumps Qt's queue once: the first Escape key press or right button press is taken; other
    // input, painting, posted work and timer ticks are held and queued again, in their order,
    // so that they run once the calculation has ended.
    CancelInput TakeCancelInput() override;

    // True while TakeCancelInput pumps the queue: work that must not run inside a calculation
    // waits (RunOrDefer).
    static bool IsHolding();
    // Runs the work now, or queues it again when the queue is being pumped inside a calculation.
    static void RunOrDefer(std::function<void()> work);

    // Tests look at the queue at every poll; the program at most every 20 ms.
    bool m_bLookEveryTime = false;

private:
    std::map<UINT_PTR, QTimer*> m_Timers;
    UINT_PTR m_NextId = 1;
};
