// The language -> font table and the glyphs of every string table.
#include <gtest/gtest.h>

#include <set>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/font_table.h"
#include "tests/support/code_points.h"
#include "tests/support/string_table_files.h"

namespace {

TEST(FontTable, NamesEveryStringTableLanguageAndRightToLeftOnlyForArabicHebrewAndPersian) {
    const auto& table = native::FontTable::standard();
    auto tables = testing_support::allTableFiles();
    ASSERT_EQ(tables.size(), 33u);
    std::set<std::string> codes, rtl;
    for (const auto& [code, fonts] : table.languages()) {
        codes.insert(code);
        if (fonts.rightToLeft) rtl.insert(code);
    }
    for (const auto& [code, file] : tables) EXPECT_TRUE(codes.count(code)) << code << " has no fonts";
    // With the loop above, equal counts also rule out a font entry for a language that has no
    // table.
    EXPECT_EQ(codes.size(), tables.size());
    // Comparing whole sets catches a language wrongly marked right-to-left as well as one that
    // lacks the mark.
    EXPECT_EQ(rtl, (std::set<std::string>{"AR", "HE", "PN"}));
}

TEST(FontTable, EveryCharacterOfEveryStringTableHasAGlyphInTheFontsOfItsLanguage) {
    const auto& table = native::FontTable::standard();
    native::FontCache fonts;
    for (const auto& [code, file] : testing_support::allTableFiles()) {
        const auto& language = table.forLanguage(code);
        // Gathers the characters of the whole table before failing, and being a set it lists each
        // one once however often it occurs.
        std::set<char32_t> missing;
        int checked = 0;
        for (const auto& value : file->values())
            for (char32_t c : testing_support::codePoints(value)) {
                if (c == 0x200C || c == 0x200D) continue;  // joiners draw nothing
                // The faces act as a fallback list: one face with the glyph is enough, but regular
                // and bold are looked up separately, and a character missing in either weight
                // counts as missing. The two weights may find it in different faces.
                bool found = false;
                for (const auto& face : language.faces) found = found || fonts.hasGlyph(face.regular, c);
                bool foundBold = false;
                for (const auto& face : language.faces) foundBold = foundBold || fonts.hasGlyph(face.bold, c);
                if (!found || !foundBold) missing.insert(c);
                ++checked;
            }
        // Without a minimum, a table that yielded no values would pass with nothing checked.
        // Repeated characters count each time, joiners do not.
        EXPECT_GT(checked, 200) << code;
        std::string list;
        for (char32_t c : missing) {
            // Sixteen bytes are enough: even eight hexadecimal digits need only 12 with the
            // prefix, the space and the terminator.
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
            list += buf;
        }
        EXPECT_TRUE(missing.empty()) << code << " lacks glyphs for " << list;
    }
}

TEST(FontTable, ScriptsGetTheirOwnFaceFirst) {
    struct Case {
        const char* code;
        const char* file;
        // Selects a face inside a collection file: Japanese, Korean and Chinese share one .ttc and
        // differ only in this number, so the file name alone would not tell them apart.
        long index;
    } cases[] = {
        {"AR", "NotoSansArabic-Regular.ttf", 0}, {"PN", "NotoSansArabic-Regular.ttf", 0},
        {"HE", "NotoSansHebrew-Regular.ttf", 0}, {"HI", "NotoSansDevanagari-Regular.ttf", 0},
        {"TI", "NotoSansThai-Regular.ttf", 0},   {"JP", "NotoSansCJK-Regular.ttc", 0},
        {"KO", "NotoSansCJK-Regular.ttc", 1},    {"CH", "NotoSansCJK-Regular.ttc", 2},
        {"RU", "NotoSans-Regular.ttf", 0},       {"EN", "NotoSans-Regular.ttf", 0},
        {"ZZ", "NotoSans-Regular.ttf", 0},  // unknown: the default language's
    };
    const auto& table = native::FontTable::standard();
    for (const auto& c : cases) {
        const auto& face = table.forLanguage(c.code).faces.front().regular;
        // Searches for the name within the path, so the folder the fonts lie in does not matter.
        EXPECT_NE(face.path.find(c.file), std::string::npos) << c.code << ": " << face.path;
        EXPECT_EQ(face.index, c.index) << c.code;
    }
}

}  // namespace
