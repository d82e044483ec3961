/*
 * Moves images between SDL surfaces and tightly packed Pixels, and shrinks them. Both conversions
 * copy row by row, since a surface's pitch may be wider than its pixels while a Pixels row is
 * exactly width values long. The surface given to pixelsOf stays the caller's; only the converted
 * copy is freed.
 */
#include "platform/sdl/pixels.h"

#include <algorithm>

namespace native {

Pixels pixelsOf(SDL_Surface* surface) {
    Pixels p;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion gives an empty 0 x 0 picture.
    if (!argb) return p;
    p.width = argb->w;
    p.height = argb->h;
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + p.width, p.argb.begin() + static_cast<std::ptrdiff_t>(y) * p.width);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return p;
}

// The caller owns the returned surface and must free it.
SDL_Surface* surfaceOf(const Pixels& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y)
        std::copy(p.argb.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * p.width,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
    SDL_UnlockSurface(s);
    return s;
}

Pixels halve(const Pixels& p) {
    Pixels out;
    out.width = (p.width + 1) / 2;
    out.height = (p.height + 1) / 2;
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // At an odd edge the last column or row is read twice: for width 5, x = 2 asks
                    // for columns 4 and 5 and gets 4 both times, so n still ends at 4.
                    int sx = std::min(2 * x + dx, p.width - 1), sy = std::min(2 * y + dy, p.height - 1);
                    uint32_t v = p.at(sx, sy), va = v >> 24;
                    a += va;
                    r += ((v >> 16) & 0xFF) * va;
                    g += ((v >> 8) & 0xFF) * va;
                    b += (v & 0xFF) * va;
                    ++n;
                }
            uint32_t value = 0;
            // Alpha is averaged over the samples, but colour is divided by the alpha sum: one
            // opaque red pixel among three clear ones gives alpha (255 + 2) / 4 = 64 with red
            // still 255. A fully clear block stays 0, which also avoids a division by zero.
            if (a > 0)
                value = (((a + n / 2) / n) << 24) | (((r + a / 2) / a) << 16) | (((g + a / 2) / a) << 8) | ((b + a / 2) / a);
            out.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] = value;
        }
    return out;
}

}  // namespace native
