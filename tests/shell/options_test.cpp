// The options panel over the playing screen, and the final screen's buttons.
#include "tests/support/game_settings.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// Opens the options panel over a room and uses its controls, then tries the buttons of the final
// screen. Opening sets optionsVar and shows stopPanel at once, while the panel slides from y -350
// to 350 in 500; closing clears both at once and slides it back. Leaving for the level select with
// the panel open must also end with it closed in the next room. Calls to outside services are
// checked by emptying the log and reading it again after the tap.
TEST(OptionsPanel, OpensOverHalfASecondAndBlocksTheRoom) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    json closed = g.get("optionsPanel");
    EXPECT_EQ(closed["x"], 600);
    EXPECT_EQ(closed["y"], -350);
    EXPECT_FALSE(g.get("stopPanel")["visible"]);
    g.calls();
    g.tap("options");
    EXPECT_EQ(GameSession::count(g.calls(), "adverts", "showInterstitial"), 1);
    EXPECT_TRUE(g.shell()["optionsVar"]);
    EXPECT_TRUE(g.get("stopPanel")["visible"]);
    // The reply names the element that took the tap, so this shows that the door was covered and
    // not merely inactive.
    EXPECT_EQ(g.run("tap door")["hit"], "Main.stopPanel") << "nothing behind the panel takes input";
    g.wait(250);
    double y = g.get("optionsPanel")["y"].get<double>();
    EXPECT_GT(y, -350);
    EXPECT_LT(y, 350);
    g.wait(250);
    EXPECT_EQ(g.get("optionsPanel")["y"], 350);
    for (const char* control : {"closeOp", "walk_mc", "menuBtn", "levelSelectBtn", "sound"})
        EXPECT_TRUE(g.get(control)["armed"]) << control;
    g.tap("closeOp");
    EXPECT_FALSE(g.shell()["optionsVar"]);
    EXPECT_FALSE(g.get("stopPanel")["visible"]);
    g.wait(500);
    EXPECT_EQ(g.get("optionsPanel")["y"], -350);
    EXPECT_EQ(g.screen(), "addlevel");
}

TEST(OptionsPanel, TheWalkthroughIsTheCurrentRoomsAndThePanelStaysOpen) {
    // A new game for each room, so a link fixed to room 1 would fail from the second round on.
    for (int room = 1; room <= 4; ++room) {
        StandInGame g;
        g.toLevelSelect();
        g.startRoom(room);
        g.tap("options");
        g.wait(500);
        g.calls();
        g.tap("walk_mc");
        json calls = g.calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], testing_support::buttonClickCall());
        EXPECT_EQ(calls[1]["args"][0], testing_support::gameSettings().walkthroughLinks[static_cast<std::size_t>(room)]);
        EXPECT_TRUE(g.shell()["optionsVar"]) << "the game stays paused";
        EXPECT_EQ(g.get("optionsPanel")["y"], 350);
    }
}

TEST(OptionsPanel, IsClosedAgainWhenThePlayingScreenComesBack) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.tap("options");
    g.wait(500);
    g.tap("levelSelectBtn");
    g.startRoom(2);
    EXPECT_EQ(g.get("optionsPanel")["y"], -350);
    EXPECT_FALSE(g.shell()["optionsVar"]);
}

TEST(OptionsPanel, TheCoverOverTheButtonKeepsItFromTheFinger) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    rt::Element* cover = g.resolve("ophide");
    ASSERT_NE(cover, nullptr);
    cover->setVisible(true);  // as a room does while a close-up is open
    EXPECT_EQ(g.run("tap options")["hit"], "Main.ophide");
    EXPECT_FALSE(g.shell()["optionsVar"]);
}

TEST(FinalScreen, ButtonsGoWhereTheySay) {
    testing_support::TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}});
    StandInGame g(dir.path());
    g.run("rated");
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(3);
    g.tap("nextbtnn1");
    ASSERT_EQ(g.screen(), "compage");
    for (const char* box : {"box1", "box2", "box3"}) {
        rt::Element* caption = g.resolve(std::string(box) + ".label");
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->textSize(), 35.0);
        EXPECT_EQ(caption->textColour(), 0xFFFFFFu);
        EXPECT_FALSE(caption->text().empty());
    }
    // Compared with the state before the tap, so the test does not depend on whether the box
    // starts checked.
    int before = g.get("box3")["state"].get<int>();
    g.tap("box3");
    EXPECT_NE(g.get("box3")["state"], before) << "a check box toggles";
    g.calls();
    g.tap("try_btn");
    g.tap("try_btn2");
    json calls = g.calls();
    ASSERT_EQ(calls.size(), 4u);
    // Two taps give click, link, click, link: the clicks are at 0 and 2, and their links one
    // further.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(calls[i], testing_support::buttonClickCall());
        EXPECT_EQ(calls[i + 1]["args"][0], testing_support::gameSettings().makerStorePage);
    }
    g.tap("rate_btn");
    // The log was emptied by the reading above, so this counts what the rate button asked.
    EXPECT_EQ(GameSession::count(g.calls(), "rating", "isRated"), 1);
    g.tap("level_btn");
    EXPECT_EQ(g.screen(), "levelpage");
}

}  // namespace
