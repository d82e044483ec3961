#pragma once
// Pictures the desktop tests look at: PNG files and grabs of an X screen (xwd).
#include <cstdint>
#include <string>
#include <vector>

namespace platform_tests {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
    bool empty() const { return rgb.empty(); }
    uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    // How many pixels in the rectangle differ from `rgb` by more than `tolerance` in a channel.
    int countDifferent(uint32_t colour, int x0, int y0, int x1, int y1, int tolerance = 24) const;
    int countNear(uint32_t colour, int x0, int y0, int x1, int y1, int tolerance = 24) const;
};

Image loadPng(const std::string& file);
// Reads an X window dump (ZPixmap, 24 or 32 bits per pixel, as Xvfb's root window gives).
Image loadXwd(const std::string& file);
bool savePng(const Image& image, const std::string& file);
bool near(uint32_t a, uint32_t b, int tolerance);

}  // namespace platform_tests
