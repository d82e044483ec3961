// A text field in each of the 33 languages, drawn to PNG files that a person can look at
// (build/.../tests/platform/pictures/text_XX.png), with every glyph from a font that has it.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_layout.h"
#include "support/fixture_stage.h"
#include "support/images.h"
#include "tests/support/code_points.h"
#include "tests/support/string_table_files.h"

namespace {

// Checks the text of the languages in two ways: by asking the chosen fonts whether they have the
// glyphs, and by drawing captions and counting pixels in the saved or rendered picture. The first
// test stops at the layout and draws nothing. The other two set the language on a fixture stage,
// put text into its caption field, draw it offscreen and look for the caption's colour inside the
// box at x 100..1100, y 280..420.
constexpr uint32_t kBackdrop = 0x46587a;

TEST(LanguagePictures, EveryStringOfEveryTableIsDrawnWithFontsThatHaveItsGlyphs) {
    native::FontCache fonts;
    const auto& table = native::FontTable::standard();
    for (const auto& [code, file] : testing_support::allTableFiles()) {
        int runs = 0;
        for (const auto& value : file->values()) {
            auto layout = native::layoutText(fonts, table, native::TextRequest{value, code, 32, false, 800, 100});
            for (const auto& line : layout.lines)
                for (const auto& run : line.runs) {
                    ++runs;
                    // The layout names a font for each run, so a string may mix fonts; a letter is
                    // looked up in its own run's font and not in one font for the language.
                    TTF_Font* font = fonts.get(run.font, 32);
                    for (char32_t c : testing_support::codePoints(run.utf8)) {
                        // The zero-width non-joiner and joiner only steer how neighbouring letters
                        // join. They show nothing themselves, so a font without glyphs for them is
                        // no failure.
                        if (c == 0x200C || c == 0x200D) continue;
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                            << code << ": U+" << std::hex << static_cast<unsigned>(c) << " in \"" << value << "\" from " << run.font.path;
                    }
                }
        }
        // Without this, a layout that returned no lines would pass, since the glyph check above
        // would not run at all.
        EXPECT_GT(runs, 40) << code;
    }
}

TEST(LanguagePictures, ACaptionInEveryLanguage) {
    auto tables = testing_support::allTableFiles();
    ASSERT_EQ(tables.size(), 33u);
    platform_tests::FixtureStage fixture("TextBoard");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    for (const auto& [code, table] : tables) {
        // A table without this string does not stop the test here: the caption is then just " 12".
        std::string text = table->value("IDS_TR_NEW_LEVEL_COMING_SOON=").value_or("") + " 12";
        fixture.stage->setLanguage(code);
        fixture.find("TextBoard.caption").setText(text);
        renderer.draw(*fixture.stage);
        std::string file = std::string(ESCAPE_TEST_OUTPUT) + "/text_" + code + ".png";
        ASSERT_TRUE(renderer.save(file));
        auto shot = platform_tests::loadPng(file);
        ASSERT_EQ(shot.width, 1200);
        int ink = shot.countNear(0xfff4d6, 100, 280, 1100, 420, 40);
        EXPECT_GT(ink, 1500) << code << ": little text drawn in " << file;
        // The 20 columns left of the box must be exactly the backdrop, with no tolerance, so even
        // a faint edge of a glyph there counts.
        EXPECT_EQ(shot.countDifferent(kBackdrop, 80, 280, 100, 420, 0), 0) << code << ": text outside its box";
    }
}

TEST(LanguagePictures, ArabicReadsFromTheRight) {
    // "long short": in a right-to-left line the first (long) word is on the right of the
    // space and the second (short) one on its left.
    platform_tests::FixtureStage fixture("TextBoard");
    native::OffscreenRenderer renderer(platform_tests::frontendFixture());
    fixture.stage->setLanguage("AR");
    // Nine letters against two, so the widths of the drawn words tell them apart without reading
    // the glyphs.
    std::string longWord = "\u0627\u0644\u0645\u0633\u062A\u0648\u064A\u0627\u062A";
    std::string shortWord = "\u0644\u0627";
    fixture.find("TextBoard.caption").setText(longWord + " " + shortWord);
    renderer.draw(*fixture.stage);
    ASSERT_TRUE(renderer.save(std::string(ESCAPE_TEST_OUTPUT) + "/arabic_order.png"));
    // One flag per column of the picture, set when some row of the box has the caption's colour
    // there.
    std::vector<bool> ink(1200, false);
    for (int y = 280; y < 420; ++y)
        for (int x = 100; x < 1100; ++x)
            if (platform_tests::near(renderer.pixel(x, y) & 0xFFFFFF, 0xfff4d6, 60)) ink[static_cast<std::size_t>(x)] = true;
    // Trims the empty columns on both sides. In a blank picture left stops at 1099, the gap found
    // below is one column wide, and the check for more than 4 fails.
    int left = 100, right = 1099;
    while (left < right && !ink[static_cast<std::size_t>(left)]) ++left;
    while (right > left && !ink[static_cast<std::size_t>(right)]) --right;
    // The widest run of empty columns inside the text is the space between the words.
    int gapStart = 0, gapLength = 0;
    for (int x = left; x <= right;) {
        if (ink[static_cast<std::size_t>(x)]) {
            ++x;
            continue;
        }
        int from = x;
        while (x <= right && !ink[static_cast<std::size_t>(x)]) ++x;
        if (x - from > gapLength) {
            gapStart = from;
            gapLength = x - from;
        }
    }
    ASSERT_GT(gapLength, 4);
    // With ink from 400 to 800 and the gap at 480..500, the parts are 80 and 300, and 300 > 3 * 80
    // passes.
    int leftPart = gapStart - left, rightPart = right - (gapStart + gapLength);
    EXPECT_GT(rightPart, 3 * leftPart) << "the long first word should be on the right (" << leftPart << " | " << rightPart << ")";
}

}  // namespace
