/*
 * Turns SDL positions and key codes into the stage's: mouse positions are divided by the window's
 * size, touch positions are already fractions of it, and a key without a meaning gives nothing.
 */
#include "platform/sdl/input_mapping.h"

namespace native {

rt::Point windowToStage(double x, double y, int width, int height) {
    // A window without area would divide by zero.
    if (width <= 0 || height <= 0) return {x, y};
    return {x * rt::Stage::kWidth / width, y * rt::Stage::kHeight / height};
}

rt::Point touchToStage(double x, double y) { return {x * rt::Stage::kWidth, y * rt::Stage::kHeight}; }

std::optional<rt::Key> stageKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return rt::Key::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace native
