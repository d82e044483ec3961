/*
 * Keeps one running tween per element and property, and a separate table of pulsing elements. to()
 * records start values and schedules the end on the clock, update() moves the values in between,
 * and the scheduled callback sets the final value. Numbers from one counter mark each tween and
 * pulse, so a callback that comes late can tell that it was replaced or stopped and does nothing.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/element.h"

namespace rt {

double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Fast at first, then slowing: half the time gives 0.5 * 1.5 = 0.75 of the way.
    return t * (2.0 - t);
}

void setProperty(Element& e, Property p, double v) {
    switch (p) {
        case Property::X: e.setX(v); break;
        case Property::Y: e.setY(v); break;
        case Property::Alpha: e.setAlpha(v); break;
        case Property::ScaleX: e.setScaleX(v); break;
        case Property::ScaleY: e.setScaleY(v); break;
    }
}

double getProperty(const Element& e, Property p) {
    switch (p) {
        case Property::X: return e.x();
        case Property::Y: return e.y();
        case Property::Alpha: return e.alpha();
        case Property::ScaleX: return e.scaleX();
        case Property::ScaleY: return e.scaleY();
    }
    return 0;
}

void Tweens::to(const std::shared_ptr<Element>& element, std::vector<TweenTarget> targets, double ms,
                Callback onComplete) {
    if (!element) return;
    uint64_t generation = ++generation_;
    Micros start = clock_.now();
    // Clock times are in microseconds, so 500 ms adds 500000; a negative duration counts as zero.
    Micros end = start + static_cast<Micros>(std::llround(std::max(0.0, ms) * 1000.0));
    for (const auto& t : targets)
        running_[{element.get(), t.property}] =
            Running{element, t.property, getProperty(*element, t.property), t.to, start, end, generation};
    // The end lands exactly on time, whatever the tick rate.
    clock_.after(ms, [this, element, generation, onComplete = std::move(onComplete)] {
        bool mine = false;
        for (auto it = running_.begin(); it != running_.end();) {
            // Entries that a newer tween took over carry another generation and are left alone. If
            // X and Y started together and only X was replaced, Y still finishes here and
            // onComplete runs.
            if (it->first.first == element.get() && it->second.generation == generation) {
                setProperty(*element, it->second.property, it->second.to);
                it = running_.erase(it);
                mine = true;
            } else {
                ++it;
            }
        }
        // Called after the entries are erased, so the callback can start a new tween of the same
        // properties.
        if (mine && onComplete) onComplete();
    });
}

void Tweens::update() {
    Micros now = clock_.now();
    for (auto& [key, r] : running_) {
        // A tween without length would divide by zero; its scheduled callback sets the value.
        if (r.end <= r.start) continue;
        double t = static_cast<double>(now - r.start) / static_cast<double>(r.end - r.start);
        setProperty(*r.element, r.property, r.from + (r.to - r.from) * ease(t));
    }
}

bool Tweens::active(const Element& element, Property property) const {
    return running_.count({&element, property}) != 0;
}

void Tweens::stopAll(const Element& element) {
    for (auto it = running_.begin(); it != running_.end();)
        it = it->first.first == &element ? running_.erase(it) : std::next(it);
    pulses_.erase(&element);
}

void Tweens::pulse(const std::shared_ptr<Element>& element) {
    if (!element) return;
    uint64_t id = ++generation_;
    // Overwriting the id ends an earlier pulse of this element: its next step no longer matches.
    pulses_[element.get()] = id;
    pulseStep(element, 0, id);
}

void Tweens::stopPulse(const Element& element) {
    // Without a pulse, scale tweens started by others are left running. The scale stays where it
    // was when the pulse stopped.
    if (!pulses_.erase(&element)) return;
    running_.erase({&element, Property::ScaleX});
    running_.erase({&element, Property::ScaleY});
}

void Tweens::pulseStep(const std::shared_ptr<Element>& element, int phase, uint64_t pulseId) {
    auto it = pulses_.find(element.get());
    if (it == pulses_.end() || it->second != pulseId) return;
    // Phases run 0, 1, 2 and back to 0, a cycle of 500 + 500 + 200 = 1200 ms. The pause has no
    // running tween to erase, so only the id check above ends a pulse stopped during it.
    auto next = [this, element, pulseId, phase] { pulseStep(element, (phase + 1) % 3, pulseId); };
    switch (phase) {
        case 0: to(element, {{Property::ScaleX, 1.2}, {Property::ScaleY, 1.2}}, 500, next); break;
        case 1: to(element, {{Property::ScaleX, 1.0}, {Property::ScaleY, 1.0}}, 500, next); break;
        default: clock_.after(200, next); break;
    }
}

void Tweens::clear() {
    // A tween may hold the last reference to an element whose destructor stops tweens of
    // its own (a panel its arrows' pulses): the tweens are taken out first and dropped
    // after, so that such calls meet empty tables instead of ones being torn down.
    auto running = std::exchange(running_, {});
    auto pulses = std::exchange(pulses_, {});
}

}  // namespace rt
