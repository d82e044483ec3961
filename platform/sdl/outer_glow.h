#pragma once
// The outer glow of a picture, as a classic glow filter draws it: the picture's alpha
// spread by `passes` box blurs of blurX x blurY, multiplied by strength (clamped), in the
// glow's colour and alpha. The glow is drawn under the picture.
#include <cstdint>
#include <vector>

#include "platform/sdl/pixels.h"
#include "runtime/glow.h"

namespace native {

struct GlowImage {
    Pixels pixels;
    int padX = 0, padY = 0;  // how far it reaches beyond the picture on each side
};

// `pixelsPerUnit`: pixels of `picture` per stage unit (blur is in stage units).
GlowImage outerGlow(const Pixels& picture, const rt::Glow& glow, double pixelsPerUnit);

// Box radius of one pass for a blur amount in pixels (a box of 2r + 1).
int boxRadius(double blurPixels);

}  // namespace native
