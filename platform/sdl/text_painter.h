#pragma once
// Paints a laid-out text field into a transparent surface the size of its box.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/text_layout.h"

namespace native {

enum class Align { Left, Centre, Right };
Align alignFrom(const std::string& authored);  // "left", "center"/"centre", "right"

// A new ARGB8888 surface of boxWidth x boxHeight (owned by the caller), or nullptr when
// the text draws nothing.
SDL_Surface* paintText(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight);

}  // namespace native
