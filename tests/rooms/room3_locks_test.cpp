// Room 3's dial locks: boy1 (the number drawer, "zoom7"), boy2 (the shape lock of item 4's
// case, turned by its buttons), boy4 (the suit drawer, "zoom14"); each opens only at a press
// that finds its code and its clue flags; a solve's delayed view shows the flags just set even
// when the player went back to that view meanwhile; the trinket box that boy2 consumes does
// not come back through its own panel.
#include <functional>

#include "tests/rooms/room3_game.h"

namespace room3test {
namespace {

class Room3Locks : public testing::Test {
protected:
    void SetUp() override { g.enterRoom(); }
    Room3Game g;
};

// Presses dial `dial` once round: its picture leaves the code and comes back to it.
void turnRound(Room3Game& g, const std::string& dial, int states) {
    for (int i = 0; i < states; ++i) g.tap(dial);
}

TEST_F(Room3Locks, TheNumberLockAtItsCodeBeforeTheTrinketBoxIsTakenOpensOnlyAfterADialGoesRound) {
    g.tap("hit5");
    g.tap("ccc1");
    g.wait(1);
    g.calls();
    ASSERT_TRUE(g.setLock({7, 3, 6, 8}, 10));
    g.wait(200);
    EXPECT_FALSE(g.flag("open1"));
    EXPECT_EQ(g.view(), "zoom7");
    g.give(3);  // the trinket box taken meanwhile
    g.tap("puz.s2");
    EXPECT_EQ(g.state("puz.s2"), 4) << "the press moved the dial off the code";
    for (int i = 0; i < 8; ++i) g.tap("puz.s2");
    g.wait(200);
    EXPECT_FALSE(g.flag("open1")) << "one picture short of the code";
    g.tap("puz.s2");
    EXPECT_EQ(Room3Game::interstitials(g.calls()), 1) << "at the press that finds the code";
    EXPECT_FALSE(g.flag("open1"));
    g.wait(100);
    EXPECT_TRUE(g.flag("open1"));
    EXPECT_EQ(g.view(), "zoom6");
}

TEST_F(Room3Locks, TheShapeLockTurnsButNeverOpensBeforeTheTrinketBoxsLastDrawer) {
    g.give(4);
    ASSERT_TRUE(g.openPanel(4));
    g.tap("vg");
    g.wait(1);
    ASSERT_TRUE(g.setDials("obj4.puz.z", {3, 4, 2}, 4, "obj4.puz.s"));
    EXPECT_EQ(g.state("obj4.puz.z2"), 4) << "the buttons turn the windows above them";
    turnRound(g, "obj4.puz.s1", 4);
    g.wait(200);
    EXPECT_FALSE(g.flag("open2"));
    EXPECT_EQ(g.state("obj4"), 2);
}

TEST_F(Room3Locks, TheSuitLockNeverOpensWithThreeHolesFinished) {
    g.give(10);
    g.windHoles({1, 2, 3});
    ASSERT_TRUE(g.flag("gap23"));
    g.tap("hit5");
    g.tap("ccc3");
    g.wait(1);
    ASSERT_TRUE(g.setLock({4, 3, 2, 1}, 4));
    turnRound(g, "puz.s4", 4);
    g.wait(200);
    EXPECT_FALSE(g.flag("open4"));
    g.back();
    g.back();
    g.windHoles({4});
    g.tap("hit5");
    g.tap("ccc3");
    g.wait(1);
    ASSERT_TRUE(g.setLock({4, 3, 2, 1}, 4));
    g.wait(100);
    EXPECT_TRUE(g.flag("open4"));
    EXPECT_EQ(g.view(), "zoom6");
    EXPECT_EQ(g.state("table3"), 2);
}

// A puzzle solved, then the back button to "zoom6" before its 100 ms have passed.
struct Solve {
    const char* name;
    std::function<void(Room3Game&)> toPuzzle;  // from the main view
    std::function<void(Room3Game&)> solve;     // its last press
    const char* flag;
    const char* table;
    const char* link;
    const char* pickUp;
};

class Room3BackDuringTheDelay : public Room3Locks, public testing::WithParamInterface<Solve> {};

TEST_P(Room3BackDuringTheDelay, TheViewShownMeanwhileIsSetUpAgainWithTheTableOpenAndItsLinkGone) {
    const Solve& s = GetParam();
    s.toPuzzle(g);
    s.solve(g);
    ASSERT_FALSE(g.flag(s.flag));
    g.back();
    ASSERT_EQ(g.view(), "zoom6");
    EXPECT_TRUE(g.visible(s.link)) << "the flag is not set yet";
    g.wait(100);
    EXPECT_TRUE(g.flag(s.flag));
    EXPECT_EQ(g.view(), "zoom6");
    EXPECT_EQ(g.state(s.table), 2);
    EXPECT_FALSE(g.visible(s.link));
    EXPECT_TRUE(g.tap(s.pickUp));
    g.back();
    EXPECT_EQ(g.view(), "bg1") << "nothing more was pushed on the back stack";
}

void PrintTo(const Solve& s, std::ostream* os) { *os << s.name; }

const Solve kSolves[] = {
    {"NumberLock",
     [](Room3Game& g) {
         g.give(3);
         g.tap("hit5");
         g.tap("ccc1");
         g.wait(1);
     },
     [](Room3Game& g) { g.setLock({7, 3, 6, 8}, 10); }, "open1", "table1", "ccc1", "thing5"},
    {"SuitLock",
     [](Room3Game& g) {
         g.give(10);
         g.windHoles({1, 2, 3, 4});
         g.tap("hit5");
         g.tap("ccc3");
         g.wait(1);
     },
     [](Room3Game& g) { g.setLock({4, 3, 2, 1}, 4); }, "open4", "table3", "ccc3", "thing9"},
    {"BallMaze",
     [](Room3Game& g) { g.toLitConsole(); },
     [](Room3Game& g) { g.steer(Room3Game::mazeRoute()); }, "open3", "table2", "ccc2", "thing10"},
};
INSTANTIATE_TEST_SUITE_P(Room3, Room3BackDuringTheDelay, testing::ValuesIn(kSolves),
                         [](const testing::TestParamInfo<Solve>& p) { return std::string(p.param.name); });

// Item 3's close-up worked to its last drawer (boy2's clue); the items before it on the bar.
class Room3TrinketBox : public Room3Locks {
protected:
    void SetUp() override {
        Room3Locks::SetUp();
        g.give(3);
        g.room().setFlag("open1");  // the number drawer is open
        g.give(7);
        g.give(4);
        ASSERT_TRUE(g.openPanel(3));
        g.tap("cr");
        g.use(7, 4);
        g.tap("rr");
        g.tap("cr1");
        ASSERT_TRUE(g.flag("gap13"));
        ASSERT_TRUE(g.closePanel(3));
        ASSERT_TRUE(g.openPanel(4));
        g.tap("vg");
        g.wait(1);
    }
};

TEST_F(Room3TrinketBox, TheShapeLockTakesTheTrinketBoxAndOffersTheBatteries) {
    ASSERT_EQ(g.held(), (std::vector<int>{3, 4}));
    g.calls();
    ASSERT_TRUE(g.setDials("obj4.puz.z", {3, 4, 2}, 4, "obj4.puz.s"));
    EXPECT_EQ(Room3Game::interstitials(g.calls()), 1);
    g.wait(100);
    EXPECT_TRUE(g.flag("open2"));
    EXPECT_TRUE(g.flag("fr2"));
    EXPECT_EQ(g.held(), (std::vector<int>{4}));
    EXPECT_FALSE(g.visible("stobj3"));
    EXPECT_EQ(g.state("obj4"), 3);
    EXPECT_TRUE(g.flag("gap17"));
    for (int t = 11; t <= 14; ++t) EXPECT_TRUE(g.visible("thing" + std::to_string(t)));
}

TEST_F(Room3TrinketBox, ItsPanelOpenedDuringTheLocksDelayDoesNotBringItBackAtTheClose) {
    ASSERT_TRUE(g.setDials("obj4.puz.z", {3, 4, 2}, 4, "obj4.puz.s"));
    g.tap("close4");
    g.select(3);  // panel 3 opens while the 100 ms run
    g.wait(Room3Game::kPanelMs + 1);
    ASSERT_TRUE(g.flag("fr2"));
    ASSERT_EQ(g.held(), (std::vector<int>{4})) << "item 4 moved into item 3's slot";
    ASSERT_TRUE(g.closePanel(3));
    EXPECT_FALSE(g.visible("stobj3"));
    EXPECT_TRUE(g.visible("stobj4"));
    EXPECT_EQ(g.get("stobj4")["x"], g.get("pos1")["x"]);
    EXPECT_EQ(g.get("stobj4")["y"], g.get("pos1")["y"]);
    EXPECT_TRUE(g.select(4)) << "item 4's icon takes the press in its new slot";
}

}  // namespace
}  // namespace room3test
