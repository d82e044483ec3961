// Laying out text: shaping, direction, fallback faces, line breaks, shrinking to fit.
#include <gtest/gtest.h>

#include "platform/sdl/text_layout.h"
#include "platform/sdl/text_painter.h"

namespace {

using native::layoutText;
using native::TextRequest;

// Each test gets a fresh font cache and lays out text through layout(), whose roomy default box
// and 40 pixels keep short text on one line at full size, so a test names a box only when wrapping
// or shrinking matters.
class TextLayoutTest : public testing::Test {
protected:
    native::TextLayout layout(const std::string& text, const std::string& language, int boxWidth = 2000, int boxHeight = 200,
                              double pixels = 40, bool bold = false) {
        return layoutText(fonts, native::FontTable::standard(), TextRequest{text, language, pixels, bold, boxWidth, boxHeight});
    }
    // Matches part of the path; the hyphen in "NotoSans-Regular" keeps it from matching faces such
    // as NotoSansHebrew.
    static bool usesFace(const native::TextRun& run, const char* file) { return run.font.path.find(file) != std::string::npos; }

    native::FontCache fonts;
};

// Arabic letters change shape when joined, so the word is laid out whole and then letter by
// letter, and the widths are compared.
TEST_F(TextLayoutTest, ArabicLettersJoinSoTheWordIsNarrowerThanItsLettersApart) {
    std::string word = "\u0627\u0644\u0639\u0628";  // "play"
    auto joined = layout(word, "AR");
    ASSERT_EQ(joined.lines.size(), 1u);
    ASSERT_EQ(joined.lines[0].runs.size(), 1u);
    EXPECT_TRUE(joined.lines[0].runs[0].rightToLeft);
    EXPECT_EQ(joined.lines[0].runs[0].script, "Arab");
    int apart = 0;
    for (const char* letter : {"\u0627", "\u0644", "\u0639", "\u0628"}) apart += layout(letter, "AR").lines[0].width;
    // Ten pixels of margin, so that rounding the four separate widths cannot account for the
    // difference.
    EXPECT_LT(joined.lines[0].width, apart - 10) << "the letters were not shaped together";
}

TEST_F(TextLayoutTest, NumbersInRightToLeftTextStayInOrderOnTheLeftOfTheWords) {
    // Hebrew "level 12": the digits come from the Latin face, read left to right, and sit
    // to the left of the Hebrew word.
    auto l = layout("\u05E9\u05DC\u05D1 12", "HE");
    ASSERT_EQ(l.lines.size(), 1u);
    // Runs are listed as seen from left to right, not in reading order: the number comes second in
    // the text but has index 0. As its run is exactly "12", the space went with the Hebrew.
    const auto& runs = l.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].utf8, "12");
    EXPECT_FALSE(runs[0].rightToLeft);
    EXPECT_TRUE(usesFace(runs[0], "NotoSans-Regular"));
    EXPECT_TRUE(runs[1].rightToLeft);
    EXPECT_TRUE(usesFace(runs[1], "NotoSansHebrew"));
    EXPECT_LT(runs[0].x, runs[1].x);
}

TEST_F(TextLayoutTest, LeftToRightTextKeepsItsOrderAndItsFaces) {
    // One text per language, each expected to stay a single run, since a run carries one face, one
    // script and one direction.
    struct Case {
        const char* language;
        const char* text;
        const char* face;
        const char* script;
    } cases[] = {
        {"EN", "well done", "NotoSans-Regular", "Latn"},
        {"RU", "\u0438\u0433\u0440\u0430\u0442\u044C", "NotoSans-Regular", "Cyrl"},
        {"HI", "\u0916\u0947\u0932\u0947\u0902", "NotoSansDevanagari", "Deva"},
        {"TI", "\u0E40\u0E25\u0E48\u0E19", "NotoSansThai", "Thai"},
        {"JP", "\u30D7\u30EC\u30A4", "NotoSansCJK", "Kana"},
        {"KO", "\uD50C\uB808\uC774", "NotoSansCJK", "Hang"},
    };
    for (const auto& c : cases) {
        auto l = layout(c.text, c.language);
        // ASSERT stops the test before an index past the end; the checks further down use EXPECT
        // so that the remaining cases still run and report.
        ASSERT_EQ(l.lines.size(), 1u) << c.language;
        ASSERT_EQ(l.lines[0].runs.size(), 1u) << c.language;
        const auto& run = l.lines[0].runs[0];
        EXPECT_FALSE(run.rightToLeft) << c.language;
        EXPECT_TRUE(usesFace(run, c.face)) << c.language << ": " << run.font.path;
        EXPECT_EQ(run.script, c.script) << c.language;
        EXPECT_GT(run.width, 0) << c.language;
    }
}

// The digit is ASCII and takes another face than the Thai letters, so one line holds two runs; the
// space stays with the first, since the second is exactly "3".
TEST_F(TextLayoutTest, ThaiDigitsComeFromTheLatinFace) {
    auto l = layout("\u0E14\u0E48\u0E32\u0E19 3", "TI");
    ASSERT_EQ(l.lines.size(), 1u);
    const auto& runs = l.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(usesFace(runs[0], "NotoSansThai"));
    EXPECT_EQ(runs[1].utf8, "3");
    EXPECT_TRUE(usesFace(runs[1], "NotoSans-Regular"));
}

TEST_F(TextLayoutTest, NamesInOtherScriptsAreDrawnByTheFallbackFaces) {
    // The language picker shows each language's name in its own script, whatever the
    // current language is.
    struct Case {
        const char* language;
        const char* text;
        const char* face;
        bool rightToLeft;
    } cases[] = {
        {"EN", "\u65E5\u672C\u8A9E", "NotoSansCJK", false},
        {"EN", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "NotoSansArabic", true},
        {"EN", "\u0939\u093F\u0902\u0926\u0940", "NotoSansDevanagari", false},
        {"EN", "\u05E2\u05B4\u05D1\u05E8\u05B4\u05D9\u05EA", "NotoSansHebrew", true},
        {"AR", "\u0E44\u0E17\u0E22", "NotoSansThai", false},
        {"JP", "\uD55C\uAD6D\uC5B4", "NotoSansCJK", false},
    };
    for (const auto& c : cases) {
        auto l = layout(c.text, c.language);
        ASSERT_EQ(l.lines.size(), 1u) << c.text;
        ASSERT_EQ(l.lines[0].runs.size(), 1u) << c.text;
        const auto& run = l.lines[0].runs[0];
        EXPECT_TRUE(usesFace(run, c.face)) << c.text << ": " << run.font.path;
        // Direction follows the text and not the language asked for: Thai under AR still runs left
        // to right.
        EXPECT_EQ(run.rightToLeft, c.rightToLeft) << c.text;
    }
}

TEST_F(TextLayoutTest, LinesBreakAtTheBoxWidthAtTheLanguagesBreakPoints) {
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"EN", "new level coming soon, come back later"},
        {"TI", "\u0E14\u0E48\u0E32\u0E19\u0E43\u0E2B\u0E21\u0E48\u0E01\u0E33\u0E25\u0E31\u0E07\u0E08\u0E30\u0E21\u0E32\u0E40\u0E23\u0E47\u0E27\u0E46\u0E19\u0E35\u0E49"},  // no spaces
        {"JP", "\u65B0\u3057\u3044\u30EC\u30D9\u30EB\u306F\u3082\u3046\u3059\u3050\u767B\u5834\u3057\u307E\u3059"},
        {"AR", "\u0645\u0633\u062A\u0648\u0649 \u062C\u062F\u064A\u062F \u0642\u0627\u062F\u0645 \u0642\u0631\u064A\u0628\u0627 \u062C\u062F\u0627"},
    };
    for (const auto& c : cases) {
        auto wide = layout(c.text, c.language, 4000, 400);
        ASSERT_EQ(wide.lines.size(), 1u) << c.language;
        // Derived from the measured text, so the test does not depend on exact font widths: a 700
        // pixel line gives a box of 390, too narrow for one line yet with slack for uneven breaks.
        int box = wide.lines[0].width / 2 + 40;
        auto narrow = layout(c.text, c.language, box, 400);
        EXPECT_GE(narrow.lines.size(), 2u) << c.language;
        EXPECT_TRUE(narrow.fits) << c.language;
        // The box is 400 high, so wrapping alone must be enough, without a smaller size.
        EXPECT_EQ(narrow.pixels, 40) << c.language;
        for (const auto& line : narrow.lines) EXPECT_LE(line.width, box) << c.language;
    }
}

TEST_F(TextLayoutTest, TextThatCannotFitShrinksButNotBelowHalfItsSize) {
    // One long word without spaces: a smaller size has to bring it within 400 pixels, and half of
    // 40 is the lowest allowed.
    auto l = layout("Bildschirmhelligkeitseinstellung", "RM", 400, 60, 40);
    EXPECT_LT(l.pixels, 40);
    EXPECT_GE(l.pixels, 20);
    EXPECT_LE(l.lines.size(), 1u);
    EXPECT_LE(l.lines[0].width, 400);

    // 32 letters in 60 pixels leave under 2 pixels each, so the size stops at 20 and the result
    // says that it does not fit.
    auto hopeless = layout("Bildschirmhelligkeitseinstellung", "RM", 60, 60, 40);
    EXPECT_EQ(hopeless.pixels, 20);
    EXPECT_FALSE(hopeless.fits);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextStartNewLines) {
    // The \r\n pair has to count as a single break, otherwise there would be four lines.
    auto l = layout("one\ntwo\r\nthree", "EN");
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(l.lines[2].runs[0].utf8, "three");
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, InkThatWouldLeaveATightBoxIsMovedInside) {
    // Arabic's tall line in a box that is lower than the line: centred by its line, the
    // word's lowest stroke would fall below the box.
    struct Case {
        const char* language;
        const char* text;
        int boxWidth, boxHeight;
        bool bold;
    } cases[] = {
        {"AR", "\u0627\u0644\u062A\u0627\u0644\u064A", 270, 60, true},  // "next" on a button
        {"AR", "\u0627\u0644\u062A\u0627\u0644\u064A", 540, 120, true},
        {"AR", "\u0627\u0644\u062A\u0627\u0644\u064A", 270, 60, false},
        {"HI", "\u0916\u0947\u0932\u0947\u0902", 200, 44, true},
        {"TI", "\u0E40\u0E25\u0E48\u0E19\u0E2D\u0E35\u0E01\u0E04\u0E23\u0E31\u0E49\u0E07", 400, 50, true},
        {"EN", "play again", 300, 40, false},
    };
    for (const auto& c : cases) {
        // The size follows the box: a height of 60 gives 37.8 pixels, 44 gives 27.72.
        double pixels = c.boxHeight * 0.63;
        auto l = layout(c.text, c.language, c.boxWidth, c.boxHeight, pixels, c.bold);
        auto painted = native::paintTextInBox(fonts, l, native::Align::Centre, 0xFFFFFF, c.boxWidth, c.boxHeight);
        ASSERT_NE(painted.surface, nullptr) << c.text;
        EXPECT_EQ(painted.surface->w, c.boxWidth);
        EXPECT_EQ(painted.surface->h, c.boxHeight);
        // Checked first, as ink bounds say nothing about a blank picture.
        EXPECT_TRUE(painted.ink.any) << c.text;
        EXPECT_TRUE(painted.ink.insideBox(c.boxWidth, c.boxHeight))
            << c.language << " ink y " << painted.ink.top << ".." << painted.ink.bottom << " in " << c.boxHeight;
        // Still centred across, and no further from the middle than it must be.
        int middle = (painted.ink.left + painted.ink.right) / 2;
        // The allowance grows with the box: 15 pixels for a width of 270, 29 for 540.
        EXPECT_NEAR(middle, c.boxWidth / 2, c.boxWidth / 20 + 2) << c.text;
        SDL_FreeSurface(painted.surface);
    }
}

TEST_F(TextLayoutTest, InkLargerThanTheBoxIsReportedAsCutOff) {
    // Even at half size the word is far wider than 60 pixels, so moving its ink cannot bring it
    // inside and the painter has to report the overflow.
    auto l = layout("Bildschirmhelligkeitseinstellung", "RM", 60, 20, 40);
    auto painted = native::paintTextInBox(fonts, l, native::Align::Centre, 0xFFFFFF, 60, 20);
    ASSERT_NE(painted.surface, nullptr);
    EXPECT_FALSE(painted.ink.insideBox(60, 20));
    SDL_FreeSurface(painted.surface);
}

}  // namespace
