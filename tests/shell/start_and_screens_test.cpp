// Start-up, the loading view, the screen flow and the exit dialog of the back key.
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// The border is checked to the millisecond: at one before the loading time there is still no
// label, and the last one brings the title.
TEST(StartUp, TitleComesAHundredTicksAndOneSecondAfterStart) {
    StandInGame g;
    EXPECT_EQ(g.screen(), "") << "the loading view has no label";
    EXPECT_TRUE(g.get("preloader")["visible"]);
    g.wait(GameSession::kLoadingMs - 1);
    EXPECT_EQ(g.screen(), "");
    g.wait(1);
    EXPECT_EQ(g.screen(), "playPage");
}

TEST(StartUp, CallsTheServicesInTheirOrder) {
    StandInGame g;
    json calls = g.calls();
    // Stops the test if there are too few calls, since the lines below index the first four.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0]["call"], "start");
    EXPECT_EQ(calls[0]["args"][0], std::string(32, '0'));
    EXPECT_EQ(calls[1]["call"], "keepAwake");
    EXPECT_EQ(calls[2]["call"], "setUpDisplay");
    EXPECT_EQ(calls[3]["call"], "keepAwake");
}

TEST(StartUp, AnEmptyStoreShowsRoomsOneToFourOpenOnPageZero) {
    StandInGame g;
    g.toLevelSelect();
    EXPECT_EQ(g.shell()["cc"], 0);
    EXPECT_EQ(g.get("comlevel")["x"], 51);
    // Page 0 is the first page, so the button back to lower rooms is hidden. The two names run
    // against the direction: "prevlevel" is the one that leads on to rooms 3 and 4.
    EXPECT_FALSE(g.get("nextlevel")["visible"]);
    EXPECT_TRUE(g.get("prevlevel")["visible"]);
    for (int n = 1; n <= 4; ++n) {
        json tile = g.get("levl" + std::to_string(n));
        EXPECT_EQ(tile["state"], 2) << n;
        EXPECT_TRUE(tile["armed"]) << n;
    }
    json five = g.get("levl5");
    EXPECT_EQ(five["state"], 1);
    EXPECT_FALSE(five["armed"]);
    json s = g.shell();
    EXPECT_EQ(s["selectCnt"], 4);
    EXPECT_EQ(s["strloc"], 1);
    EXPECT_EQ(s["lev"], 2);
}

// The parameter is the label of a screen, with the empty string for the loading view; each test
// below runs once per screen.
class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, IsReachable) {
    StandInGame g;
    g.reach(GetParam());
    EXPECT_EQ(g.screen(), GetParam());
}

TEST_P(EveryScreen, BackKeyShowsTheExitDialogAndNoFadesItAway) {
    StandInGame g;
    g.reach(GetParam());
    // The answer tells whether the game took the key for itself; if not, the platform's default
    // would close the app.
    json answer = g.run("key back");
    EXPECT_TRUE(answer["prevented"]) << "the app must not close";
    json dialog = g.get("gamesClose_mc");
    EXPECT_TRUE(dialog["visible"]);
    EXPECT_DOUBLE_EQ(dialog["y"].get<double>(), 332.35);
    EXPECT_EQ(dialog["alpha"], 1);
    EXPECT_EQ(g.get("gamesClose_mc.aru.txt")["text"], "are you sure");
    EXPECT_EQ(g.get("gamesClose_mc.yes_btn.txt")["text"], "yes");
    EXPECT_EQ(g.get("gamesClose_mc.no_btn.txt")["text"], "no");
    g.tap("gamesClose_mc.no_btn");
    // The fade lasts 700 ms. Halfway the dialog must be partly transparent and still visible;
    // after the second half it is hidden, fully transparent and moved down to y = 1500.
    g.wait(350);
    double half = g.get("gamesClose_mc")["alpha"].get<double>();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    EXPECT_TRUE(g.get("gamesClose_mc")["visible"]);
    g.wait(350);
    dialog = g.get("gamesClose_mc");
    EXPECT_FALSE(dialog["visible"]);
    EXPECT_EQ(dialog["y"], 1500);
    EXPECT_EQ(dialog["alpha"], 0);
    EXPECT_EQ(g.screen(), GetParam()) << "the dialog changes nothing behind it";
}

TEST_P(EveryScreen, YesSilencesEverythingAndExits) {
    StandInGame g;
    g.reach(GetParam());
    // Reading the calls also empties the list, so that only those made by the key and the tap are
    // compared below.
    g.calls();
    g.run("key back");
    g.tap("gamesClose_mc.yes_btn");
    json calls = g.calls();
    // The exact count matters as much as the order: click, silence, exit, and nothing after it.
    ASSERT_EQ(calls.size(), 3u) << calls.dump();
    EXPECT_EQ(calls[0], testing_support::buttonClickCall());
    EXPECT_EQ(calls[1]["service"], "sound");
    EXPECT_EQ(calls[1]["call"], "stopAll");
    EXPECT_EQ(calls[2]["service"], "app");
    EXPECT_EQ(calls[2]["call"], "exit");
    EXPECT_TRUE(g.game()->exited());
}

// The last argument names each test after its screen. A test name may not be empty, so the loading
// view needs a word of its own.
INSTANTIATE_TEST_SUITE_P(Shell, EveryScreen,
                         testing::Values("", "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"),
                         [](const testing::TestParamInfo<std::string>& p) {
                             return p.param.empty() ? std::string("loading") : p.param;
                         });

TEST(BackKey, AgainDuringTheFadeBringsTheDialogBackForGood) {
    StandInGame g;
    g.toTitle();
    g.run("key back");
    g.tap("gamesClose_mc.no_btn");
    // At 300 of 700 ms the fade is still running when the key comes again. The 1000 ms afterwards
    // go past the point where it would have ended, so a fade that was not cancelled would have
    // hidden the dialog by then.
    g.wait(300);
    g.run("key back");
    g.wait(1000);
    json dialog = g.get("gamesClose_mc");
    EXPECT_TRUE(dialog["visible"]);
    EXPECT_EQ(dialog["alpha"], 1);
    EXPECT_DOUBLE_EQ(dialog["y"].get<double>(), 332.35);
}

// Unlike the options panel, the exit dialog does not pause the level timer: all three seconds
// count.
TEST(BackKey, TheRoomAndItsTimerGoOnBehindTheDialog) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.run("key back");
    g.wait(3000);
    EXPECT_EQ(g.shell()["timeCount1"], 3);
}

}  // namespace
