// Room 1's rules besides its car and its block lock: the way back from every close-up, a wrong
// item, the panels that stand in each other's way and the one that does not, the clock and
// its cuckoo, the drawer that closes only later, the key in the door, the exit, the bar.
#include <algorithm>

#include "tests/rooms/room1_game.h"

namespace room1test {
namespace {

// Each test gets a room of its own, freshly entered, with nothing held and the default seed, so no
// test depends on what another did.
class Room1 : public testing::Test {
protected:
    void SetUp() override { g.enterRoom1(); }
    Room1Game g;
};

TEST_F(Room1, EveryCloseUpGoesStraightBackToTheMainView) {
    const char* views[] = {"Page12", "Page2", "Page5", "Page6", "Page11", "Page3", "Page13", "Page4"};
    // Hotspot n leads to views[n - 1], so hit5 shows "Page11", the block lock. hit9 is left out
    // because it stays hidden until the clock is mended.
    for (int n = 1; n <= 8; ++n) {
        g.hotspot(n);
        EXPECT_EQ(g.view(), views[n - 1]) << "hit" << n;
        EXPECT_TRUE(g.back());
        EXPECT_EQ(g.view(), "bg1");
    }
    // Reached from another close-up (the cupboard's inside from its doors), back is still the main view.
    g.room().setFlag("p1");
    // With p1 set the cupboard can be entered without solving the blocks first.
    g.hotspot(5);
    ASSERT_TRUE(g.tap("cupboard_hit"));
    ASSERT_EQ(g.view(), "Page15");
    EXPECT_TRUE(g.back());
    EXPECT_EQ(g.view(), "bg1");
}

TEST_F(Room1, AWrongItemOnATargetChangesNothingAndTheGlowStays) {
    g.give(7);
    g.hotspot(4);
    // Taken after the close-up is shown, so that the flags of getting there do not count as a
    // change made by the use.
    std::vector<std::string> before = g.flags();
    // use() returns true here although nothing is fitted: its result does not tell whether the
    // target accepted the item. The checks below do that.
    ASSERT_TRUE(g.use(7, "clock_mc"));
    EXPECT_EQ(g.state("clock_mc"), 1);
    EXPECT_TRUE(g.armed("clock_mc"));
    EXPECT_FALSE(g.get("obj7")["glow"].is_null()) << "the icon still glows";
    std::vector<std::string> after = g.flags();
    after.erase(std::remove(after.begin(), after.end(), "h4"), after.end());  // choosing item 7 sets h4
    EXPECT_EQ(after, before);
    EXPECT_EQ(g.held(), (std::vector<int>{7}));
}

TEST_F(Room1, OneOfTheFourPanelsStandsInTheOthersWayUntilAClose) {
    g.give(3);
    g.give(4);
    ASSERT_TRUE(g.openPanel(3));
    // The parked position is read from the room, so the test needs no number for where the panel
    // waits.
    double parkedX = g.get("premote_mc")["x"].get<double>();
    ASSERT_TRUE(g.select(4));
    // Just over the half second a panel slides, so one that had begun to move would have arrived
    // by now.
    g.wait(501);
    EXPECT_EQ(g.get("premote_mc")["x"].get<double>(), parkedX) << "the remote's panel does not move in";
    EXPECT_TRUE(g.visible("obj4")) << "its icon stays on the bar";
    EXPECT_TRUE(g.flag("tw2"));
    ASSERT_TRUE(g.closePanel(3));
    // The close clears all four flags, tw2 included, and that is what lets panel 4 open next.
    for (const char* f : {"tw1", "tw2", "tw3", "tw4"}) EXPECT_FALSE(g.flag(f)) << f;
    ASSERT_TRUE(g.openPanel(4));
    EXPECT_DOUBLE_EQ(g.get("premote_mc")["x"].get<double>(), 558.55);
    EXPECT_DOUBLE_EQ(g.get("premote_mc")["y"].get<double>(), 306.15);
}

TEST_F(Room1, TheNetsPanelOpensWithoutTheBlockerBesideAnother) {
    g.give(12);
    ASSERT_TRUE(g.openPanel(12));
    EXPECT_FALSE(g.visible("stop_panel"));
    EXPECT_TRUE(g.visible("ophide")) << "the options button is covered";
    g.give(3);
    // The net's panel does not hold back panel 3, unlike the pair in the test before. The blocker
    // arrives with panel 3, and both panels end at the same x.
    ASSERT_TRUE(g.openPanel(3));
    EXPECT_TRUE(g.visible("stop_panel"));
    EXPECT_DOUBLE_EQ(g.get("pnet_mc")["x"].get<double>(), 558.55) << "the net's panel stays open";
    EXPECT_DOUBLE_EQ(g.get("pchew_mc")["x"].get<double>(), 558.55);
}

// Two panels open at once (the net's and the card's open beside any other): closing the one
// on top (the net's is over all, the card's over the four) leaves the other as it was
// opened, the options button covered and the views blocked.
TEST(Room1Panels, ClosingOneOfTwoOpenPanelsLeavesTheOtherCovered) {
    // The panels are opened in the order first, second; `closed` names the one shut first and must
    // be one of the two.
    struct Case {
        int first, second, closed;
    };
    for (Case c : {Case{12, 3, 12}, Case{3, 16, 16}, Case{16, 12, 12}}) {
        // The panel still open after the first close: 3, 3 and 16 for the three cases. It is never
        // the net's (12), which opened alone shows no stop_panel.
        int left = c.closed == c.first ? c.second : c.first;
        SCOPED_TRACE("panels " + std::to_string(c.first) + " and " + std::to_string(c.second) + ", " + std::to_string(c.closed) + " closed");
        // A game for each case, so that no panel, item or flag carries over from the last one.
        Room1Game g;
        g.enterRoom1();
        g.give(c.first);
        g.give(c.second);
        ASSERT_TRUE(g.openPanel(c.first));
        ASSERT_TRUE(g.openPanel(c.second));
        ASSERT_TRUE(g.closePanel(c.closed));
        EXPECT_TRUE(g.visible("ophide")) << "the options button stays covered";
        EXPECT_TRUE(g.visible("stop_panel")) << "the views stay blocked";
        // The room's openPanel() takes no argument and reports which panel is open, whereas the
        // game's openPanel(n) opens one.
        EXPECT_EQ(g.room().openPanel(), left);
        ASSERT_TRUE(g.closePanel(left));
        EXPECT_FALSE(g.visible("ophide"));
        EXPECT_FALSE(g.visible("stop_panel"));
        EXPECT_FALSE(g.room().panelIsOpen());
    }
}

// A closed panel slides out for half a second, its close button still under the finger; a
// second press on it while the car's panel moves in leaves the car's panel covered.
TEST_F(Room1, APanelOnItsWayOutIgnoresItsCloseButton) {
    g.give(3);
    g.give(9);
    ASSERT_TRUE(g.openPanel(3));
    // The close button is tapped directly and no wait follows, so panel 3 is still sliding out
    // when the car's panel is chosen.
    ASSERT_TRUE(g.tap("closeMc6"));
    ASSERT_TRUE(g.select(9));
    // tapReceiver makes the tap and returns the path of the element that got it, so this line is
    // the second press itself. Without it the checks below would prove nothing.
    EXPECT_EQ(g.tapReceiver("closeMc6"), "Main.cont_mc.level1.pchew_mc.closeMc6") << "still there to be pressed";
    EXPECT_TRUE(g.visible("ophide")) << "the options button stays covered";
    EXPECT_TRUE(g.visible("stop_panel"));
    // The car's panel counts as the open one from its choice, before it has finished moving in.
    EXPECT_EQ(g.room().openPanel(), 9);
    g.wait(501);
    EXPECT_DOUBLE_EQ(g.get("car_mc")["x"].get<double>(), 532.35) << "the car's panel is in";
    ASSERT_TRUE(g.closePanel(9));
    EXPECT_FALSE(g.visible("ophide"));
    EXPECT_FALSE(g.room().panelIsOpen());
}

// Mending moves clock_mc from state 1 to 2 and swaps clock1 for clock2 on the main view. hit9
// appears with it and outlasts the battery: its close-up can still be visited, but tak8 is gone
// from there.
TEST_F(Room1, TheMendedClockShowsItsCuckooAndTheBatteryUntilItIsTaken) {
    EXPECT_FALSE(g.visible("hit9"));
    EXPECT_FALSE(g.visible("clock2"));
    EXPECT_FALSE(g.visible("clockbatt"));
    g.hotspot(3);
    ASSERT_TRUE(g.tap("tak5"));
    g.hotspot(4);
    ASSERT_TRUE(g.use(5, "clock_mc"));
    EXPECT_EQ(g.state("clock_mc"), 2);
    EXPECT_TRUE(g.visible("clockhit1")) << "the cuckoo is out at once";
    g.toMainView();
    for (const char* shown : {"clock2", "clockhit1", "clockbatt", "hit9"}) EXPECT_TRUE(g.visible(shown)) << shown;
    EXPECT_FALSE(g.visible("clock1"));
    g.hotspot(4);
    EXPECT_FALSE(g.visible("clock_mc")) << "the close-up shows the running clock behind it";
    EXPECT_TRUE(g.visible("clock2"));
    g.hotspot(9);
    ASSERT_EQ(g.view(), "Page7");
    ASSERT_TRUE(g.tap("tak8"));
    g.toMainView();
    EXPECT_FALSE(g.visible("clockbatt"));
    g.hotspot(9);
    EXPECT_FALSE(g.visible("tak8"));
}

// The battery can be taken in the clock's view as well as in the cuckoo's close-up that the
// previous test uses. Taking it in one must remove it from the other and from the main view, or
// item 8 could be had twice.
TEST_F(Room1, TheCuckoosBatteryIsTakenInTheClockViewTheMomentThePendulumIsHung) {
    g.hotspot(3);
    ASSERT_TRUE(g.tap("tak5"));
    g.hotspot(4);
    EXPECT_FALSE(g.visible("tak8")) << "no battery before the cuckoo is out";
    ASSERT_TRUE(g.use(5, "clock_mc"));
    ASSERT_TRUE(g.tap("tak8")) << "taken without leaving the view";
    EXPECT_TRUE(g.flag("d9"));
    EXPECT_EQ(g.held(), (std::vector<int>{8}));
    g.toMainView();
    EXPECT_FALSE(g.visible("clockbatt"));
    g.hotspot(4);
    EXPECT_FALSE(g.visible("tak8"));
    g.hotspot(9);
    EXPECT_FALSE(g.visible("tak8")) << "the cuckoo's close-up holds it no more";
}

TEST_F(Room1, TheWorkingRemotesKeysTakeTheirPressesAndLeaveTheRemoteWhereItIs) {
    g.takeBatteryBehindJug();
    g.takePendulumAndMendClock();
    ASSERT_NO_FATAL_FAILURE(g.openRemotesBack());
    ASSERT_NO_FATAL_FAILURE(g.switchRemoteOn());
    // The keys are children of tak10, which is itself the pick-up: a press on a key must not pass
    // through and take the remote.
    for (const char* key : {"tak10.key_left", "tak10.key_right", "tak10.key_back"}) {
        ASSERT_TRUE(g.tap(key)) << key;
        EXPECT_EQ(g.state(key), 2) << key << " goes in";
        EXPECT_TRUE(g.visible("tak10")) << "a key's press leaves the remote in the panel";
        // Long enough for a key to go from state 2 back to 1.
        g.wait(250);
        EXPECT_EQ(g.state(key), 1) << key << " comes back out";
    }
    ASSERT_TRUE(g.tap("tak10")) << "the remote is taken by its body";
    // The jug and clock steps leave 1, 7 and 8, and opening the remote adds 4 and 6. The batteries
    // 7 and 8 are spent in the bay, and the working remote 10 replaces 4, which leaves 1, 6 and
    // 10.
    EXPECT_EQ(g.held(), (std::vector<int>{1, 6, 10}));
}

TEST_F(Room1, TheDrawerSeenFromTheDressersTopLeadsToItsCloseUpAndTheJugHidesTheBatteryUntilMoved) {
    g.hotspot(2);
    ASSERT_TRUE(g.tap("drawerLink"));
    EXPECT_EQ(g.view(), "Page3");
    EXPECT_EQ(g.state("draw_mc"), 1) << "showing the drawer opens nothing";
    // hotspot() passes through the main view, so this leaves the drawer's close-up for the
    // dresser's top again.
    g.hotspot(2);
    // The tap is really made, and the jug gets it. That same tap sets the jug sliding, so no tap
    // on jug_mc is needed before the battery is free.
    std::string hit = g.tapReceiver("tak7");
    EXPECT_NE(hit.find("jug_mc"), std::string::npos) << "the battery's end peeps out, but the jug takes the tap: " << hit;
    EXPECT_TRUE(g.held().empty());
    g.wait(300);
    EXPECT_TRUE(g.flag("i1")) << "the jug slid aside";
    ASSERT_TRUE(g.tap("tak7"));
    EXPECT_EQ(g.held(), (std::vector<int>{7}));
}

TEST_F(Room1, TheEmptiedDrawerClosesOnlyOnItsNextShowing100msOn) {
    g.hotspot(6);
    ASSERT_TRUE(g.tap("draw_mc"));
    ASSERT_TRUE(g.tap("tak3"));
    EXPECT_EQ(g.state("draw_mc"), 3) << "open and empty";
    // This tap is expected to do nothing, so its receiver is ignored and only the state after it
    // is checked.
    g.tapReceiver("draw_mc");
    EXPECT_EQ(g.state("draw_mc"), 3) << "not closed in the showing it was emptied";
    // Goes out to the main view and in again, which makes this a new showing; the 100 ms run from
    // here.
    g.hotspot(6);
    g.tapReceiver("draw_mc");
    EXPECT_EQ(g.state("draw_mc"), 3) << "not in the first 100 ms";
    g.wait(100);
    ASSERT_TRUE(g.tap("draw_mc"));
    EXPECT_EQ(g.state("draw_mc"), 1);
    EXPECT_TRUE(g.flag("i3"));
    g.toMainView();
    // The drawer on the main view follows the one in the close-up.
    EXPECT_EQ(g.state("firstdraw_mc"), 1);
    g.hotspot(6);
    g.wait(200);
    g.tapReceiver("draw_mc");
    EXPECT_EQ(g.state("draw_mc"), 1) << "once closed it stays closed";
    EXPECT_EQ(g.held(), (std::vector<int>{3}));
}

TEST_F(Room1, TheKeyStaysInTheLockAndTheExitHandsOverAfter800ms) {
    g.give(15);
    g.hotspot(1);
    ASSERT_TRUE(g.use(15, "keyHit"));
    EXPECT_EQ(g.state("key_mc"), 2);
    // adverts() uses up the calls it looks through, so each check counts from the one before: one
    // advert for the key here, and one more for the exit below.
    EXPECT_EQ(g.adverts(), 1);
    g.toMainView();
    EXPECT_EQ(g.state("firstkey_mc"), 2);
    g.hotspot(1);
    EXPECT_EQ(g.state("key_mc"), 2);
    EXPECT_FALSE(g.visible("keyHit"));
    ASSERT_TRUE(g.tap("keyOpen"));
    EXPECT_EQ(g.view(), "Page14");
    EXPECT_EQ(g.adverts(), 1);
    EXPECT_FALSE(g.visible("options"));
    EXPECT_TRUE(g.visible("ophide")) << "the options button stays covered until the screen changes";
    // The waits stand on both sides of the 800 ms limit: still the room after 799, the next screen
    // after 801.
    g.wait(799);
    EXPECT_EQ(g.screen(), "addlevel");
    g.wait(2);
    EXPECT_EQ(g.screen(), "escapepage");
    EXPECT_GE(g.shell()["timeCount1"].get<int>(), 0);
    EXPECT_GE(g.shell()["selectCnt"].get<int>(), 2) << "room 2's tile opens";
}

TEST_F(Room1, PlayTimeCountsFromTheFirstShowingOfTheMainView) {
    g.wait(2500);
    g.give(15);
    g.hotspot(1);
    ASSERT_TRUE(g.use(15, "keyHit"));
    ASSERT_TRUE(g.tap("keyOpen"));
    g.wait(801);
    ASSERT_EQ(g.screen(), "escapepage");
    // The 2500 ms give 2 whole seconds. The 801 ms of the handover are not counted, as with them
    // the total would pass 3 seconds.
    EXPECT_EQ(g.shell()["timeCount1"].get<int>(), 2);
}

TEST_F(Room1, TheBarPagesFiveItemsAtATimeAsInTheOtherRooms) {
    for (int item = 1; item <= 7; ++item) g.give(item);
    // nhit and phit are covers over the arrows, so hidden means the arrow can be used. On the
    // first page the way forward is free and the way back is covered.
    EXPECT_FALSE(g.visible("nhit")) << "the next arrow takes taps";
    EXPECT_DOUBLE_EQ(g.alpha("nextInv"), 1.0);
    EXPECT_TRUE(g.visible("phit"));
    // Items 1 to 5 lie within x 1200; items 6 and 7 wait beyond it for the second page.
    for (int item = 1; item <= 7; ++item)
        EXPECT_EQ(g.get("obj" + std::to_string(item))["x"].get<double>() <= 1200, item <= 5) << "item " << item;
    ASSERT_TRUE(g.tap("nextInv"));
    // Item 6 takes the first slot of its page, at y 205; item 2, checked below, returns to the
    // second slot, 90 lower at 295.
    EXPECT_DOUBLE_EQ(g.get("obj6")["x"].get<double>(), 1162);
    EXPECT_DOUBLE_EQ(g.get("obj6")["y"].get<double>(), 205);
    EXPECT_LT(g.get("obj1")["y"].get<double>(), 0) << "the first page is parked above";
    EXPECT_FALSE(g.visible("phit"));
    ASSERT_TRUE(g.select(2)) << "selecting an item on the first page turns back to it";
    EXPECT_DOUBLE_EQ(g.get("obj2")["y"].get<double>(), 295);
    EXPECT_FALSE(g.get("pos2")["glow"].is_null()) << "the icon's slot glows with it";
}

}  // namespace
}  // namespace room1test
