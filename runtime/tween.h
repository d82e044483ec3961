#pragma once
// Tweens of numeric element properties over a duration, with one easing for all.
// Values move on display ticks; the final value and the completion callback land at the
// exact end time. A new tween of the same property of the same element replaces the old
// one (its completion never runs).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/clock.h"

namespace rt {

class Element;

enum class Property { X, Y, Alpha, ScaleX, ScaleY };

struct TweenTarget {
    Property property;
    double to;
};

// The easing every tween uses: quadratic ease-out.
double ease(double t);

class Tweens {
public:
    explicit Tweens(Clock& clock) : clock_(clock) {}

    // Starts tweening each target property from its current value.
    void to(const std::shared_ptr<Element>& element, std::vector<TweenTarget> targets, double ms,
            Callback onComplete = {});
    // Scale to 1.2 and back over 0.5 s each, then a 0.2 s pause, for ever.
    void pulse(const std::shared_ptr<Element>& element);
    void stopPulse(const Element& element);
    void stopAll(const Element& element);
    bool active(const Element& element, Property property) const;
    std::size_t count() const { return running_.size(); }

    // Moves every running tween to its value at the clock's current time.
    void update();
    // Drops everything (game shutdown).
    void clear();

private:
    struct Running {
        std::shared_ptr<Element> element;
        Property property;
        double from, to;
        Micros start, end;
        uint64_t generation;
    };
    using Key = std::pair<const Element*, Property>;
    void pulseStep(const std::shared_ptr<Element>& element, int phase, uint64_t pulseId);

    Clock& clock_;
    uint64_t generation_ = 0;
    std::map<Key, Running> running_;
    std::map<const Element*, uint64_t> pulses_;
};

void setProperty(Element& element, Property property, double value);
double getProperty(const Element& element, Property property);

}  // namespace rt
