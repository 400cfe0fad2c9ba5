// The user-interface thread's queue: work posted to run later (from any thread), and repeating
// timers. The window system's implementation runs them from its own loop; the headless one keeps
// them until a test processes them, on a virtual clock that moves only when told.
#pragma once

#include "platform/core/Types.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>

class CEventQueue {
public:
    virtual ~CEventQueue() = default;

    // Runs the task later on the user-interface thread. Any thread may post.
    virtual void Post(std::function<void()> task) = 0;
    // A repeating timer of the interval (milliseconds); its id, 0 when none could be made.
    // User-interface thread only.
    virtual UINT_PTR SetTimer(UINT interval, std::function<void()> onTick) = 0;
    virtual bool KillTimer(UINT_PTR id) = 0;

    // Input that can cancel a long calculation.
    enum class CancelInput {
        None,        // nothing of the kind is pending
        Escape,      // the Escape key went down
        RightButton, // the right mouse button went down
    };
    // Takes the first pending Escape key press or right button press out of the queue; every
    // other pending event and piece of work stays queued, in its order, and runs after the
    // calculation. User-interface thread only.
    virtual CancelInput TakeCancelInput() { return CancelInput::None; }

    // The queue in use; the headless one unless another was installed.
    static CEventQueue& Get();
    // Installs a queue (not owned) and returns the previous one; null restores the default.
    static CEventQueue* Install(CEventQueue* queue);
};

class CHeadlessEventQueue : public CEventQueue {
public:
    void Post(std::function<void()> task) override;
    UINT_PTR SetTimer(UINT interval, std::function<void()> onTick) override;
    bool KillTimer(UINT_PTR id) override;
    CancelInput TakeCancelInput() override;

    // The user presses Escape or the right button while the program works: the press waits
    // for the next TakeCancelInput.
    void PushCancelInput(CancelInput input);

    // Runs the posted tasks in order, including tasks they post; the number run.
    int ProcessPending();
    // Moves the clock forward; every timer posts one tick for each whole interval that passes,
    // in time order; then the posted work runs.
    void Advance(ULONGLONG milliseconds);
    ULONGLONG GetClock() const { return m_Clock; }
    int GetTimerCount() const { return static_cast<int>(m_Timers.size()); }
    // The interval of a running timer; 0 when none runs with the id.
    UINT GetTimerInterval(UINT_PTR id) const;

private:
    struct Timer {
        UINT interval; // milliseconds, at least 1
        std::function<void()> onTick;
        ULONGLONG due; // on the queue's clock
    };
    std::mutex m_Lock; // guards m_Tasks only: posting may come from another thread
    std::deque<std::function<void()>> m_Tasks;
    std::deque<CancelInput> m_CancelInputs;
    std::map<UINT_PTR, Timer> m_Timers;
    ULONGLONG m_Clock = 0; // milliseconds since the queue was made
    UINT_PTR m_NextId = 1;
};
