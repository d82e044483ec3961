#pragma once
// Authored symbols as the library holds them after loading (see docs/assets.md).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Pose of a child at one state of its parent; unset fields keep the child's value.
struct Keyframe {
    int state = 1;
    std::optional<double> x, y, scaleX, scaleY, alpha;
    std::optional<bool> visible;
};

// One authored placement of a child symbol inside a parent symbol.
struct ChildDef {
    std::string name;    // instance name
    std::string symbol;  // symbol to instantiate
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    int startState = 1;  // state the child is created in
    // The parent states in which the child exists; the child is created afresh when the
    // parent enters this range and removed when it leaves. Whole range = persistent.
    int from = 1;
    int to = 0;  // 0 = the parent's last state
    std::vector<Keyframe> keys;  // sorted by state; poses between keys are interpolated
};

struct TextStyle {
    double w = 100, h = 30;
    double size = 24;
    uint32_t colour = 0x000000;
    std::string align = "center";  // left, center, right
    bool bold = false;
};

struct StateDef {
    std::string label;  // empty = unlabelled
    std::string art;    // art id, empty = nothing drawn
    Point artAt;        // where the art's top left sits in the element
    std::string script; // optional named behaviour hook; not used by the runtime itself
};

struct SymbolDef {
    std::string name;
    std::string file;  // where it was authored, for messages
    std::vector<StateDef> states;  // at least one
    std::vector<ChildDef> children;
    std::optional<Rect> hit;        // explicit hit rectangle (local units)
    bool blocker = false;           // swallows input that falls on it
    std::optional<TextStyle> text;  // the element is a text field
    std::string initialText;
    bool loop = false;  // play() wraps from the last state to the first

    int stateCount() const { return static_cast<int>(states.size()); }
    // 1-based state of a label, or 0.
    int stateOf(const std::string& label) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].label == label) return static_cast<int>(i) + 1;
        return 0;
    }
    int lastStateOf(const ChildDef& c) const { return c.to == 0 ? stateCount() : c.to; }
};

// A picture: an SVG file under assets/art, known by its id (path without ".svg").
struct ArtDef {
    std::string id;
    std::string file;
    double width = 0, height = 0;
};

}  // namespace rt
