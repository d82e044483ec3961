#pragma once
// What the inventory bar must show after every move of play, whatever the player did: the
// taken slots are the first ones, each holding one item, no item twice; every held item's
// icon sits where its slot stands, and every slot stands where the page shown puts it; no
// icon shows on the stage for an item that is not held; an item once gone from the bar
// never comes back; the selected item, if any, is one the bar holds (but in room 1, whose
// selection outlives its item, and for a puzzle's item taken while another panel is open).
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/room.h"
#include "runtime/stage.h"

namespace random_play {

// A broken rule: `rule` names it (the same for every case of it), `detail` says what was seen.
struct Problem {
    std::string rule;
    std::string detail;
};

// The room on the display, or nullptr.
engine::Room* roomOnDisplay(rt::Stage& stage);

class BarWatch {
public:
    // Checks the bar of the room on the display; remembers what it held, so that an item
    // gone stays gone. A new room (every start makes one) starts a new record.
    std::optional<Problem> check(rt::Stage& stage);

private:
    std::optional<Problem> checkSlots(const engine::Inventory& bar) const;
    std::optional<Problem> checkIcons(const engine::Inventory& bar) const;
    // Whether the room may keep `selected` selected once it is off the bar.
    static bool selectionMayOutliveItem(const engine::Room& room, int selected);

    std::weak_ptr<rt::Element> room_;
    std::set<int> held_;  // held at the last look
    std::set<int> gone_;  // held once, then no longer
};

}  // namespace random_play
