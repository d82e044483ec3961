#pragma once
// Plain pixel buffers, and the conversions to and from SDL surfaces.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace native {

// Non-premultiplied 0xAARRGGBB pixels, row by row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

Pixels pixelsOf(SDL_Surface* surface);
SDL_Surface* surfaceOf(const Pixels& pixels);  // a new ARGB8888 surface, or nullptr

// Half the size (rounded up), each pixel the average of the 2 x 2 it covers, weighted by
// alpha so that transparent neighbours do not darken the edges of a picture.
Pixels halve(const Pixels& p);

}  // namespace native
