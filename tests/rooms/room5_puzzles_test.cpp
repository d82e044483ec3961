// Room 5's puzzles through real taps: the six-slot board in any order and its small copy on
// the lectern, the memory game (a miss, a quick press during the look, a fresh deal at every
// showing, the last pair), the two dial locks that wait for their condition, the inlay tray
// with its two hearts and the chest's medallion plate.
#include <algorithm>
#include <map>

#include "tests/rooms/room5_game.h"

namespace room5test {
namespace {

// --- the six-slot board ----------------------------------------------------------------

class Room5Board : public testing::TestWithParam<std::vector<int>> {
protected:
    void SetUp() override {
        g.enterRoom();
        g.toBoard();
        // Takes off the calls recorded so far, so that adverts() counts only what the tiles cause.
        g.calls();
    }
    Room5Game g;
};

TEST_P(Room5Board, AnyTileInAnySocketAndTheSixthOpensTheMemoryGame) {
    const std::vector<int>& items = GetParam();  // the tile put in socket k
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Socket k has drop target 27 + k, and a tile shows there as state item - 14: tile 21 in
        // socket 1 goes to target 28 and shows 7.
        int item = items[k], socket = static_cast<int>(k) + 1, target = 27 + socket;
        g.use(item, target);
        EXPECT_EQ(g.state("place28.puz.s" + std::to_string(socket)), item - 14) << "item " << item << " shows its picture";
        EXPECT_EQ(g.room().var("pyvar" + std::to_string(socket)), item - 14);
        EXPECT_EQ(g.room().var("mcc"), socket);
        // Each of the first five tiles closes its own target and nothing more; the sixth alone
        // switches the board to state 2 and brings the advert.
        if (socket < 6) {
            EXPECT_FALSE(g.visible("hitstobj" + std::to_string(target)));
            EXPECT_EQ(g.state("place28"), 1);
            EXPECT_EQ(g.adverts(), 0);
        }
    }
    EXPECT_EQ(g.state("place28"), 2) << "at once";
    EXPECT_EQ(g.adverts(), 1);
    EXPECT_TRUE(g.allCardsDown());
    EXPECT_EQ(g.held(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Room, Room5Board,
                         testing::Values(std::vector<int>{16, 17, 18, 19, 20, 21}, std::vector<int>{21, 20, 19, 18, 17, 16},
                                         std::vector<int>{18, 21, 16, 20, 17, 19}),
                         [](const testing::TestParamInfo<std::vector<int>>& p) {
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores, so the order itself serves as the name: 16 to 21 gives
                             // Tiles161718192021.
                             std::string name = "Tiles";
                             for (int item : p.param) name += std::to_string(item);
                             return name;
                         });

TEST_F(Room5, TheLecternsCopyShowsTheSocketsAsFilledThenEveryTileDown) {
    g.toBoard();
    // Target 29 is socket 2, where tile 19 shows 5; target 31 is socket 4, where tile 16 shows 2.
    g.use(19, 29);
    g.use(16, 31);
    g.back();
    ASSERT_EQ(g.view(), "zoom6");
    // The first six entries mirror the sockets, with 1 for an empty one; the last six are the
    // pictures 2 to 7 in order.
    const std::vector<int> expected = {1, 5, 1, 2, 1, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 1; k <= kCards; ++k) EXPECT_EQ(g.state("cabinet.cu.puz.s" + std::to_string(k)), expected[k - 1]) << "tile " << k;

    g.tap("zss1");
    EXPECT_EQ(g.state("place28.puz.s2"), 5) << "the board shows the tiles placed before";
    EXPECT_EQ(g.state("place28.puz.s4"), 2);
    EXPECT_FALSE(g.visible("hitstobj29")) << "a filled socket takes no further tile";
    EXPECT_FALSE(g.visible("hitstobj31"));
    EXPECT_TRUE(g.visible("hitstobj28"));
    EXPECT_EQ(g.held(), (std::vector<int>{17, 18, 20, 21}));
    // Fills the four sockets left, 1, 3, 5 and 6. The last of these tiles is the sixth overall, so
    // it starts the memory game.
    for (auto [item, target] : {std::pair{17, 28}, {18, 30}, {20, 32}, {21, 33}}) g.use(item, target);
    ASSERT_EQ(g.state("place28"), 2);
    g.back();
    for (int k = 1; k <= kCards; ++k) EXPECT_EQ(g.state("cabinet.cu.puz.s" + std::to_string(k)), 1) << "tile " << k << " down";
    g.tap("zss1");
    EXPECT_EQ(g.state("place28"), 2) << "shown again, the board holds the memory game";
}

// --- the memory game ---------------------------------------------------------------------

TEST_F(Room5, AMissTurnsEveryCardDownThePairsFoundIncluded100MsLater) {
    g.completeBoard();
    // The deal differs from run to run, so it is learnt first; after that a sure match and a sure
    // miss can be picked from it.
    std::vector<int> pictures = g.learnPictures();
    // A pair found (face up, or turned now) and then a miss.
    std::map<int, std::vector<int>> cardsOf;
    for (int k = 1; k <= kCards; ++k) cardsOf[pictures[static_cast<std::size_t>(k)]].push_back(k);
    ASSERT_EQ(cardsOf.size(), 6u);
    for (const auto& [picture, cards] : cardsOf) EXPECT_EQ(cards.size(), 2u) << "picture " << picture << " on two cards";
    std::vector<int> found;
    // Pairs matched after the last miss are still up, so a face-up card belongs to a found pair.
    // With none up, the pair with the lowest picture is turned instead.
    for (const auto& [picture, cards] : cardsOf)
        if (g.state(Room5Game::card(cards[0])) != 1) found = cards;
    if (found.empty()) {
        found = cardsOf.begin()->second;
        g.tap(Room5Game::card(found[0]));
        g.tap(Room5Game::card(found[1]));
    }
    std::vector<int> down;
    for (int k = 1; k <= kCards; ++k)
        if (g.state(Room5Game::card(k)) == 1) down.push_back(k);
    // Both cards of a pair not yet found are in this list, so the twin of down[0] has to be passed
    // over to get a miss.
    auto other = std::find_if(down.begin(), down.end(), [&](int k) { return pictures[static_cast<std::size_t>(k)] != pictures[static_cast<std::size_t>(down[0])]; });
    ASSERT_NE(other, down.end());
    g.tap(Room5Game::card(down[0]));
    g.tap(Room5Game::card(*other));
    // At 99 ms all four cards must still be up; the hundredth turns them down together.
    g.wait(kLookMs - 1);
    for (int k : {found[0], found[1], down[0], *other}) EXPECT_GT(g.state(Room5Game::card(k)), 1) << "card " << k << " up";
    g.wait(1);
    EXPECT_TRUE(g.allCardsDown());
    EXPECT_EQ(g.room().var("myvar" + std::to_string(found[0])), 1) << "the room's copy follows";
    EXPECT_FALSE(g.flag("open1"));
}

TEST_F(Room5, AMissThenAQuickThirdPressLeavesTheGameWinnable) {
    g.completeBoard();
    auto [a, b] = g.turnUntilAMiss();
    ASSERT_NE(a, 0) << "the deal paired 1 and 2, 3 and 4, ...";
    int third = 0;
    // The first card still face down belongs neither to the missed pair nor to a pair matched
    // before it.
    for (int k = 1; k <= kCards && third == 0; ++k)
        if (g.state(Room5Game::card(k)) == 1) third = k;
    // The press lands 50 ms into the 100 ms look, and the second half-wait ends that look exactly.
    g.wait(kLookMs / 2);
    EXPECT_EQ(g.tapReceiver(Room5Game::card(third)), "") << "within the look no card takes a press";
    EXPECT_EQ(g.state(Room5Game::card(third)), 1);
    g.wait(kLookMs / 2);
    EXPECT_TRUE(g.allCardsDown());
    g.tap(Room5Game::card(third));  // every card takes presses again in the same step
    EXPECT_GT(g.state(Room5Game::card(third)), 1);
    int partner = third == a ? b : a;
    g.tap(Room5Game::card(partner));
    // The two cards just turned may match or miss. Waiting a full look covers both cases, so the
    // solver starts with no miss pending.
    g.wait(kLookMs);
    g.calls();
    EXPECT_GT(g.solveMemory("shr1.s", kCards), 0);
    EXPECT_EQ(g.adverts(), 1);
    g.wait(kOutcomeMs);
    EXPECT_TRUE(g.flag("open1"));
}

TEST_F(Room5, TheMemoryGameIsDealtAfreshAtEveryShowingOfTheBoard) {
    g.completeBoard();
    std::vector<int> first = g.learnPictures();
    g.back();
    g.tap("zss1");
    EXPECT_TRUE(g.allCardsDown()) << "a half-finished game is lost";
    std::vector<int> second = g.learnPictures();
    // Six pairs can lie on twelve cards in 12!/2^6 = 7,484,400 ways, so an evenly random deal
    // would repeat the first very rarely.
    EXPECT_NE(first, second);
    // Index 0 is padding, since cards count from 1. The rest must hold each picture from 2 to 7
    // twice; 1 is the face-down state.
    std::vector<int> sorted(second.begin() + 1, second.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
}

TEST_F(Room5, TheLastPairSolvesItAndTheLecternOpensWithTheCardsAsTheyLay) {
    g.completeBoard();
    g.calls();
    ASSERT_GT(g.solveMemory("shr1.s", kCards), 0);
    EXPECT_EQ(g.adverts(), 1) << "at the last pair";
    // Read before the 300 ms are over, because the board's view is left then and the lectern's
    // copy is compared with this layout.
    std::vector<int> cards = g.cardStates();
    g.wait(kOutcomeMs - 1);
    EXPECT_EQ(g.view(), "zoom7");
    EXPECT_FALSE(g.flag("open1"));
    g.wait(1);
    EXPECT_TRUE(g.flag("open1"));
    EXPECT_EQ(g.view(), "zoom6");
    EXPECT_EQ(g.state("cabinet.cu"), 2);
    EXPECT_FALSE(g.visible("zss1"));
    for (int k = 1; k <= kCards; ++k) EXPECT_EQ(g.state("cabinet.cu.puz.s" + std::to_string(k)), cards[static_cast<std::size_t>(k) - 1]);
    g.tap("thing14");
    EXPECT_EQ(g.held(), std::vector<int>{14});
    g.back();
    // Hotspot 4 is the lectern. Entering it again from the main view shows that the open state and
    // the taken item both last.
    g.tap("hit4");
    EXPECT_EQ(g.state("cabinet.cu"), 2);
    EXPECT_FALSE(g.visible("cabinet.cu.thing14"));
    EXPECT_FALSE(g.visible("zss1")) << "the board can no longer be reached";
}

// --- the dial locks -------------------------------------------------------------------------

TEST_F(Room5, TheCryptexAtItsAnswerBeforeTheLanternStaysShutThenOpensWithinOneTurnRound) {
    g.give(3);
    g.openPanel(3);
    ASSERT_TRUE(g.setDials("shr2.s", {4, 5, 3, 2}, 5));
    g.calls();
    // Well beyond the 300 ms outcome delay, so an opening that was merely late would show here.
    g.wait(1000);
    EXPECT_EQ(g.state("panel3.objj.kl"), 1);
    EXPECT_EQ(g.adverts(), 0);
    g.closePanel(3);

    g.give(7);
    g.toView(kLantern);
    g.use(7, 21);
    EXPECT_TRUE(g.flag("use21"));
    g.wait(1800);
    g.back();
    g.openPanel(3);
    const int code[] = {4, 5, 3, 2};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.state("shr2.s" + std::to_string(k)), code[k - 1]) << "ring " << k << " kept";
    // Reopening the panel with the answer already showing does not solve the lock; it takes a
    // press that arrives at the answer. A ring has five positions, so four presses from 4 stop one
    // short of it.
    for (int press = 1; press <= 4; ++press) g.tap("shr2.s1");
    EXPECT_EQ(g.adverts(), 0);
    g.tap("shr2.s1");
    EXPECT_EQ(g.adverts(), 1) << "the fifth press brings it back to the answer";
    g.wait(kOutcomeMs - 1);
    EXPECT_EQ(g.state("panel3.objj.kl"), 1);
    // State 1 ends at exactly 300 ms. The opening then starts from 2 and has reached 27 a second
    // later.
    g.wait(1);
    EXPECT_EQ(g.state("panel3.objj.kl"), 2);
    g.wait(1000);
    EXPECT_EQ(g.state("panel3.objj.kl"), 27);
    // Solved, the ring takes no more presses: they fall to the open panel's blocker (the panel
    // opened before the main view's start, which leaves that blocker standing).
    EXPECT_EQ(g.tapReceiver("shr2.s1"), "Main.cont_mc.level5.panel_stop_mc") << "solved, it takes no more presses";
    EXPECT_EQ(g.state("shr2.s1"), 4);
    g.tap("thing4");
    g.closePanel(3);
    EXPECT_EQ(g.held(), std::vector<int>{4}) << "the cryptex goes at the close";
    EXPECT_TRUE(g.flag("fr3"));
}

TEST_F(Room5, TheClockOpensOnlyWithTheScrollUnrolledAndLeavingItResetsItsDrums) {
    g.give(4);
    g.toClockLock();
    g.calls();
    ASSERT_TRUE(g.setDials("shr3.s", {6, 8, 3, 10}, 10));
    // The numbers are right but the scroll is still rolled up. 500 ms outlasts the 300 ms outcome
    // delay, so no opening is still on its way.
    g.wait(500);
    EXPECT_FALSE(g.flag("open2"));
    EXPECT_EQ(g.adverts(), 0);
    g.back();
    g.tap("zss1");
    // Coming back makes the lock anew, and its drums need their 100 ms again before they take
    // presses.
    g.wait(100);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.state("shr3.s" + std::to_string(k)), 1) << "drum " << k << " reset";

    // The scroll is unrolled in its panel without leaving the clock's lock, so the drums can be
    // dialled as soon as the panel is closed.
    g.openPanel(4);
    g.tap("panel4.objj.zs1");
    EXPECT_EQ(g.state("stobj4.obj4"), 2);
    g.closePanel(4);
    ASSERT_TRUE(g.setDials("shr3.s", {6, 8, 3, 10}, 10));
    EXPECT_EQ(g.adverts(), 1);
    g.wait(kOutcomeMs);
    EXPECT_TRUE(g.flag("open2"));
    EXPECT_TRUE(g.flag("fr6"));
    EXPECT_EQ(g.held(), std::vector<int>{}) << "the scroll is used up";
    EXPECT_EQ(g.view(), "zoom12");
    EXPECT_FALSE(g.visible("zss1"));
    // The sideboard has two views with an element each, place19 on the left and place20 on the
    // right, and both must show the result.
    for (int hotspot : {kSideboardLeft, kSideboardRight}) {
        g.toView(hotspot);
        EXPECT_EQ(g.state(hotspot == kSideboardLeft ? "place19.cu" : "place20.cu"), 2) << "the glass door open";
    }
}

// --- the inlay tray -------------------------------------------------------------------------

class Room5Tray : public testing::Test {
protected:
    void SetUp() override {
        g.enterRoom();
        g.give(5);
        // Sixteen pieces for the sixteen slots at targets 2 to 17. A slot's state is read one
        // number lower than its target: target 6 is ss.s5, target 13 is ss.s12.
        for (int item = 22; item <= 37; ++item) g.give(item);
        g.openPanel(5);
        g.tap("panel5.objj.zs1");
        ASSERT_EQ(g.state("panel5.objj"), 3);
        g.calls();
    }
    // The slots but the two hearts' (targets 6 and 13), each with its piece.
    void fillAllButTheHearts() {
        // These fourteen leave hearts 24 and 36 in hand, so the tray stays unfinished until the
        // test places both.
        const std::map<int, int> pieces = {{2, 22}, {3, 31}, {4, 33}, {5, 37}, {7, 25}, {8, 34}, {9, 35},
                                           {10, 23}, {11, 27}, {12, 32}, {14, 26}, {15, 29}, {16, 28}, {17, 30}};
        for (auto [target, piece] : pieces) g.use(piece, target);
    }
    Room5Game g;
};

TEST_F(Room5Tray, EitherHeartFitsEitherHeartSlotAndAFilledSlotTakesNoOther) {
    g.use(36, 6);
    EXPECT_EQ(g.state("panel5.objj.ss.s5"), 2);
    EXPECT_EQ(g.state("stobj5.obj5.ss.s5"), 2) << "the icon's copy too";
    EXPECT_FALSE(g.visible("hitstobj6"));
    g.use(24, 13);
    EXPECT_EQ(g.state("panel5.objj.ss.s12"), 2);
    EXPECT_FALSE(g.room().inventory().holds(24));
    EXPECT_FALSE(g.room().inventory().holds(36));
    // A refused piece has to stay in the inventory and leave its slot in state 1, empty.
    g.use(22, 3);  // the circle on the triangle's slot
    EXPECT_TRUE(g.room().inventory().holds(22));
    EXPECT_EQ(g.state("panel5.objj.ss.s2"), 1);
}

// The hearts go in crosswise to the next test, which puts 36 in slot 6 and 24 in slot 13. The
// advert comes at once, while the tray holds state 3 up to 299 ms and turns to 2 at 300.
TEST_F(Room5Tray, TheOtherOrderOfTheHeartsCompletesItToo) {
    fillAllButTheHearts();
    g.use(24, 6);
    g.use(36, 13);
    EXPECT_EQ(g.adverts(), 1);
    g.wait(kOutcomeMs - 1);
    EXPECT_EQ(g.state("panel5.objj"), 3);
    g.wait(1);
    EXPECT_EQ(g.state("panel5.objj"), 2);
    EXPECT_EQ(g.state("stobj5.obj5"), 2);
}

TEST_F(Room5Tray, ClosedBeforeAllFourMedallionsAreTakenItStaysAndItsIconShowsOnlyThoseLeft) {
    fillAllButTheHearts();
    g.use(36, 6);
    g.use(24, 13);
    g.wait(kOutcomeMs);
    // Takes two of the four. If closing used up item 5 now, medallions 9 and 11 could no longer be
    // reached.
    g.tap("thing8");
    g.tap("thing10");
    g.closePanel(5);
    EXPECT_TRUE(g.visible("stobj5"));
    EXPECT_TRUE(g.room().inventory().holds(5));
    EXPECT_FALSE(g.visible("stobj5.obj5.thing8"));
    EXPECT_TRUE(g.visible("stobj5.obj5.thing9"));
    EXPECT_FALSE(g.visible("stobj5.obj5.thing10"));
    EXPECT_TRUE(g.visible("stobj5.obj5.thing11"));
    g.openPanel(5);
    EXPECT_FALSE(g.visible("thing8"));
    g.tap("thing9");
    g.tap("thing11");
    g.closePanel(5);
    EXPECT_TRUE(g.flag("fr4"));
    // Items are listed in the order they were picked up, 8 and 10 before 9 and 11; the tray itself
    // is no longer among them.
    EXPECT_EQ(g.held(), (std::vector<int>{8, 10, 9, 11}));
}

// --- the chest's plate ---------------------------------------------------------------------

TEST_F(Room5, EachMedallionGoesInTheSocketOfItsEmblemAndTheFourthShowsTheChest) {
    for (int item = 8; item <= 11; ++item) g.give(item);
    g.toView(kChestHotspot);
    g.tap("zss1");
    ASSERT_EQ(g.view(), "zoom23");
    g.calls();
    g.use(8, 23);  // the flame in the leaf's socket
    EXPECT_EQ(g.state("place23.s1"), 1);
    EXPECT_EQ(g.held(), (std::vector<int>{8, 9, 10, 11}));
    // Item numbers do not follow the sockets: targets 23 to 26 take 10, 8, 9 and 11. With three in
    // place there is still no advert.
    for (auto [item, target] : {std::pair{10, 23}, {8, 24}, {9, 25}}) g.use(item, target);
    EXPECT_EQ(g.adverts(), 0);
    g.use(11, 26);
    EXPECT_EQ(g.adverts(), 1);
    // The advert comes with the fourth medallion, but the view changes only 300 ms later.
    g.wait(kOutcomeMs - 1);
    EXPECT_EQ(g.view(), "zoom23");
    g.wait(1);
    EXPECT_EQ(g.view(), "zoom22");
    EXPECT_FALSE(g.visible("zss1"));
    // The chest's view has its own copies of the four sockets, and each must show its medallion
    // in.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g.state("place27.box.s" + std::to_string(s)), 2);
}

}  // namespace
}  // namespace room5test
