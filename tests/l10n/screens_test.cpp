// Every language as a player meets it: chosen in the title screen's picker, it changes the
// fixed texts at once and is stored; after a restart every label element on every screen
// shows that language's own text for its key, as the table file holds it (with its spaces),
// including the level-complete screen after room 4 and both states of the sound switch.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "shell/label_table.h"
#include "shell/languages.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"
#include "tests/support/string_table_files.h"

namespace {

using testing_support::GameSession;
using testing_support::StandInGame;
using testing_support::TempFolder;

class EveryLanguage : public testing::TestWithParam<int> {
protected:
    int language() const { return GetParam(); }
    const shell::Language& info() const { return shell::languages()[static_cast<std::size_t>(language())]; }

    // The text of `key` in the language's table file, read independently of the game.
    std::string expected(const std::string& key) const {
        auto value = testing_support::tableFile(language()).value(key);
        EXPECT_TRUE(value.has_value()) << info().code << " has no line for " << key;
        return value.value_or("<" + key + " missing>");
    }

    // Every label element now displayed shows the text of its key; remembers what it saw.
    void checkDisplayedLabels(StandInGame& g, const std::string& where) {
        std::map<std::string, shell::LabelDef> bySymbol;
        for (const auto& def : shell::labelTable()) bySymbol[def.symbol] = def;
        std::function<void(rt::Element&)> visit = [&](rt::Element& e) {
            if (auto it = bySymbol.find(e.symbol().name); it != bySymbol.end()) {
                std::string key = it->second.key;
                if (it->second.kind == shell::LabelKind::SoundSwitch) key = e.state() == 2 ? shell::kSoundOnKey : shell::kSoundOffKey;
                if (it->second.kind == shell::LabelKind::LevelComplete) key = shell::levelCompleteKey(g.shell()["lev"].get<int>());
                rt::Element* txt = e.child("txt");
                if (txt) EXPECT_EQ(txt->text(), expected(key)) << info().code << " " << where << ": " << e.path() << " (" << key << ")";
                else ADD_FAILURE() << e.path() << " has no txt";
                seenSymbols.insert(e.symbol().name);
                seenKeys.insert(key);
            }
            for (const auto& c : e.children()) visit(*c);
        };
        visit(g.stage().root());
    }

    std::set<std::string> seenSymbols, seenKeys;
};

TEST_P(EveryLanguage, ChosenInThePickerItShowsAtOnceIsStoredAndLabelsEveryScreenAfterARestart) {
    TempFolder dir;
    {
        StandInGame g(dir.path());
        g.toTitle();
        g.chooseLanguage(language());
        // At once, without waiting for anything: the fixed texts, the box and the rate picture.
        EXPECT_EQ(g.get("title1.txt")["text"], expected("IDS_TR_Title="));
        EXPECT_EQ(g.get("play_btn.txt")["text"], expected("IDS_TR_PLAY="));
        EXPECT_EQ(g.get("gamesClose_mc.aru.txt")["text"], expected("IDS_TR_ARE_YOU_SURE="));
        EXPECT_EQ(g.get("gamesClose_mc.yes_btn.txt")["text"], expected("IDS_TR_YES="));
        EXPECT_EQ(g.get("gamesClose_mc.no_btn.txt")["text"], expected("IDS_TR_NO="));
        EXPECT_EQ(g.get("combobox.txt")["text"], info().displayName);
        EXPECT_EQ(g.get("combobox.flag")["label"], info().flagState);
        EXPECT_EQ(g.get("Rate_mc.Rate")["state"], language());
        EXPECT_FALSE(g.get("langbox")["visible"]);
        EXPECT_EQ(g.stage().language(), info().code);
        auto stored = g.flushed();
        EXPECT_EQ(stored["strloc"], language());
        EXPECT_EQ(stored["loc1"], info().displayName);
        EXPECT_EQ(stored["loc2"], language());
    }

    StandInGame g(dir.path());
    g.toTitle();
    g.wait(1);
    EXPECT_EQ(g.stage().language(), info().code);
    EXPECT_EQ(g.get("combobox.txt")["text"], info().displayName);
    EXPECT_EQ(g.get("Rate_mc.Rate")["state"], language());
    checkDisplayedLabels(g, "title");
    g.tap("play_btn");
    g.wait(1);
    checkDisplayedLabels(g, "level select");
    g.startRoom(4);  // pages the carousel to its tile
    g.tap("options");
    g.wait(600);
    checkDisplayedLabels(g, "options, sound playing");
    g.tap("sound");
    g.wait(1);
    checkDisplayedLabels(g, "options, sound off");
    g.tap("closeOp");
    g.wait(600);
    g.playAndFinish(2);
    ASSERT_EQ(g.screen(), "escapepage");
    g.wait(1);
    EXPECT_EQ(g.get("levelcom.txt")["text"], expected("IDS_TR_LEVELCOM_4="));
    checkDisplayedLabels(g, "level complete");
    g.tap("nextbtnn");
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(2);
    g.tap("later");
    ASSERT_EQ(g.screen(), "scorepage");
    checkDisplayedLabels(g, "game complete");
    g.tap("nextbtnn1");
    g.wait(1);
    ASSERT_EQ(g.screen(), "compage");
    checkDisplayedLabels(g, "final screen");

    std::vector<std::string> unseen;
    for (const auto& def : shell::labelTable())
        if (!seenSymbols.count(def.symbol)) unseen.push_back(def.symbol);
    EXPECT_TRUE(unseen.empty()) << "never displayed: " << testing::PrintToString(unseen);
    for (const char* key : {shell::kSoundOffKey, shell::kSoundOnKey, "IDS_TR_LEVELCOM_4="}) EXPECT_TRUE(seenKeys.count(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Picker, EveryLanguage, testing::Range(1, shell::kLanguageCount + 1),
                         [](const testing::TestParamInfo<int>& p) {
                             return std::string(shell::languages()[static_cast<std::size_t>(p.param)].code);
                         });

}  // namespace
