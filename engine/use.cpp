// Item use: the file's ordered rules, their group checks, consumption and freefunN.
#include <algorithm>

#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

namespace {
bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

// Applies every rule that matches, in file order, not just the first. A flag set by one rule is
// therefore seen by the onlyOnce test of the next.
void Room::useSelectedItemOn(rt::Element& target) {
    int selected = inventory_->selected();
    if (selected == 0) return;  // nothing selected: the press changes nothing at all
    auto t = rt::numberAfterPrefix(target.name(), 8);
    if (t) {
        // The item is read once, before any rule can consume it, so later rules still match
        // against what the player used.
        int item = inventory_->icon(selected).item;
        auto keep = target.shared_from_this();
        for (const UseRule& rule : def_->useRules) {
            if (!contains(rule.items, item) || !contains(rule.targets, *t)) continue;
            // An empty view means the rule holds in any view. The shown view is read afresh for
            // each rule, so actions that switch views affect the rules after them.
            if (!rule.view.empty() && rule.view != shown_) continue;
            std::string name = rule.flag.empty() ? flag::use(*t) : rule.flag;
            if (rule.onlyOnce && flags_.has(name)) continue;
            applyRule(rule, *t, target);
        }
    }
    // The selection ends even when no rule matched or the target's name has no number.
    endUseAttempt();
}

void Room::applyRule(const UseRule& rule, int target, rt::Element& element) {
    // The flag is set first, so the actions and the consumption test below already count this use.
    flags_.set(rule.flag.empty() ? flag::use(target) : rule.flag);
    run(rule.actions, &element);
    if (rule.hideTarget) element.setVisible(false);
    switch (rule.consume) {
        case Consume::Now: consumeSelectedItem(); break;
        case Consume::WhenAllSet:
            // If the list names the flags of targets 4 and 5, using the item on 4 keeps it and
            // then using it on 5 removes it.
            if (flags_.allOf(rule.consumeWhenAllSet)) consumeSelectedItem();
            break;
        case Consume::Never: break;
    }
    if (rule.advert) host_->interAdFun();
    if (rule.check.empty()) return;
    auto it = def_->checks.find(rule.check);
    if (it == def_->checks.end()) return;
    const CheckDef& check = it->second;
    if (check.afterMs <= 0) runCheck(check);
    else
        later(check.afterMs, [name = rule.check](Room& room) {
            // The check is looked up again by name once the delay is over, so no reference has to
            // outlast the wait.
            auto found = room.definition().checks.find(name);
            if (found != room.definition().checks.end()) room.runCheck(found->second);
        });
}

void Room::runCheck(const CheckDef& check) {
    // For a delayed check, the flags count as they are when the delay ends.
    if (!flags_.allOf(check.all)) return;
    if (check.advert) host_->interAdFun();
    if (check.actions.empty()) return;
    if (check.actionsAfterMs <= 0) run(check.actions, nullptr);
    else
        later(check.actionsAfterMs, [actions = check.actions](Room& room) { room.run(actions, nullptr); });
}

void Room::endUseAttempt() {
    inventory_->clearGlows();
    inventory_->clearSelection();
}

void Room::consumeSelectedItem() { inventory_->remove(inventory_->lastPressed()); }

void Room::consumeItem(int item) { inventory_->remove(item); }

void Room::consumePuzzleItem(int n) {
    for (const FreeFunDef& f : def_->freefuns) {
        if (f.n != n) continue;
        // Only the first entry with this number is considered. Its item goes once: the flag set
        // below makes later calls return early.
        if (!f.openFlag.empty() && !flags_.has(f.openFlag)) return;
        if (flags_.has(f.frFlag)) return;
        flags_.set(f.frFlag);
        consumeItem(f.item);
        return;
    }
}

}  // namespace engine
