// Room 3's rules besides its puzzles, through real taps: the hotspots of the main view, the
// console's sockets that take the batteries in any order, the steel case's panel that goes
// only with its fourth battery, the crank's five uses, the trinket box's lid restored at a
// close, the steel case found in two places, and the exit that keeps the options covered while
// its door swings open.
#include "tests/rooms/room3_game.h"

#include <algorithm>

namespace room3test {
namespace {

// GoogleTest builds a fixture object for each test, so every test plays on its own g. The fixtures
// derived from this one count on the room being entered before they hand out items or tap
// anything.
class Room3 : public testing::Test {
protected:
    void SetUp() override { g.enterRoom(); }
    Room3Game g;
};

// Each round ends back in "bg1", because the next hotspot can be tapped only from there. The
// checks on the back button before and after g.back() show that it belongs to the close-ups alone.
TEST_F(Room3, EachHotspotOfTheMainViewShowsItsCloseUpAndBackReturns) {
    // The view for hit<n> stands at index n - 1. Hotspot and view numbers do not run parallel:
    // hit2 leads to zoom3 and hit3 to zoom2, so the order of this list carries the test.
    const char* views[] = {"zoom1", "zoom3", "zoom2", "zoom17", "zoom6", "zoom8", "zoom19"};
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(g.tap("hit" + std::to_string(n)));
        EXPECT_EQ(g.view(), views[n - 1]) << "hit" << n;
        EXPECT_TRUE(g.visible("back_btn"));
        g.back();
        EXPECT_EQ(g.view(), "bg1");
        EXPECT_FALSE(g.visible("back_btn"));
    }
}

// The batteries in the console's sockets, in the order used: (item, target).
struct Filling {
    const char* name;
    std::vector<std::pair<int, int>> uses;
};

// Room3 already derives from testing::Test, so the parameter comes in through WithParamInterface;
// deriving from TestWithParam as well would bring in a second testing::Test base.
class Room3Sockets : public Room3, public testing::WithParamInterface<Filling> {};

// Plays one filling from the four batteries on the bar to the lit maze, checking the console after
// each battery and the sideboard's copy of the sockets at the end.
TEST_P(Room3Sockets, EachSocketTakesOneBatteryAndTheFourthLightsTheMaze) {
    for (int item = 11; item <= 14; ++item) g.give(item);
    g.tap("hit5");
    g.tap("ccc2");
    ASSERT_EQ(g.view(), "zoom12");
    const auto& uses = GetParam().uses;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        auto [item, target] = uses[i];
        ASSERT_TRUE(g.use(item, target));
        EXPECT_TRUE(g.flag("use" + std::to_string(target)));
        // Targets 5 to 8 stand for sockets s1 to s4, hence the 4 taken off: a battery used on
        // target 6 must light black.s2.
        EXPECT_EQ(g.state("black.s" + std::to_string(target - 4)), 2);
        EXPECT_FALSE(g.visible("level3.hitstobj" + std::to_string(target))) << "the socket takes no more";
        // The console keeps state 1 until the last battery. With four uses, i = 2 gives 3 < 4 and
        // expects 1, while i = 3 gives 4 < 4, which is false, and expects 2.
        EXPECT_EQ(g.state("black"), i + 1 < uses.size() ? 1 : 2) << "after battery " << i + 1;
    }
    EXPECT_TRUE(g.held().empty());
    EXPECT_TRUE(g.flag("gap35"));
    EXPECT_TRUE(g.visible("puvp.ball"));
    g.back();
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g.state("table2.s" + std::to_string(s)), 2) << "the sideboard shows socket " << s;
    EXPECT_TRUE(g.visible("ccc2")) << "the maze is still to be solved";
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Filling. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Filling& f, std::ostream* os) { *os << f.name; }

// The first two rows pair each battery with the same socket and differ only in order. "Mixed"
// alone changes the pairs, such as item 13 in target 6 instead of 7, so it is the row that proves
// any battery fits any socket.
const Filling kFillings[] = {
    {"InOrder", {{11, 5}, {12, 6}, {13, 7}, {14, 8}}},
    {"Reversed", {{14, 8}, {13, 7}, {12, 6}, {11, 5}}},
    {"Mixed", {{13, 6}, {11, 8}, {14, 5}, {12, 7}}},
};
// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Room3, Room3Sockets, testing::ValuesIn(kFillings),
                         [](const testing::TestParamInfo<Filling>& p) { return std::string(p.param.name); });

// Closes the case twice: first with one battery left inside, when it must stay on the bar, then
// with none left, when it must go.
TEST_F(Room3, TheSteelCaseStaysWithThreeBatteriesTakenAndGoesAtTheCloseAfterTheFourth) {
    g.give(4);
    g.room().setFlag("gap13");  // the shape lock's clue was found
    ASSERT_TRUE(g.openPanel(4));
    g.tap("vg");
    g.wait(1);
    ASSERT_TRUE(g.setDials("obj4.puz.z", {3, 4, 2}, 4, "obj4.puz.s"));
    g.wait(100);
    ASSERT_EQ(g.state("obj4"), 3);
    // Only items 11 to 13 are taken. Thing 14 is left behind on purpose, since it alone decides
    // whether the close keeps the case.
    for (int t = 11; t <= 13; ++t) ASSERT_TRUE(g.tap("thing" + std::to_string(t)));
    ASSERT_TRUE(g.closePanel(4));
    EXPECT_EQ(g.held(), (std::vector<int>{4, 11, 12, 13}));
    EXPECT_TRUE(g.visible("stobj4"));
    EXPECT_EQ(g.state("stobj4"), 4) << "the icon shows the case open";
    EXPECT_FALSE(g.flag("a4"));
    ASSERT_TRUE(g.openPanel(4));
    EXPECT_EQ(g.state("obj4"), 3);
    EXPECT_FALSE(g.visible("thing11")) << "taken batteries stay taken";
    ASSERT_TRUE(g.tap("thing14"));
    ASSERT_TRUE(g.closePanel(4));
    EXPECT_TRUE(g.flag("a4"));
    EXPECT_FALSE(g.visible("stobj4"));
    // The case held the first slot, so its going must move the batteries up without changing their
    // order.
    EXPECT_EQ(g.held(), (std::vector<int>{11, 12, 13, 14}));
}

// The crank (item 10) and the four holes of "zoom13", then the music box of panel 9.
class Room3Crank : public Room3 {
protected:
    // The base SetUp must run first because it enters the room. Item 8 is there as a neighbour of
    // the crank, so the tests can tell a hidden icon from a removed item and a chosen item from a
    // used one.
    void SetUp() override {
        Room3::SetUp();
        g.give(10);
        g.give(8);
        g.room().setFlag("use2");  // the cabinet is open
        g.tap("hit2");
        g.tap("hen");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test plays
        // on from the wrong view.
        ASSERT_EQ(g.view(), "zoom13");
    }
};

TEST_F(Room3Crank, ItLeavesTheBarWhileAHoleTurnsAndComesBackWhenTheHoleIsDone) {
    struct Hole {
        int n;
        double ms;
        const char* flag;
    };
    // The holes are turned in the order 1, 3, 2, 4, so nothing here may depend on their numbers.
    // Hole n is target 8 + n: hole 3 is target 11.
    for (const Hole& h : {Hole{1, 4500, "gap21"}, Hole{3, 3600, "gap23"}, Hole{2, 3600, "gap22"}, Hole{4, 3600, "gap24"}}) {
        std::string hole = "h" + std::to_string(h.n);
        ASSERT_TRUE(g.use(10, 8 + h.n));
        EXPECT_FALSE(g.visible("stobj10")) << hole;
        EXPECT_EQ(g.held(), (std::vector<int>{10, 8})) << "it keeps its slot";
        EXPECT_TRUE(g.visible("stop_mc"));
        // Stops one millisecond short of the end, so that the next wait(1) pins the finish to the
        // exact time: 4499 and then 4500 ms for hole 1.
        g.wait(h.ms - 1);
        EXPECT_FALSE(g.visible("stobj10")) << hole << " turns on";
        EXPECT_FALSE(g.flag(h.flag));
        g.wait(1);
        EXPECT_EQ(g.state(hole), 14);
        EXPECT_TRUE(g.flag(h.flag));
        EXPECT_TRUE(g.visible("stobj10")) << hole << " done";
        EXPECT_FALSE(g.visible("stop_mc"));
        EXPECT_FALSE(g.visible("level3.hitstobj" + std::to_string(8 + h.n)));
    }
    g.back();
    g.tap("hit2");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(g.state("lock1.h" + std::to_string(n)), 14) << "the cabinet shows hole " << n << " lit";
}

TEST_F(Room3Crank, TheMusicBoxTakesItsFifthTurnAndThenItIsGoneWhateverWasChosenMeanwhile) {
    for (int h = 1; h <= 4; ++h) {
        ASSERT_TRUE(g.use(10, 8 + h));
        // One wait serves all four holes: 4501 ms outlasts even hole 1, which turns for 4500.
        g.wait(4501);
    }
    ASSERT_TRUE(g.visible("stobj10")) << "four turns: one to go";
    g.give(9);
    ASSERT_TRUE(g.openPanel(9));
    ASSERT_TRUE(g.use(10, 13));
    EXPECT_FALSE(g.visible("stobj10"));
    EXPECT_EQ(g.state("obj9"), 2);
    // The crank is removed only when the 300 ms are over. Choosing item 8 before then shows that
    // the removal goes by the item used, not by the selection at that moment.
    ASSERT_TRUE(g.select(8));  // another item chosen within the 300 ms
    g.wait(299);
    EXPECT_EQ(g.held(), (std::vector<int>{10, 8, 9}));
    g.wait(1);
    EXPECT_EQ(g.held(), (std::vector<int>{8, 9})) << "the crank is consumed, not the item chosen";
    EXPECT_TRUE(g.visible("stobj8"));
    EXPECT_EQ(g.room().inventory().selected(), 8);
    g.wait(3000);
    EXPECT_EQ(g.state("obj9"), 22);
    EXPECT_FALSE(g.visible("stop_mc"));
    EXPECT_TRUE(g.flag("gap18"));
    EXPECT_TRUE(g.tap("thing15"));
    ASSERT_TRUE(g.closePanel(9));
    EXPECT_TRUE(g.flag("a9"));
    EXPECT_EQ(g.held(), (std::vector<int>{8, 15}));
    EXPECT_EQ(g.state("stobj9"), 22);
}

TEST_F(Room3, TheMusicBoxPlaysOnAtTheDisplayRateBetweenItsWindingAndItsDrawer) {
    g.give(9);
    g.give(10);
    ASSERT_TRUE(g.openPanel(9));
    ASSERT_TRUE(g.use(10, 13));
    g.wait(2100);
    EXPECT_EQ(g.state("obj9"), 9);
    EXPECT_TRUE(g.visible("stop_mc"));
    g.wait(300);
    EXPECT_EQ(g.state("obj9"), 11);
    EXPECT_TRUE(g.visible("stop_mc"));
    EXPECT_TRUE(g.tapBlocked("close9")) << "no close while it plays";
    // Here the pictures follow display ticks instead of 300 ms steps, one picture a tick: 11 + 9 =
    // 20. Before and after this stretch the test moves the box on with wait().
    g.run("ticks 9");
    EXPECT_EQ(g.state("obj9"), 20);
    g.wait(300);
    EXPECT_EQ(g.state("obj9"), 21);
    EXPECT_TRUE(g.visible("stop_mc"));
    EXPECT_TRUE(g.run("find thing15")["paths"].empty()) << "no key on show while the blocker is up";
    g.wait(300);
    EXPECT_EQ(g.state("obj9"), 22);
    EXPECT_FALSE(g.visible("stop_mc"));
    EXPECT_TRUE(g.visible("thing15")) << "the key shows as it can be taken";
    EXPECT_EQ(g.held(), (std::vector<int>{9, 10})) << "four holes to go: the crank stays";
}

TEST_F(Room3, TheTrinketBoxClosedAfterItsKeyBeforeItsLidIsRestoredPastTheKey) {
    g.give(3);
    g.give(7);
    ASSERT_TRUE(g.openPanel(3));
    g.tap("cr");
    EXPECT_EQ(g.state("obj3"), 1) << "the catch holds until the number drawer is open";
    // Sets the number drawer's flag directly, so the test needs no detour through that lock.
    g.room().setFlag("open1");
    g.tap("cr");
    EXPECT_EQ(g.state("obj3"), 2);
    ASSERT_TRUE(g.use(7, 4));
    EXPECT_EQ(g.state("obj3"), 3);
    EXPECT_FALSE(g.flag("gap10")) << "the use itself does not record the lid's step";
    ASSERT_TRUE(g.closePanel(3));
    EXPECT_TRUE(g.flag("gap10")) << "the close put it to state 2, whose step records it";
    // The close passes through state 2, yet the box must end at 3, past the key, because the key
    // (item 7) is already used up and could not be used again.
    EXPECT_EQ(g.state("obj3"), 3);
    EXPECT_EQ(g.state("stobj3"), 3);
    ASSERT_TRUE(g.openPanel(3));
    g.tap("rr");
    g.tap("cr1");
    EXPECT_TRUE(g.flag("gap13"));
    ASSERT_TRUE(g.closePanel(3));
    EXPECT_EQ(g.state("stobj3"), 5);
    EXPECT_EQ(g.held(), (std::vector<int>{3})) << "the trinket box stays: a puzzle takes it";
}

struct TakenIn {
    const char* name;
    bool belowThePlate;  // taken in "zoom13" (through the cabinet's brass plate), else in "zoom3"
};

class Room3SteelCase : public Room3, public testing::WithParamInterface<TakenIn> {};

TEST_P(Room3SteelCase, TakenInOneViewItIsGoneFromTheOtherAndFromTheMainView) {
    g.room().setFlag("use2");  // the cabinet is open
    g.tap("hit2");
    // The tap on "hen" leads on from the cabinet to the plate's view, so both cases share the rest
    // of the test.
    if (GetParam().belowThePlate) g.tap("hen");
    ASSERT_TRUE(g.tap("thing4"));
    EXPECT_EQ(g.held(), (std::vector<int>{4}));
    g.back();
    EXPECT_FALSE(g.visible("lock1.thing4")) << "the main view";
    // Thing 3 serves as a control: it proves that lock1 is on show, so the missing thing 4 really
    // was taken and is not just out of view.
    EXPECT_TRUE(g.visible("lock1.thing3"));
    g.tap("hit2");
    EXPECT_FALSE(g.visible("lock1.thing4")) << "the cabinet";
    g.tap("hen");
    EXPECT_FALSE(g.visible("level3.thing4")) << "the brass plate";
}

void PrintTo(const TakenIn& t, std::ostream* os) { *os << t.name; }

const TakenIn kPlaces[] = {{"InTheCabinet", false}, {"BelowTheBrassPlate", true}};
INSTANTIATE_TEST_SUITE_P(Room3, Room3SteelCase, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<TakenIn>& p) { return std::string(p.param.name); });

TEST_F(Room3, FromTheDoorKeysUseUntilTheLevelCompleteScreenTheOptionsOpenNothing) {
    g.give(17);
    g.tap("hit7");
    g.tap("ccc4");
    ASSERT_EQ(g.view(), "zoom20");
    // Empties the record of calls, so the count after the key's use holds only what that use asked
    // for.
    g.calls();
    ASSERT_TRUE(g.use(17, 16));
    EXPECT_EQ(Room3Game::interstitials(g.calls()), 1);
    int leafShown = 0;  // the furthest picture of the door's leaf swinging open
    // Looks every 100 ms until the next screen shows. The limit of 3000 ms turns an exit that
    // never ends into a failure instead of an endless loop.
    for (double t = 0; g.screen() != "escapepage"; t += 100) {
        ASSERT_LT(t, 3000) << "the level-complete screen never came";
        // Presses at a point on the screen, not on a named element, so whatever lies on top there
        // receives it. The release follows at once so that no press is left hanging into the next
        // round.
        json hit = g.run("down 1162 42");
        g.run("up 1162 42");
        EXPECT_NE(hit["hit"], "Main.options") << "at " << t << " ms";
        EXPECT_FALSE(g.shell()["optionsVar"]) << "at " << t << " ms";
        if (g.view() == "zoom19" && g.screen() == "addlevel") {
            // The door shows open: the room hands over, its blockers down, back and options gone.
            EXPECT_EQ(g.state("ddr"), 5);
            EXPECT_FALSE(g.visible("stop_mc"));
            EXPECT_FALSE(g.visible("panel_stop_mc"));
            EXPECT_FALSE(g.visible("back_btn"));
            EXPECT_FALSE(g.visible("options"));
            leafShown = std::max(leafShown, g.state("ddr.leaf"));
        }
        g.wait(100);
    }
    EXPECT_TRUE(g.flag("use16"));
    // leafShown starts at 0 and rises only inside the open-door branch, so this also fails if that
    // branch, with its checks on blockers and buttons, was never entered.
    EXPECT_GT(leafShown, 1) << "the door swings open before the level-complete screen";
}

}  // namespace
}  // namespace room3test
