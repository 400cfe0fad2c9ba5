// The headless queue: posted work runs in order when processed; timers fire once for every
// whole interval the virtual clock passes, in time order.
#include "platform/ui/CEventQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HeadlessEventQueue, PostedWorkRunsInOrderIncludingWhatItPosts)
{
    CHeadlessEventQueue queue;
    std::string log;
    queue.Post([&] {
        log += 'a';
        queue.Post([&] { log += 'c'; });
    });
    queue.Post([&] { log += 'b'; });
    EXPECT_EQ(log, "");
    EXPECT_EQ(queue.ProcessPending(), 3);
    EXPECT_EQ(log, "abc");
}

TEST(HeadlessEventQueue, TimersFireForEveryWholeIntervalInTimeOrder)
{
    CHeadlessEventQueue queue;
    std::string log;
    const UINT_PTR slow = queue.SetTimer(300, [&] { log += 'S'; });
    queue.SetTimer(200, [&] { log += 'f'; });
    // 0-650 ms: fast at 200, 400, 600; slow at 300, 600 (the one set first fires first at a tie).
    queue.Advance(650);
    EXPECT_EQ(log, "fSfSf");
    EXPECT_TRUE(queue.KillTimer(slow));
    EXPECT_FALSE(queue.KillTimer(slow));
    log.clear();
    queue.Advance(150); // 800
    EXPECT_EQ(log, "f");
    EXPECT_EQ(queue.GetTimerCount(), 1);
}

} // namespace
