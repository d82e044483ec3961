// The level select carousel, its tiles, and the more-games panel.
#include "tests/support/game_settings.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// Drives the level select screen: the carousel, the links behind its tiles and buttons, and the
// more-games panel. The carousel rests at x = 51 - 810 * page, with the page from 0 to 10 in cc
// and the resting x in aa. The arrow called prevlevel goes forward and nextlevel goes back. The
// arrows take no presses during a move, so nextPage waits 1000 for it to end before the test goes
// on. The link tests empty the call log first and then read what one tap added.
void nextPage(StandInGame& g) {
    g.tap("prevlevel");
    g.wait(1000);
}

TEST(Carousel, TenPagesForwardReachTheEndAndHideTheForwardArrow) {
    StandInGame g;
    g.toLevelSelect();
    for (int page = 1; page <= 10; ++page) {
        nextPage(g);
        EXPECT_EQ(g.shell()["cc"], page);
        EXPECT_TRUE(g.get("nextlevel")["visible"]);
    }
    // Ten pages of 810 are 8100, so the strip rests at 51 - 8100 = -8049, and aa must agree with
    // it.
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 8100);
    EXPECT_EQ(g.shell()["aa"], -8049);
    EXPECT_FALSE(g.get("prevlevel")["visible"]);
    g.tap("nextlevel");
    EXPECT_TRUE(g.get("prevlevel")["visible"]);
    g.wait(1000);
    EXPECT_EQ(g.shell()["cc"], 9);
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 7290);
}

TEST(Carousel, APressDuringAMoveDoesNothing) {
    StandInGame g;
    g.toLevelSelect();
    g.tap("prevlevel");
    g.wait(500);
    double halfway = g.get("comlevel")["x"].get<double>();
    EXPECT_LT(halfway, 51);
    EXPECT_GT(halfway, 51 - 810);
    EXPECT_FALSE(g.get("prevlevel")["armed"]);
    // A forward tap that counted by itself would end at page 2, and a tap back by itself at page
    // 0.
    g.run("tap prevlevel");
    g.run("tap nextlevel");
    g.wait(500);
    EXPECT_EQ(g.shell()["cc"], 1);
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 810);
    EXPECT_TRUE(g.get("prevlevel")["armed"]) << "the arrows take presses again after the move";
    nextPage(g);
    EXPECT_EQ(g.shell()["cc"], 2);
}

TEST(Carousel, ThePageSurvivesAVisitToARoom) {
    testing_support::TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}});
    StandInGame g(dir.path());
    g.toLevelSelect();
    nextPage(g);
    nextPage(g);
    // Two tiles a page put tile 5 on page 2, where the carousel already stands, so starting the
    // room needs no paging and cc must still be 2 afterwards.
    g.startRoom(5);
    g.tap("options");
    g.wait(600);
    g.tap("levelSelectBtn");
    EXPECT_EQ(g.shell()["cc"], 2);
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 1620);
    EXPECT_TRUE(g.get("nextlevel")["visible"]);
    EXPECT_TRUE(g.get("prevlevel")["visible"]);
}

TEST(Carousel, LeavingDuringAMoveKeepsThePageItWasGoingTo) {
    StandInGame g;
    g.toLevelSelect();
    g.tap("prevlevel");
    g.wait(100);
    // Tile 1 is still in view at the start of the move.
    g.tap("levl1");
    ASSERT_EQ(g.screen(), "addlevel");
    // Long enough for the move to run out while the room is up. The return must show the target
    // page at rest, x = -759, with the arrows in play.
    g.wait(2000);
    g.tap("options");
    g.wait(600);
    g.tap("levelSelectBtn");
    EXPECT_EQ(g.shell()["cc"], 1);
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 810);
    EXPECT_TRUE(g.get("prevlevel")["armed"]);
}

// The move under way when the player left ends while the level select shows again, in the
// middle of a new move: the arrows stay out of play until the new move ends, so the carousel
// stops on a page.
TEST(Carousel, AMoveLeftBehindDoesNotFreeTheArrowsOfTheNextOne) {
    StandInGame g;
    g.toLevelSelect();
    g.tap("prevlevel");
    g.wait(100);
    g.tap("levl1");
    ASSERT_EQ(g.screen(), "addlevel");
    // Kept short: 100 + 20 + 600 brings the player back at about 720, before the first move's 1000
    // are over. The second move starts there, so 400 later the first has run out and the second is
    // not yet half done.
    g.wait(20);
    g.tap("options");
    g.wait(600);
    g.tap("levelSelectBtn");
    ASSERT_EQ(g.screen(), "levelpage");
    g.tap("prevlevel");
    g.wait(400);  // the first move would have ended by now
    EXPECT_FALSE(g.get("nextlevel")["armed"]);
    g.run("tap nextlevel");
    g.wait(1000);
    EXPECT_EQ(g.shell()["cc"], 2);
    EXPECT_EQ(g.get("comlevel")["x"], 51 - 1620);
    EXPECT_EQ(g.shell()["aa"], 51 - 1620);
}

TEST(OtherGameTiles, OpenTheirStorePageAndLeaveTheLevelSelectAsItWas) {
    StandInGame g;
    g.toLevelSelect();
    for (int page = 0; page <= 10; ++page) {
        for (int tile = 2 * page + 1; tile <= 2 * page + 2; ++tile) {
            // Page p holds tiles 2p + 1 and 2p + 2, so page 2 has 5 and 6. The tiles below 6 start
            // rooms and open no link.
            if (tile < 6) continue;
            // Reading the log empties it, so the count below covers one tap.
            g.calls();
            g.tap("levl" + std::to_string(tile));
            json calls = g.calls();
            ASSERT_EQ(GameSession::count(calls, "links", "open"), 1) << "tile " << tile;
            for (const auto& c : calls) {
                if (c["call"] != "open") continue;
                EXPECT_EQ(c["args"][0], testing_support::gameSettings().otherGameLinks[static_cast<std::size_t>(tile)]);
            }
            EXPECT_EQ(g.screen(), "levelpage");
            EXPECT_EQ(g.shell()["cc"], page);
        }
        if (page < 10) nextPage(g);
    }
    EXPECT_EQ(testing_support::gameSettings().otherGameLinks[10], "https://apps.example.com/store/app/five-rooms-escape") << "tile 10 is this game";
}

TEST(MoreEscapeGames, OpensTheMakersStoreSearch) {
    StandInGame g;
    g.toLevelSelect();
    g.calls();
    g.tap("moreEscape_mc.escape_btn");
    json calls = g.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], testing_support::buttonClickCall());
    EXPECT_EQ(calls[1]["args"][0], testing_support::gameSettings().makerStoreSearch);
}

TEST(MoreGamesPanel, SlidesInAndOutOverSevenTenthsOfASecond) {
    StandInGame g;
    g.toLevelSelect();
    EXPECT_EQ(g.get("gamesPanel_mc")["y"], 1500);
    g.tap("more_btn");
    g.wait(350);
    double y = g.get("gamesPanel_mc")["y"].get<double>();
    EXPECT_LT(y, 1500);
    EXPECT_GT(y, 364);
    g.wait(350);
    EXPECT_EQ(g.get("gamesPanel_mc")["y"], 364);
    g.tap("close_mc");
    g.wait(700);
    EXPECT_EQ(g.get("gamesPanel_mc")["y"], 1500);
}

TEST(MoreGamesPanel, ScrollsWithItsArrowsOneMoveAtATime) {
    StandInGame g;
    g.toLevelSelect();
    g.tap("more_btn");
    g.wait(700);
    EXPECT_FALSE(g.get("down_mc")["visible"]);
    EXPECT_TRUE(g.get("up_mc")["visible"]);
    g.tap("up_mc");
    EXPECT_TRUE(g.get("down_mc")["visible"]);
    g.wait(200);
    g.tap("up_mc");  // still moving: no second move
    g.wait(300);
    // One step is 162; a second one would have left the list at -324.
    EXPECT_EQ(g.get("clip_mc")["y"], -162);
    // Six more steps of 162 from -162 reach -1134, the end of the list.
    for (int i = 0; i < 6; ++i) {
        g.tap("up_mc");
        g.wait(500);
    }
    EXPECT_EQ(g.get("clip_mc")["y"], -1134);
    EXPECT_FALSE(g.get("up_mc")["visible"]) << "the end of the list hides the arrow";
    g.tap("down_mc");
    g.wait(500);
    EXPECT_EQ(g.get("clip_mc")["y"], -972);
    EXPECT_TRUE(g.get("up_mc")["visible"]);
    // Twelve samples, 100 apart, catch a peak of the pulse without knowing its phase.
    double largest = 0;
    for (int i = 0; i < 12; ++i) {
        largest = std::max(largest, g.get("down_mc")["scaleX"].get<double>());
        g.wait(100);
    }
    EXPECT_GT(largest, 1.1) << "the arrows pulse";
}

TEST(MoreGamesPanel, EachEntryOpensItsStorePage) {
    StandInGame g;
    g.toLevelSelect();
    g.tap("more_btn");
    g.wait(700);
    // Entry 5 is in row 2. With the list at 0 the distance is |0 + 324 - 81| = 243, over 170, so
    // up_mc is tapped and a list at -162 brings it down to 81. Taking the entries in rising order
    // means the list has to scroll in one direction.
    for (int entry = 1; entry <= 17; ++entry) {
        // two entries a row, two rows in view: scroll until the entry's row shows
        while (!g.get("link" + std::to_string(entry))["visible"].get<bool>() ||
               std::abs(g.get("clip_mc")["y"].get<double>() + 162 * ((entry - 1) / 2) - 81) > 170) {
            g.tap("up_mc");
            g.wait(500);
        }
        // Emptied after the scrolling, so that taps on the arrow do not count among the two calls.
        g.calls();
        g.tap("link" + std::to_string(entry));
        json calls = g.calls();
        ASSERT_EQ(calls.size(), 2u) << entry;
        EXPECT_EQ(calls[0], testing_support::buttonClickCall()) << entry;
        EXPECT_EQ(calls[1]["args"][0], testing_support::gameSettings().panelLinks[static_cast<std::size_t>(entry)]) << entry;
    }
}

TEST(MoreGamesPanel, IsOnTheFourScreensAfterThePlay) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.playAndFinish(2);
    EXPECT_EQ(g.get("gamesPanel_mc")["y"], 1500);
    EXPECT_FALSE(g.get("down_mc")["visible"]) << "made afresh with its screen";
    g.tap("more_btn");
    g.wait(700);
    EXPECT_EQ(g.get("gamesPanel_mc")["y"], 364);
}

}  // namespace
