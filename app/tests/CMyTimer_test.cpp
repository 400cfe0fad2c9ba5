#include "app/CMyTimer.h"

#include "app/CTimerService.h"

#include <gtest/gtest.h>

namespace {

class CCountingTimer : public CMyTimer {
public:
    explicit CCountingTimer(int interval) : CMyTimer(interval) {}
    void OnTimer() override
    {
        ++m_Fired;
        if (m_StopOnFire)
            Stop();
    }
    int m_Fired = 0;
    bool m_StopOnFire = false;
};

// A service that can refuse timers, over a headless clock.
class CRefusingService : public CHeadlessTimerService {
public:
    UINT_PTR SetTimer(UINT interval, TIMERPROC proc) override
    {
        return m_Refuse ? 0 : CHeadlessTimerService::SetTimer(interval, proc);
    }
    bool m_Refuse = false;
};

class TimerFixture : public ::testing::Test {
protected:
    TimerFixture() : m_Previous(CTimerService::Install(&m_Service)) {}
    ~TimerFixture() override { CTimerService::Install(m_Previous); }

    CRefusingService m_Service;
    CTimerService* m_Previous;
};

int CountListed(const CMyTimer* timer)
{
    int count = 0;
    for (const CMyTimer* listed : CMyTimer::GetTimers())
        count += listed == timer ? 1 : 0;
    return count;
}

} // namespace

TEST_F(TimerFixture, FiresEveryIntervalWhileRunning)
{
    CCountingTimer timer(100);
    EXPECT_EQ(timer.GetElapsed(), 0); // never started
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(CountListed(&timer), 1);

    m_Service.Advance(99);
    EXPECT_EQ(timer.m_Fired, 0);
    m_Service.Advance(1);
    EXPECT_EQ(timer.m_Fired, 1);
    m_Service.Advance(250); // 200 and 300
    EXPECT_EQ(timer.m_Fired, 3);
    EXPECT_EQ(timer.GetElapsed(), 350);

    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(CountListed(&timer), 0);
    EXPECT_EQ(m_Service.GetRunningCount(), 0);
    m_Service.Advance(1000);
    EXPECT_EQ(timer.m_Fired, 3);
    EXPECT_EQ(timer.GetElapsed(), 350); // stays constant after the stop
}

TEST_F(TimerFixture, StartingARunningTimerKeepsItsIdAndStart)
{
    CCountingTimer timer(50);
    timer.Start();
    const UINT_PTR id = timer.GetTimerId();
    m_Service.Advance(30);
    timer.Start();
    EXPECT_EQ(timer.GetTimerId(), id);
    EXPECT_EQ(CountListed(&timer), 1);
    EXPECT_EQ(m_Service.GetRunningCount(), 1);
    m_Service.Advance(20);
    EXPECT_EQ(timer.GetElapsed(), 50);
    EXPECT_EQ(timer.m_Fired, 1);

    // Restarted after a stop: the elapsed time counts from the new start.
    timer.Stop();
    m_Service.Advance(500);
    timer.Start();
    m_Service.Advance(10);
    EXPECT_EQ(timer.GetElapsed(), 10);
}

TEST_F(TimerFixture, TimerThatFailedToStart)
{
    m_Service.m_Refuse = true;
    CCountingTimer timer(10);
    timer.Start();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(CountListed(&timer), 0);
    m_Service.Advance(100);
    EXPECT_EQ(timer.GetElapsed(), 0);
    timer.Stop();
    EXPECT_EQ(timer.GetElapsed(), 0);
}

TEST_F(TimerFixture, CallbackFindsTheTimerByIdAndSkipsNullEntries)
{
    CCountingTimer first(100);
    CCountingTimer second(100);
    first.Start();
    second.Start();
    // A dead entry in the list is dropped when the search meets it.
    CMyTimer::GetTimers().Add(nullptr);
    CMyTimer::TimerProc(second.GetTimerId(), 0);
    EXPECT_EQ(second.m_Fired, 1);
    EXPECT_EQ(first.m_Fired, 0);
    EXPECT_EQ(CountListed(nullptr), 0);

    // An id no timer has: nothing fires.
    CMyTimer::TimerProc(0x7777, 0);
    EXPECT_EQ(first.m_Fired + second.m_Fired, 1);
}

TEST_F(TimerFixture, StoppingInsideOnTimerAndDestruction)
{
    auto* timer = new CCountingTimer(10);
    timer->m_StopOnFire = true;
    timer->Start();
    m_Service.Advance(100);
    EXPECT_EQ(timer->m_Fired, 1);
    delete timer;

    // A running timer that is destroyed is killed and unlisted.
    {
        CCountingTimer running(10);
        running.Start();
        EXPECT_EQ(m_Service.GetRunningCount(), 1);
    }
    EXPECT_EQ(m_Service.GetRunningCount(), 0);
    EXPECT_EQ(CMyTimer::GetTimers().GetSize(), 0);
    m_Service.Advance(100);
}
