// Close-up panels: opening from the bar, closing with the restore and consumption rules.
#include "engine/room.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace engine {

// Gives the first definition listed for the item, or null when it has no panel. The pointer leads
// into def_->panels, so it is good only while that list stays unchanged.
const PanelDef* Room::panelOf(int item) const {
    for (const PanelDef& p : def_->panels)
        if (p.item == item) return &p;
    return nullptr;
}

rt::Element* Room::panelElement(int item) const {
    const PanelDef* def = panelOf(item);
    return def ? element(def->element) : nullptr;
}

void Room::openPanelOf(int item) {
    const PanelDef* def = panelOf(item);
    rt::Element* panel = panelElement(item);
    if (!def || !panel) return;
    if (rt::Element* cover = host_->ophide()) cover->setVisible(true);
    if (def->blocker) showPanelBlocker(true);
    inventory_->clearSelection();  // the glows stay until the panel closes
    openPanel_ = item;
    // Only the icon is hidden; its slot stays taken, which lets showIconIfHeld bring it back at
    // the close.
    if (rt::Element* icon = inventory_->iconElement(item)) icon->setVisible(false);
    panel->setVisible(true);
    rt::Point open = def->open.value_or(def_->panelOpen);
    stage().tweens().to(panel->shared_from_this(), {{rt::Property::X, open.x}, {rt::Property::Y, open.y}}, kPanelTweenMs);
    // The handler keeps the item number and looks the room up from the clicked element, so it
    // holds no pointer to the room.
    if (rt::Element* close = inside(*panel, def->closeButton))
        close->onClick([item](rt::Element& e) {
            if (Room* room = Room::of(e)) room->closePanelOf(item);
        });
}

void Room::closePanelOf(int item) {
    const PanelDef* def = panelOf(item);
    rt::Element* panel = panelElement(item);
    // openPanel_ is zeroed below, so a second click while the panel is still sliding out stops
    // here.
    if (!def || !panel || openPanel_ != item) return;
    if (rt::Element* cover = host_->ophide(); cover && !exitStarted_) cover->setVisible(false);
    parkPanel(*def, *panel);
    inventory_->clearSelection();
    showPanelBlocker(false);
    openPanel_ = 0;

    rt::Element* icon = inventory_->iconElement(item);
    rt::Element* inner = def->inner.empty() ? nullptr : inside(*panel, def->inner);
    // Every look that holds is applied in order, so a later one overrides an earlier one. Their
    // conditions are read before onClose runs and do not see its changes.
    for (const PanelLook& look : def->looks) {
        if (!look.when.holds(*this)) continue;
        if (inner) inner->gotoAndStop(look.elementState);
        if (icon) icon->gotoAndStop(look.iconState);
    }
    run(def->onClose, panel);

    // An empty list counts as not all taken, so such a panel never consumes its item here. With 3
    // and 5 listed and only 3 taken the icon returns; the first close after both are taken
    // consumes the item, and consumedFlag stops a repeat.
    bool allTaken = !def->consumeWhenTaken.empty();
    for (int n : def->consumeWhenTaken) allTaken = allTaken && flags_.has(flag::th(n));
    if (!allTaken) {
        // An item a puzzle took while its panel was open does not come back.
        showIconIfHeld(item);
    } else if (!flags_.has(def->consumedFlag)) {
        flags_.set(def->consumedFlag);
        consumeItem(item);
    }
    inventory_->clearGlows();
}

void Room::parkPanel(const PanelDef& def, rt::Element& panel) {
    rt::Point parked = def.parked.value_or(def_->panelParked);
    stage().tweens().to(panel.shared_from_this(), {{rt::Property::X, parked.x}, {rt::Property::Y, parked.y}}, kPanelTweenMs);
    // Cleared only if it names this panel, so parking one leaves the record of another open one
    // alone.
    if (openPanel_ == def.item) openPanel_ = 0;
}

}  // namespace engine
