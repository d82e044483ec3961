/*
 * Turns PNG files and X window dumps into Images, counts the pixels of a rectangle that are close
 * to a colour, and writes an Image back as a PNG. Both loaders clear the byte above red, so pixels
 * from either source compare alike. A file that cannot be opened or has an unsupported layout
 * gives an empty Image instead of an error.
 */
#include "support/images.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace platform_tests {

// Compares blue, green and red in turn and ignores the top byte; a difference equal to the
// tolerance still counts as near, so 0x10 and 0x28 match at 24.
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// The rectangle takes in x0, y0 but not x1, y1, and is clipped to the image, so it may reach past
// the edges.
int Image::countNear(uint32_t colour, int x0, int y0, int x1, int y1, int tolerance) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
            if (near(at(x, y), colour, tolerance)) ++n;
    return n;
}

int Image::countDifferent(uint32_t colour, int x0, int y0, int x1, int y1, int tolerance) const {
    // Clipped as in countNear: on a 10 by 10 image, 5, 5 to 20, 20 gives 25 pixels, from which the
    // near ones are taken off.
    int area = (std::min(height, y1) - std::max(0, y0)) * (std::min(width, x1) - std::max(0, x0));
    return area - countNear(colour, x0, y0, x1, y1, tolerance);
}

Image loadPng(const std::string& file) {
    Image out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return out;
    out.width = s->w;
    out.height = s->h;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.rgb.push_back(row[x] & 0xFFFFFF);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

Image loadXwd(const std::string& file) {
    Image out;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 100) return out;
    // Header fields are four-byte numbers, most significant byte first, whatever the byte order of
    // the pixels.
    auto card = [&](std::size_t field) {
        std::size_t i = field * 4;
        return (uint32_t(d[i]) << 24) | (uint32_t(d[i + 1]) << 16) | (uint32_t(d[i + 2]) << 8) | uint32_t(d[i + 3]);
    };
    uint32_t headerSize = card(0), format = card(2), width = card(4), height = card(5), byteOrder = card(7);
    uint32_t bitsPerPixel = card(11), bytesPerLine = card(12), colours = card(19);
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) return out;
    // The colour table, 12 bytes an entry, lies between header and pixels: a 100-byte header with
    // 256 colours puts the first pixel at 3172.
    std::size_t start = headerSize + std::size_t{colours} * 12;
    if (d.size() < start + std::size_t{bytesPerLine} * height) return out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgb.resize(std::size_t{width} * height);
    std::size_t bytes = bitsPerPixel / 8;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &d[start + std::size_t{y} * bytesPerLine + x * bytes];
            // With byteOrder 0, the bytes 30 20 10 00 are taken from the last one back, giving
            // 0x102030.
            uint32_t v = 0;
            if (byteOrder == 0)  // least significant byte first
                for (std::size_t k = bytes; k-- > 0;) v = (v << 8) | p[k];
            else
                for (std::size_t k = 0; k < bytes; ++k) v = (v << 8) | p[k];
            out.rgb[std::size_t{y} * width + x] = v & 0xFFFFFF;
        }
    return out;
}

bool savePng(const Image& image, const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < image.width; ++x) row[x] = 0xFF000000u | image.at(x, y);
    }
    SDL_UnlockSurface(s);
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform_tests
