#pragma once
// The inventory bar: `storagedevice` with its 30 slots `pos1`..`pos30` and the room's item
// icons `stobj1`..`stobjM`, the page arrows `next_inv`/`prev_inv` and their blockers
// `nhit`/`phit`. Which slots are taken by which item, and where each icon sits, are held here;
// the elements only show them. Five slots show at a time, on pages 0 to 5.
//
// Slots are found inside `storagedevice` at any depth, but their container must sit at the
// device's origin unscaled: an icon moves to its slot's x and y.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/element.h"
#include "runtime/geometry.h"
#include "runtime/glow.h"

namespace engine {

// One of the bar's 30 places: whether an item's icon holds it, and which item.
struct Slot {
    bool taken = false;
    int item = 0;  // 0 = none
};

// Where an item's icon sits on the bar.
struct IconData {
    int item = 0;
    int slot = 0;  // 0 = not on the bar
};

// The names the bar's elements go by. Rooms 2 to 5 use the defaults; room 1's older bar
// ("inventory", "obj", "nextInv", "prevInv", one glow for icon and slot) reuses the same code.
struct BarNames {
    std::string device = "storagedevice";
    std::string iconPrefix = "stobj";
    std::string next = "next_inv";
    std::string prev = "prev_inv";
    std::string nextBlocker = "nhit";
    std::string prevBlocker = "phit";
    bool slotGlowIsIconGlow = false;  // room 1 marks the slot with the icon's glow
};

class Inventory {
public:
    static constexpr int kSlots = 30;
    static constexpr int kPerPage = 5;
    static constexpr int kLastPage = 5;
    static constexpr int kNoSpace = 31;
    static constexpr rt::Point kParking{0.45, -428.6};
    static constexpr double kFirstDim = 0.58;
    static constexpr double kDim = 0.5;
    static const rt::Glow selectedIconGlow;  // marks the selected icon
    static const rt::Glow selectedSlotGlow;  // marks its slot

    // Finds the bar's elements among the room's persistent children (throws
    // std::runtime_error naming what is missing).
    Inventory(rt::Element& room, int iconCount, BarNames names = {});

    // The one-time part of the room's start: arrow blockers shown, arrows dimmed to 0.58, no
    // selection, home positions recorded, every slot free. (The room arms the icons.)
    void start();

    // --- the bar's operations ------------------------------------------------------------
    int takeFreeSlot();                  // 1..30 (that slot now taken) or 31
    void addIcon(int item);              // icon stobjN into the next free slot
    void moveIconToItsSlot(int item);    // icon to the slot its data names
    void closeGaps();                    // close the gap a removal left
    void showNextPage();
    void showPreviousPage();
    void updateNextArrow();              // the next arrow for the page shown
    void clearGlows();                   // both glows off everywhere

    // Selection (the glows and the record; the room decides about panels).
    void select(int item);
    void clearSelection() { selected_ = 0; }
    int selected() const { return selected_; }        // selected item, 0 = none
    int lastPressed() const { return lastPressed_; }  // icon pressed last

    // Takes an item off the bar: hides its icon, frees its slot, closes the gap. Does
    // nothing when the icon no longer holds a slot (consumed already, or never placed).
    void remove(int item);

    // --- what the bar holds -------------------------------------------------------------
    int iconCount() const { return static_cast<int>(icons_.size()) - 1; }
    const Slot& slot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }
    const IconData& icon(int n) const { return iconData_.at(static_cast<std::size_t>(n)); }
    int held() const;                     // items on the bar
    bool holds(int item) const;           // icon placed and in its slot
    std::vector<int> items() const;       // item numbers in slot order
    rt::Point home(int i) const { return homes_.at(static_cast<std::size_t>(i)); }
    int lastFreeSlot() const { return lastFreeSlot_; }
    int page() const { return page_; }  // the five slots shown: page p shows slots 5p+1 .. 5p+5

    rt::Element& storagedevice() const { return *device_; }
    rt::Element* slotElement(int i) const { return slotEls_.at(static_cast<std::size_t>(i)).get(); }
    rt::Element* iconElement(int n) const;
    rt::Element& nextArrow() const { return *next_; }
    rt::Element& prevArrow() const { return *prev_; }
    rt::Element& nextBlocker() const { return *nhit_; }
    rt::Element& prevBlocker() const { return *phit_; }

private:
    void setNextArrow(bool enabled);
    void moveSlotTo(int i, rt::Point p);

    BarNames names_;
    rt::ElementPtr device_, next_, prev_, nhit_, phit_;
    std::array<rt::ElementPtr, kSlots + 1> slotEls_{};
    std::vector<rt::ElementPtr> icons_;  // [0] unused
    std::array<Slot, kSlots + 1> slots_{};
    std::vector<IconData> iconData_;
    std::array<rt::Point, kSlots + 1> homes_{};
    int lastFreeSlot_ = 0;
    int page_ = 0;
    int selected_ = 0;
    int lastPressed_ = 0;
};

}  // namespace engine
