// The 33 string table files as they ship: their format, their lines in the English table's
// order, and translations of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "shell/languages.h"
#include "tests/support/code_points.h"
#include "tests/support/string_table_files.h"

namespace {

using testing_support::TableFile;
using testing_support::tableFile;

const std::string kByteOrderMark = "\xEF\xBB\xBF";
const std::string kEndOfDocument = "// end of document DO NOT REMOVE THAT LINE";

// Language numbers run from 1 to kLanguageCount inclusive; the same number selects a table file
// and indexes shell::languages().
std::vector<int> allLanguages() {
    std::vector<int> out;
    for (int i = 1; i <= shell::kLanguageCount; ++i) out.push_back(i);
    return out;
}

// A line's kind: its key, or "//" for a comment, or "" for a blank line.
std::vector<std::string> shapeOf(const TableFile& file) {
    std::vector<std::string> shape;
    for (const auto& line : file.lines) {
        std::string key = testing_support::keyOf(line);
        // A line that is neither key, comment nor blank keeps its text behind a question mark, so
        // a stray line breaks the comparison of shapes and is printed in the failure.
        shape.push_back(!key.empty() ? key : line.rfind("//", 0) == 0 ? "//" : line.empty() ? "" : "?" + line);
    }
    return shape;
}

// The values of a table by key (first line of a key), without the duplicates.
std::map<std::string, std::string> valuesOf(const TableFile& file) {
    std::map<std::string, std::string> out;
    // The key includes its equals sign, so cutting key.size() characters leaves just the value:
    // "IDS_TR_PLAY=Go" gives "Go". emplace ignores a key that is already there, which is what
    // keeps the first of two lines.
    for (const auto& line : file.lines)
        if (std::string key = testing_support::keyOf(line); !key.empty()) out.emplace(key, line.substr(key.size()));
    return out;
}

TEST(StringTableFiles, AreUtf8WithAByteOrderMarkAndLineFeedsOnly) {
    for (int i : allLanguages()) {
        const TableFile& file = tableFile(i);
        SCOPED_TRACE(file.code);
        EXPECT_EQ(file.raw.substr(0, 3), kByteOrderMark);
        // The search starts at byte 3, just past the mark that the file must begin with.
        EXPECT_EQ(file.raw.find(kByteOrderMark, 3), std::string::npos) << "a second byte-order mark";
        EXPECT_EQ(file.raw.find('\r'), std::string::npos) << "a carriage return would become part of a value";
        EXPECT_EQ(file.raw.find('|'), std::string::npos) << "a bar would cut its line";
        EXPECT_EQ(file.raw.back(), '\n');
        bool valid = true;
        testing_support::codePoints(file.raw, &valid);
        EXPECT_TRUE(valid) << "not UTF-8";
    }
}

// The English table is first held to fixed facts, then its shape becomes the reference for every
// language. Values play no part here; only the kind and order of lines count.
TEST(StringTableFiles, HoldTheEnglishTablesLinesInItsOrder) {
    const TableFile& english = tableFile(1);
    std::vector<std::string> shape = shapeOf(english);
    // Counts lines and not distinct keys, so the two keys checked next contribute two each to the
    // 96.
    auto keyLines = std::count_if(shape.begin(), shape.end(), [](const std::string& s) { return s.rfind("IDS_", 0) == 0; });
    EXPECT_EQ(keyLines, 96);
    for (const char* key : {"IDS_TR_LEVEL_11=", "IDS_TR_LEVEL_12="}) EXPECT_EQ(std::count(shape.begin(), shape.end(), key), 2) << key;
    EXPECT_EQ(std::count(shape.begin(), shape.end(), "//"), 1);
    EXPECT_EQ(std::count(shape.begin(), shape.end(), ""), 2);
    EXPECT_EQ(shape.front(), "IDS_TR_PLAY=");

    for (int i : allLanguages()) {
        const TableFile& file = tableFile(i);
        std::vector<std::string> lines = shapeOf(file);
        if (i == 2) {
            // Portuguese holds the end-of-document comment in its middle; the lines after it
            // are the rest of the table.
            auto at = std::find(file.lines.begin(), file.lines.end(), kEndOfDocument);
            // Has to stop the test here, because erasing at the end position below would be
            // undefined.
            ASSERT_NE(at, file.lines.end()) << file.code << " lacks \"" << kEndOfDocument << "\"";
            auto index = at - file.lines.begin();
            EXPECT_GT(index, 20) << "not in the middle";
            EXPECT_LT(index, static_cast<long>(file.lines.size()) - 20) << "not in the middle";
            // shapeOf adds exactly one entry per line, so an index into file.lines fits the shape
            // as well. Only the first such comment is removed; the one comment of the English
            // shape must still be found in its own place.
            lines.erase(lines.begin() + index);
        }
        EXPECT_EQ(lines, shape) << file.code << " differs from the English table's lines";
    }
}

TEST(StringTableFiles, TranslationsAreTheLanguagesOwnAndKeepTheEnglishSpacesAndNumbers) {
    auto english = valuesOf(tableFile(1));
    // Letters of the script each language is written in, where it is not the Latin one.
    const std::map<std::string, std::pair<char32_t, char32_t>> scripts = {
        {"AR", {0x0600, 0x06FF}}, {"PN", {0x0600, 0x06FF}}, {"HE", {0x0590, 0x05FF}}, {"HI", {0x0900, 0x097F}},
        {"TI", {0x0E00, 0x0E7F}}, {"JP", {0x3040, 0x9FFF}}, {"CH", {0x4E00, 0x9FFF}}, {"KO", {0xAC00, 0xD7AF}},
        {"RU", {0x0400, 0x04FF}}, {"UN", {0x0400, 0x04FF}}, {"SA", {0x0400, 0x04FF}}, {"GK", {0x0370, 0x03FF}},
    };
    // Collects the runs of ASCII digits in order: "3 of 12" gives "3" and "12". They stay strings,
    // so "04" differs from "4". Bytes of multi-byte UTF-8 characters are outside '0' to '9', so
    // digits of other scripts are not collected.
    auto numbers = [](const std::string& s) {
        std::vector<std::string> out;
        bool inNumber = false;
        for (char c : s) {
            bool digit = c >= '0' && c <= '9';
            if (digit && !inNumber) out.emplace_back();
            if (digit) out.back() += c;
            inNumber = digit;
        }
        return out;
    };
    std::map<int, std::map<std::string, std::string>> all;
    // All tables are read before the loop because each language is also compared with the ones
    // before it.
    for (int i : allLanguages()) all[i] = valuesOf(tableFile(i));
    // Starts at 2, since language 1 is the English source itself.
    for (int i = 2; i <= shell::kLanguageCount; ++i) {
        const std::string code = shell::languages()[static_cast<std::size_t>(i)].code;
        const auto& values = all[i];
        int asInEnglish = 0;
        for (const auto& [key, source] : english) {
            auto it = values.find(key);
            ASSERT_NE(it, values.end()) << code << " " << key;
            const std::string& value = it->second;
            EXPECT_FALSE(value.empty()) << code << " " << key;
            if (value == source) ++asInEnglish;
            // Compares only whether a space is there, not how many: one leading space matches two.
            EXPECT_EQ(value.front() == ' ', source.front() == ' ') << code << " " << key << " \"" << value << "\": leading space";
            EXPECT_EQ(value.back() == ' ', source.back() == ' ') << code << " " << key << " \"" << value << "\": trailing space";
            EXPECT_EQ(numbers(value), numbers(source)) << code << " " << key << " \"" << value << "\"";
            // Languages without an entry in scripts skip this check. For the others one character
            // in the range is enough, so a text may mix in Latin words or digits.
            if (auto script = scripts.find(code); script != scripts.end()) {
                auto cps = testing_support::codePoints(value);
                bool own = std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return c >= script->second.first && c <= script->second.second; });
                EXPECT_TRUE(own) << code << " " << key << " \"" << value << "\" has no letter of its script";
            }
        }
        // Short words such as "menu" or "level" are often the same; most texts are not.
        EXPECT_LT(asInEnglish * 4, static_cast<int>(english.size())) << code << ": " << asInEnglish << " texts are the English ones";
        // Looking only at earlier languages compares each pair once; j = 1 brings English in
        // again.
        for (int j = 1; j < i; ++j) {
            int same = 0;
            for (const auto& [key, value] : values) same += all[j][key] == value;
            // Fewer than two thirds of the texts may agree: of 90 texts, 59 equal ones pass (177 <
            // 180) and 60 fail. Integer products avoid a rounded division.
            EXPECT_LT(same * 3, static_cast<int>(values.size()) * 2)
                << code << " repeats " << same << " texts of " << shell::languages()[static_cast<std::size_t>(j)].code;
        }
    }
}

}  // namespace
