// The room's side of the bar: pick-ups and icon selection.
#include "engine/room.h"
#include "runtime/names.h"

namespace engine {

void Room::addstoragefunction(rt::Element& pickUp) {
    auto n = rt::numberAfterPrefix(pickUp.name(), 5);
    if (!n) return;
    // With every slot taken (or no icon for the item) the pick-up stays where it is,
    // untaken, so that it can be picked up once a slot is free again.
    if (inventory_->held() >= Inventory::kSlots || !inventory_->iconElement(*n)) return;
    pickUp.setVisible(false);
    if (*n >= 1 && *n <= tables_.pickUpFlagLimit) flags_.set(flag::th(*n));
    inventory_->addstorage(*n);
    inventory_->move_inv();
}

void Room::selectfun(rt::Element& icon) {
    auto n = rt::numberAfterPrefix(icon.name(), 5);
    if (!n) return;
    inventory_->select(*n);
    if (panelOf(*n) && !panelvar1_) openPanelOf(*n);
}

}  // namespace engine
