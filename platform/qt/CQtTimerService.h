// Window-less timers on Qt's loop: each timer is a QTimer that calls its procedure on the
// user-interface thread; the tick count is the milliseconds since the service started.
#pragma once

#include "app/CTimerService.h"

#include <QElapsedTimer>

#include <map>

class QTimer;

class CQtTimerService : public CTimerService {
public:
    CQtTimerService();
    ~CQtTimerService() override;
    CQtTimerService(const CQtTimerService&) = delete;
    CQtTimerService& operator=(const CQtTimerService&) = delete;

    UINT_PTR SetTimer(UINT interval, TIMERPROC proc) override;
    bool KillTimer(UINT_PTR id) override;
    DWORD GetTickCount() const override;

private:
    QElapsedTimer m_Clock;
    UINT_PTR m_NextId = 1;
    std::map<UINT_PTR, QTimer*> m_Timers; // owned
};
