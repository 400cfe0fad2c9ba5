// The system's thread timers without a window, and its millisecond tick count, behind one
// replaceable service. The shell installs the service of the window system; the default is a
// headless one whose clock advances only when told, so that timers fire deterministically.
// User-interface thread only.
#pragma once

#include "platform/core/Types.h"

#include <map>

// Called when a timer fires: the timer's id and the tick count.
using TIMERPROC = void (*)(UINT_PTR id, DWORD time);

class CTimerService {
public:
    virtual ~CTimerService() = default;

    // Starts a repeating timer of the interval (milliseconds) that calls proc; its id, or 0 when
    // no timer could be made.
    virtual UINT_PTR SetTimer(UINT interval, TIMERPROC proc) = 0;
    // Stops the timer; false when no such timer runs.
    virtual bool KillTimer(UINT_PTR id) = 0;
    // Milliseconds since the service's start; wraps around after 2^32.
    virtual DWORD GetTickCount() const = 0;

    // The service in use.
    static CTimerService& Get();
    // Installs a service (not owned) and returns the previous one; null restores the default.
    static CTimerService* Install(CTimerService* service);
};

// Headless timers: time stands still until Advance moves it, firing every timer that falls due
// on the way, in time order.
class CHeadlessTimerService : public CTimerService {
public:
    UINT_PTR SetTimer(UINT interval, TIMERPROC proc) override;
    bool KillTimer(UINT_PTR id) override;
    DWORD GetTickCount() const override { return m_Now; }

    // Moves the clock forward; each timer fires once for every whole interval that passes.
    void Advance(DWORD milliseconds);
    int GetRunningCount() const { return static_cast<int>(m_Timers.size()); }

private:
    struct Timer {
        UINT interval;  // milliseconds, at least 1
        TIMERPROC proc;
        ULONGLONG due;  // milliseconds on the service's clock
    };
    ULONGLONG m_Clock = 1; // milliseconds since start; starts at 1 so that no start reads as "never"
    DWORD m_Now = 1;       // m_Clock as the 32-bit tick count
    UINT_PTR m_NextId = 1;
    std::map<UINT_PTR, Timer> m_Timers;
};
