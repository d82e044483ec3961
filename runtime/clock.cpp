/*
 * A clock in whole microseconds that moves only when told to, running callbacks as their due times
 * are reached. One-shot callbacks travel in the queue itself, while repeating ones stay in timers_
 * and queue only their id.
 */
#include "runtime/clock.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
Micros toMicros(double ms) { return static_cast<Micros>(std::llround(std::max(0.0, ms) * 1000.0)); }
}  // namespace

void Clock::push(Micros due, TimerId timer, Callback callback) {
    queue_.push(Entry{due, seq_++, timer, std::move(callback)});
}

void Clock::after(double ms, Callback callback) { push(now_ + toMicros(ms), 0, std::move(callback)); }

TimerId Clock::every(double ms, Callback callback) {
    TimerId id = nextTimer_++;
    // The floor of one microsecond keeps a zero interval from coming due endlessly at the same
    // instant.
    double period = std::max(1.0, ms * 1000.0);
    timers_[id] = Repeating{now_, period, 1, std::move(callback)};
    push(now_ + static_cast<Micros>(std::llround(period)), id, {});
    return id;
}

// The queued entry stays behind and is dropped by advanceTo when its id is no longer found.
void Clock::stop(TimerId id) { timers_.erase(id); }

Micros Clock::nextDue() const { return queue_.empty() ? -1 : queue_.top().due; }

void Clock::clear() {
    // What the callbacks hold is let go after the tables are empty (a callback may hold the
    // last reference to something that stops timers as it goes).
    while (!queue_.empty() || !timers_.empty()) {
        auto queue = std::move(queue_);
        auto timers = std::move(timers_);
        queue_ = {};
        timers_.clear();
    }
}

void Clock::advanceTo(Micros target) {
    target = std::max(target, now_);
    while (!queue_.empty() && queue_.top().due <= target) {
        // Copied and popped before the call, since a callback may add to the queue.
        Entry entry = queue_.top();
        queue_.pop();
        now_ = std::max(now_, entry.due);
        if (entry.timer == 0) {
            entry.callback();
            continue;
        }
        auto it = timers_.find(entry.timer);
        if (it == timers_.end()) continue;  // stopped
        Repeating& timer = it->second;
        ++timer.runs;
        // Counted from the start, so rounding does not build up: at 16666.7 microseconds the third
        // run is due at 50000, not 3 x 16667 = 50001.
        Micros next = timer.start + static_cast<Micros>(std::llround(timer.periodMicros * static_cast<double>(timer.runs)));
        push(next, entry.timer, {});
        Callback callback = timer.callback;  // the callback may stop its own timer
        callback();
    }
    now_ = target;
    targetMs_ = std::max(targetMs_, static_cast<double>(now_) / 1000.0);
}

void Clock::advanceBy(double ms) {
    // targetMs_ carries fractions between calls: two steps of 0.0004 ms move the clock by 1
    // microsecond, where rounding each alone would give 0.
    targetMs_ = std::max(targetMs_, static_cast<double>(now_) / 1000.0) + std::max(0.0, ms);
    advanceTo(static_cast<Micros>(std::llround(targetMs_ * 1000.0)));
}

}  // namespace rt
