#pragma once
// Finding authored children by path in the symbols, before anything is made: what the room
// files' checks use to know that a path will find an element. A child counts in the parent
// states it is authored in; below the first level, in any state (an element's state changes
// in play).
#include <optional>
#include <string>
#include <vector>

#include "runtime/library.h"

namespace engine {

// The child `name` of `parent` in any of its states (the first authored), or nullptr.
const rt::ChildDef* childNamed(const rt::SymbolDef& parent, const std::string& name);
// The same, only among the children that exist at `state` of the parent.
const rt::ChildDef* childAtState(const rt::SymbolDef& parent, const std::string& name, int state);

// The symbol that a path names, starting inside `base`: a dotted path goes child by child;
// a single name may also be found deeper (as the game searches in depth). `state`, when
// given, is the state of `base` in which the first name must exist. nullptr if not found.
const rt::SymbolDef* symbolAt(const rt::Library& library, const rt::SymbolDef& base, const std::string& path,
                              std::optional<int> state = std::nullopt);

// Where a path leads, with the scale its placements add up to from `base`.
struct Placement {
    const rt::SymbolDef* symbol = nullptr;
    double scaleX = 1, scaleY = 1;
};
Placement placementAt(const rt::Library& library, const rt::SymbolDef& base, const std::string& path,
                      std::optional<int> state = std::nullopt);
// The first placement of instances of `symbol` anywhere below `base` (depth first).
Placement placementOfSymbol(const rt::Library& library, const rt::SymbolDef& base, const std::string& symbol);

// The area an element of this symbol takes input in, in its own units, as made: the authored
// hit rectangle, else what its first state draws with the children it is made with.
rt::Rect madeHitArea(const rt::Library& library, const rt::SymbolDef& symbol);

}  // namespace engine
