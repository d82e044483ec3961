// The picture puzzle of the box (shw4): pairs of presses exchange pieces, every showing
// deals anew, and the assembled picture opens the box 300 ms after the last press.
#include <set>

#include "tests/rooms/room2_game.h"

namespace room2test {
namespace {

class TilePuzzle : public testing::Test {
protected:
    // Using item 8 on target 2 brings sww to state 2. The fatal assert keeps a test body from
    // running when the box never got that far.
    void SetUp() override {
        g.enterRoom2();
        g.give(8);
        g.hotspot(2);
        g.tap("ccc6");
        g.use(8, 2);
        ASSERT_EQ(g.state("sww"), 2);
    }
    // Reads the tiles in place order, so out[k - 1] is the state of tile k: exchanging s1 and s5
    // swaps p[0] with p[4].
    std::vector<int> pieces() {
        std::vector<int> out;
        for (int k = 1; k <= 9; ++k) out.push_back(g.state("sww.puz.s" + std::to_string(k)));
        return out;
    }
    Room2Game g;
};

TEST_F(TilePuzzle, DealsEveryPieceOnce) {
    std::vector<int> p = pieces();
    // The set drops duplicates, so nine readings match 1 to 9 only if no piece is repeated.
    EXPECT_EQ(std::set<int>(p.begin(), p.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TilePuzzle, TwoPressesExchangeTwoPiecesAndAThirdStartsANewPair) {
    std::vector<int> p = pieces();
    g.tap("sww.puz.s1");
    EXPECT_EQ(pieces(), p) << "the first press of a pair changes nothing on screen";
    g.tap("sww.puz.s5");
    std::swap(p[0], p[4]);
    EXPECT_EQ(pieces(), p);
    // Both earlier pairs are closed, so s9 must wait for s2 instead of pairing with s5.
    g.tap("sww.puz.s9");
    EXPECT_EQ(pieces(), p);
    g.tap("sww.puz.s2");
    std::swap(p[8], p[1]);
    EXPECT_EQ(pieces(), p);
    g.tap("sww.puz.s3");
    g.tap("sww.puz.s3");
    EXPECT_EQ(pieces(), p) << "the same tile twice changes nothing";
}

TEST_F(TilePuzzle, ComingBackDealsANewArrangement) {
    std::vector<std::vector<int>> deals = {pieces()};
    for (int again = 0; again < 4; ++again) {
        g.back();
        g.tap("ccc6");
        deals.push_back(pieces());
    }
    // Five deals with at least four distinct leave room for one chance repeat.
    std::set<std::vector<int>> distinct(deals.begin(), deals.end());
    EXPECT_GE(distinct.size(), 4u) << "five showings, hardly ever the same arrangement twice";
}

TEST_F(TilePuzzle, TheAssembledPictureOpensTheBox300MsAfterTheLastPress) {
    // Empties the call log, so the count below covers only the solve.
    g.calls();
    ASSERT_GT(g.solveTiles(), 0);
    EXPECT_EQ(Room2Game::interstitials(g.calls()), 1);
    EXPECT_FALSE(g.get("sww.puz.s1")["armed"].get<bool>()) << "a solved puzzle takes no more presses";
    // Waiting 299 ms and then 1 ms pins the opening to exactly 300 ms.
    g.wait(299);
    EXPECT_EQ(g.view(), "zoom13");
    EXPECT_FALSE(g.flag("open4"));
    g.wait(1);
    EXPECT_TRUE(g.flag("open4"));
    EXPECT_EQ(g.view(), "zoom12");
    EXPECT_EQ(g.state("sww"), 3);
    EXPECT_FALSE(g.visible("ccc6"));
    EXPECT_TRUE(g.visible("thing9"));
    EXPECT_TRUE(g.visible("thing10"));
}

}  // namespace
}  // namespace room2test
