// When the background music starts and stops.
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// The sound calls since the last look, as "stopAll" / "play bgSound 2147483647".
std::vector<std::string> soundCalls(StandInGame& g) {
    // Reading the log empties it, so a call whose result is dropped serves to clear what came
    // before.
    std::vector<std::string> out;
    for (const auto& c : g.calls()) {
        if (c["service"] != "sound") continue;
        std::string s = c["call"];
        // dump would put quotes round a string, so strings are taken as they are and dump is left
        // for the numbers.
        for (const auto& a : c["args"]) s += " " + (a.is_string() ? a.get<std::string>() : a.dump());
        out.push_back(s);
    }
    return out;
}

const std::vector<std::string> kRestart = {"stopAll", "play bgSound 2147483647"};

TEST(Music, StartsFromTheBeginningOnTheTitleScreen) {
    StandInGame g;
    g.toTitle();
    EXPECT_EQ(soundCalls(g), kRestart);
}

TEST(Music, StopsWhenTheAppGoesAwayAndComesBackWithIt) {
    StandInGame g;
    g.toLevelSelect();
    soundCalls(g);
    g.run("deactivate");
    EXPECT_EQ(soundCalls(g), std::vector<std::string>{"stopAll"});
    g.run("activate");
    // Coming back starts the music without another stopAll, since leaving has already silenced it.
    EXPECT_EQ(soundCalls(g), std::vector<std::string>{"play bgSound 2147483647"});
}

TEST(Music, TheMenuButtonRestartsItFromTheBeginning) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.tap("options");
    g.wait(600);
    soundCalls(g);
    g.tap("menuBtn");
    EXPECT_EQ(g.screen(), "playPage");
    // The order counts: the click comes first, and both stopAll calls must precede the play or
    // they would silence the new music.
    EXPECT_EQ(soundCalls(g), (std::vector<std::string>{"play button 1", "stopAll", "stopAll", "play bgSound 2147483647"}));
}

TEST(Music, SwitchedOffItStaysOffUntilSwitchedOn) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.tap("options");
    g.wait(600);
    EXPECT_EQ(g.get("sound")["state"], 1);
    soundCalls(g);
    g.tap("sound");
    EXPECT_EQ(soundCalls(g), (std::vector<std::string>{"play button 1", "stopAll"})) << "the click, then silence";
    json s = g.shell();
    EXPECT_TRUE(s["pauseSoundVar"]);
    // soundVar stays true while the sound is off; pauseSoundVar is the flag that changes.
    EXPECT_TRUE(s["soundVar"]);
    EXPECT_EQ(g.get("sound")["state"], 2);
    g.tap("menuBtn");
    // There is no button click in the list: with the sound off the press is silent as well.
    EXPECT_EQ(soundCalls(g), (std::vector<std::string>{"stopAll", "stopAll"})) << "the title does not start it";
    g.run("deactivate");
    g.run("activate");
    EXPECT_EQ(soundCalls(g), std::vector<std::string>{"stopAll"}) << "neither does coming back";
    g.tap("play_btn");
    g.startRoom(2);
    g.tap("options");
    g.wait(600);
    EXPECT_EQ(g.get("sound")["state"], 2) << "the switch remembers";
    g.tap("sound");
    // The list covers everything since the return to the app, so the taps in between added no
    // sound, and switching on gives no click of its own.
    EXPECT_EQ(soundCalls(g), std::vector<std::string>{"play bgSound 2147483647"});
    EXPECT_FALSE(g.shell()["pauseSoundVar"]);
    EXPECT_EQ(g.get("sound")["state"], 1);
}

TEST(Music, ARestartBringsTheSoundBack) {
    testing_support::TempFolder dir;
    {
        StandInGame g(dir.path());
        g.toLevelSelect();
        g.startRoom(1);
        g.tap("options");
        g.wait(600);
        g.tap("sound");
    }
    StandInGame g(dir.path());
    g.toTitle();
    // The first game ended with the sound off, yet a new game on the same folder plays: the choice
    // lasts for one run.
    EXPECT_EQ(soundCalls(g), kRestart);
}

}  // namespace
