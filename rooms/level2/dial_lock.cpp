/*
 * Runs the lock from press to opening. init() arms the dials a turn later, click_fun() turns the
 * pressed dial and tests the lock, and solve() disarms the dials and schedules the room's changes.
 * Once solved_ is set, presses and a late startfun() change nothing.
 */
#include "rooms/level2/dial_lock.h"

#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace room2 {

DialLock::DialLock(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, DialLockRule rule)
    : rt::Element(stage, symbol, std::move(name)), rule_(std::move(rule)) {}

void DialLock::init() {
    // The dials start to respond on the next turn of the event loop.
    stage().after(0, [weak = weak_from_this()] {
        // The lock may be gone by now, so only a weak pointer was kept.
        if (auto self = weak.lock()) static_cast<DialLock&>(*self).startfun();
    });
}

void DialLock::startfun() {
    if (!solved_) setDialsResponding(true);
}

void DialLock::setDialsResponding(bool responding) {
    for (int n = 1; n <= kDials; ++n) {
        rt::Element* dial = child("s" + std::to_string(n));
        if (!dial) continue;
        if (responding)
            dial->onPress([](rt::Element& e) {
                if (auto* lock = dynamic_cast<DialLock*>(e.parent())) lock->click_fun(e);
            });
        else
            dial->onPress(nullptr);
    }
}

void DialLock::click_fun(rt::Element& dial) {
    if (solved_) return;
    auto n = rt::numberAfterPrefix(dial.name(), 1);
    if (!n || *n < 1 || *n > kDials) return;
    // With four pictures a dial goes 1, 2, 3, 4 and back to 1.
    dial.gotoAndStop(dial.state() < rule_.dialStates ? dial.state() + 1 : 1);
    engine::Room* room = engine::Room::of(*this);
    if (room && showsCombination() && room->flag(rule_.clueFlag)) solve();
}

bool DialLock::showsCombination() const {
    for (int n = 1; n <= kDials; ++n) {
        rt::Element* dial = child("s" + std::to_string(n));
        // A missing dial keeps the lock shut; s1 is compared with combination[0].
        if (!dial || dial->state() != rule_.combination[static_cast<std::size_t>(n - 1)]) return false;
    }
    return true;
}

void DialLock::solve() {
    engine::Room* room = engine::Room::of(*this);
    if (!room) return;
    // Set before the delay, so presses during it cannot solve the lock twice.
    solved_ = true;
    setDialsResponding(false);
    room->host().interAdFun();
    // Captures the room and a copy of the rule, not the lock, so the opening does not depend on
    // the lock still existing.
    stage().after(kOpenDelayMs, [room = room->self(), rule = rule_] {
        room->setFlag("open" + std::to_string(rule.openNumber));
        if (rule.freefun != 0) room->freefun(rule.freefun);
        room->showView(rule.viewShown);
    });
}

}  // namespace room2
