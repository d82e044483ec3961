#pragma once
// What a desktop's pointer cursor shows: a pointing hand over what a press would reach (an
// element that answers presses, topmost under the pointer), an arrow elsewhere. A frontend
// asks after each frame and after each pointer move, and changes its cursor when told.
#include <optional>

namespace rt {

class Stage;

class PointerCursor {
public:
    // The new look (true: the pointing hand) when it changed since the last call; nothing
    // when it stays. (A hit test of the display at the pointer: cheap enough for every
    // frame, and an element armed or disarmed changes no picture.)
    std::optional<bool> update(Stage& stage);

private:
    bool pointing_ = false;
};

}  // namespace rt
