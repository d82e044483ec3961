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
    runSetUp(viewDef(label));
}

void Room::showOrRefreshView(const std::string& label) {
    if (label.empty() || label != shown_) return showView(label);
    runSetUp(viewDef(label), false);
}

const ViewDef& Room::viewDef(const std::string& label) const {
    static const ViewDef kBare;  // a view the file says nothing about
    auto it = def_->views.find(label);
    return it == def_->views.end() ? kBare : it->second;
}

void Room::runSetUp(const ViewDef& def, bool pushBack) {
    const std::string label = shown_;
    bool main = label == def_->mainView;
    if (pushBack && !main && !def.back.empty()) backStack_.push_back(def.back);
    showBackButtonFor(label);
    if (rt::Element* back = backBtn())
        onButton(*back, [](rt::Element& e) {
            if (Room* room = Room::of(e)) room->goBack();
        });
    if (main) {
        if (def_->startDelayMs > 0) {
            // Until its first start the room takes no press: the start sets the bar up afresh,
            // so a pick-up or a page turn made before it would be lost. The start lifts stop_mc
            // and leaves the arrows' blockers as the bar then needs them.
            if (!started_) {
                showBlocker(true);
                inventory_->nextBlocker().setVisible(true);
                inventory_->prevBlocker().setVisible(true);
            }
            later(def_->startDelayMs, [](Room& room) { room.startGame(); });
        } else
            startGame();
        onButton(inventory_->nextArrow(), [](rt::Element& e) {
            if (Room* room = Room::of(e)) room->inventory().showNextPage();
        });
        onButton(inventory_->prevArrow(), [](rt::Element& e) {
            if (Room* room = Room::of(e)) room->inventory().showPreviousPage();
        });
        if (def.armHotspots) activateHotspots(1, static_cast<int>(def_->hotspots.size()) - 1, true);
    }
    for (const auto& path : def.pickUps)
        if (rt::Element* e = element(path)) armPickUp(*e);
    for (const auto& path : def.useTargets)
        if (rt::Element* e = element(path)) armUseTarget(*e);
    for (const auto& path : def.lastingUseTargets)
        if (rt::Element* e = element(path)) armUseTarget(*e, true);
    for (const auto& link : def.links)
        if (rt::Element* e = element(link.element)) armLink(*e, link);
    for (const auto& button : def.buttons) armButton(*this, button);
    installSteps(*this, def.steps, def.runs);
    // Each step below may show another view; the rest of this set-up then stops.
    auto stillShown = [this, &label] { return shown_ == label; };
    run(def.onShow, nullptr);
    if (!stillShown()) return;
    applyLooks(def);
    if (stillShown()) run(def.afterLooks, nullptr);
}

// The objects shown in this view, then the view's own looks, each list in order, so that
// the furthest step shows. A look that shows another view ends the list.
void Room::applyLooks(const ViewDef& def) {
    const std::string label = shown_;
    for (const ObjectDef& object : def_->objects) {
        auto at = object.shownAs.find(label);
        if (at == object.shownAs.end()) continue;
        for (const Look& look : object.looks) {
            if (shown_ != label) return;
            if (!look.when.holds(*this)) continue;
            if (rt::Element* e = element(at->second)) apply(*e, look);
        }
    }
    for (const auto& [path, look] : def.looks) {
        if (shown_ != label) return;
        if (!look.when.holds(*this)) continue;
        if (rt::Element* e = element(path)) apply(*e, look);
    }
}

void Room::restoreShownView() {
    const ViewDef& def = viewDef(shown_);
    // Its links hide as a fresh showing hides them: the place behind one may be done now.
    for (const LinkDef& link : def.links)
        if (!link.hiddenWhen.empty() && link.hiddenWhen.holds(*this))
            if (rt::Element* e = element(link.element)) e->setVisible(false);
    applyLooks(def);
}

void Room::showBackButtonFor(const std::string& label) {
    if (rt::Element* back = backBtn()) back->setVisible(label != def_->mainView);
}

void Room::activateHotspots(int first, int last, bool active) {
    for (int n = first; n <= last; ++n) {
        rt::Element* hit = element("hit" + std::to_string(n));
        if (!hit) continue;
        hit->setVisible(active);
        hit->setEnabled(active);
        if (active)
            hit->onPress([](rt::Element& e) {
                if (Room* room = Room::of(e)) room->showHotspotView(e);
            });
        else
            hit->onPress(nullptr);
    }
}

void Room::showHotspotView(rt::Element& hotspot) {
    auto n = rt::numberAfterPrefix(hotspot.name(), 3);
    if (!n || *n < 1 || *n >= static_cast<int>(def_->hotspots.size())) return;
    showView(def_->hotspots[static_cast<std::size_t>(*n)]);
}

void Room::goBack() {
    if (backStack_.empty()) return;
    std::string label = backStack_.back();
    backStack_.pop_back();
    showView(label);
}

void Room::startGame() {
    // Once the exit has started, its blockers and the options' cover stay as it put them
    // until the screen changes, also when it shows the main view on its way out. A panel
    // opened since the main view showed holds its blocker and the options' cover.
    if (!exitStarted_) {
        showBlocker(false);
        if (!panelIsOpen()) {
            showPanelBlocker(false);
            if (rt::Element* cover = host_->ophide()) cover->setVisible(false);
        }
    }
    if (started_) return;
    startLevelTimer();
    inventory_->start();
    started_ = true;
    inventory_->clearSelection();
    armIcons();
}

void Room::startLevelTimer() {
    int n = number();
    shell::RoomHost* host = host_;  // the shell outlives its rooms' timers: it stops them
    host_->tId(n) = stage().every(1000, [host, n] { host->timerFunc(n); });
}

void Room::armIcons() {
    for (int i = 1; i <= inventory_->iconCount(); ++i)
        if (rt::Element* icon = inventory_->iconElement(i))
            icon->onPress([](rt::Element& e) {
                if (Room* room = Room::of(e)) room->pressIcon(e);
            });
}

}  // namespace engine
