#pragma once
// Paints a laid-out text field into a transparent surface the size of its box.
//
// Lines are aligned as authored and the block is centred vertically by its line height.
// Fonts whose marks reach far above or below their lines (Arabic, Devanagari, Thai) can
// then put ink outside a tight box: the block is moved, by the least amount, so that its
// ink lies inside the box whenever the ink is no larger than the box.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/text_layout.h"

namespace native {

enum class Align { Left, Centre, Right };
Align alignFrom(const std::string& authored);  // "left", "center"/"centre", "right"

// Where the glyphs' visible ink is, in box pixels (right and bottom exclusive); pixels
// fainter than kInkAlpha do not count.
struct TextInk {
    static constexpr int kInkAlpha = 64;
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool insideBox(int boxWidth, int boxHeight) const {
        return !any || (left >= 0 && top >= 0 && right <= boxWidth && bottom <= boxHeight);
    }
};

struct PaintedText {
    SDL_Surface* surface = nullptr;  // boxWidth x boxHeight, ARGB8888, owned by the caller
    TextInk ink;                     // after moving; outside the box = cut off
};

PaintedText paintTextInBox(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight);

// The surface alone (nullptr when the text draws nothing).
SDL_Surface* paintText(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight);

}  // namespace native
