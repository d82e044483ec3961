/*
 * Tests a condition against the room's present flags, counters, view and element states, stopping
 * at the first part that fails.
 */
#include "engine/content/condition.h"

#include "engine/room.h"

namespace engine {

bool Condition::holds(const Room& room) const {
    const Flags& f = room.flags();
    if (!f.allOf(all)) return false;
    if (f.anyOf(none)) return false;
    // An empty list counts as all set, so without the guard a condition with no "notAll" would
    // never hold.
    if (!notAll.empty() && f.allOf(notAll)) return false;
    if (!any.empty() && !f.anyOf(any)) return false;
    for (const auto& [name, value] : vars)
        if (room.var(name) != value) return false;
    if (!view.empty() && room.shownView() != view) return false;
    for (const auto& [path, state] : states) {
        const rt::Element* e = room.element(path);
        // A missing element fails the condition.
        if (!e || e->state() != state) return false;
    }
    return true;
}

std::vector<std::string> Condition::flagsRead() const {
    std::vector<std::string> out = all;
    for (const auto* list : {&none, &notAll, &any}) out.insert(out.end(), list->begin(), list->end());
    return out;
}

}  // namespace engine
