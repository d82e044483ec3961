// Item use: the room's ordered rules, consumption and the puzzles' freefunN.
#include <algorithm>

#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

namespace {
bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

void Room::hitobject(rt::Element& target) {
    int selected = inventory_->dummy();
    if (selected == 0) return;  // nothing selected: the press changes nothing at all
    auto t = rt::numberAfterPrefix(target.name(), 8);
    if (t) {
        int id = inventory_->icon(selected).id;
        auto keep = target.shared_from_this();
        for (const UseRule& rule : tables_.useRules) {
            if (!contains(rule.items, id) || !contains(rule.targets, *t)) continue;
            if (!rule.view.empty() && rule.view != shown_) continue;
            std::string name = rule.flag.empty() ? flag::use(*t) : rule.flag;
            if (rule.onlyOnce && flags_.has(name)) continue;
            applyRule(rule, *t, target);
        }
    }
    stobjfixed();
}

void Room::applyRule(const UseRule& rule, int target, rt::Element& element) {
    flags_.set(rule.flag.empty() ? flag::use(target) : rule.flag);
    if (rule.effect) rule.effect(*this, element);
    if (rule.hideTarget) element.setVisible(false);
    switch (rule.consume) {
        case Consume::Now: freeobject(); break;
        case Consume::WhenAllSet:
            if (flags_.allOf(rule.consumeWhenAllSet)) freeobject();
            break;
        case Consume::Never: break;
    }
    if (rule.advert) host_->interAdFun();
    if (rule.check) {
        if (rule.check->checkAfterMs <= 0) runCheck(*rule.check);
        else
            stage().after(rule.check->checkAfterMs, [room = self(), check = *rule.check] { room->runCheck(check); });
    }
}

void Room::runCheck(const CompletionCheck& check) {
    if (!flags_.allOf(check.allOf)) return;
    if (check.advert) host_->interAdFun();
    if (!check.effect) return;
    if (check.effectAfterMs <= 0) check.effect(*this);
    else
        stage().after(check.effectAfterMs, [room = self(), effect = check.effect] { effect(*room); });
}

void Room::stobjfixed() {
    inventory_->fillnull();
    inventory_->clearSelection();
}

void Room::freeobject() { inventory_->remove(inventory_->num()); }

void Room::consumeItem(int item) { inventory_->remove(item); }

void Room::freefun(int n) {
    for (const FreeFun& f : tables_.freefuns) {
        if (f.n != n) continue;
        if (!f.openFlag.empty() && !flags_.has(f.openFlag)) return;
        if (flags_.has(f.frFlag)) return;
        flags_.set(f.frFlag);
        consumeItem(f.item);
        return;
    }
}

}  // namespace engine
