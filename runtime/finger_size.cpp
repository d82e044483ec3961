/*
 * Checks whether things meant to be pressed are large enough for a finger, in two ways. One works
 * from the library's definitions without making elements: required paths are followed through the
 * authored placements, multiplying scales, and the area at the end is tested. The other walks a
 * live tree and measures how far a press around the middle of each pressable's on-stage area still
 * reaches it.
 */
#include "runtime/finger_size.h"

#include <algorithm>
#include <cstdio>

#include "runtime/element.h"
#include "runtime/input.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace rt {

std::optional<std::string> tooSmallForAFinger(double width, double height) {
    constexpr double kRounding = 0.5;
    // Up to half a unit short still passes, so 0.4 below a limit is accepted and 0.6 is not.
    if (width + kRounding >= kFingerWidth && height + kRounding >= kFingerHeight) return std::nullopt;
    char text[128];
    std::snprintf(text, sizeof text, "takes touches in %.0f x %.0f units; a finger needs %d x %d (give it a larger hit area)",
                  width, height, static_cast<int>(kFingerWidth), static_cast<int>(kFingerHeight));
    return std::string(text);
}

namespace {

Rect madeBounds(const Library& library, const SymbolDef& symbol, int depth) {
    Rect r;
    const StateDef& s = symbol.states.front();
    if (!s.art.empty())
        if (const ArtDef* art = library.art(s.art)) r = Rect{s.artAt.x, s.artAt.y, art->width, art->height};
    if (symbol.text) r = r.united(Rect{0, 0, symbol.text->w, symbol.text->h});
    // Bounds the recursion, so a symbol that contains itself still comes to an end.
    if (depth > 12) return r;
    for (const auto& c : symbol.children) {
        if (c.from > 1 || !c.visible) continue;
        const SymbolDef* child = library.symbol(c.symbol);
        if (!child) continue;
        Rect b = child->hit ? *child->hit : madeBounds(library, *child, depth + 1);
        r = r.united(Transform{c.scaleX, c.scaleY, c.x, c.y}.apply(b));
    }
    return r;
}

// Every placement the rest of `parts` reaches from `symbol` (at scale sx, sy on the stage).
void measure(const Library& library, const SymbolDef& symbol, const std::vector<std::string>& parts, std::size_t at,
             double sx, double sy, const std::string& where, std::vector<AssetProblem>& out) {
    // Goes on after a match, as one name may be placed several times at different scales.
    for (const auto& c : symbol.children) {
        if (c.name != parts[at]) continue;
        const SymbolDef* child = library.symbol(c.symbol);
        if (!child) continue;
        // Scales multiply on the way down: 0.5 inside 0.8 is 0.4, so a 100-unit area takes 40 on
        // the stage.
        double cx = sx * c.scaleX, cy = sy * c.scaleY;
        if (at + 1 < parts.size()) {
            measure(library, *child, parts, at + 1, cx, cy, where, out);
            continue;
        }
        Rect area = madeHitArea(library, *child);
        auto problem = tooSmallForAFinger(area.w * cx, area.h * cy);
        if (!problem) continue;
        AssetProblem found{child->file, where, *problem};
        bool known = false;  // the same element on several views is reported once
        for (const auto& p : out) known = known || (p.file == found.file && p.element == found.element && p.problem == found.problem);
        if (!known) out.push_back(found);
    }
}

void collectPressables(Element& root, Element& e, std::vector<PressableReach>& out) {
    if (!e.visible()) return;
    const Rect stage{0, 0, Stage::kWidth, Stage::kHeight};
    if (e.answersPress()) {
        Rect hit = e.stageHitArea();
        double left = std::max(hit.x, stage.x), top = std::max(hit.y, stage.y);
        // Cut to the stage: a hit area from x = -30, 100 wide, becomes 70 wide from 0.
        Rect area{left, top, std::min(hit.right(), stage.right()) - left, std::min(hit.bottom(), stage.bottom()) - top};
        if (!area.empty()) {
            PressableReach reach{&e, area, 0, 0};
            Point middle = area.centre();
            auto reaches = [&](double x, double y) {
                return area.contains({x, y}) && InputRouter::hitTest(root, {x, y}) == &e;
            };
            // If something else takes a press at the middle, the entry is still listed, with a
            // reach of 0 x 0.
            if (reaches(middle.x, middle.y)) {
                // Outwards from the middle a unit at a time: the runs a press still reaches.
                double l = middle.x, r = middle.x, t = middle.y, b = middle.y;
                while (reaches(l - 1, middle.y)) l -= 1;
                while (reaches(r + 1, middle.y)) r += 1;
                while (reaches(middle.x, t - 1)) t -= 1;
                while (reaches(middle.x, b + 1)) b += 1;
                // Steps from 0.25 to 10.25 count 11 in an area 10.5 wide, so the result is capped
                // at the area.
                reach.width = std::min(area.w, r - l + 1);
                reach.height = std::min(area.h, b - t + 1);
            }
            out.push_back(reach);
        }
    }
    for (const auto& child : e.children()) collectPressables(root, *child, out);
}

}  // namespace

Rect madeHitArea(const Library& library, const SymbolDef& symbol) {
    return symbol.hit ? *symbol.hit : madeBounds(library, symbol, 0);
}

std::vector<PressableReach> pressablesShown(Element& root) {
    std::vector<PressableReach> out;
    // The entries point at the elements, so they hold only while those live.
    collectPressables(root, root, out);
    return out;
}

std::vector<AssetProblem> pressableTooSmall(const Library& library) {
    std::vector<AssetProblem> out;
    for (const auto& req : library.requirements()) {
        const SymbolDef* def = library.symbol(req.symbol);
        if (!def) continue;
        for (const auto& path : req.pressable) {
            std::vector<std::string> parts = splitPath(path);
            // Starts at scale 1, taking the required symbol as placed unscaled on the stage.
            if (!parts.empty()) measure(library, *def, parts, 0, 1, 1, req.symbol + "." + path, out);
        }
    }
    return out;
}

}  // namespace rt
