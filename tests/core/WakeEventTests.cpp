/*
 * Checks that a signal given before anyone waits is kept, that it is used up by one wait, and that
 * signals do not add up. Two events then pass turns between threads.
 */
#include "core/WakeEvent.h"

#include "support/Test.h"

#include <thread>

namespace
{
TEST (WakeEvent, KeepsOneSignalForTheNextWait)
{
    platform::WakeEvent event;
    EXPECT_FALSE (event.wait (0));
    EXPECT_FALSE (event.wait (20));
    EXPECT_FALSE (event.waitFor (std::chrono::microseconds (300)));

    event.signal();
    event.signal();
    EXPECT_TRUE (event.waitFor (std::chrono::microseconds (0)));
    EXPECT_FALSE (event.wait (0));
}

TEST (WakeEvent, WakesAThreadThatSleeps)
{
    platform::WakeEvent request, answer;
    std::atomic<int> turns { 0 };

    std::thread sleeper (
        [&]
        {
            for (int i = 0; i < 1000; ++i)
            {
                request.wait();
                ++turns;
                answer.signal();
            }
        });

    for (int i = 0; i < 1000; ++i)
    {
        // The next request follows only after the answer, so no two requests can merge into one.
        request.signal();
        ASSERT_TRUE (answer.wait (10000));
    }

    sleeper.join();
    EXPECT_EQ (turns, 1000);
}
} // namespace
