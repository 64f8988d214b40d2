/*
 * Checks that a clock moved by hand runs its repeating timers as real time would. Advance stops at
 * each due moment on the way, so a callback reads its own due time and may start or stop timers.
 */
#include "platform/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using platform::testing::ManualClock;

TEST(ManualClock, TimersFireInTimeOrder)
{
    ManualClock clock;
    std::vector<std::string> log;
    auto note = [&](const char* name) {
        // The log joins the name to the time read inside the callback, proving that the clock
        // stands at the due time and not at the end of the advance.
        return [&log, &clock, name] { log.push_back(name + std::to_string(clock.Milliseconds())); };
    };
    clock.StartTimer(300, note("a"));
    clock.StartTimer(200, note("b"));
    clock.StartTimer(600, note("c"));
    clock.Advance(599);
    EXPECT_EQ(log, (std::vector<std::string>{"b200", "a300", "b400"}));
    clock.Advance(1); // three due at once: in the order they were started
    EXPECT_EQ(log, (std::vector<std::string>{"b200", "a300", "b400", "a600", "b600", "c600"}));
}

TEST(ManualClock, TiesFireInStartOrderAndTicksMayChangeTimers)
{
    ManualClock clock;
    std::vector<std::string> log;
    int late = 0;
    int self = 0;
    self = clock.StartTimer(100, [&] {
        log.push_back("self" + std::to_string(clock.Milliseconds()));
        if (clock.Milliseconds() == 200) {
            clock.StopTimer(self); // stops itself while running
            // Started at 200, it first fires at 250. At 300 it ties with "other", which was
            // started earlier and so goes first.
            late = clock.StartTimer(
                50, [&] { log.push_back("late" + std::to_string(clock.Milliseconds())); });
        }
    });
    int other = clock.StartTimer(
        100, [&] { log.push_back("other" + std::to_string(clock.Milliseconds())); });
    clock.Advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"self100", "other100", "self200", "other200",
                                             "late250", "other300", "late300"}));
    EXPECT_FALSE(clock.TimerActive(self));
    EXPECT_TRUE(clock.TimerActive(other));
    clock.StopTimer(other);
    clock.StopTimer(late);
    EXPECT_EQ(clock.ActiveTimers(), 0u);
    EXPECT_EQ(clock.Milliseconds(), 300);
}

TEST(ManualClock, WallClockAndSeed)
{
    ManualClock clock;
    clock.SetNow({2023, 12, 31, 23, 59, 59});
    // 1.5 seconds after 23:59:59 is half a second past midnight, shown without the fraction.
    clock.Advance(1500);
    EXPECT_EQ(FormatDateTime(clock.Now()), "01/01/2024 00:00:00");
    clock.SetNow({2024, 2, 28, 12, 0, 0});
    clock.Advance(86400 * 1000);
    EXPECT_EQ(FormatDateTime(clock.Now()), "29/02/2024 12:00:00");
    clock.SetSeed(7);
    EXPECT_EQ(clock.RandomSeed(), 7u);
}
