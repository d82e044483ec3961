// Room 2 from its tile on the level select to the level-complete screen, along the whole
// chain, every step a real tap; the tile puzzle solved from the tiles it shows. Checks the
// flags each step reaches, the interstitial request at each of the ten milestones, and the
// score from the counted time.
#include <cmath>

#include "tests/rooms/room2_game.h"

namespace room2test {
namespace {

// The interstitial requests since the last look: exactly `n`.
#define EXPECT_ADVERTS(game, n) EXPECT_EQ(Room2Game::interstitials((game).calls()), (n))

TEST(Room2Walkthrough, FromTheTileToTheLevelCompleteScreen) {
    Room2Game g;
    g.enterRoom2();
    double start = g.time();
    g.calls();

    // 1. The painting, the notebook, the token and the coin.
    g.hotspot(1);
    EXPECT_EQ(g.view(), "zoom1");
    EXPECT_TRUE(g.flag("gap"));
    g.back();
    g.hotspot(4);
    g.tap("thing7");
    g.back();
    g.hotspot(9);
    EXPECT_EQ(g.view(), "zoom7");
    g.tap("thing5");
    g.back();
    g.hotspot(8);
    g.tap("thing6");
    g.back();
    EXPECT_EQ(g.held(), (std::vector<int>{7, 5, 6}));

    // 2. The notebook's close-up.
    g.openPanel(7);
    g.tap("pep1");
    EXPECT_TRUE(g.flag("gap2"));
    EXPECT_EQ(g.state("stobj7"), 2);
    g.closePanel(7);

    // 3. The two locks of the table: the left drawer holds the letter, the right the crank.
    g.hotspot(6);
    EXPECT_EQ(g.view(), "zoom24");
    g.tap("ccc");
    EXPECT_EQ(g.view(), "zoom3");
    g.wait(1);
    g.setDials({3, 4, 1, 2}, 4);
    EXPECT_ADVERTS(g, 1);
    g.wait(100);
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_TRUE(g.flag("open1"));
    g.tap("thing1");
    g.tap("ccc2");
    g.wait(1);
    g.setDials({10, 6, 4, 8}, 10);
    EXPECT_ADVERTS(g, 1);
    g.wait(100);
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_TRUE(g.flag("open3"));
    EXPECT_TRUE(g.flag("fr3"));
    g.tap("thing8");
    EXPECT_EQ(g.held(), (std::vector<int>{5, 6, 1, 8}));

    // 4. The letter, then the chest's upper drawer.
    g.openPanel(1);
    g.tap("pep");
    EXPECT_TRUE(g.flag("gap1"));
    g.closePanel(1);
    g.back();
    g.hotspot(3);
    g.tap("ccc7");
    g.wait(1);
    g.setDials({2, 1, 3, 4}, 4);
    EXPECT_ADVERTS(g, 1);
    g.wait(100);
    EXPECT_EQ(g.view(), "zoom19");
    g.tap("thing2");
    g.tap("thing3");
    EXPECT_EQ(g.held(), (std::vector<int>{5, 6, 8, 2, 3}));
    g.back();

    // 5. The casket on the shelf.
    g.hotspot(13);
    g.use(2, 1);
    EXPECT_ADVERTS(g, 1);
    g.wait(3 * 300 + 1);
    EXPECT_EQ(g.state("lock1"), 5);
    g.tap("thing4");
    g.back();

    // 6. The puzzle box: the crank, then the ship picture.
    g.hotspot(2);
    g.tap("ccc6");
    EXPECT_EQ(g.view(), "zoom13");
    g.use(8, 2);
    EXPECT_EQ(g.state("sww"), 2);
    EXPECT_GT(g.solveTiles(), 0);
    EXPECT_ADVERTS(g, 1);
    g.wait(300);
    EXPECT_EQ(g.view(), "zoom12");
    EXPECT_EQ(g.state("sww"), 3);
    g.tap("thing9");
    g.tap("thing10");
    EXPECT_EQ(g.held(), (std::vector<int>{5, 6, 3, 4, 9, 10}));
    g.back();

    // 7. The knob on the middle drawer of the table.
    g.hotspot(6);
    g.tap("ccc1");
    g.use(9, 3);
    EXPECT_ADVERTS(g, 1);
    g.wait(2 * 300 + 300 + 1);
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_FALSE(g.visible("stop_mc"));
    g.tap("thing11");
    g.back();

    // 8. The five recesses.
    g.hotspot(14);
    g.tap("ccc10");
    EXPECT_EQ(g.view(), "zoom25");
    g.use(3, 4);
    g.use(6, 5);
    g.use(5, 6);
    g.use(10, 7);
    g.use(4, 8);
    g.wait(300);
    EXPECT_EQ(g.view(), "zoom15");
    EXPECT_EQ(g.state("man1"), 2);
    g.tap("thing12");
    g.back();

    // 9. The mirror, then the wall safe.
    g.hotspot(10);
    g.use(12, 9);
    g.wait(4 * 300 + 1);
    g.tap("thing13");
    g.back();
    g.hotspot(11);
    g.use(13, 10);
    EXPECT_ADVERTS(g, 1);
    g.wait(3 * 300 + 1);
    g.tap("thing14");
    g.tap("thing15");
    g.back();

    // 10. The little box, worked in its panel.
    g.openPanel(11);
    g.tap("sps");
    g.tap("sps1");
    g.use(14, 14);
    g.use(15, 15);
    g.wait(300);
    EXPECT_EQ(g.state("obj11"), 4);
    g.tap("pep3");
    g.tap("pep4");
    g.tap("thing18");
    g.closePanel(11);
    EXPECT_TRUE(g.flag("a11"));
    EXPECT_EQ(g.held(), (std::vector<int>{18}));

    // 11. The tape in the television, and its programme.
    g.hotspot(5);
    g.use(18, 11);
    g.tap("retm");
    EXPECT_TRUE(g.visible("stop_mc"));
    g.wait(2000);
    EXPECT_EQ(g.state("tv"), 55);
    EXPECT_TRUE(g.flag("gap15"));
    EXPECT_FALSE(g.visible("stop_mc"));
    g.back();

    // 12. The chest's lower drawer.
    g.hotspot(3);
    g.tap("ccc8");
    g.wait(1);
    g.setDials({4, 6, 10, 8}, 10);
    EXPECT_ADVERTS(g, 1);
    g.wait(100);
    EXPECT_EQ(g.view(), "zoom19");
    g.tap("thing16");
    g.back();

    // 13. The tall cabinet.
    g.hotspot(12);
    g.use(16, 12);
    EXPECT_ADVERTS(g, 1);
    g.tap("lok");
    g.wait(1000);
    EXPECT_EQ(g.state("dep"), 26);
    g.tap("thing17");
    g.back();

    // 14. The door: the room ends on the level-complete screen.
    g.hotspot(7);
    g.tap("ccc9");
    EXPECT_EQ(g.view(), "zoom22");
    g.use(17, 13);
    EXPECT_ADVERTS(g, 1);
    g.wait(2 * 300 + 300);
    EXPECT_EQ(g.view(), "zoom23");
    EXPECT_EQ(g.state("dr"), 5);
    double exitAt = g.time();
    EXPECT_TRUE(g.held().empty());
    g.wait(800);
    EXPECT_EQ(g.screen(), "escapepage");

    // The counted time: whole seconds from the room's start to the score.
    int counted = static_cast<int>(std::floor((exitAt + 300 - (start - 10)) / 1000));
    json shell = g.shell();
    EXPECT_EQ(shell["timeCount2"], counted);
    int score = static_cast<int>(50000.0 / counted * 100);
    EXPECT_EQ(shell["gameScore2"], score);
    EXPECT_EQ(g.get("levelscore_txt")["text"], std::to_string(score));
    EXPECT_GE(shell["selectCnt"].get<int>(), 3);
}

}  // namespace
}  // namespace room2test
