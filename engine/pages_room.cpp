/*
 * Plays a room from its rule tables: pick-ups put items on the bar, an icon press selects an item
 * and may move its panel in, and a press on a target runs the use rules that match. pressIcon adds
 * the panel to openPanels_; closePanelOf takes it out and settles the cover and blocker by what is
 * left there.
 */
#include "engine/pages_room.h"

#include <algorithm>

#include "runtime/names.h"
#include "runtime/stage.h"

namespace engine {

void PagesRoom::startGame() {
    showPanelBlocker(false);
    // The start flag records that the start has run: it runs on the first showing only.
    if (flag(variant().startFlag)) return;
    setFlag(variant().startFlag);
    startLevelTimer();
    inventory().start();
    if (rt::Element* cover = host().ophide()) cover->setVisible(false);
    inventory().clearSelection();
    armIcons();
    setStarted();
}

void PagesRoom::pickUp(rt::Element& thing) {
    const std::string& prefix = variant().pickUpPrefix;
    if (thing.name().rfind(prefix, 0) != 0) return;
    auto n = rt::numberAfterPrefix(thing.name(), prefix.size());
    if (!n || inventory().held() >= Inventory::kSlots) return;
    const PickUpRule* rule = nullptr;
    for (const PickUpRule& r : variant().pickUpRules)
        if (r.pickUp == *n && r.when.holds(*this)) {
            rule = &r;
            break;
        }
    // The first rule that holds decides the item, and 0 in it keeps the pick-up's own number:
    // pick-up 7 gives 12 under a rule with item 12, but 7 under item 0 or no rule.
    int item = rule && rule->item != 0 ? rule->item : *n;
    if (everTaken_.count(item) || !inventory().iconElement(item)) return;
    everTaken_.insert(item);
    thing.setGlow(Inventory::selectedIconGlow);
    thing.setVisible(false);
    if (rule) run(rule->actions, &thing);
    inventory().addIcon(item);
    inventory().closeGaps();
    playEffect("pickup");
}

void PagesRoom::pressIcon(rt::Element& icon) {
    auto n = rt::numberAfterPrefix(icon.name(), definition().bar.iconPrefix.size());
    if (!n) return;
    inventory().select(*n);
    // These run before opensWhen is tested, so a flag they change already counts for this press.
    for (const ChooseRule& r : variant().chooseRules)
        if (r.item == *n) run(r.actions, &icon);
    const PanelDef* panel = panelOf(*n);
    if (!panel) return;
    if (rt::Element* cover = host().ophide()) cover->setVisible(true);
    if (panel->blocker) showPanelBlocker(true);
    if (!panel->opensWhen.holds(*this)) return;
    openPanelOf(*n);
    openPanels_.push_back(*n);
}

void PagesRoom::useSelectedItemOn(rt::Element& target) {
    // The rules that hold at the press, each applied once, in order.
    std::vector<const NamedUseRule*> matching;
    for (const NamedUseRule& r : variant().useRules)
        if (r.target == target.name() && r.when.holds(*this)) matching.push_back(&r);
    if (matching.empty()) return;
    // Keeps the target alive until the loop ends, even if an action drops its other owners.
    auto keep = target.shared_from_this();
    inventory().clearGlows();
    for (const NamedUseRule* r : matching) {
        run(r->actions, &target);
        if (r->consume != 0) consumeItem(r->consume);
        if (r->advert) host().interAdFun();
    }
}

void PagesRoom::closePanelOf(int item) {
    const PanelDef* def = panelOf(item);
    rt::Element* panel = panelElement(item);
    auto open = std::find(openPanels_.begin(), openPanels_.end(), item);
    if (!def || !panel || open == openPanels_.end()) return;  // closed already, on its way out
    // Taken out first so the closing panel no longer counts below: with 4 and 9 open, closing 9
    // keeps the blocker only if panel 4 has one.
    openPanels_.erase(open);
    inventory().clearGlows();
    bool stillBlocked = std::any_of(openPanels_.begin(), openPanels_.end(), [this](int other) { return panelOf(other)->blocker; });
    showPanelBlocker(stillBlocked);
    if (rt::Element* cover = host().ophide(); cover && !exitStarted() && openPanels_.empty()) cover->setVisible(false);
    run(def->onClose, panel);
    showIconIfHeld(item);
    parkPanel(*def, *panel);
    // Must follow parkPanel, which zeroes openPanel_ when it names the closing item.
    if (!openPanels_.empty()) setOpenPanel(openPanels_.back());
}

}  // namespace engine
