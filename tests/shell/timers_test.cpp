// The level timer counts only while its room is played, the app is active and the options
// panel is closed.
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// Three seconds before the panel and two after it make 5; the five in between must not be made up
// for when it closes.
TEST(LevelTimer, StandsStillWhileTheOptionsPanelIsOpen) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.wait(3000);
    EXPECT_EQ(g.shell()["timeCount1"], 3);
    g.tap("options");
    EXPECT_TRUE(g.shell()["optionsVar"]);
    g.wait(5000);
    EXPECT_EQ(g.shell()["timeCount1"], 3);
    g.tap("closeOp");
    g.wait(2000);
    EXPECT_EQ(g.shell()["timeCount1"], 5);
}

TEST(LevelTimer, StandsStillWhileTheAppIsInactive) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(3 - 2);
    g.wait(2000);
    // Stands for the app going to the background. Simulated time still passes, so a count of 2
    // after six more seconds shows that the timer was really held.
    g.run("deactivate");
    EXPECT_TRUE(g.shell()["gamePauseVar"]);
    g.wait(6000);
    EXPECT_EQ(g.shell()["timeCount1"], 2);
    g.run("activate");
    g.wait(1000);
    EXPECT_EQ(g.shell()["timeCount1"], 3);
}

TEST(LevelTimer, StopsWhenThePlayerLeavesThroughTheLevelSelectButton) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.wait(4000);
    g.tap("options");
    g.wait(600);
    g.tap("levelSelectBtn");
    EXPECT_EQ(g.screen(), "levelpage");
    EXPECT_FALSE(g.shell()["optionsVar"]);
    EXPECT_FALSE(g.get("stopPanel")["visible"]);
    // Five seconds on the level select show that the timer ended with the room and was not merely
    // paused by the panel, which is closed by now.
    g.wait(5000);
    EXPECT_EQ(g.shell()["timeCount1"], 4);
    g.startRoom(2);
    g.wait(1000);
    EXPECT_EQ(g.shell()["timeCount2"], 1) << "the next room counts from its first second";
    EXPECT_EQ(g.shell()["timeCount1"], 4) << "the room that was left gains nothing";
}

// Leaving through the menu is not a finish, so no stored time replaces the count, and it goes on
// from memory: 7 + 3 = 10.
TEST(LevelTimer, AReplayedRoomContinuesItsCount) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(2);
    g.wait(7000);
    g.tap("options");
    g.wait(600);
    g.tap("menuBtn");
    EXPECT_EQ(g.screen(), "playPage");
    g.tap("play_btn");
    g.startRoom(2);
    g.wait(3000);
    EXPECT_EQ(g.shell()["timeCount2"], 10);
}

TEST(Rooms, EveryStartMakesAFreshRoom) {
    StandInGame g;
    EXPECT_EQ(g.run("view")["view"], nullptr) << "no room before the first start";
    EXPECT_EQ(g.run("flags")["flags"], nullptr);
    g.toLevelSelect();
    g.startRoom(1);
    // The counter of created rooms also includes those of earlier tests in the same process, so
    // only the difference of one is compared.
    auto first = testing_support::StandInRoom::created();
    g.playAndFinish(1);
    EXPECT_EQ(g.run("flags")["flags"], json::array({"finished"})) << "the room stays in bgClip after its screen";
    g.tap("nextbtnn");
    g.startRoom(1);
    EXPECT_EQ(testing_support::StandInRoom::created(), first + 1);
    EXPECT_EQ(g.run("view")["view"], "bg1");
    EXPECT_EQ(g.run("flags")["flags"], json::array()) << "its flags start clear";
    EXPECT_TRUE(g.get("options")["visible"]) << "the options button is back after the room hid it";
    EXPECT_FALSE(g.get("ophide")["visible"]) << "the room hides the cover when it starts";
}

// The two delays add up to 800 ms: at 799 the room is still on screen, and one millisecond later
// the next screen is there. The options button goes at once, with the tap on the door.
TEST(Rooms, AFinishedRoomMovesOnAfterThreeHundredPlusFiveHundredMilliseconds) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(3 - 1);
    g.wait(2000);
    g.tap("door");
    EXPECT_FALSE(g.get("options")["visible"]);
    g.wait(799);
    EXPECT_EQ(g.screen(), "addlevel");
    g.wait(1);
    EXPECT_EQ(g.screen(), "escapepage");
}

TEST(GameEnd, AfterTheGameCompleteScreenNothingIsObservedUntilTheTitle) {
    testing_support::TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}});
    StandInGame g(dir.path());
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(3);
    g.tap("later");
    g.tap("nextbtnn1");
    g.tap("level_btn");
    g.startRoom(5);
    // Drops the calls made on the way here, so that the zero counts below concern only the time
    // after the app was deactivated.
    g.calls();
    g.run("deactivate");
    // Forty seconds are long enough for an idle advert to be due. The first run stored 3 s and the
    // replay counts on from there, so an unpaused timer reads 3 + 40 = 43.
    g.wait(40000);
    json calls = g.calls();
    EXPECT_EQ(GameSession::count(calls, "sound", "stopAll"), 0) << "the music goes on";
    EXPECT_EQ(GameSession::count(calls, "fullScreenAdverts", "showCached"), 0) << "no idle advert";
    EXPECT_EQ(g.shell()["timeCount5"], 43) << "the timer is not paused";
    // The title screen observes the app again.
    g.tap("options");
    g.wait(600);
    g.tap("menuBtn");
    // Emptied again, so that the single stopAll expected at the end must come from this second
    // deactivation.
    g.calls();
    g.run("deactivate");
    EXPECT_EQ(GameSession::count(g.calls(), "sound", "stopAll"), 1);
}

}  // namespace
