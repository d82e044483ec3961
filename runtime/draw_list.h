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
};

struct DrawList {
    std::vector<DrawCommand> commands;
    uint64_t revision = 0;  // the stage revision it was built at
};

// Fills `out` with the stage's visible tree (reusing its storage).
void buildDrawList(Stage& stage, DrawList& out);

}  // namespace rt
