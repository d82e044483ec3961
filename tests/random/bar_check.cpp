/*
 * Checks the item bar of the room on display against a fixed set of rules and answers with the
 * first one found broken, or nothing. The check first finds the room, then looks at slot order and
 * places, then at the icons, and then compares the items held with those held at the last look.
 * That comparison needs one BarWatch kept across the moves of a play: held_ and gone_ carry the
 * history, and room_ says which room they belong to. The early returns matter, because later
 * checks lean on what earlier ones have established.
 */
#include "tests/random/bar_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace random_play {

namespace {

const rt::Rect kStage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};

std::string item(int n) { return "item " + std::to_string(n); }
std::string at(rt::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Places are doubles, so tiny rounding differences count as equal; a shift of one unit is far
// outside the tolerance.
bool same(rt::Point a, rt::Point b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

// Seen by the player: the element and all its ancestors visible and not transparent, and
// some of it on the stage.
bool shownOnStage(const rt::Element& e) {
    for (const rt::Element* p = &e; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    return e.stageBounds().overlaps(kStage);
}

// Searches depth first, an element before its children, so the outermost room found on the first
// matching branch is the answer.
engine::Room* findRoom(rt::Element& e) {
    if (auto* room = dynamic_cast<engine::Room*>(&e)) return room;
    for (const auto& child : e.children())
        if (engine::Room* room = findRoom(*child)) return room;
    return nullptr;
}

}  // namespace

engine::Room* roomOnDisplay(rt::Stage& stage) {
    rt::Element* container = stage.root().findDeep("cont_mc");
    return container ? findRoom(*container) : nullptr;
}

std::optional<Problem> BarWatch::check(rt::Stage& stage) {
    engine::Room* room = roomOnDisplay(stage);
    // Returns before the record is touched, so a look with no started room leaves held_ and gone_
    // as they were.
    if (!room || !room->started()) return std::nullopt;
    // The weak pointer gives null once the old room is destroyed, so a new room that happens to
    // get the same address still starts a new record.
    if (room_.lock().get() != room) {
        room_ = room->weak_from_this();
        held_.clear();
        gone_.clear();
    }
    const engine::Inventory& bar = room->inventory();
    if (auto problem = checkSlots(bar)) return problem;
    if (auto problem = checkIcons(bar)) return problem;

    std::vector<int> items = bar.items();
    std::set<int> now(items.begin(), items.end());
    // Compared with gone_ before this look's losses are added. After {5, 6, 7} a bar of {5, 7}
    // puts 6 into gone_; a later bar with 6 in it is the fault.
    for (int n : now)
        if (gone_.count(n)) return Problem{"an item gone from the bar came back", item(n) + " is held again"};
    for (int n : held_)
        if (!now.count(n)) gone_.insert(n);
    held_ = std::move(now);
    for (int n : gone_)
        if (rt::Element* icon = bar.iconElement(n); icon && shownOnStage(*icon))
            return Problem{"an icon shows for an item not held", item(n) + " is gone from the bar, its icon shows at " +
                                                                     at({icon->x(), icon->y()})};
    // A selection of 0 means nothing is selected.
    if (bar.selected() != 0 && !bar.holds(bar.selected()) && !selectionMayOutliveItem(*room, bar.selected()))
        return Problem{"the selected item is not on the bar", item(bar.selected()) + " is selected"};
    return std::nullopt;
}

bool BarWatch::selectionMayOutliveItem(const engine::Room& room, int selected) {
    // Room 1's selection outlives its item by design (its rules read the selection flags).
    if (room.definition().pages.has_value()) return true;
    // A solved puzzle takes its item off the bar without touching the selection: the item,
    // selected while another panel is open, stays selected until that panel closes. No use
    // rule takes a puzzle's item, so the stale selection opens nothing.
    const auto& puzzleItems = room.definition().freefuns;
    // The open panel alone is no excuse: the selected item must also be one that a puzzle of this
    // room takes.
    return room.panelIsOpen() &&
           std::any_of(puzzleItems.begin(), puzzleItems.end(), [&](const auto& f) { return f.item == selected; });
}

std::optional<Problem> BarWatch::checkSlots(const engine::Inventory& bar) const {
    std::set<int> seen;
    for (int n : bar.items())
        if (!seen.insert(n).second) return Problem{"an item is on the bar twice", item(n) + " is in two slots"};
    // With three items held, slots 1 to 3 must be taken and slot 4 onwards free, so a gap and a
    // stray item both show up as a mismatch.
    int held = bar.held();
    for (int i = 1; i <= engine::Inventory::kSlots; ++i) {
        const engine::Slot& slot = bar.slot(i);
        std::string where = "slot " + std::to_string(i);
        if (slot.taken != (i <= held))
            return Problem{"the taken slots are not the first ones", where + (slot.taken ? " is taken" : " is free") +
                                                                          " with " + std::to_string(held) + " items held"};
        if (slot.taken) {
            // Must come before bar.icon(slot.item) is read, since a number without an icon element
            // has no place to compare.
            if (!bar.iconElement(slot.item)) return Problem{"a taken slot holds no item", where + " holds " + item(slot.item)};
            if (bar.icon(slot.item).slot != i)
                return Problem{"an item's icon names another slot", where + " holds " + item(slot.item) + ", whose icon names slot " +
                                                                       std::to_string(bar.icon(slot.item).slot)};
        }
        // Page p shows slots 5p+1 .. 5p+5 at the first five homes; the slots before them are parked.
        int firstShown = engine::Inventory::kPerPage * bar.page();
        // On page 1 firstShown is 5: slots 1 to 5 must be parked, slot 6 stands at home 1 and slot
        // 11 at home 6.
        rt::Point expected = i <= firstShown ? engine::Inventory::kParking : bar.home(i - firstShown);
        rt::Element* el = bar.slotElement(i);
        if (!same({el->x(), el->y()}, expected))
            return Problem{"a slot is not where the page shown puts it",
                           where + " stands at " + at({el->x(), el->y()}) + " on page " + std::to_string(bar.page()) +
                               ", not at " + at(expected)};
    }
    return std::nullopt;
}

std::optional<Problem> BarWatch::checkIcons(const engine::Inventory& bar) const {
    for (int n = 1; n <= bar.iconCount(); ++n) {
        rt::Element* icon = bar.iconElement(n);
        if (bar.holds(n)) {
            // Compares with where the slot stands now, parked or at a home, so held items on other
            // pages are checked too. That the slot itself stands right was settled by checkSlots.
            rt::Element* slot = bar.slotElement(bar.icon(n).slot);
            if (!same({icon->x(), icon->y()}, {slot->x(), slot->y()}))
                return Problem{"a held item's icon is not at its slot", item(n) + " at " + at({icon->x(), icon->y()}) + ", its slot " +
                                                                           std::to_string(bar.icon(n).slot) + " at " +
                                                                           at({slot->x(), slot->y()})};
        } else if (shownOnStage(*icon)) {
            return Problem{"an icon shows for an item not held", item(n) + "'s icon shows at " + at({icon->x(), icon->y()})};
        }
    }
    return std::nullopt;
}

}  // namespace random_play
