#pragma once
// The visible tree flattened into draw commands, in paint order, for a backend.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/glow.h"
#include "runtime/symbol.h"

namespace rt {

class Element;
class Stage;

struct DrawCommand {
    enum class Kind { Art, Text };
    Kind kind = Kind::Art;
    Rect dest;       // stage coordinates
    double alpha = 1;
    std::optional<Glow> glow;  // from the element or its nearest glowing ancestor
    const ArtDef* art = nullptr;            // Art
    const std::string* text = nullptr;      // Text
    const TextStyle* style = nullptr;       // Text
    uint32_t colour = 0;                    // Text
    double size = 0;                        // Text, in stage units
    double scale = 1;                       // Text: vertical scale of the box to stage
    // Light added over what is drawn, as a share of its own colour (0: none): the press
    // feedback. Drawn as the same picture or text once more, added at this strength.
    double brighten = 0;
};

// The press feedback: while the pointer holds an element that answers presses (see
// InputRouter::held), its commands and those of its descendants are drawn shrunk about the
// centre of its bounds and brightened. Only the drawing changes: the element's properties
// and its hit area stay as they are.
struct PressLook {
    static constexpr double kMaxShrink = 0.06;      // at most this share of its size...
    static constexpr double kMaxShrinkUnits = 16;   // ...and at most this many stage units
    static constexpr double kBrighten = 0.18;
    // The scale a held element with these stage bounds is drawn at.
    static double scaleFor(const Rect& stageBounds);
};

struct DrawList {
    std::vector<DrawCommand> commands;
    uint64_t revision = 0;  // the stage revision it was built at
};

// Fills `out` with the stage's visible tree (reusing its storage).
void buildDrawList(Stage& stage, DrawList& out);

}  // namespace rt
