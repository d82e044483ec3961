// The outer glow: how far it reaches, how it fades, its colour, strength and passes.
#include <gtest/gtest.h>

#include "platform/sdl/outer_glow.h"

namespace {

using native::outerGlow;
using native::Pixels;

// An opaque square of `side` pixels.
Pixels square(int side) {
    Pixels p;
    p.width = p.height = side;
    p.argb.assign(static_cast<std::size_t>(side * side), 0xFF000000u);
    return p;
}

int alphaAt(const native::GlowImage& g, int x, int y) { return static_cast<int>(g.pixels.at(x, y) >> 24); }

TEST(OuterGlow, ReachesAsFarAsItsPassesSpreadAndFadesOutwards) {
    rt::Glow glow;
    glow.colour = 0xFF3300;
    glow.blurX = glow.blurY = 6;
    glow.strength = 1;
    glow.passes = 2;
    auto g = outerGlow(square(40), glow, 1.0);  // box radius 3, two passes
    EXPECT_EQ(g.padX, 6);
    EXPECT_EQ(g.padY, 6);
    EXPECT_EQ(g.pixels.width, 40 + 12);
    int midY = g.pixels.height / 2;
    // From the picture's left edge outwards, the glow fades to nothing at the pad's end.
    int edge = g.padX;
    EXPECT_GT(alphaAt(g, edge - 1, midY), alphaAt(g, edge - 3, midY));
    EXPECT_GT(alphaAt(g, edge - 3, midY), alphaAt(g, edge - 5, midY));
    EXPECT_GT(alphaAt(g, edge - 5, midY), 0);
    // The outermost pixel of the pad still has a trace: the pad is all the glow needs.
    EXPECT_GT(alphaAt(g, 0, midY), 0);
    EXPECT_LT(alphaAt(g, 0, midY), 10);
    EXPECT_EQ(alphaAt(g, g.padX + 20, midY), 255);  // under the picture's middle
    EXPECT_EQ(g.pixels.at(edge - 2, midY) & 0xFFFFFF, 0xFF3300u);
}

TEST(OuterGlow, StrengthAndAlphaScaleTheGlowAndStrengthIsClamped) {
    struct Case {
        double strength, alpha;
        int atEdgeMin, atEdgeMax;
    } cases[] = {
        {1, 1, 60, 140},    // a box blur's edge is about half
        {4, 1, 250, 255},   // strength pushes it to full
        {4, 0.5, 120, 130}, // then alpha halves it
        {0, 1, 0, 0},       // no strength, no glow
    };
    for (const auto& c : cases) {
        rt::Glow glow;
        glow.blurX = glow.blurY = 8;
        glow.passes = 1;
        glow.strength = c.strength;
        glow.alpha = c.alpha;
        auto g = outerGlow(square(30), glow, 1.0);
        int a = alphaAt(g, g.padX - 1, g.pixels.height / 2);
        EXPECT_GE(a, c.atEdgeMin) << "strength " << c.strength << " alpha " << c.alpha;
        EXPECT_LE(a, c.atEdgeMax) << "strength " << c.strength << " alpha " << c.alpha;
    }
}

TEST(OuterGlow, BlurIsInStageUnitsAndEachAxisHasItsOwn) {
    rt::Glow glow;
    glow.blurX = 10;
    glow.blurY = 0;
    glow.passes = 3;
    auto g = outerGlow(square(20), glow, 2.0);  // a 2x picture: 20 pixels of blur
    EXPECT_EQ(g.padX, 30);                    // radius 10, three passes
    EXPECT_EQ(g.padY, 0);
    EXPECT_EQ(alphaAt(g, g.padX + 10, 0), 255);  // nothing spreads vertically
}

TEST(OuterGlow, FollowsThePictureShapeNotItsBox) {
    // A picture that is transparent but for one opaque pixel in its corner glows there only.
    Pixels p;
    p.width = p.height = 30;
    p.argb.assign(900, 0x00000000u);
    p.argb[0] = 0xFF000000u;
    rt::Glow glow;
    glow.blurX = glow.blurY = 4;
    glow.strength = 10;
    glow.passes = 1;
    auto g = outerGlow(p, glow, 1.0);
    EXPECT_GT(alphaAt(g, g.padX, g.padY), 0);
    EXPECT_EQ(alphaAt(g, g.padX + 20, g.padY + 20), 0);
}

}  // namespace
