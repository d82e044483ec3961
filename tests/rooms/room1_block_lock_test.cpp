// The cupboard's block lock in "Page11": five shape blocks dealt afresh on every showing, two
// clicks exchange two blocks, the order 1, 3, 2, 5, 4 (circle, square, triangle, hexagon,
// star) opens the cupboard once the card was read. The order counts after an exchange only,
// and a further exchange that leaves it while the view is still shown opens it again. Then the
// cupboard: its inside reachable at every state it goes through.
#include <set>

#include "tests/rooms/room1_game.h"

namespace room1test {
namespace {

class BlockLock : public testing::Test {
protected:
    void SetUp() override { g.enterRoom1(); }
    void clickTwice(int block) {
        std::string m = "mainclip.m" + std::to_string(block);
        ASSERT_TRUE(g.tap(m));
        ASSERT_TRUE(g.tap(m));
    }
    Room1Game g;
};

TEST_F(BlockLock, DealsEveryShapeOnceAndAgainOnEveryShowing) {
    g.hotspot(5);
    std::set<std::vector<int>> deals;
    for (int showing = 0; showing < 5; ++showing) {
        std::vector<int> b = g.blocks();
        EXPECT_EQ(std::set<int>(b.begin(), b.end()), (std::set<int>{1, 2, 3, 4, 5}));
        deals.insert(b);
        g.hotspot(5);
    }
    EXPECT_GE(deals.size(), 4u);
}

TEST_F(BlockLock, TheOrderOpensNothingBeforeTheCardIsReadAndOneMoreExchangeAfter) {
    g.hotspot(5);
    g.solveBlocks();
    EXPECT_EQ(g.blocks(), Room1Game::kBlockOrder);
    EXPECT_FALSE(g.flag("p1"));
    EXPECT_EQ(g.state("cubboard_mc"), 1);
    EXPECT_EQ(g.adverts(), 0);
    // The card read on the spot, over the cupboard: the blocks already in order open nothing
    // until they are exchanged once more; the first click of that pair opens nothing either.
    g.give(16);
    g.readCard();
    ASSERT_TRUE(g.tap("mainclip.m2"));
    EXPECT_FALSE(g.flag("p1"));
    ASSERT_TRUE(g.tap("mainclip.m2"));
    EXPECT_TRUE(g.flag("p1"));
    EXPECT_EQ(g.state("cubboard_mc"), 2);
    EXPECT_EQ(g.adverts(), 1);
    EXPECT_TRUE(g.armed("cupboard_hit"));
    // The rail still runs across the doors: they are off their latch but shut. Shown again,
    // the rail is gone and the right door stands ajar.
    EXPECT_TRUE(g.visible("mainclip"));
    EXPECT_FALSE(g.visible("cubboard_mc.ajar"));
    g.hotspot(5);
    EXPECT_FALSE(g.visible("mainclip"));
    EXPECT_TRUE(g.visible("cubboard_mc.ajar"));
    EXPECT_TRUE(g.armed("cupboard_hit"));
}

TEST_F(BlockLock, ADealInTheOrderIsNoSolutionUntilAnExchange) {
    g.room().setFlag("i8");
    g.hotspot(5);
    for (int showing = 0; showing < 3000 && g.blocks() != Room1Game::kBlockOrder; ++showing) g.hotspot(5);
    ASSERT_EQ(g.blocks(), Room1Game::kBlockOrder) << "no deal in the order in 3000 showings";
    EXPECT_FALSE(g.flag("p1"));
    EXPECT_EQ(g.adverts(), 0);
    clickTwice(4);
    EXPECT_TRUE(g.flag("p1"));
}

TEST_F(BlockLock, AFurtherExchangeThatLeavesTheOrderOpensAgainWhileShown) {
    g.room().setFlag("i8");
    g.hotspot(5);
    g.solveBlocks();
    ASSERT_TRUE(g.flag("p1"));
    EXPECT_EQ(g.adverts(), 1);
    clickTwice(3);
    EXPECT_EQ(g.adverts(), 1) << "a second solution: another advert";
    EXPECT_TRUE(g.flag("p1"));
    EXPECT_EQ(g.state("cubboard_mc"), 2);
    ASSERT_TRUE(g.tap("mainclip.m1"));
    ASSERT_TRUE(g.tap("mainclip.m5"));
    EXPECT_EQ(g.adverts(), 0) << "out of order: nothing";
    ASSERT_TRUE(g.tap("mainclip.m5"));
    ASSERT_TRUE(g.tap("mainclip.m1"));
    EXPECT_EQ(g.adverts(), 1);
    g.hotspot(5);
    EXPECT_FALSE(g.visible("mainclip")) << "from the next showing on the blocks are gone";
    EXPECT_EQ(g.state("cubboard_mc"), 2);
}

TEST_F(BlockLock, LeftAfterOneClickItComesBackWithNoBlockChosen) {
    g.hotspot(5);
    ASSERT_TRUE(g.tap("mainclip.m1"));
    EXPECT_FALSE(g.get("mainclip.m1")["glow"].is_null()) << "the chosen block glows";
    g.hotspot(5);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(g.get("mainclip.m" + std::to_string(k))["glow"].is_null());
    std::vector<int> b = g.blocks();
    ASSERT_TRUE(g.tap("mainclip.m2"));
    ASSERT_TRUE(g.tap("mainclip.m3"));
    std::swap(b[1], b[2]);
    EXPECT_EQ(g.blocks(), b) << "the first click after coming back starts a pair";
}

class Cupboard : public testing::Test {
protected:
    void SetUp() override {
        g.enterRoom1();
        g.playToTheCard();
        g.hotspot(5);
        g.solveBlocks();
        ASSERT_TRUE(g.tap("cupboard_hit"));
        ASSERT_EQ(g.view(), "Page15");
    }
    void throughTheDoors() {
        g.hotspot(5);
        ASSERT_TRUE(g.tap("cupboard_hit"));
        ASSERT_EQ(g.view(), "Page15");
    }
    Room1Game g;
};

TEST_F(Cupboard, ItsFirstOpeningUsesUpTheCardOnlyOnce) {
    EXPECT_EQ(g.held(), (std::vector<int>{1}));
    g.toMainView();
    EXPECT_EQ(g.state("fcubboard_mc"), 2);
    throughTheDoors();
    EXPECT_EQ(g.held(), (std::vector<int>{1}));
}

TEST_F(Cupboard, LeftAfterTheBookMovedTheNetAndTheTapeAreStillWithinReach) {
    ASSERT_TRUE(g.tap("book_mc"));
    g.wait(300);
    g.toMainView();
    EXPECT_EQ(g.state("fcubboard_mc"), 3);
    g.hotspot(5);
    EXPECT_EQ(g.state("cubboard_mc"), 4);
    ASSERT_TRUE(g.tap("cupboard_hit"));
    ASSERT_TRUE(g.tap("tak12"));
    g.hotspot(5);
    EXPECT_EQ(g.state("cubboard_mc"), 5);
    ASSERT_TRUE(g.tap("cupboard_hit"));
    EXPECT_EQ(g.state("book_mc"), 9);
    EXPECT_FALSE(g.visible("tak12"));
    ASSERT_TRUE(g.tap("tak13"));
    g.hotspot(5);
    EXPECT_EQ(g.state("cubboard_mc"), 7);
    ASSERT_TRUE(g.tap("cupboard_hit")) << "the inside stays within reach when it is empty";
    EXPECT_EQ(g.held(), (std::vector<int>{1, 12, 13}));
    g.toMainView();
    EXPECT_EQ(g.state("fcubboard_mc"), 6);
}

}  // namespace
}  // namespace room1test
