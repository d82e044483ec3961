// The draw-list renderer, offscreen: stretching, alpha, glow, text and the press feedback
// as pixels.
#include <gtest/gtest.h>

#include "platform/sdl/offscreen_renderer.h"
#include "support/fixture_stage.h"
#include "support/images.h"

namespace {

using platform_tests::FixtureStage;
using platform_tests::near;

// Draws fixture stages with the offscreen renderer and reads single pixels or whole areas back. A
// change to an element, such as its alpha, glow, text or a press, shows only after the next draw,
// so the tests change the stage, draw again and then sample. Tolerances carry meaning: 0 where
// nothing at all may have been drawn, a few steps where scaling and blending round the colours.
constexpr uint32_t kSwatch = 0x30a050, kBlack = 0x000000, kCaption = 0xfff4d6;

// Drops the top byte, so a pixel can be compared with the 24-bit colours above.
uint32_t rgb(const native::OffscreenRenderer& r, int x, int y) { return r.pixel(x, y) & 0xFFFFFF; }

TEST(Renderer, StretchesTheStageOverTheWholeOutputEachAxisOnItsOwn) {
    // The swatch covers stage units 100..200 in both axes.
    struct Case {
        int w, h;
    } cases[] = {{1200, 700}, {600, 700}, {2400, 350}, {800, 800}};
    FixtureStage fixture("Board");
    for (const auto& c : cases) {
        native::OffscreenRenderer renderer(platform_tests::frontendFixture(), c.w, c.h);
        renderer.draw(*fixture.stage);
        double sx = c.w / 1200.0, sy = c.h / 700.0;
        // Takes stage units and gives the output pixel, cut to a whole number: at 600 x 700 the
        // point (104, 104) is pixel (52, 104).
        auto at = [&](double ux, double uy) { return rgb(renderer, static_cast<int>(ux * sx), static_cast<int>(uy * sy)); };
        // The samples lie 4 units inside and outside the swatch's edges, since a stretched edge
        // may be blended. At 2400 x 350 those 4 units are only 2 pixels in height.
        EXPECT_TRUE(near(at(104, 104), kSwatch, 8)) << c.w << "x" << c.h;
        EXPECT_TRUE(near(at(196, 196), kSwatch, 8)) << c.w << "x" << c.h;
        EXPECT_TRUE(near(at(96, 150), kBlack, 8)) << c.w << "x" << c.h;
        EXPECT_TRUE(near(at(204, 150), kBlack, 8)) << c.w << "x" << c.h;
        EXPECT_TRUE(near(at(150, 96), kBlack, 8)) << c.w << "x" << c.h;
        EXPECT_TRUE(near(at(150, 204), kBlack, 8)) << c.w << "x" << c.h;
    }
}

TEST(Renderer, PicturesAreHalvedWhenTheOutputNeedsNoMoreThanOnePixelPerUnit) {
    FixtureStage fixture("TextBoard");  // one 1200 x 700 picture, too large to pack
    struct Case {
        int w, h;
        // What the textures should take up at 4 bytes a pixel: 3,360,000 for the halved picture,
        // 13,440,000 for the full one. One pixel more in width, 1201, is enough to need the full
        // one, while 600 x 350 is not halved a second time.
        std::size_t bytes;
    } cases[] = {{1200, 700, 1200u * 700 * 4}, {600, 350, 1200u * 700 * 4}, {1201, 700, 2400u * 1400 * 4}, {2400, 1400, 2400u * 1400 * 4}};
    for (const auto& c : cases) {
        native::OffscreenRenderer renderer(platform_tests::frontendFixture(), c.w, c.h);
        renderer.draw(*fixture.stage);
        EXPECT_EQ(renderer.drawer().textures().bytes(), c.bytes) << c.w << "x" << c.h;
        EXPECT_TRUE(near(rgb(renderer, c.w / 2, c.h / 2), 0x46587a, 2)) << c.w << "x" << c.h;
    }
}

TEST(Renderer, AlphaBlendsThePictureOverWhatIsBehind) {
    FixtureStage fixture("Board");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    renderer.draw(*fixture.stage);
    // Half of each channel over black: 0x30 gives 0x18, 0xa0 gives 0x50 and 0x50 gives 0x28.
    EXPECT_TRUE(near(rgb(renderer, 350, 150), 0x185028, 3)) << std::hex << rgb(renderer, 350, 150);  // half of the swatch
    fixture.find("Board.faded").setAlpha(0);
    renderer.draw(*fixture.stage);
    // Exactly black also shows that the second draw kept nothing of the first.
    EXPECT_TRUE(near(rgb(renderer, 350, 150), kBlack, 0));
}

TEST(Renderer, AGlowSurroundsThePictureInItsColourAndFadesAway) {
    FixtureStage fixture("Board");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    renderer.draw(*fixture.stage);
    EXPECT_TRUE(near(rgb(renderer, 596, 150), kBlack, 0));  // no glow yet

    rt::Glow glow;
    glow.colour = 0xFF2000;
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    glow.passes = 2;
    fixture.find("Board.glowing").setGlow(glow);
    renderer.draw(*fixture.stage);
    // Three samples on one row, stepping away from the picture's left side: strong glow, weaker
    // glow, none.
    uint32_t close = rgb(renderer, 597, 150), further = rgb(renderer, 592, 150), far = rgb(renderer, 560, 150);
    EXPECT_GT((close >> 16) & 0xFF, 90u) << std::hex << close;
    // The swatch's green is 0xa0, so a green below 40 shows that the halo has the glow's colour
    // and is not a blur of the picture itself.
    EXPECT_LT((close >> 8) & 0xFF, 40u) << std::hex << close;
    EXPECT_GT((close >> 16) & 0xFF, (further >> 16) & 0xFF);
    EXPECT_GT((further >> 16) & 0xFF, 0u);
    EXPECT_TRUE(near(far, kBlack, 0)) << std::hex << far;
    EXPECT_TRUE(near(rgb(renderer, 650, 150), kSwatch, 4)) << "the glow is drawn under the picture";
    EXPECT_TRUE(near(rgb(renderer, 150, 150), kSwatch, 4)) << "only the glowing element glows";

    // The glow fades with its element.
    fixture.find("Board.glowing").setAlpha(0.5);
    renderer.draw(*fixture.stage);
    EXPECT_LT((rgb(renderer, 597, 150) >> 16) & 0xFF, (close >> 16) & 0xFF);
}

TEST(Renderer, TextIsDrawnInsideItsBoxInItsColour) {
    FixtureStage fixture("Board");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    fixture.find("Board.caption").setText("well done");
    renderer.draw(*fixture.stage);
    // Copies the output row by row into an Image, the order its counting functions expect.
    platform_tests::Image shot;
    shot.width = 1200;
    shot.height = 700;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1200; ++x) shot.rgb.push_back(rgb(renderer, x, y));
    // The caption's box is x 100..1100, y 450..590; the text is centred in it.
    EXPECT_GT(shot.countNear(kCaption, 100, 450, 1100, 590, 10), 800);
    // The tolerance is wider than above because this count must be 0: it catches the dim edges of
    // glyphs too, where 10 would let them pass.
    EXPECT_EQ(shot.countNear(kCaption, 100, 450, 400, 590, 60), 0) << "centred, so the left of the box is empty";
    EXPECT_EQ(shot.countDifferent(kBlack, 0, 590, 1200, 700, 0), 0);
    // The rows above 220 are left out, since the swatches are drawn there.
    EXPECT_EQ(shot.countDifferent(kBlack, 0, 220, 1200, 450, 0), 0);
}

TEST(Renderer, AGlowingTextFieldHasAHaloAroundItsGlyphs) {
    FixtureStage fixture("Board");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    auto& caption = fixture.find("Board.caption");
    caption.setText("I");  // one upright stroke in the middle of the box
    // Draws first, so each call shows the caption as it is at that moment.
    auto redAround = [&] {
        renderer.draw(*fixture.stage);
        int red = 0;
        for (int y = 450; y < 590; ++y)
            for (int x = 540; x < 660; ++x) {
                uint32_t c = rgb(renderer, x, y);
                // Red without green: the caption's own colour has a green of 0xf4 and is not
                // counted.
                if (((c >> 16) & 0xFF) > 80 && ((c >> 8) & 0xFF) < 40) ++red;
            }
        return red;
    };
    EXPECT_EQ(redAround(), 0);
    rt::Glow glow;
    glow.colour = 0xFF0000;
    glow.blurX = glow.blurY = 6;
    glow.strength = 3;
    glow.passes = 2;
    caption.setGlow(glow);
    EXPECT_GT(redAround(), 200);
    // The first drawing's text is still held after the glowing one is made, so the two must be
    // separate entries.
    EXPECT_EQ(renderer.drawer().texts().size(), 2u) << "the plain and the glowing text";
}

TEST(Renderer, AHeldElementIsDrawnSmallerAndBrighterUntilTheRelease) {
    FixtureStage fixture("Board");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    fixture.find("Board.plain").onClick([](rt::Element&) {});  // the swatch at 100..200
    fixture.stage->pointerDown(150, 150);
    renderer.draw(*fixture.stage);
    // Each channel gains the press's share of itself: 0x30a050 becomes about 0x38bd5e.
    uint32_t held = rgb(renderer, 150, 150);
    // All three channels grow by about 1.18: 48 to 56, 160 to 189 and 80 to 94.
    EXPECT_TRUE(near(held, 0x38bd5e, 4)) << std::hex << held;
    // Pixel 101 is inside the swatch at rest, which begins at 100, but outside the held one, which
    // begins at 103.
    EXPECT_TRUE(near(rgb(renderer, 101, 150), kBlack, 8)) << "shrunk by 3 units a side";
    EXPECT_TRUE(near(rgb(renderer, 350, 150), 0x185028, 3)) << "the others are drawn as they were";
    fixture.stage->pointerUp(150, 150);
    renderer.draw(*fixture.stage);
    EXPECT_TRUE(near(rgb(renderer, 150, 150), kSwatch, 4));
    EXPECT_TRUE(near(rgb(renderer, 101, 150), kSwatch, 8));
}

}  // namespace
