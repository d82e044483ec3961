/*
 * Keeps the inventory bar: which item sits in which slot, which one is selected and which page of
 * slots is on view. The constructor finds the elements, and start() must then record the slots'
 * home positions before paging can use them. Slots and icons refer to each other by number, so a
 * move updates both records and the icon's position together. Removing an item shifts the later
 * ones forward, and paging moves the slot elements themselves, with their icons following.
 */
#include "engine/inventory.h"

#include <stdexcept>
#include <string>

namespace engine {

const rt::Glow Inventory::selectedIconGlow{0xFFFFFF, 1, 5, 5, 4, 4};
const rt::Glow Inventory::selectedSlotGlow{0xFFFFFF, 1, 7, 7, 5, 5};

namespace {

// Prefers a direct child over a deeper one of the same name. The deep search gives a raw pointer,
// so shared_from_this() turns it into an owning one.
rt::ElementPtr findIn(const rt::Element& parent, const std::string& name) {
    if (auto direct = parent.childPtr(name)) return direct;
    if (rt::Element* deep = parent.findDeep(name)) return deep->shared_from_this();
    return nullptr;
}

// Adds the name to `missing` instead of throwing, so that the constructor can report every absent
// element in one message.
rt::ElementPtr require(const rt::Element& parent, const std::string& name, std::string& missing) {
    auto e = findIn(parent, name);
    if (!e) missing += (missing.empty() ? "" : ", ") + name;
    return e;
}

}  // namespace

Inventory::Inventory(rt::Element& room, int iconCount, BarNames names) : names_(std::move(names)) {
    std::string missing;
    device_ = require(room, names_.device, missing);
    next_ = require(room, names_.next, missing);
    prev_ = require(room, names_.prev, missing);
    nhit_ = require(room, names_.nextBlocker, missing);
    phit_ = require(room, names_.prevBlocker, missing);
    if (device_) {
        for (int i = 1; i <= kSlots; ++i) slotEls_[static_cast<std::size_t>(i)] = require(*device_, "pos" + std::to_string(i), missing);
        // Entry 0 stays unused so that item numbers index directly: 3 icons need 4 entries.
        icons_.resize(static_cast<std::size_t>(iconCount) + 1);
        for (int n = 1; n <= iconCount; ++n)
            icons_[static_cast<std::size_t>(n)] = require(*device_, names_.iconPrefix + std::to_string(n), missing);
    }
    if (!missing.empty())
        throw std::runtime_error("room '" + room.name() + "' lacks the inventory elements: " + missing);
    // Kept the same size as icons_, so a number accepted by iconElement() is also a valid index
    // here.
    iconData_.resize(icons_.size());
}

// Takes the slots' present positions as their homes, so it has to run while they still stand where
// they were authored.
void Inventory::start() {
    nhit_->setVisible(true);
    phit_->setVisible(true);
    next_->setAlpha(kFirstDim);
    prev_->setAlpha(kFirstDim);
    selected_ = 0;
    for (int i = 1; i <= kSlots; ++i) {
        auto& el = slotEls_[static_cast<std::size_t>(i)];
        homes_[static_cast<std::size_t>(i)] = rt::Point{el->x(), el->y()};
        slots_[static_cast<std::size_t>(i)] = Slot{};
    }
}

rt::Element* Inventory::iconElement(int n) const {
    if (n < 1 || n >= static_cast<int>(icons_.size())) return nullptr;
    return icons_[static_cast<std::size_t>(n)].get();
}

// Claims the lowest free slot at once, before its item is known; addIcon() fills that in through
// moveIconToItsSlot().
int Inventory::takeFreeSlot() {
    for (int i = 1; i <= kSlots; ++i) {
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.taken) {
            s.taken = true;
            lastFreeSlot_ = i;
            return i;
        }
    }
    lastFreeSlot_ = kNoSpace;
    return kNoSpace;
}

void Inventory::addIcon(int item) {
    if (!iconElement(item)) return;  // no icon for this number: nothing to place
    lastFreeSlot_ = takeFreeSlot();
    // With a full bar the item gets no slot and its icon stays where it was.
    if (lastFreeSlot_ < 1 || lastFreeSlot_ > kSlots) return;
    IconData& d = iconData_[static_cast<std::size_t>(item)];
    d.slot = lastFreeSlot_;
    d.item = item;
    moveIconToItsSlot(item);
}

void Inventory::moveIconToItsSlot(int item) {
    rt::Element* icon = iconElement(item);
    if (!icon) return;
    IconData& d = iconData_[static_cast<std::size_t>(item)];
    int n = d.item, r = d.slot;
    if (r < 1 || r > kSlots) return;
    IconData& named = iconData_[static_cast<std::size_t>(n)];
    named.item = n;
    named.slot = r;
    slots_[static_cast<std::size_t>(r)].item = n;
    // Uses the slot's current position, not its home, so an icon added to a slot parked off the
    // strip is parked with it.
    rt::Element& slotEl = *slotEls_[static_cast<std::size_t>(r)];
    iconElement(n)->setPosition(slotEl.x(), slotEl.y());
}

// Each pass moves the item after the first free slot into it, so the gap travels up by one. With
// items in slots 1 to 3 and slot 1 freed, the first pass moves slot 2 to 1 and the second moves 3
// to 2.
void Inventory::closeGaps() {
    for (int pass = 0; pass < kSlots; ++pass) {
        int e = 0;
        for (int i = 1; i <= kSlots; ++i)
            if (!slots_[static_cast<std::size_t>(i)].taken) {
                e = i;
                break;
            }
        if (e == 0) return;
        // Runs before this pass's move. If a full bar loses slot 1, kSlots - 1 passes move items
        // and the last pass updates the arrow for the final layout.
        updateNextArrow();
        if (e >= kSlots) continue;
        Slot& gap = slots_[static_cast<std::size_t>(e)];
        Slot& after = slots_[static_cast<std::size_t>(e + 1)];
        if (!after.taken || after.item == 0) continue;
        int n = after.item;
        gap.taken = true;
        gap.item = n;
        if (rt::Element* icon = iconElement(n)) {
            // remove(), select() and holds() find an item's slot through this record, so it must
            // follow the move.
            iconData_[static_cast<std::size_t>(n)].slot = e;
            rt::Element& slotEl = *slotEls_[static_cast<std::size_t>(e)];
            icon->setPosition(slotEl.x(), slotEl.y());
        }
        after.taken = false;
        after.item = 0;
    }
}

void Inventory::moveSlotTo(int i, rt::Point p) {
    rt::Element& slotEl = *slotEls_[static_cast<std::size_t>(i)];
    slotEl.setPosition(p.x, p.y);
    const Slot& s = slots_[static_cast<std::size_t>(i)];
    if (s.taken && s.item != 0)
        if (rt::Element* icon = iconElement(s.item)) icon->setPosition(p.x, p.y);
}

void Inventory::showNextPage() {
    if (page_ < kLastPage) ++page_;
    int firstShown = kPerPage * page_;  // slots up to this one park off the strip
    // Slots past the parked ones take the homes from the first on: on page 1, slot kPerPage + 1
    // stands at home 1.
    for (int i = 1; i <= kSlots; ++i)
        moveSlotTo(i, i <= firstShown ? kParking : homes_[static_cast<std::size_t>(i - firstShown)]);
    prev_->setAlpha(1);
    phit_->setVisible(false);
    updateNextArrow();
}

void Inventory::showPreviousPage() {
    int p = page_;
    if (p < 1) return;  // page 0: the arrow's blocker covers it
    int firstBack = kPerPage * (p - 1) + 1;  // slots from this one come back home
    int offset = kPerPage * (p - 1);
    if (p == 1) {
        prev_->setAlpha(kDim);
        phit_->setVisible(true);
    }
    // Going back from page 1 the offset is 0 and each slot returns to its own home. From page 2,
    // the first kPerPage slots stay parked and the rest shift.
    for (int i = kSlots; i >= firstBack; --i) moveSlotTo(i, homes_[static_cast<std::size_t>(i - offset)]);
    // Must be set before updateNextArrow(), which reads page_.
    page_ = p - 1;
    updateNextArrow();
}

void Inventory::setNextArrow(bool enabled) {
    next_->setAlpha(enabled ? 1.0 : kDim);
    nhit_->setVisible(!enabled);
}

void Inventory::updateNextArrow() {
    int p = page_;
    // The first slot of the following page. Items are kept packed towards slot 1, so this slot
    // alone tells whether that page holds something.
    int after = kPerPage * p + kPerPage + 1;
    setNextArrow(p < kLastPage && after <= kSlots && slots_[static_cast<std::size_t>(after)].taken);
}

void Inventory::clearGlows() {
    for (int i = 1; i <= kSlots; ++i) slotEls_[static_cast<std::size_t>(i)]->setGlow(std::nullopt);
    for (std::size_t n = 1; n < icons_.size(); ++n) icons_[n]->setGlow(std::nullopt);
}

// A number without an icon, such as 0, just clears the selection and leaves lastPressed_ as it
// was.
void Inventory::select(int item) {
    clearGlows();
    selected_ = 0;
    rt::Element* icon = iconElement(item);
    if (!icon) return;
    icon->setGlow(selectedIconGlow);
    int r = iconData_[static_cast<std::size_t>(item)].slot;
    if (r >= 1 && r <= kSlots) slotEls_[static_cast<std::size_t>(r)]->setGlow(names_.slotGlowIsIconGlow ? selectedIconGlow : selectedSlotGlow);
    lastPressed_ = item;
    selected_ = item;
    iconData_[static_cast<std::size_t>(item)].item = item;
}

void Inventory::remove(int item) {
    rt::Element* icon = iconElement(item);
    if (!icon) return;
    icon->setVisible(false);
    int r = iconData_[static_cast<std::size_t>(item)].slot;
    if (r < 1 || r > kSlots) return;
    Slot& s = slots_[static_cast<std::size_t>(r)];
    if (s.item != item) return;  // not in its slot any more: never free another item's slot
    s.taken = false;
    s.item = 0;
    closeGaps();
}

int Inventory::held() const {
    int k = 0;
    for (int i = 1; i <= kSlots; ++i) k += slots_[static_cast<std::size_t>(i)].taken ? 1 : 0;
    return k;
}

// The item's record keeps its old slot number after remove(), so the slot must also name this item
// and be taken.
bool Inventory::holds(int item) const {
    if (item < 1 || item >= static_cast<int>(iconData_.size())) return false;
    int r = iconData_[static_cast<std::size_t>(item)].slot;
    return r >= 1 && r <= kSlots && slots_[static_cast<std::size_t>(r)].item == item &&
           slots_[static_cast<std::size_t>(r)].taken;
}

// Lists items in slot order, not by item number.
std::vector<int> Inventory::items() const {
    std::vector<int> out;
    for (int i = 1; i <= kSlots; ++i)
        if (slots_[static_cast<std::size_t>(i)].taken) out.push_back(slots_[static_cast<std::size_t>(i)].item);
    return out;
}

}  // namespace engine
