// Texts on the screens: the label elements, the fixed texts, the language picker and the
// stored choice.
#include <set>

#include "shell/label_table.h"
#include "shell/languages.h"
#include "shell/string_tables.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;
using testing_support::TempFolder;

namespace {

// Compares what a simulated game displays with texts looked up by language index and key in string
// tables read from the source tree. checkLabels walks the element tree of the screen that is up
// and adds the label symbols it meets to the caller's set, so the label test can visit screen
// after screen and ask at the end which were missed. The language tests pick an entry with the
// pointer, then open a second game on the same folder to see whether the stored choice comes back.
// Index 1 is English.
const shell::StringTables& tables() {
    // Loaded at the first call and shared by the tests that follow, so the returned reference
    // stays valid between them.
    static const shell::StringTables t = shell::StringTables::load(std::string(ESCAPE_SOURCE_DIR) + "/strings");
    return t;
}

std::string text(int language, const std::string& key) { return shell::lookupText(tables(), language, key); }

TEST(LabelTable, HoldsTheFortyEightLabelsAndEachIsInTheAssets) {
    const auto& table = shell::labelTable();
    EXPECT_EQ(table.size(), 48u);
    // Two containers because keys may repeat and symbols may not: 48 rows must give 48 distinct
    // symbols, while the level select key serves two labels.
    std::multiset<std::string> keys;
    std::set<std::string> symbols;
    for (const auto& def : table) {
        keys.insert(def.key);
        symbols.insert(def.symbol);
    }
    EXPECT_EQ(symbols.size(), 48u);
    EXPECT_EQ(keys.count("IDS_TR_LEVEL_SELECT="), 2u);
    StandInGame g;
    for (const auto& def : table) {
        const rt::SymbolDef* sym = g.stage().library().symbol(def.symbol);
        ASSERT_NE(sym, nullptr) << def.symbol;
        bool hasText = false;
        for (const auto& c : sym->children)
            if (c.name == "txt") hasText = g.stage().library().symbol(c.symbol)->text.has_value();
        EXPECT_TRUE(hasText) << def.symbol << " needs a text child txt";
    }
}

// Every label element that is displayed shows the English text of its key.
void checkLabels(StandInGame& g, std::set<std::string>& seen) {
    std::map<std::string, shell::LabelDef> bySymbol;
    for (const auto& def : shell::labelTable()) bySymbol[def.symbol] = def;
    // A std::function, because the lambda has to call itself for the children. The fatal check
    // inside it returns from the current visit alone, so a label without its text child is
    // reported and the walk goes on with its siblings. Visibility is not tested: a hidden element
    // in the tree counts too.
    std::function<void(rt::Element&)> visit = [&](rt::Element& e) {
        auto it = bySymbol.find(e.symbol().name);
        if (it != bySymbol.end()) {
            std::string key = it->second.key;
            // The sound switch names what a tap would do: state 2, reached by switching the sound
            // off, expects the sound-on text.
            if (it->second.kind == shell::LabelKind::SoundSwitch) key = e.state() == 2 ? shell::kSoundOnKey : shell::kSoundOffKey;
            if (it->second.kind == shell::LabelKind::LevelComplete) key = shell::levelCompleteKey(g.shell()["lev"].get<int>());
            ASSERT_NE(e.child("txt"), nullptr);
            EXPECT_EQ(e.child("txt")->text(), text(1, key)) << e.path();
            seen.insert(e.symbol().name);
        }
        for (const auto& c : e.children()) visit(*c);
    };
    visit(g.stage().root());
}

TEST(Labels, EveryLabelShowsItsEnglishTextWhenDisplayed) {
    std::set<std::string> seen;
    testing_support::TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}});
    StandInGame g(dir.path());
    g.wait(10);
    checkLabels(g, seen);  // the exit dialog's
    g.toTitle();
    checkLabels(g, seen);
    // Labels are collected while their screen is up, so checkLabels has to run before the tap that
    // leaves it.
    g.tap("play_btn");
    g.wait(1);
    checkLabels(g, seen);
    g.startRoom(1);
    g.tap("options");
    g.wait(600);
    checkLabels(g, seen);
    g.tap("sound");
    g.wait(1);
    checkLabels(g, seen);
    EXPECT_EQ(g.get("sound.txt")["text"], "sound on");
    g.tap("sound");
    g.wait(1);
    EXPECT_EQ(g.get("sound.txt")["text"], "sound off");
    g.tap("closeOp");
    g.playAndFinish(1);
    checkLabels(g, seen);
    g.tap("nextbtnn");
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(1);
    checkLabels(g, seen);
    g.tap("later");
    g.tap("nextbtnn1");
    g.wait(1);
    checkLabels(g, seen);
    std::vector<std::string> missing;
    for (const auto& def : shell::labelTable())
        if (!seen.count(def.symbol)) missing.push_back(def.symbol);
    EXPECT_TRUE(missing.empty()) << "never displayed: " << testing::PrintToString(missing);
}

TEST(Labels, TheLevelCompleteLabelNamesTheRoomJustFinished) {
    // A label stuck on room 1's text would pass the first round and fail the second.
    for (int room : {1, 4}) {
        StandInGame g;
        g.toLevelSelect();
        g.startRoom(room);
        g.playAndFinish(2);
        g.wait(1);
        EXPECT_EQ(g.get("levelcom.txt")["text"], text(1, "IDS_TR_LEVELCOM_" + std::to_string(room) + "=")) << room;
    }
}

struct LanguageCase {
    // Position in the language table, counted from 1. It also forms the name of the picker entry,
    // so 10 is tapped as lb10.
    int index;
    const char* code;
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, ChangesTheFixedTextsAtOnceAndSurvivesARestart) {
    const int i = GetParam().index;
    const auto& lang = shell::languages()[static_cast<std::size_t>(i)];
    TempFolder dir;
    {
        // The inner scope ends this game before the second one opens the same folder.
        StandInGame g(dir.path());
        g.toTitle();
        EXPECT_EQ(g.get("title1.txt")["text"], text(1, "IDS_TR_Title="));
        EXPECT_EQ(g.get("combobox.txt")["text"], "english");
        EXPECT_EQ(g.get("combobox.flag")["label"], "en");
        EXPECT_FALSE(g.get("langbox")["visible"]);
        g.run("move 185 628");  // over the box: the list shows
        EXPECT_TRUE(g.get("langbox")["visible"]);
        g.tap("lb" + std::to_string(i));
        EXPECT_FALSE(g.get("langbox")["visible"]);
        EXPECT_EQ(g.get("title1.txt")["text"], text(i, "IDS_TR_Title="));
        EXPECT_EQ(g.get("play_btn.txt")["text"], text(i, "IDS_TR_PLAY="));
        EXPECT_EQ(g.get("gamesClose_mc.aru.txt")["text"], text(i, "IDS_TR_ARE_YOU_SURE="));
        EXPECT_EQ(g.get("gamesClose_mc.yes_btn.txt")["text"], text(i, "IDS_TR_YES="));
        EXPECT_EQ(g.get("gamesClose_mc.no_btn.txt")["text"], text(i, "IDS_TR_NO="));
        EXPECT_EQ(g.get("Rate_mc.Rate")["state"], i);
        EXPECT_EQ(g.get("combobox.txt")["text"], lang.displayName);
        EXPECT_EQ(g.get("combobox.flag")["label"], lang.flagState);
        EXPECT_EQ(g.stage().language(), lang.code);
        json stored = g.flushed();
        // The index is stored twice and the name once: a tap on lb10 leaves 10 in both strloc and
        // loc2.
        EXPECT_EQ(stored["strloc"], i);
        EXPECT_EQ(stored["loc1"], lang.displayName);
        EXPECT_EQ(stored["loc2"], i);
    }
    StandInGame g(dir.path());
    g.toTitle();
    g.wait(1);
    EXPECT_EQ(g.shell()["strloc"], i);
    EXPECT_EQ(g.get("title1.txt")["text"], text(i, "IDS_TR_Title="));
    EXPECT_EQ(g.get("play_btn.txt")["text"], text(i, "IDS_TR_PLAY="));
    EXPECT_EQ(g.get("gamesClose_mc.aru.txt")["text"], text(i, "IDS_TR_ARE_YOU_SURE="));
    EXPECT_EQ(g.get("Rate_mc.Rate")["state"], i);
    EXPECT_EQ(g.get("combobox.txt")["text"], lang.displayName);
    EXPECT_EQ(g.get("combobox.flag")["state"], i);
    // The result screen comes up after the restart, so its labels show whether texts displayed
    // later use the restored language too.
    g.tap("play_btn");
    g.tap("levl1");
    g.wait(1);
    g.playAndFinish(1);
    g.wait(1);
    EXPECT_EQ(g.get("levelcom.txt")["text"], text(i, "IDS_TR_LEVELCOM_1="));
    EXPECT_EQ(g.get("nextbtnn.txt")["text"], text(i, "IDS_TR_NEXT="));
}

// The code becomes the suffix of the test's name, so it must be unique among the cases. For
// English the texts do not change, which leaves the picker and the stored values to prove.
INSTANTIATE_TEST_SUITE_P(Shell, LanguageChoice,
                         testing::Values(LanguageCase{10, "AR"}, LanguageCase{13, "HI"}, LanguageCase{7, "JP"},
                                         LanguageCase{32, "TI"}, LanguageCase{33, "UN"}, LanguageCase{1, "EN"}),
                         [](const testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.code); });

TEST(LanguagePicker, ListsEveryLanguageWithItsNameAndFlag) {
    StandInGame g;
    g.toTitle();
    for (int i = 1; i <= shell::kLanguageCount; ++i) {
        const auto& lang = shell::languages()[static_cast<std::size_t>(i)];
        std::string entry = "lb" + std::to_string(i);
        EXPECT_EQ(g.get(entry + ".txt")["text"], lang.displayName);
        EXPECT_EQ(g.get(entry + ".flag")["label"], lang.flagState);
        EXPECT_EQ(g.get(entry + ".flag")["state"], i);
        EXPECT_TRUE(g.get(entry)["armed"]);
    }
}

TEST(LanguagePicker, TheListFollowsThePointer) {
    StandInGame g;
    g.toTitle();
    g.run("move 185 628");
    EXPECT_TRUE(g.get("langbox")["visible"]);
    // The middle move matters: a list that closed as the pointer left the box could not be reached
    // to choose from.
    g.run("move 600 300");  // into the list above the box
    EXPECT_TRUE(g.get("langbox")["visible"]);
    g.run("move 1180 680");  // away from both
    EXPECT_FALSE(g.get("langbox")["visible"]);
}

TEST(StoredLanguage, ABrokenValueLeavesEnglish) {
    TempFolder dir;
    // 99 lies past the last language index, so the game must fall back to 1 in its state as well
    // as in its texts.
    testing_support::presetStore(dir.path(), {{"strloc", 99}});
    StandInGame g(dir.path());
    g.toTitle();
    EXPECT_EQ(g.shell()["strloc"], 1);
    EXPECT_EQ(g.get("title1.txt")["text"], text(1, "IDS_TR_Title="));
}

}  // namespace
