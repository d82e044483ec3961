// A text field in each of the 33 languages, drawn to PNG files that a person can look at
// (build/.../tests/platform/pictures/text_XX.png), with every glyph from a font that has it.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_layout.h"
#include "support/fixture_stage.h"
#include "support/images.h"
#include "support/string_tables.h"

namespace {

constexpr uint32_t kBackdrop = 0x46587a;

TEST(LanguagePictures, EveryStringOfEveryTableIsDrawnWithFontsThatHaveItsGlyphs) {
    native::FontCache fonts;
    const auto& table = native::FontTable::standard();
    for (const auto& [code, values] : platform_tests::stringTableValues()) {
        int runs = 0;
        for (const auto& value : values) {
            auto layout = native::layoutText(fonts, table, native::TextRequest{value, code, 32, false, 800, 100});
            for (const auto& line : layout.lines)
                for (const auto& run : line.runs) {
                    ++runs;
                    TTF_Font* font = fonts.get(run.font, 32);
                    for (char32_t c : platform_tests::codePoints(run.utf8)) {
                        if (c == 0x200C || c == 0x200D) continue;
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                            << code << ": U+" << std::hex << static_cast<unsigned>(c) << " in \"" << value << "\" from " << run.font.path;
                    }
                }
        }
        EXPECT_GT(runs, 40) << code;
    }
}

TEST(LanguagePictures, ACaptionInEveryLanguage) {
    auto tables = platform_tests::stringTableValues();
    ASSERT_EQ(tables.size(), 33u);
    platform_tests::FixtureStage fixture("TextBoard");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    for (const auto& [code, values] : tables) {
        std::string text = platform_tests::stringTableEntry(code, "IDS_TR_NEW_LEVEL_COMING_SOON") + " 12";
        fixture.stage->setLanguage(code);
        fixture.find("TextBoard.caption").setText(text);
        renderer.draw(*fixture.stage);
        std::string file = std::string(ESCAPE_TEST_OUTPUT) + "/text_" + code + ".png";
        ASSERT_TRUE(renderer.save(file));
        auto shot = platform_tests::loadPng(file);
        ASSERT_EQ(shot.width, 1200);
        int ink = shot.countNear(0xfff4d6, 100, 280, 1100, 420, 40);
        EXPECT_GT(ink, 1500) << code << ": little text drawn in " << file;
        EXPECT_EQ(shot.countDifferent(kBackdrop, 80, 280, 100, 420, 0), 0) << code << ": text outside its box";
    }
}

TEST(LanguagePictures, ArabicReadsFromTheRight) {
    // Right-aligned or not, the first word of a right-to-left sentence is drawn at its right.
    platform_tests::FixtureStage fixture("TextBoard");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    fixture.stage->setLanguage("AR");
    auto& caption = fixture.find("TextBoard.caption");
    std::string longWord = "\u0627\u0644\u0645\u0633\u062A\u0648\u064A\u0627\u062A";  // a long word
    std::string shortWord = "\u0644\u0627";                                              // a short one
    auto inkColumns = [&](const std::string& text) {
        caption.setText(text);
        renderer.draw(*fixture.stage);
        int left = 1200, right = 0;
        for (int y = 280; y < 420; ++y)
            for (int x = 100; x < 1100; ++x)
                if (platform_tests::near(renderer.pixel(x, y) & 0xFFFFFF, 0xfff4d6, 40)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::make_pair(left, right);
    };
    auto [longLeft, longRight] = inkColumns(longWord);
    auto [shortLeft, shortRight] = inkColumns(shortWord);
    ASSERT_LT(longLeft, longRight);
    ASSERT_LT(shortLeft, shortRight);
    // "long short" reads right to left: the long word's ink is on the right.
    auto [bothLeft, bothRight] = inkColumns(longWord + " " + shortWord);
    caption.setText(longWord + " " + shortWord);
    renderer.draw(*fixture.stage);
    ASSERT_TRUE(renderer.save(std::string(ESCAPE_TEST_OUTPUT) + "/arabic_order.png"));
    int middle = (bothLeft + bothRight) / 2;
    int inkRightHalf = 0, inkLeftHalf = 0;
    for (int y = 280; y < 420; ++y)
        for (int x = bothLeft; x <= bothRight; ++x)
            if (platform_tests::near(renderer.pixel(x, y) & 0xFFFFFF, 0xfff4d6, 40)) (x > middle ? inkRightHalf : inkLeftHalf)++;
    EXPECT_GT(inkRightHalf, inkLeftHalf * 2) << "the long first word should be on the right";
    (void)longLeft;
    (void)longRight;
    (void)shortLeft;
    (void)shortRight;
}

}  // namespace
