/*
 * Builds a glow from the picture's alpha alone, held as floats in a padded buffer. outerGlow turns
 * the blur sizes into box radii with boxRadius, widens the canvas to give the blur room, runs
 * boxBlur along rows and then columns in each pass, and writes one flat colour whose alpha comes
 * from the blurred values. The picture itself is not in the result; padX and padY tell how far the
 * glow's corner lies outside the picture's.
 */
#include "platform/sdl/outer_glow.h"

#include <algorithm>
#include <cmath>

namespace native {

namespace {
// One box blur pass along rows (step 1) or columns (step = width), in place.
void boxBlur(std::vector<float>& a, int width, int height, int radius, bool alongRows) {
    // A zero radius leaves the values alone, so a glow may blur along one axis only.
    if (radius <= 0) return;
    int lines = alongRows ? height : width;
    int length = alongRows ? width : height;
    std::size_t step = alongRows ? 1 : static_cast<std::size_t>(width);
    // The copy is needed because the running sum still subtracts original values after their
    // places in a have been overwritten.
    std::vector<float> line(static_cast<std::size_t>(length));
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        std::size_t base = alongRows ? static_cast<std::size_t>(l) * static_cast<std::size_t>(width) : static_cast<std::size_t>(l);
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = a[base + static_cast<std::size_t>(i) * step];
        float sum = 0;
        for (int i = 0; i <= radius && i < length; ++i) sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            a[base + static_cast<std::size_t>(i) * step] = sum * scale;
            // With radius 1 at i = 2, the value at 4 enters and the one at 1 leaves, so the work
            // per pixel does not grow with the radius.
            int enter = i + radius + 1, leave = i - radius;
            if (enter < length) sum += line[static_cast<std::size_t>(enter)];
            if (leave >= 0) sum -= line[static_cast<std::size_t>(leave)];
        }
    }
}
}  // namespace

// A blur of 7 gives 3.5, floored to 3; below 2 the radius is 0 and nothing spreads.
int boxRadius(double blurPixels) { return std::max(0, static_cast<int>(std::floor(blurPixels / 2))); }

GlowImage outerGlow(const Pixels& picture, const rt::Glow& glow, double pixelsPerUnit) {
    GlowImage out;
    int passes = std::clamp(glow.passes, 1, 15);
    int rx = boxRadius(glow.blurX * pixelsPerUnit), ry = boxRadius(glow.blurY * pixelsPerUnit);
    // Each pass reaches rx further, so rx 3 with 2 passes needs 6 pixels a side: a picture 100
    // wide gets a buffer 112 wide.
    out.padX = rx * passes;
    out.padY = ry * passes;
    int w = picture.width + 2 * out.padX, h = picture.height + 2 * out.padY;
    out.pixels.width = w;
    out.pixels.height = h;
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            alpha[static_cast<std::size_t>(y + out.padY) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x + out.padX)] =
                static_cast<float>(picture.at(x, y) >> 24) / 255.0f;
    for (int p = 0; p < passes; ++p) {
        boxBlur(alpha, w, h, rx, true);
        boxBlur(alpha, w, h, ry, false);
    }
    float strength = static_cast<float>(std::max(0.0, glow.strength));
    float opacity = static_cast<float>(std::clamp(glow.alpha, 0.0, 1.0));
    uint32_t rgb = glow.colour & 0xFFFFFF;
    out.pixels.argb.resize(alpha.size());
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // The clamp comes before the opacity, so strength cannot push the glow past its own alpha:
        // 0.5 at strength 3 is cut to 1, and opacity 0.8 makes it 204.
        float a = std::min(1.0f, alpha[i] * strength) * opacity;
        out.pixels.argb[i] = (static_cast<uint32_t>(std::lround(a * 255.0f)) << 24) | rgb;
    }
    return out;
}

}  // namespace native
