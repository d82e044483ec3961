// Event loop ordering on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/clock.h"

namespace {

// A little schedule exercising one-shots, repeating timers, 0 ms deferral and stops.
std::vector<std::string> runSchedule(const std::vector<double>& steps) {
    // The callbacks capture the clock and the log by reference, so each advance has to happen
    // inside this function, before both go out of scope.
    rt::Clock clock;
    std::vector<std::string> log;
    // The clock counts whole microseconds: dividing by 1000 logs 250000 as a@250. The tick entries
    // below stay in microseconds because a thirtieth of a second is no whole number of
    // milliseconds.
    rt::TimerId fast = clock.every(100, [&] { log.push_back("fast@" + std::to_string(clock.now() / 1000)); });
    clock.every(1000.0 / 30, [&] { log.push_back("tick@" + std::to_string(clock.now())); });
    clock.after(250, [&] {
        log.push_back("a@" + std::to_string(clock.now() / 1000));
        // Scheduled while the 250 ms events are being run, so it queues behind b, which has been
        // waiting since the start.
        clock.after(0, [&] { log.push_back("a0@" + std::to_string(clock.now() / 1000)); });
    });
    clock.after(250, [&] { log.push_back("b@" + std::to_string(clock.now() / 1000)); });
    clock.after(500, [&, fast] { clock.stop(fast); log.push_back("stop"); });
    for (double s : steps) clock.advanceBy(s);
    return log;
}

TEST(Clock, OneStepAndManySmallStepsGiveTheSameOrder) {
    auto once = runSchedule({1000});
    // A step is 16666.67 microseconds. Cutting off the fraction at each step would end at 999960
    // and miss the tick due at 1000000.
    auto many = runSchedule(std::vector<double>(60, 1000.0 / 60));
    EXPECT_EQ(once, many);
    // 30 ticks in a second, the last exactly at 1 s
    EXPECT_EQ(std::count_if(once.begin(), once.end(), [](auto& s) { return s.rfind("tick@", 0) == 0; }), 30);
    EXPECT_NE(std::find(once.begin(), once.end(), "tick@1000000"), once.end());
}

TEST(Clock, SameInstantRunsInSchedulingOrderAndZeroDelayRunsAfterTheCurrentEvent) {
    auto log = runSchedule({1000});
    auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
    EXPECT_LT(pos("a@250"), pos("b@250"));
    EXPECT_LT(pos("b@250"), pos("a0@250")) << "0 ms runs after what was already due";
    EXPECT_LT(pos("a0@250"), pos("fast@300"));
}

TEST(Clock, AStoppedTimerNeverRunsAgain) {
    auto log = runSchedule({1000});
    // The stop at 500 ms was scheduled before the timer's fifth run came due, so it wins.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("fast@", 0) == 0; }), 4);
    // After 500 ms the one-shots are spent and the fast timer is stopped, so the tick at 1 s
    // closes the log.
    EXPECT_EQ(log.back().rfind("tick@", 0), 0u);
}

TEST(Clock, ATimerCanStopItselfAndRunDueOnlyRunsWhatIsDue) {
    rt::Clock clock;
    int runs = 0;
    // Declared ahead of the timer and captured by reference, because the callback needs the id
    // that every() has yet to return.
    rt::TimerId id = 0;
    id = clock.every(10, [&] {
        if (++runs == 3) clock.stop(id);
    });
    bool later = false;
    clock.after(0, [&] { clock.after(5, [&] { later = true; }); });
    // Time stands still here: the outer step runs and schedules the inner one for 5 ms, which is
    // not due yet.
    clock.runDue();
    EXPECT_FALSE(later);
    // Long enough for ten runs, of which those at 10, 20 and 30 ms happen.
    clock.advanceBy(100);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(later);
    EXPECT_FALSE(clock.running(id));
}

}  // namespace
