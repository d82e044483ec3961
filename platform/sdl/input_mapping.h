#pragma once
// From SDL's input to the stage's: positions, and which keys are the device back key.
#include <SDL2/SDL.h>

#include <optional>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace native {

// A point in a window of `width` x `height` (window units, as mouse events give them)
// to stage units: the stage covers the window exactly, each axis stretched on its own.
rt::Point windowToStage(double x, double y, int width, int height);
// A touch position (0..1 across the window, as finger events give them) to stage units.
rt::Point touchToStage(double x, double y);
// Escape, Backspace and the Android back key are the device back key.
std::optional<rt::Key> stageKey(SDL_Scancode scancode);

}  // namespace native
