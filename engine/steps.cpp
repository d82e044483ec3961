// Arming pick-ups, use targets and links; element steps, stepped and continuous runs.
#include <map>
#include <memory>
#include <vector>

#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

void Room::armPickUp(rt::Element& thing) {
    auto n = rt::numberAfterPrefix(thing.name(), 5);
    if (n && flags_.has(flag::th(*n))) thing.setVisible(false);
    thing.onPress([](rt::Element& e) {
        if (Room* room = Room::of(e)) room->addstoragefunction(e);
    });
}

void Room::armUseTarget(rt::Element& target, bool lasting) {
    auto n = rt::numberAfterPrefix(target.name(), 8);
    if (!lasting && n && flags_.has(flag::use(*n))) target.setVisible(false);
    target.onPress([](rt::Element& e) {
        if (Room* room = Room::of(e)) room->hitobject(e);
    });
}

void Room::armLink(rt::Element& link, const std::string& view, const std::vector<std::string>& hiddenWhen) {
    if (!hiddenWhen.empty() && flags_.allOf(hiddenWhen)) link.setVisible(false);
    link.onClick([view](rt::Element& e) {
        if (Room* room = Room::of(e)) room->showView(view);
    });
}

namespace {

// The scripts of one element, gathered per state: arrival parts first, then the steps,
// then the closing parts of runs (so a run's last state has armed its content before
// its atLast runs).
struct Scripts {
    std::map<int, std::vector<rt::Handler>> first, middle, last;
};

}  // namespace

void Room::installSteps(rt::Element& base, const std::vector<StateStep>& steps, const std::vector<SteppedRun>& stepped,
                        const std::vector<ContinuousRun>& continuous) {
    if (steps.empty() && stepped.empty() && continuous.empty()) return;
    std::weak_ptr<Room> weak = self();
    std::map<rt::Element*, Scripts> byElement;

    for (const SteppedRun& run : stepped) {
        rt::Element* e = inside(base, run.element);
        if (!e) continue;
        Scripts& s = byElement[e];
        for (int k = run.first; k < run.last; ++k) {
            s.first[k].push_back([weak, k, ms = run.stepMs, isFirst = k == run.first](rt::Element& el) {
                auto room = weak.lock();
                if (!room) return;
                if (isFirst) room->showBlocker(true);
                room->stage().after(ms, [room, held = el.shared_from_this(), k] {
                    if (held->state() == k) held->gotoAndStop(k + 1);
                });
            });
        }
        s.first[run.last].push_back([weak, keep = run.keepBlocker](rt::Element&) {
            if (auto room = weak.lock(); room && !keep) room->showBlocker(false);
        });
        if (run.atLast)
            s.last[run.last].push_back([weak, atLast = run.atLast](rt::Element& el) {
                if (auto room = weak.lock()) atLast(*room, el);
            });
    }
    for (const ContinuousRun& run : continuous) {
        rt::Element* e = inside(base, run.element);
        if (!e) continue;
        Scripts& s = byElement[e];
        if (run.blocker && run.first != run.last)
            s.first[run.first].push_back([weak](rt::Element&) {
                if (auto room = weak.lock()) room->showBlocker(true);
            });
        s.first[run.last].push_back([weak, blocker = run.blocker](rt::Element& el) {
            el.stop();
            if (auto room = weak.lock(); room && blocker) room->showBlocker(false);
        });
        if (run.atLast)
            s.last[run.last].push_back([weak, atLast = run.atLast](rt::Element& el) {
                if (auto room = weak.lock()) atLast(*room, el);
            });
    }
    for (const StateStep& step : steps) {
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
                if (rt::Element* t = inside(el, link.element)) room->armLink(*t, link.view, link.hiddenWhen);
            for (const auto& f : step.setFlags) room->setFlag(f);
            if (step.hideBlocker) room->showBlocker(false);
            if (step.run) step.run(*room, el);
        });
    }

    for (auto& [e, s] : byElement) {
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
            auto keep = e->shared_from_this();
            for (const auto& h : current->second) h(*e);
        }
    }
}

// Both install through the element's parent, naming the element from there.
void Room::installSteppedRun(rt::Element& e, const SteppedRun& run) {
    SteppedRun r = run;
    if (rt::Element* parent = e.parent()) {
        r.element = e.name();
        installSteps(*parent, {}, {r}, {});
    }
}

void Room::installContinuousRun(rt::Element& e, const ContinuousRun& run) {
    ContinuousRun r = run;
    if (rt::Element* parent = e.parent()) {
        r.element = e.name();
        installSteps(*parent, {}, {}, {r});
    }
}

}  // namespace engine
