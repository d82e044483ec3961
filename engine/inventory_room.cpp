// The room's side of the bar: pick-ups and pressing icons.
#include "engine/room.h"
#include "runtime/names.h"

namespace engine {

void Room::pickUp(rt::Element& thing) {
    auto n = rt::numberAfterPrefix(thing.name(), 5);
    if (!n) return;
    // With every slot taken (or no icon for the item) the pick-up stays where it is,
    // untaken, so that it can be picked up once a slot is free again.
    if (inventory_->held() >= Inventory::kSlots || !inventory_->iconElement(*n)) return;
    thing.setVisible(false);
    if (*n >= 1 && *n <= def_->pickUpFlagLimit) flags_.set(flag::th(*n));
    inventory_->addIcon(*n);
    inventory_->closeGaps();
    playEffect("pickup");
}

void Room::pressIcon(rt::Element& icon) {
    auto n = rt::numberAfterPrefix(icon.name(), 5);
    if (!n) return;
    inventory_->select(*n);
    if (panelOf(*n) && !panelIsOpen()) openPanelOf(*n);
}

void Room::showIconIfHeld(int item) {
    if (!inventory_->holds(item)) return;
    if (rt::Element* icon = inventory_->iconElement(item)) icon->setVisible(true);
}

}  // namespace engine
