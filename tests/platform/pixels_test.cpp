// Halving pictures for outputs that need no more than one pixel per stage unit.
#include <gtest/gtest.h>

#include "platform/sdl/pixels.h"

namespace {

native::Pixels filled(int w, int h, uint32_t argb) {
    native::Pixels p;
    p.width = w;
    p.height = h;
    p.argb.assign(static_cast<std::size_t>(w * h), argb);
    return p;
}

TEST(Halve, SizesRoundUpAndFlatColoursStayTheSame) {
    struct Case {
        int w, h, halfW, halfH;
    } cases[] = {{4, 4, 2, 2}, {5, 3, 3, 2}, {1, 1, 1, 1}, {2401, 1400, 1201, 700}};
    for (const auto& c : cases) {
        auto half = native::halve(filled(c.w, c.h, 0xFF30A050));
        EXPECT_EQ(half.width, c.halfW);
        EXPECT_EQ(half.height, c.halfH);
        EXPECT_EQ(half.at(half.width - 1, half.height - 1), 0xFF30A050u) << c.w << "x" << c.h;
    }
}

TEST(Halve, TransparentNeighboursThinTheEdgeWithoutDarkeningIt) {
    auto p = filled(2, 2, 0x00000000);
    p.argb[0] = 0xFFFF2000;  // one opaque orange pixel among transparent black ones
    auto half = native::halve(p);
    ASSERT_EQ(half.width, 1);
    EXPECT_EQ(half.at(0, 0), 0x40FF2000u);  // a quarter covered, still orange
    EXPECT_EQ(native::halve(filled(2, 2, 0)).at(0, 0), 0u);
}

TEST(Halve, SurfacesConvertBothWays) {
    auto p = filled(3, 2, 0x80112233);
    p.argb[5] = 0xFFABCDEF;
    SDL_Surface* s = native::surfaceOf(p);
    ASSERT_NE(s, nullptr);
    auto back = native::pixelsOf(s);
    SDL_FreeSurface(s);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.argb, p.argb);
}

}  // namespace
