// Views, hotspots, the back stack and the room's start.
#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

void Room::showView(const std::string& label) {
    if (label.empty() || (!shown_.empty() && label == shown_)) return;
    if (!hasLabel(label)) return;  // a view the room does not have: nothing to show
    gotoAndStop(label);
    shown_ = label;
    static const ViewDef kBare;
    auto it = tables_.views.find(label);
    runSetUp(it == tables_.views.end() ? kBare : it->second);
}

void Room::runSetUp(const ViewDef& def) {
    const std::string label = shown_;
    bool main = label == tables_.mainView;
    if (!main && !def.backTarget.empty()) backarray_.push_back(def.backTarget);
    currentbg(label);
    if (rt::Element* back = backBtn())
        back->onPress([](rt::Element& e) {
            if (Room* room = Room::of(e)) room->backfun();
        });
    if (main) {
        stage().after(kStartDelayMs, [room = self()] { room->startGame(); });
        inventory_->nextArrow().onPress([](rt::Element& e) {
            if (Room* room = Room::of(e)) room->movenext_inv();
        });
        inventory_->prevArrow().onPress([](rt::Element& e) {
            if (Room* room = Room::of(e)) room->moveprev_inv();
        });
        if (def.armHotspots) activateHotspots(1, static_cast<int>(tables_.bg1array.size()) - 1, true);
    }
    for (const auto& path : def.pickUps)
        if (rt::Element* e = element(path)) armPickUp(*e);
    for (const auto& path : def.useTargets)
        if (rt::Element* e = element(path)) armUseTarget(*e);
    for (const auto& path : def.lastingUseTargets)
        if (rt::Element* e = element(path)) armUseTarget(*e, true);
    for (const auto& link : def.links)
        if (rt::Element* e = element(link.element)) armLink(*e, link.view, link.hiddenWhen);
    installSteps(*this, def.steps, def.steppedRuns, def.continuousRuns);
    // Each step below may show another view; the rest of this set-up then stops.
    auto stillShown = [this, &label] { return shown_ == label; };
    if (def.prepare) def.prepare(*this);
    for (const Restore& r : def.restore) {
        if (!stillShown()) return;
        if (!flags_.allOf(r.allOf) || flags_.anyOf(r.noneOf)) continue;
        if (rt::Element* e = element(r.element)) apply(*e, r.look);
    }
    if (stillShown() && def.setUp) def.setUp(*this);
}

void Room::currentbg(const std::string& label) {
    if (rt::Element* back = backBtn()) back->setVisible(label != tables_.mainView);
}

void Room::activateHotspots(int first, int last, bool active) {
    for (int n = first; n <= last; ++n) {
        rt::Element* hit = element("hit" + std::to_string(n));
        if (!hit) continue;
        hit->setVisible(active);
        hit->setEnabled(active);
        if (active)
            hit->onPress([](rt::Element& e) {
                if (Room* room = Room::of(e)) room->hitfun(e);
            });
        else
            hit->onPress(nullptr);
    }
}

void Room::hitfun(rt::Element& hotspot) {
    auto n = rt::numberAfterPrefix(hotspot.name(), 3);
    if (!n || *n < 1 || *n >= static_cast<int>(tables_.bg1array.size())) return;
    showView(tables_.bg1array[static_cast<std::size_t>(*n)]);
}

void Room::backfun() {
    if (backarray_.empty()) return;
    std::string label = backarray_.back();
    backarray_.pop_back();
    showView(label);
}

void Room::startGame() {
    showBlocker(false);
    showPanelBlocker(false);
    if (rt::Element* cover = host_->ophide()) cover->setVisible(false);
    if (gamestart_) return;
    int n = number();
    shell::RoomHost* host = host_;  // the shell outlives its rooms' timers: it stops them
    host_->tId(n) = stage().every(1000, [host, n] { host->timerFunc(n); });
    inventory_->start();
    gamestart_ = true;
    inventory_->clearSelection();
    for (int i = 1; i <= inventory_->iconCount(); ++i)
        if (rt::Element* icon = inventory_->iconElement(i))
            icon->onPress([](rt::Element& e) {
                if (Room* room = Room::of(e)) room->selectfun(e);
            });
}

}  // namespace engine
