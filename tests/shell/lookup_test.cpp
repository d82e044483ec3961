// The key lookup over a string table, and the fallback for a key that no line holds.
#include <gtest/gtest.h>

#include "shell/string_tables.h"

namespace {

// Pins down how a value is found in a table text and what is shown when it is not there, first on
// small hand-written tables and then on the real ones. A line holds a key if the key, its equals
// sign included, stands at the start and does not come again before the first bar. The value runs
// from there to the bar or the line's end, and the first such line wins. lookupText tries the
// chosen language, then English, then gives back the key.
const std::string kBom = "\xEF\xBB\xBF";

TEST(KeyLookup, FindsTheFirstKeyLineAsTheGameAlwaysDid) {
    struct Case {
        const char* what;
        std::string table;
        const char* key;
        // An empty optional means that no line holds the key, which differs from a line whose
        // value is the empty text.
        std::optional<std::string> value;
    };
    // The equals sign in the key is what keeps IDS_TR_LEVEL_1= from matching the line of level 12.
    // Spaces and a carriage return stay in the value.
    const Case cases[] = {
        {"first line despite the byte-order mark", kBom + "IDS_TR_PLAY=play\nIDS_TR_NO=no\n", "IDS_TR_PLAY=", "play"},
        {"spaces kept at both ends", kBom + "IDS_TR_LEVEL_1=level 1 \nIDS_TR_1_LEVEL= 1 level \n", "IDS_TR_1_LEVEL=", " 1 level "},
        {"first of two equal keys", kBom + "IDS_TR_LEVEL_11=first\nIDS_TR_LEVEL_11=second\n", "IDS_TR_LEVEL_11=", "first"},
        {"a comment never matches", kBom + "//IDS_TR_Title=old\nIDS_TR_Title=new\n", "IDS_TR_Title=", "new"},
        {"a bar ends what is looked at", kBom + "IDS_TR_YES=yes|ignored\n", "IDS_TR_YES=", "yes"},
        {"the key again after the bar does not count", kBom + "IDS_TR_YES=yes|IDS_TR_YES=\n", "IDS_TR_YES=", "yes"},
        {"the key twice in a line is no key line", kBom + "IDS_TR_NO=IDS_TR_NO=\nIDS_TR_NO=no\n", "IDS_TR_NO=", "no"},
        {"a key inside another line is no key line", kBom + "IDS_TR_X=see IDS_TR_NO=\nIDS_TR_NO=no\n", "IDS_TR_NO=", "no"},
        {"a longer key does not match a prefix", kBom + "IDS_TR_LEVEL_1=one\n", "IDS_TR_LEVEL_12=", std::nullopt},
        {"a shorter key matches only at the start", kBom + "IDS_TR_LEVEL_12=twelve\nIDS_TR_LEVEL_1=one\n", "IDS_TR_LEVEL_1=", "one"},
        {"lines after the end-of-document comment are searched",
         kBom + "IDS_TR_A=a\n// end of document DO NOT REMOVE THAT LINE\nIDS_TR_B=b\n", "IDS_TR_B=", "b"},
        {"a carriage return stays part of the value", kBom + "IDS_TR_A=a\r\nIDS_TR_B=b\n", "IDS_TR_A=", "a\r"},
        {"an empty value", kBom + "IDS_TR_A=\n", "IDS_TR_A=", ""},
        {"no byte-order mark", "IDS_TR_A=a", "IDS_TR_A=", "a"},
        {"an absent key", kBom + "IDS_TR_A=a\n", "IDS_TR_B=", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::DecodedTable(c.table).find(c.key), c.value) << c.what;
}

TEST(KeyLookup, AMissingKeyShowsTheEnglishValueThenTheKeyItself) {
    // One slot more than there are languages, so that a language index can be used directly; slot
    // 0 stays empty.
    std::array<std::string, shell::kLanguageCount + 1> raw;
    raw[1] = kBom + "IDS_TR_PLAY=play\nIDS_TR_STAGE_11=stage 11\n";
    for (int i = 2; i <= shell::kLanguageCount; ++i) raw[static_cast<std::size_t>(i)] = kBom + "IDS_TR_PLAY=spielen\n";
    shell::StringTables tables(raw);
    EXPECT_EQ(shell::lookupText(tables, 5, "IDS_TR_PLAY="), "spielen");
    // Language 31 has no such line, so the English one is shown. When English lacks the key too,
    // it comes back with its equals sign.
    EXPECT_EQ(shell::lookupText(tables, 31, "IDS_TR_STAGE_11="), "stage 11");
    EXPECT_EQ(shell::lookupText(tables, 31, "IDS_TR_NOWHERE="), "IDS_TR_NOWHERE=");
    EXPECT_EQ(shell::lookupText(tables, 1, "IDS_TR_NOWHERE="), "IDS_TR_NOWHERE=");
}

TEST(StringTables, AllThirtyThreeLoadAndHoldEveryKeyTheGameLooksUp) {
    auto tables = shell::StringTables::load(std::string(ESCAPE_SOURCE_DIR) + "/strings");
    std::vector<std::string> keys = {"IDS_TR_PLAY=", "IDS_TR_Title=", "IDS_TR_ARE_YOU_SURE=", "IDS_TR_YES=", "IDS_TR_NO=",
                                     "IDS_TR_SOUND_OFF=", "IDS_TR_SOUND_ON=", "IDS_TR_OPTION=", "IDS_TR_MENU=",
                                     "IDS_TR_WALKTHROUGH=", "IDS_TR_LEVEL_SELECT=", "IDS_TR_NEXT=", "IDS_TR_MORE_GAMES=",
                                     "IDS_TR_MORE_ESCAPE_GAMES=", "IDS_TR_REPLAY=", "IDS_TR_CONGRATULATION=",
                                     "IDS_TR_OVER_ALL_TIME=", "IDS_TR_GAME_SCORE=", "IDS_TR_LEVEL_SCORE="};
    for (int n = 1; n <= 5; ++n) keys.push_back("IDS_TR_LEVELCOM_" + std::to_string(n) + "=");
    for (int n = 1; n <= 17; ++n) keys.push_back("IDS_TR_STAGE_" + std::to_string(n) + "=");
    for (int i = 1; i <= shell::kLanguageCount; ++i) {
        shell::DecodedTable table(tables.raw(i));
        // Searches the table itself: lookupText would fall back to English and hide a key that a
        // translation lacks.
        for (const auto& key : keys) EXPECT_TRUE(table.find(key).has_value()) << shell::languages()[static_cast<std::size_t>(i)].code << " " << key;
    }
    // A missing folder has to stop the load instead of giving empty tables.
    EXPECT_THROW(shell::StringTables::load("/nowhere"), std::runtime_error);
}

}  // namespace
