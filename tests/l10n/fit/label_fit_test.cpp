// Every label of the shell, and every name in the language picker, fits its box in every
// language as the desktop renderer draws it (its fonts, shaping, line breaks and shrinking).
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstdio>

#include "fit/fit_rule.h"
#include "shell/languages.h"
#include "shell/string_tables.h"
#include "support/label_texts.h"
#include "tests/support/code_points.h"

namespace {

using l10n_tests::fitProblem;
using l10n_tests::measureFit;

// Output pixels per stage unit: a 1200 x 700 window, and one twice that (a phone's density).
constexpr double kPixelScales[] = {1.0, 2.0};

// Loaded on the first call and then shared by the tests. The path starts from the source
// directory, so the working directory does not matter.
const shell::StringTables& tables() {
    static const shell::StringTables t = shell::StringTables::load(std::string(ESCAPE_SOURCE_DIR) + "/strings");
    return t;
}

// Languages are numbered from 1 to kLanguageCount and the number is used as the index unchanged,
// so entry 0 is not a language the loops here ask for.
const char* codeOf(int language) { return shell::languages()[static_cast<std::size_t>(language)].code; }

// Each entry begins with its own line break, so the result can follow directly on a heading; an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "\n  " + line;
    return out;
}

// Googletest makes a new fixture for each test, so the font cache lasts for one test and is reused
// by all the measurements in it.
class Fit : public testing::Test {
protected:
    native::FontCache fonts;
    const native::FontTable& table = native::FontTable::standard();
};

// Checks the rule on texts with known outcomes before the sweeps below rely on it; a rule that
// never complained would let those pass. All cases keep size 30, so at scale 1 shrinking below
// 22.5 pixels is the limit.
TEST_F(Fit, TheRuleTellsAFittingTextFromOneThatIsTooWideTooSmallOrCutOff) {
    rt::TextStyle box;
    box.w = 300, box.h = 60, box.size = 30, box.align = "center";
    struct Case {
        const char* what;
        const char* text;
        const char* language;
        double width, height;
        const char* problem;  // start of the expected problem, "" for a fit
    } cases[] = {
        {"short word", "play", "EN", 300, 60, ""},
        {"wraps to two lines in a tall box", "new level coming soon", "EN", 200, 110, ""},
        {"shrinks a little", "Komplettlösung", "RM", 190, 40, ""},
        {"needs to shrink too far", "Komplettlösung", "RM", 130, 40, "fits only when shrunk"},
        {"one word far too wide", "Bildschirmhelligkeitseinstellung", "RM", 120, 40, "does not fit"},
        {"Arabic letters and dots taller than the box", "\u0627\u0644\u062A\u0627\u0644\u064A", "AR", 300, 26, "is cut off"},
        {"Thai tone marks and letters taller than the box", "\u0E40\u0E25\u0E48\u0E19\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48", "TI", 300, 30, "is cut off"},
    };
    for (const auto& c : cases) {
        box.w = c.width, box.h = c.height;
        std::string problem = fitProblem(measureFit(fonts, table, c.text, c.language, box, 1.0));
        EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << c.what << ": " << problem;
        // An empty prefix matches whatever problem is reported, so the comparison above proves
        // nothing for the fitting cases. These need the whole answer to be empty.
        if (!*c.problem) {
            EXPECT_EQ(problem, "") << c.what;
        }
    }
}

TEST_F(Fit, EveryLabelFitsItsBoxInEveryLanguage) {
    auto labels = l10n_tests::labelTexts(*l10n_tests::gameLibrary());
    // A lower bound of 53 keeps the sweep from passing because few or no labels were found.
    ASSERT_GE(labels.size(), 48u + 1 + 4);  // both sound states, five level-complete keys
    std::vector<std::string> findings;
    int measured = 0;
    for (const auto& label : labels) {
        ASSERT_TRUE(label.box) << label.symbol << " has no text child txt";
        for (int i = 1; i <= shell::kLanguageCount; ++i) {
            // A key that language i's table lacks yields the text of language 1, which is then
            // measured with language i's code.
            std::string text = shell::lookupText(tables(), i, label.key);
            for (double scale : kPixelScales) {
                std::string problem = fitProblem(measureFit(fonts, table, text, codeOf(i), *label.box, scale));
                // Counted before the verdict is looked at, so fitting texts count too. With 53
                // labels and 33 languages the two scales make 3498 measurements, and the total
                // checked after the loops shows that none was skipped.
                ++measured;
                if (problem.empty()) continue;
                char where[64];
                std::snprintf(where, sizeof where, " at %gx", scale);
                findings.push_back(std::string(codeOf(i)) + " " + label.key + " (" + label.symbol + where + ") \"" + text + "\" " + problem);
            }
        }
    }
    EXPECT_EQ(measured, static_cast<int>(labels.size()) * shell::kLanguageCount * 2);
    EXPECT_TRUE(findings.empty()) << findings.size() << " label texts do not fit:" << joined(findings);
}

TEST_F(Fit, EveryLanguageNameFitsThePickerAndHasItsGlyphsWhateverTheCurrentLanguage) {
    // The box shows the chosen name; the list shows all 33, each in its own script, drawn
    // with the current language's faces and then the table's fallback faces.
    const auto& library = *l10n_tests::gameLibrary();
    // Gives the symbol drawn for a named child of a parent symbol, or an empty string when the
    // parent or the child is not found.
    auto boxOf = [&](const std::string& parent, const std::string& child) -> std::string {
        const rt::SymbolDef* def = library.symbol(parent);
        if (def)
            for (const auto& c : def->children)
                if (c.name == child) return c.symbol;
        return {};
    };
    std::vector<std::pair<std::string, rt::TextStyle>> boxes;
    std::string list = boxOf("Main", "langbox");
    for (const std::string& element : {std::string("combobox"), std::string("langbox.lb1")}) {
        std::string symbol = element == "combobox" ? boxOf("Main", "combobox") : boxOf(list, "lb1");
        auto box = l10n_tests::childTextBox(library, symbol, "txt");
        ASSERT_TRUE(box) << element << " (" << symbol << ") has no text child txt";
        boxes.emplace_back(element, *box);
    }
    // Only lb1 is measured, so its result covers the other entries just as long as they are drawn
    // with the same symbol.
    for (int n = 2; n <= shell::kLanguageCount; ++n)
        EXPECT_EQ(boxOf(list, "lb" + std::to_string(n)), boxOf(list, "lb1")) << "entry " << n << " is drawn unlike the first";

    std::vector<std::string> findings;
    // Every name is paired with every current language, because the current language decides which
    // faces are tried first. For 33 languages and two boxes that makes 2178 layouts, all at scale
    // 1.
    for (int current = 1; current <= shell::kLanguageCount; ++current)
        for (int named = 1; named <= shell::kLanguageCount; ++named) {
            std::string name = shell::languages()[static_cast<std::size_t>(named)].displayName;
            for (const auto& [element, box] : boxes) {
                auto fit = measureFit(fonts, table, name, codeOf(current), box, 1.0);
                std::string where = std::string(codeOf(current)) + " " + element + " \"" + name + "\" ";
                if (std::string problem = fitProblem(fit); !problem.empty()) findings.push_back(where + problem);
                // A name can fit and still lack glyphs, so this check runs whatever the verdict
                // was. Each character is looked up in the font the layout chose for its run, at
                // the size actually drawn, which puts the fallback faces to the test as well.
                for (const auto& line : fit.layout.lines)
                    for (const auto& run : line.runs)
                        for (char32_t c : testing_support::codePoints(run.utf8))
                            if (!TTF_GlyphIsProvided32(fonts.get(run.font, fit.layout.pixels), c)) {
                                char hex[16];
                                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
                                findings.push_back(where + "has no glyph for " + hex + " in " + run.font.path);
                            }
            }
        }
    EXPECT_TRUE(findings.empty()) << findings.size() << " problems:" << joined(findings);
}

}  // namespace
