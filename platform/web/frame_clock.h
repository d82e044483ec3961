#pragma once
// Turns the browser's wall time into the game's time. The game's clock starts at 0 when
// the game starts and stands still while the page is hidden (the browser sends no frames
// then, and the game should not catch up on its return). It never runs backwards.
#include <algorithm>
#include <cmath>

#include "runtime/clock.h"

namespace platform {

class FrameClock {
public:
    void start(double wallMs) { origin_ = wallMs; }
    void pause(double wallMs) {
        if (paused_) return;
        paused_ = true;
        pausedAt_ = wallMs;
    }
    void resume(double wallMs) {
        if (!paused_) return;
        paused_ = false;
        hidden_ += std::max(0.0, wallMs - pausedAt_);
    }
    bool paused() const { return paused_; }
    // The game time for a wall time, in microseconds.
    rt::Micros gameTime(double wallMs) {
        double at = (paused_ ? pausedAt_ : wallMs) - origin_ - hidden_;
        last_ = std::max(last_, static_cast<rt::Micros>(std::llround(at * 1000.0)));
        return last_;
    }

private:
    double origin_ = 0;
    double hidden_ = 0;
    double pausedAt_ = 0;
    bool paused_ = false;
    rt::Micros last_ = 0;
};

}  // namespace platform
