// Room 2's own rules besides its puzzles: the two halves of the main view, the recesses
// that take the coins either way round, the little box's sockets and its panel, the
// television's programme and the exit.
#include "tests/rooms/room2_game.h"
#include "runtime/input.h"

namespace room2test {
namespace {

// A freshly entered room for each test, also the base of the little box's fixture below.
class Room2 : public testing::Test {
protected:
    void SetUp() override { g.enterRoom2(); }
    Room2Game g;
};

// Tells whether a tap at the centre of the element's hit area would land on it, without making the
// tap. It is false for a path that finds nothing and for an element with something else on top, so
// it asks more than visible() does.
bool reaches(Room2Game& g, const std::string& path) {
    rt::Element* e = g.resolve(path);
    return e && rt::InputRouter::hitTest(g.stage().root(), e->stageHitArea().centre()) == e;
}

TEST_F(Room2, OnlyTheHotspotsOfTheHalfShownTakeTapsAndTheHalfShownLastComesBack) {
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(reaches(g, "hit" + std::to_string(n)), n <= 7) << "hit" << n;
    g.tap("room1");
    // The hotspots change at once; the picture slides for a second under the blocker.
    EXPECT_TRUE(g.visible("stop_mc"));
    EXPECT_FALSE(g.visible("hit1"));
    EXPECT_TRUE(g.visible("hit8"));
    // Visible but not reachable: the blocker lies over it until the slide ends.
    EXPECT_FALSE(reaches(g, "hit8"));
    g.wait(1000);
    EXPECT_FALSE(g.visible("stop_mc"));
    EXPECT_DOUBLE_EQ(g.get("bgg")["y"].get<double>(), 640.95);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(reaches(g, "hit" + std::to_string(n)), n >= 8) << "hit" << n;
    EXPECT_TRUE(g.visible("room2"));
    EXPECT_FALSE(g.visible("room1"));

    g.tap("hit10");
    EXPECT_EQ(g.view(), "zoom16");
    // Coming back from a close-up must keep the second half, not fall back to the first.
    g.back();
    EXPECT_DOUBLE_EQ(g.get("bgg")["y"].get<double>(), 640.95);
    EXPECT_TRUE(reaches(g, "hit10"));
    EXPECT_FALSE(reaches(g, "hit1"));
    g.tap("room2");
    g.wait(1000);
    EXPECT_DOUBLE_EQ(g.get("bgg")["y"].get<double>(), -15.05);
    EXPECT_TRUE(reaches(g, "hit1"));
}

TEST_F(Room2, LeftThroughTheOptionsAndEnteredAgainItStartsAfresh) {
    g.hotspot(4);
    g.tap("thing7");
    g.back();
    g.toHalf(true);
    // Makes sure there is something to lose; in a room without flags the checks for a fresh start
    // would pass for nothing.
    ASSERT_FALSE(g.flags().empty());
    g.tap("options");
    g.wait(1000);
    g.tap("menuBtn");
    ASSERT_EQ(g.screen(), "playPage");
    g.tap("play_btn");
    g.tap("levl2");
    g.wait(20);
    EXPECT_EQ(g.view(), "bg1");
    EXPECT_TRUE(g.flags().empty());
    EXPECT_TRUE(g.held().empty());
    EXPECT_DOUBLE_EQ(g.get("bgg")["y"].get<double>(), -15.05) << "a fresh room shows its first half";
    g.hotspot(4);
    EXPECT_TRUE(g.visible("thing7"));
}

// Which item goes in which recess of "zoom25", in the order used.
struct Filling {
    const char* name;
    std::vector<std::pair<int, int>> uses;  // (item, target)
};

class Recesses : public testing::TestWithParam<Filling> {
protected:
    void SetUp() override {
        g.enterRoom2();
        // The five items that the recesses take, so a full run of uses leaves the bar empty.
        for (int item : {3, 4, 5, 6, 10}) g.give(item);
        g.hotspot(14);
        g.tap("ccc10");
        ASSERT_EQ(g.view(), "zoom25");
    }
    Room2Game g;
};

// Runs once for each order in kFillings. The wait counts from the last use, whichever item that
// is.
TEST_P(Recesses, TheCabinetShowsOpen300MsAfterTheFifthUse) {
    const auto& uses = GetParam().uses;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        auto [item, target] = uses[i];
        g.use(item, target);
        EXPECT_TRUE(g.flag("use" + std::to_string(target)));
        EXPECT_FALSE(g.visible("level2.hitstobj" + std::to_string(target)));
        // Targets 4 to 8 light the marks s1 to s5, so target 6 belongs to s3.
        EXPECT_DOUBLE_EQ(g.alpha("level2.s" + std::to_string(target - 3)), 1.0);
        // After each use but the last, the full 300 ms pass to show that a part filling opens
        // nothing. The last use gets no wait here, because its delay is measured below at 299 and
        // 300.
        if (i + 1 < uses.size()) {
            g.wait(300);
            EXPECT_EQ(g.view(), "zoom25") << "after use " << i + 1;
        }
    }
    EXPECT_TRUE(g.held().empty());
    g.wait(299);
    EXPECT_EQ(g.view(), "zoom25");
    g.wait(1);
    EXPECT_EQ(g.view(), "zoom15");
    EXPECT_EQ(g.state("man1"), 2);
    EXPECT_FALSE(g.visible("ccc10"));
    EXPECT_TRUE(g.visible("thing12"));
}

void PrintTo(const Filling& f, std::ostream* os) { *os << f.name; }

// Items 3, 5 and 4 have one recess each (4, 6 and 8). The coins 6 and 10 may go in 5 and 7 either
// way round, and the rows cover both ways and different orders.
const Filling kFillings[] = {
    {"CoinSixLeft", {{3, 4}, {6, 5}, {5, 6}, {10, 7}, {4, 8}}},
    {"CoinTenLeft", {{10, 5}, {6, 7}, {3, 4}, {4, 8}, {5, 6}}},
    {"CoinsLast", {{4, 8}, {5, 6}, {3, 4}, {10, 7}, {6, 5}}},
};
// The names become part of the test names, where GoogleTest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Room2, Recesses, testing::ValuesIn(kFillings),
                         [](const testing::TestParamInfo<Filling>& p) { return std::string(p.param.name); });

TEST_F(Room2, AWrongItemOrAWrongRecessOnlyClearsTheSelection) {
    for (int item : {3, 5}) g.give(item);
    g.hotspot(14);
    g.tap("ccc10");
    g.use(3, 6);  // the triangle in the square recess
    g.use(5, 4);  // the square in the triangle recess
    // A refused item stays held; only the selection goes back to 0.
    EXPECT_EQ(g.held(), (std::vector<int>{3, 5}));
    EXPECT_EQ(g.room().inventory().selected(), 0);
    EXPECT_FALSE(g.flag("use4"));
    EXPECT_FALSE(g.flag("use6"));
    g.tap("level2.hitstobj4");  // nothing selected: nothing at all
    EXPECT_FALSE(g.flag("use4"));
}

class LittleBox : public Room2 {
protected:
    void SetUp() override {
        // The room has to be entered before items can be given, and overriding SetUp replaces the
        // base's unless it is called here.
        Room2::SetUp();
        for (int item : {11, 14, 15}) g.give(item);
        g.openPanel(11);
        g.tap("sps");
        g.tap("sps1");
        // State 3 is the look with the sockets, where the tests below start.
        ASSERT_EQ(g.state("obj11"), 3);
    }
};

TEST_F(LittleBox, TheGemDecidesTheMarkWhicheverSocketItGoesIn) {
    // Gem 14 goes into target 15, yet sets use14 and lights s1. The same target then takes gem 15
    // as well, which lights s2.
    g.use(14, 15);
    EXPECT_TRUE(g.flag("use14"));
    EXPECT_FALSE(g.flag("use15"));
    EXPECT_DOUBLE_EQ(g.alpha("obj11.s1"), 1.0);
    EXPECT_DOUBLE_EQ(g.alpha("obj11.s2"), 0.0);
    EXPECT_TRUE(g.visible("obj11.hitstobj15")) << "the sockets stay";
    // One gem alone starts no delay: the box is still at state 3 after 300 ms, and goes to 4 only
    // 300 ms after the second.
    g.wait(300);
    EXPECT_EQ(g.state("obj11"), 3);
    g.use(15, 15);
    EXPECT_DOUBLE_EQ(g.alpha("obj11.s2"), 1.0);
    g.wait(299);
    EXPECT_EQ(g.state("obj11"), 3);
    g.wait(1);
    EXPECT_EQ(g.state("obj11"), 4);
    EXPECT_EQ(g.held(), (std::vector<int>{11}));
}

TEST_F(LittleBox, ClosedBeforeTheTapeIsTakenItStaysClosedAfterItIsGone) {
    g.use(14, 14);
    g.use(15, 15);
    g.wait(300);
    g.tap("pep3");
    g.tap("pep4");
    ASSERT_EQ(g.state("obj11"), 6);
    // Closed with the tape still inside: a11 stays unset, and the box keeps its place on the bar
    // at state 6.
    g.closePanel(11);
    EXPECT_FALSE(g.flag("a11"));
    EXPECT_EQ(g.held(), (std::vector<int>{11}));
    EXPECT_TRUE(g.visible("stobj11"));
    EXPECT_EQ(g.state("stobj11"), 6);

    g.openPanel(11);
    EXPECT_EQ(g.state("obj11"), 6);
    g.tap("thing18");
    g.closePanel(11);
    // With the tape taken, this close sets a11 and drops item 11. The tape then moves up to slot
    // 1.
    EXPECT_TRUE(g.flag("a11"));
    EXPECT_EQ(g.held(), (std::vector<int>{18}));
    EXPECT_FALSE(g.visible("stobj11"));
    EXPECT_EQ(g.room().inventory().icon(18).slot, 1) << "the bar closes up";
}

TEST_F(LittleBox, ItsIconShowsTheGemsOfItsSocketLook) {
    g.use(14, 14);
    g.closePanel(11);
    // The icon on the bar copies the panel's state and its gem marks: gem 14 lights s1 only.
    EXPECT_EQ(g.state("stobj11"), 3);
    EXPECT_DOUBLE_EQ(g.alpha("stobj11.s1"), 1.0);
    EXPECT_DOUBLE_EQ(g.alpha("stobj11.s2"), 0.0);
}

TEST_F(Room2, TheProgrammeBlocksInputWhileItRunsAndLeavesItsClue) {
    g.give(18);
    g.hotspot(5);
    g.use(18, 11);
    EXPECT_EQ(g.state("tv"), 2);
    // gap15 is the clue that the lock of "zoom20" waits for. Starting the tape must not give it;
    // it comes when the programme has run to its end.
    EXPECT_FALSE(g.flag("gap15"));
    g.tap("retm");
    EXPECT_TRUE(g.flag("gap6"));
    EXPECT_TRUE(g.visible("stop_mc"));
    g.tapBlocked("back_btn");
    EXPECT_EQ(g.view(), "zoom18");
    // Enough for the television to run to state 55, its last picture, where the blocker goes away.
    g.wait(2000);
    EXPECT_EQ(g.state("tv"), 55);
    EXPECT_TRUE(g.flag("gap15"));
    EXPECT_FALSE(g.visible("stop_mc"));
    for (int card = 1; card <= 4; ++card) EXPECT_DOUBLE_EQ(g.alpha("tv.card" + std::to_string(card)), 1.0);
    g.back();
    g.hotspot(5);
    EXPECT_EQ(g.state("tv"), 55) << "coming back shows the end of the programme";
}

TEST_F(Room2, WithTheDoorOpenTheExitCornerHandsTheRoomOverAndNoTapReachesTheRoom) {
    g.give(2);
    // Sets the door open without using its key, so hotspot 7 leads straight to the exit.
    g.room().setFlag("use13");
    g.calls();
    g.hotspot(7);
    EXPECT_EQ(g.view(), "zoom23");
    EXPECT_EQ(g.state("dr"), 5);
    EXPECT_TRUE(g.visible("stop_mc"));
    EXPECT_TRUE(g.visible("panel_stop_mc"));
    EXPECT_FALSE(g.visible("back_btn"));
    EXPECT_FALSE(g.visible("options"));
    for (double t = 0; t < 800; t += 100) {
        g.tapBlocked("ccc9");
        g.tapBlocked("back_btn");
        // Item 2 is held so that its icon is there to be tapped; a tap that got through would
        // select it.
        g.tapBlocked("stobj2");
        EXPECT_EQ(g.view(), "zoom23");
        EXPECT_EQ(g.room().inventory().selected(), 0);
        EXPECT_EQ(g.screen(), "addlevel");
        // Eight rounds of 99 ms make 792, and the 8 ms after the loop bring the waits to 800, when
        // the screen changes.
        g.wait(99);
    }
    g.wait(8);
    EXPECT_EQ(g.screen(), "escapepage");
}

}  // namespace
}  // namespace room2test
