/*
 * Resolves child names and dotted paths on symbol definitions. A path of one part goes to a
 * depth-first search with a fresh set of visited symbol names, while a longer one is followed
 * child by child from the base. Both ways exist in two forms, one giving just the symbol and one
 * also multiplying the scales met on the way down. A given state restricts only the base's own
 * children. A separate recursion measures what a symbol draws when it has no hit rectangle.
 */
#include "engine/content/symbol_paths.h"

#include <set>

#include "runtime/names.h"

namespace engine {

const rt::ChildDef* childNamed(const rt::SymbolDef& parent, const std::string& name) {
    for (const auto& c : parent.children)
        if (c.name == name) return &c;
    return nullptr;
}

// Both ends of the range count: a child from state 2 with last state 4 is found at 2, 3 and 4.
// Children may share a name, and then the state decides between them.
const rt::ChildDef* childAtState(const rt::SymbolDef& parent, const std::string& name, int state) {
    for (const auto& c : parent.children)
        if (c.name == name && c.from <= state && state <= parent.lastStateOf(c)) return &c;
    return nullptr;
}

namespace {

// Depth-first search for a child of that name anywhere below `symbol`.
const rt::SymbolDef* findDeep(const rt::Library& library, const rt::SymbolDef& symbol, const std::string& name,
                              std::optional<int> state, std::set<std::string>& seen) {
    // A symbol is entered once per search, which ends the recursion when symbols contain each
    // other.
    if (!seen.insert(symbol.name).second) return nullptr;
    // The direct children are all compared before one is entered, so a near match wins over a
    // deeper one inside an earlier sibling.
    for (const auto& c : symbol.children) {
        if (state && !(c.from <= *state && *state <= symbol.lastStateOf(c))) continue;
        if (c.name == name) return library.symbol(c.symbol);
    }
    for (const auto& c : symbol.children) {
        if (state && !(c.from <= *state && *state <= symbol.lastStateOf(c))) continue;
        if (const rt::SymbolDef* child = library.symbol(c.symbol))
            if (const rt::SymbolDef* found = findDeep(library, *child, name, std::nullopt, seen)) return found;
    }
    return nullptr;
}

}  // namespace

const rt::SymbolDef* symbolAt(const rt::Library& library, const rt::SymbolDef& base, const std::string& path,
                              std::optional<int> state) {
    std::vector<std::string> parts = rt::splitPath(path);
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) {
        std::set<std::string> seen;
        return findDeep(library, base, parts[0], state, seen);
    }
    const rt::SymbolDef* at = &base;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const rt::ChildDef* c = (i == 0 && state) ? childAtState(*at, parts[i], *state) : childNamed(*at, parts[i]);
        if (!c) return nullptr;
        at = library.symbol(c->symbol);
        // The next turn dereferences `at`, so a child whose symbol the library lacks ends the path
        // here.
        if (!at) return nullptr;
    }
    return at;
}

namespace {

// Searches in the order of findDeep, with sx and sy holding the scale from the base down to
// `symbol`. A child scaled 0.5 inside another scaled 0.5 comes back as 0.25.
Placement placeDeep(const rt::Library& library, const rt::SymbolDef& symbol, const std::string& name, std::optional<int> state,
                    std::set<std::string>& seen, double sx, double sy) {
    if (!seen.insert(symbol.name).second) return {};
    auto exists = [&](const rt::ChildDef& c) { return !state || (c.from <= *state && *state <= symbol.lastStateOf(c)); };
    for (const auto& c : symbol.children)
        if (exists(c) && c.name == name) return {library.symbol(c.symbol), sx * c.scaleX, sy * c.scaleY};
    for (const auto& c : symbol.children) {
        if (!exists(c)) continue;
        if (const rt::SymbolDef* child = library.symbol(c.symbol)) {
            Placement p = placeDeep(library, *child, name, std::nullopt, seen, sx * c.scaleX, sy * c.scaleY);
            if (p.symbol) return p;
        }
    }
    return {};
}

// Compares the symbol a child is made from, not the child's own name, and ignores states. Unlike
// placeDeep it enters each child before looking at the next sibling, so a match deep in the first
// child beats a direct second child.
Placement symbolDeep(const rt::Library& library, const rt::SymbolDef& symbol, const std::string& wanted, std::set<std::string>& seen,
                     double sx, double sy) {
    if (!seen.insert(symbol.name).second) return {};
    for (const auto& c : symbol.children) {
        const rt::SymbolDef* child = library.symbol(c.symbol);
        if (!child) continue;
        if (c.symbol == wanted) return {child, sx * c.scaleX, sy * c.scaleY};
        Placement p = symbolDeep(library, *child, wanted, seen, sx * c.scaleX, sy * c.scaleY);
        if (p.symbol) return p;
    }
    return {};
}

// Needs at least one state, because front() is read without a check.
rt::Rect madeBounds(const rt::Library& library, const rt::SymbolDef& symbol, int depth) {
    rt::Rect r;
    const rt::StateDef& s = symbol.states.front();
    if (!s.art.empty())
        if (const rt::ArtDef* art = library.art(s.art)) r = rt::Rect{s.artAt.x, s.artAt.y, art->width, art->height};
    if (symbol.text) r = r.united(rt::Rect{0, 0, symbol.text->w, symbol.text->h});
    // Ends the recursion for symbols that contain themselves; past this depth only a symbol's own
    // art and text count.
    if (depth > 12) return r;
    for (const auto& c : symbol.children) {
        if (c.from > 1 || !c.visible) continue;
        const rt::SymbolDef* child = library.symbol(c.symbol);
        if (!child) continue;
        rt::Rect b = child->hit ? *child->hit : madeBounds(library, *child, depth + 1);
        // Brings the child's box into the parent's units: at x 10 with scale 2, a box from 0 to 30
        // covers 10 to 70.
        r = r.united(rt::Transform{c.scaleX, c.scaleY, c.x, c.y}.apply(b));
    }
    return r;
}

}  // namespace

Placement placementAt(const rt::Library& library, const rt::SymbolDef& base, const std::string& path, std::optional<int> state) {
    std::vector<std::string> parts = rt::splitPath(path);
    if (parts.empty()) return {};
    if (parts.size() == 1) {
        std::set<std::string> seen;
        return placeDeep(library, base, parts[0], state, seen, 1, 1);
    }
    Placement at{&base, 1, 1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const rt::ChildDef* c = (i == 0 && state) ? childAtState(*at.symbol, parts[i], *state) : childNamed(*at.symbol, parts[i]);
        if (!c) return {};
        at = {library.symbol(c->symbol), at.scaleX * c->scaleX, at.scaleY * c->scaleY};
        if (!at.symbol) return {};
    }
    return at;
}

Placement placementOfSymbol(const rt::Library& library, const rt::SymbolDef& base, const std::string& symbol) {
    std::set<std::string> seen;
    return symbolDeep(library, base, symbol, seen, 1, 1);
}

rt::Rect madeHitArea(const rt::Library& library, const rt::SymbolDef& symbol) {
    return symbol.hit ? *symbol.hit : madeBounds(library, symbol, 0);
}

}  // namespace engine
