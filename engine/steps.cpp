// Arming pick-ups, use targets, links and buttons; element steps and runs.
#include <map>
#include <memory>
#include <vector>

#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

// The number after the name's first five characters picks the flag that tells whether the thing
// starts hidden. A name without a number skips that check, yet its press handler is still set.
void Room::armPickUp(rt::Element& thing) {
    auto n = rt::numberAfterPrefix(thing.name(), 5);
    if (n && flags_.has(flag::th(*n))) thing.setVisible(false);
    // The handler captures nothing and asks for the room at press time, so a press on an element
    // outside any room does nothing.
    thing.onPress([](rt::Element& e) {
        if (Room* room = Room::of(e)) room->pickUp(e);
    });
}

void Room::armUseTarget(rt::Element& target, bool lasting) {
    auto n = rt::numberAfterPrefix(target.name(), 8);
    // A lasting target stays visible although its flag is set, so it can be used again.
    // useSelectedItemOn() reads the number with the same prefix length, and the two must agree.
    if (!lasting && n && flags_.has(flag::use(*n))) target.setVisible(false);
    target.onPress([](rt::Element& e) {
        if (Room* room = Room::of(e)) room->useSelectedItemOn(e);
    });
}

void Room::armLink(rt::Element& link, const LinkDef& def) {
    if (!def.hiddenWhen.empty() && def.hiddenWhen.holds(*this)) link.setVisible(false);
    // The view's name is copied into the handler, which therefore does not depend on how long the
    // definition lives.
    link.onClick([view = def.view](rt::Element& e) {
        if (Room* room = Room::of(e)) room->showView(view);
    });
}

// The base is the room itself for a view's buttons and the step's element for a step's buttons.
void Room::armButton(rt::Element& base, const ButtonDef& def) {
    rt::Element* button = inside(base, def.element);
    if (!button) return;
    // "@" in the button's actions: the step's element it belongs to, or the button itself.
    std::weak_ptr<rt::Element> context = (&base == this ? *button : base).weak_from_this();
    // The condition is tested at each press, not when the button is armed, so flags set in between
    // count. If the owner is gone by then, the actions run with a null element.
    auto handler = [def, context](rt::Element& e) {
        Room* room = Room::of(e);
        if (!room || !def.when.holds(*room)) return;
        auto owner = context.lock();
        room->run(def.actions, owner.get());
    };
    if (def.onPress) button->onPress(handler);
    else
        button->onClick(handler);
}

namespace {

// The scripts of one element, gathered per state: arrival parts first, then the steps,
// then the closing parts of runs (so a run's last state has armed its content before
// its atLast runs).
struct Scripts {
    std::map<int, std::vector<rt::Handler>> first, middle, last;
};

// Each state but the last schedules the move to the next one. With states 1, 4, 7 and 200 ms,
// arriving at 1 leads to 4 after 200 ms, arriving at 4 leads to 7 after another 200 ms, and
// arriving at 7 lifts the blocker. The list must not be empty, because back() is read.
void addSteppedRun(Scripts& s, const RunDef& run, std::weak_ptr<Room> weak) {
    const std::vector<int>& states = run.states;
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
        int k = states[i], next = states[i + 1];
        s.first[k].push_back([weak, k, next, ms = run.stepMs, shows = i == 0 && run.blocker](rt::Element& el) {
            auto room = weak.lock();
            if (!room) return;
            if (shows) room->showBlocker(true);
            // The delay keeps the room alive: the run goes on after the room was left.
            room->later(ms, [held = el.shared_from_this(), k, next](Room&) {
                // If something else moved the element during the delay, this move is out of date
                // and is dropped.
                if (held->state() == k) held->gotoAndStop(next);
            });
        });
    }
    s.first[states.back()].push_back([weak, hides = run.blocker && !run.keepBlocker](rt::Element&) {
        if (auto room = weak.lock(); room && hides) room->showBlocker(false);
    });
}

void addContinuousRun(Scripts& s, const RunDef& run, std::weak_ptr<Room> weak) {
    // Only the ends of the list matter here, and it must not be empty. When both ends are the same
    // state the blocker is not shown, since there is nothing to wait for.
    int first = run.states.front(), last = run.states.back();
    if (run.blocker && first != last)
        s.first[first].push_back([weak](rt::Element&) {
            if (auto room = weak.lock()) room->showBlocker(true);
        });
    s.first[last].push_back([weak, hides = run.blocker && !run.keepBlocker](rt::Element& el) {
        // Stopping comes before the room is looked up, so the element halts at its last state even
        // when the room is gone.
        el.stop();
        if (auto room = weak.lock(); room && hides) room->showBlocker(false);
    });
}

}  // namespace

// Gathers the scripts of all runs and steps per element first and registers them afterwards, so
// that each state gets one handler with a fixed order. The scripts hold the room weakly: a strong
// reference stored in the room's own elements could keep it alive for good.
void Room::installSteps(rt::Element& base, const std::vector<StepDef>& steps, const std::vector<RunDef>& runs) {
    if (steps.empty() && runs.empty()) return;
    std::weak_ptr<Room> weak = self();
    std::map<rt::Element*, Scripts> byElement;

    for (const RunDef& run : runs) {
        rt::Element* e = inside(base, run.element);
        // A run without states is skipped here because both helpers read the first or last entry
        // unchecked.
        if (!e || run.states.empty()) continue;
        Scripts& s = byElement[e];
        if (run.kind == RunDef::Kind::Stepped) addSteppedRun(s, run, weak);
        else
            addContinuousRun(s, run, weak);
        if (!run.atLast.empty())
            s.last[run.states.back()].push_back([weak, atLast = run.atLast](rt::Element& el) {
                if (auto room = weak.lock()) room->run(atLast, &el);
            });
    }
    for (const StepDef& step : steps) {
        rt::Element* e = inside(base, step.element);
        if (!e) continue;
        byElement[e].middle[step.state].push_back([weak, step](rt::Element& el) {
            auto room = weak.lock();
            if (!room) return;
            for (const auto& path : step.pickUps)
                if (rt::Element* t = inside(el, path)) room->armPickUp(*t);
            for (const auto& path : step.useTargets)
                if (rt::Element* t = inside(el, path)) room->armUseTarget(*t);
            for (const auto& path : step.lastingUseTargets)
                if (rt::Element* t = inside(el, path)) room->armUseTarget(*t, true);
            for (const auto& link : step.links)
                if (rt::Element* t = inside(el, link.element)) room->armLink(*t, link);
            for (const auto& button : step.buttons) room->armButton(el, button);
            // The actions come after the arming, so they can still change what the arming showed
            // or hid.
            room->run(step.actions, &el);
        });
    }

    for (auto& [e, s] : byElement) {
        // For a state that ends a run and also has a step, the list becomes the run's arrival
        // part, the step, then the run's atLast actions.
        std::map<int, std::vector<rt::Handler>> all;
        for (auto* part : {&s.first, &s.middle, &s.last})
            for (auto& [state, handlers] : *part)
                for (auto& h : handlers) all[state].push_back(h);
        for (auto& entry : all)
            e->onState(entry.first, [handlers = entry.second](rt::Element& el) {
                for (const auto& h : handlers) h(el);
            });
        // The element has already arrived at the state it shows (it was just made, or it
        // is a panel part at the room's start): that state's step runs now.
        auto current = all.find(e->state());
        if (current != all.end()) {
            // A script may take the element off the stage, so this reference keeps it alive until
            // the loop ends. The loop finishes the list of the state it began with, even if a
            // script moves the element on.
            auto keep = e->shared_from_this();
            for (const auto& h : current->second) h(*e);
        }
    }
}

}  // namespace engine
