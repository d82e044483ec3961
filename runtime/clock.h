#pragma once
// The event loop's clock. One thread, virtual time in whole microseconds.
//
// - after(ms, f): a one-shot; 0 ms runs after the event being handled now.
// - every(ms, f): a repeating timer; its handle stops it.
// - Events due at the same instant run in the order they were scheduled.
// - Repeating timers keep their own phase: the k-th run is due at start + k * period,
//   so the same events happen whether time is advanced in one step or in many.
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <vector>

namespace rt {

using Micros = int64_t;
using Callback = std::function<void()>;

// Handle of a repeating timer. 0 is "no timer".
using TimerId = uint64_t;

class Clock {
public:
    Micros now() const { return now_; }
    double nowMs() const { return static_cast<double>(now_) / 1000.0; }

    void after(double ms, Callback callback);
    TimerId every(double ms, Callback callback);
    void stop(TimerId id);
    bool running(TimerId id) const { return timers_.count(id) != 0; }

    // Runs every event due up to and including `target`, in order, then sets now to it.
    void advanceTo(Micros target);
    // Advances by a (possibly fractional) number of milliseconds; fractions accumulate,
    // so 60 steps of 1000/60 ms end exactly 1000 ms later.
    void advanceBy(double ms);
    // Runs the events due now (0 ms delays scheduled by the event just handled).
    void runDue() { advanceTo(now_); }

    // The time of the next pending event, or -1.
    Micros nextDue() const;
    std::size_t pending() const { return queue_.size(); }
    // Drops every pending event and timer (used when the game shuts down).
    void clear();

private:
    struct Entry {
        Micros due;
        uint64_t seq;
        TimerId timer;  // 0 for one-shots
        Callback callback;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct Repeating {
        Micros start;
        double periodMicros;
        uint64_t runs;
        Callback callback;
    };

    void push(Micros due, TimerId timer, Callback callback);

    Micros now_ = 0;
    double targetMs_ = 0;  // fractional target kept by advanceBy
    uint64_t seq_ = 0;
    TimerId nextTimer_ = 1;
    std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
    std::map<TimerId, Repeating> timers_;
};

}  // namespace rt
