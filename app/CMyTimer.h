// A timer without a window: a subclass gets OnTimer each time it fires. Timers fire on the
// thread that started them (the user-interface thread), which alone uses them.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/Types.h"

class CMyTimer {
public:
    explicit CMyTimer(int interval) : m_Interval(interval) {}
    CMyTimer(const CMyTimer&) = delete;
    CMyTimer& operator=(const CMyTimer&) = delete;
    // Stops the timer.
    virtual ~CMyTimer();

    virtual void OnTimer() = 0;

    // Starts the timer when it is stopped; a running timer keeps its id and start. Either way
    // the stop tick is cleared. A timer that could not be made has start tick 0.
    void Start();
    // Unregisters the timer; a running one is killed and remembers when.
    void Stop();
    // Milliseconds: 0 when never started; stop - start when stopped; now - start otherwise.
    int GetElapsed() const;

    bool IsRunning() const { return m_TimerId != 0; }
    UINT_PTR GetTimerId() const { return m_TimerId; }
    int GetInterval() const { return m_Interval; }

    // The shared callback: the registered timer with the id, searched from the end, fires.
    static void TimerProc(UINT_PTR id, DWORD time);

    // The running timers; never owns them.
    class CMyTimerArray : public CMyPtrArray<CMyTimer> {};
    static CMyTimerArray& GetTimers();

private:
    UINT_PTR m_TimerId = 0; // the system's id; 0 while stopped
    int m_Interval;         // milliseconds
    DWORD m_StartTick = 0;  // tick count when started; 0 when never started or the start failed
    DWORD m_StopTick = 0;   // tick count when stopped; 0 while running
};
