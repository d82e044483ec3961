// Room 4's own rules besides its locks, through real taps: the socket board's bulbs in any
// order and its check that completes once, the bird cabinet that opens in place, the close-up
// panels' restores and consumption, an item its puzzle took while its panel was open, the
// views that show a delayed outcome in place when the player went back meanwhile, and the
// exit with the options covered.
#include <functional>

#include "tests/rooms/room4_game.h"

namespace room4test {
namespace {

class Room4 : public testing::Test {
protected:
    void SetUp() override { g.enterRoom(); }
    Room4Game g;
};

// --- the socket board -------------------------------------------------------------------

class Room4SocketBoard : public testing::TestWithParam<std::vector<int>> {
protected:
    void SetUp() override {
        g.enterRoom();
        g.toSocketBoard();
        for (int item : {6, 7, 8, 9}) g.give(item);
        // Drops the calls made on the way here, so adverts() in the test counts only what the
        // bulbs cause.
        g.calls();
    }
    Room4Game g;
};

// Fills the sockets in the order given. The first three bulbs must each leave the board in state 1
// even after 100 ms, and the fourth must bring the lock at exactly 100.
TEST_P(Room4SocketBoard, AnyBulbInAnySocketAndTheLock100MsAfterTheFourth) {
    const std::vector<int>& targets = GetParam();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Targets 3 to 6 are sockets 1 to 4, while the bulb goes by position. In the row {6, 5, 4,
        // 3} the first use puts item 6 into target 6, which is socket 4.
        int target = targets[i], socket = target - 2;
        g.use(6 + static_cast<int>(i), target);
        EXPECT_TRUE(g.flag("use" + std::to_string(target)));
        EXPECT_EQ(g.state("black.s" + std::to_string(socket)), 2) << "socket " << socket << " lit";
        EXPECT_FALSE(g.visible("hitstobj" + std::to_string(target)));
        // Leaves before the wait, so that the fourth bulb's 100 ms are still whole and can be
        // split into 99 and 1 below.
        if (i + 1 == targets.size()) break;
        g.wait(100);
        EXPECT_EQ(g.state("black"), 1);
    }
    EXPECT_EQ(g.held(), std::vector<int>{});
    g.wait(99);
    EXPECT_EQ(g.state("black"), 1);
    g.wait(1);
    EXPECT_EQ(g.state("black"), 2);
    EXPECT_EQ(g.adverts(), 1);
    g.tap("puv2.s1");
    EXPECT_EQ(g.state("puv2.s1"), 2) << "the dice lock takes presses";
}

INSTANTIATE_TEST_SUITE_P(Room, Room4SocketBoard,
                         testing::Values(std::vector<int>{3, 4, 5, 6}, std::vector<int>{6, 5, 4, 3}, std::vector<int>{4, 6, 3, 5}),
                         [](const testing::TestParamInfo<std::vector<int>>& p) {
                             // Builds a unique name from the sockets in order: {4, 6, 3, 5}
                             // becomes "Sockets2413".
                             std::string name = "Sockets";
                             for (int target : p.param) name += std::to_string(target - 2);
                             return name;
                         });

// Counted from the third bulb, the fourth goes in at 50 ms. The check at 100 ms already finds the
// board full and completes it, and the fourth bulb's own check at 150 ms must then do nothing.
TEST_F(Room4, TwoBulbsWithin100MsCompleteTheBoardOnce) {
    g.toSocketBoard();
    g.fillSockets({3, 4});
    g.give(8);
    g.give(9);
    g.calls();
    g.use(8, 5);
    g.wait(50);
    g.use(9, 6);
    g.wait(50);  // the third bulb's check finds all four in
    EXPECT_EQ(g.state("black"), 2);
    EXPECT_EQ(g.adverts(), 1);
    g.wait(10);
    // Turns a dial at 110 ms, between the two checks. If the check at 150 ms made the lock anew,
    // the dial would be back at its first picture and the last expectation would fail.
    g.tap("puv2.s1");
    g.wait(40);  // the fourth bulb's check
    EXPECT_EQ(g.adverts(), 0) << "no second advert";
    EXPECT_EQ(g.state("puv2.s1"), 2) << "the lock was not made again";
}

// The player leaves the board before its check is due. The completion must still be recorded and
// asked for once, without pulling the player out of "zoom4", and the lock must be there on the
// return.
TEST_F(Room4, BackBeforeTheBoardsCheckTheBoardShowsItsLockWhenShownAgain) {
    g.toSocketBoard();
    g.calls();
    g.fillSockets({3, 4, 5, 6});
    g.back();
    ASSERT_EQ(g.view(), "zoom4");
    g.wait(100);
    EXPECT_TRUE(g.flag("wired"));
    EXPECT_EQ(g.adverts(), 1) << "the board completed, once";
    EXPECT_EQ(g.view(), "zoom4");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g.state("cup2.s" + std::to_string(s)), 2);
    g.tap("ccc");
    EXPECT_EQ(g.state("black"), 2);
    // The dials arm in a zero-delay step once the board is shown, so a tap needs this moment
    // first.
    g.wait(1);
    g.tap("puv2.s4");
    EXPECT_EQ(g.state("puv2.s4"), 2);
    // Waits well past the 100 ms of a check, to show that coming back to a completed board starts
    // no second completion.
    g.wait(200);
    EXPECT_EQ(g.adverts(), 0);
}

// --- the bird cabinet ----------------------------------------------------------------------

TEST_F(Room4, TheThirdTapOnTheWoundBirdOpensItsCabinetInPlace) {
    g.give(3);
    g.tap("hit3");
    g.tap("ccp");
    g.use(3, 2);
    EXPECT_EQ(g.state("agbird"), 2);
    g.back();
    ASSERT_EQ(g.state("cup1"), 2);
    for (int n = 1; n <= 2; ++n) {
        g.tap("bd");
        EXPECT_EQ(g.room().var("cnt1"), n);
        // Gives the singing time to leave its first picture, which is what the check for a state
        // above 1 looks at.
        g.wait(100);
        EXPECT_GT(g.state("cup1.bb.cc"), 1) << "the bird sings";
        EXPECT_EQ(g.state("cup1"), 2);
        EXPECT_TRUE(g.visible("ccp"));
        EXPECT_FALSE(g.flag("gap"));
    }
    g.tap("bd");
    EXPECT_EQ(g.state("cup1"), 3);
    EXPECT_TRUE(g.flag("gap"));
    EXPECT_FALSE(g.visible("ccp"));
    EXPECT_EQ(g.view(), "zoom4");
    g.tap("thing4");
    EXPECT_EQ(g.held(), std::vector<int>{4});
    g.back();
    g.tap("hit3");
    // The cabinet was left in state 3 with thing 4 taken, and entering the view again builds it in
    // state 4. The link to the bird must stay hidden in both.
    EXPECT_EQ(g.state("cup1"), 4);
    EXPECT_FALSE(g.visible("ccp"));
}

TEST_F(Room4, TheBirdCabinetsLampsCountThePressesAlsoWhenItIsShownAgain) {
    g.give(3);
    g.tap("hit3");
    g.tap("ccp");
    g.use(3, 2);
    g.wait(100);
    EXPECT_GT(g.state("agbird.turn"), 1) << "the key turns as it goes in";
    EXPECT_GT(g.state("agbird.cc"), 1) << "and the bird sings";
    g.back();
    EXPECT_FALSE(g.visible("cup1.tally")) << "no press yet";
    g.tap("bd");
    EXPECT_TRUE(g.visible("cup1.tally"));
    EXPECT_EQ(g.state("cup1.tally"), 1);
    // Goes out to the main view and in again after one press. The count must survive this, so two
    // more presses, not three, open the cabinet below.
    g.back();
    g.tap("hit3");
    EXPECT_TRUE(g.visible("cup1.tally")) << "the count is kept when the cabinet is shown again";
    EXPECT_EQ(g.state("cup1.tally"), 1);
    g.tap("bd");
    EXPECT_EQ(g.state("cup1.tally"), 2);
    EXPECT_EQ(g.state("cup1"), 2);
    g.tap("bd");
    EXPECT_EQ(g.state("cup1"), 3);
}

// --- panels ------------------------------------------------------------------------------

TEST_F(Room4, ThePuzzleBoxCloseShowsTheStepReached) {
    g.give(4);
    g.openPanel(4);
    g.tap("mty");
    EXPECT_EQ(g.state("obj4"), 5);
    g.closePanel(4);
    EXPECT_EQ(g.state("obj4"), 1);
    EXPECT_EQ(g.state("stobj4"), 1);
    EXPECT_TRUE(g.visible("stobj4"));
    g.openPanel(4);
    g.tap("car");
    g.closePanel(4);
    EXPECT_EQ(g.state("obj4"), 1) << "before the plate is solved";

    // The plate opens the box only once the card has been read, so this comes before the buttons.
    // Solving uses the card up, which is why the bar holds only item 4 below.
    g.breakCardSeal();
    g.toButtonPlate();
    g.pressButtons({1, 2, 3, 4, 5, 6});
    g.wait(200);
    g.closePanel(4);
    EXPECT_EQ(g.state("obj4"), 3);
    EXPECT_EQ(g.state("stobj4"), 3);
    g.openPanel(4);
    g.tap("car1");
    g.closePanel(4);
    EXPECT_EQ(g.state("obj4"), 4);
    EXPECT_EQ(g.state("stobj4"), 4);
    EXPECT_FALSE(g.flag("a4")) << "the key is still in the box";
    EXPECT_EQ(g.held(), std::vector<int>{4});
    g.openPanel(4);
    g.tap("thing18");
    g.closePanel(4);
    EXPECT_TRUE(g.flag("a4"));
    EXPECT_EQ(g.held(), std::vector<int>{18});
}

// The helper leaves the box closed after a full run. It must rest at state 2, with the battery in,
// and not at the 4 it had while open, so that the run can be played again without another battery.
TEST_F(Room4, TheSignalBoxClosesBackToItsBatteryInAndItsClueStaysSeen) {
    g.runSignalBox();
    EXPECT_EQ(g.state("obj13"), 2);
    EXPECT_EQ(g.state("stobj13"), 2);
    g.openPanel(13);
    EXPECT_FALSE(g.visible("hitstobj10")) << "the battery is in";
    g.tap("nk");
    g.tap("nk1");
    EXPECT_EQ(g.state("obj13"), 4);
    EXPECT_EQ(g.state("obj13.hr.pz"), 2) << "the windows run again";
    g.tap("mop");
    g.closePanel(13);
    EXPECT_TRUE(g.flag("gap21"));
}

// The three clue panels keep their item at every close; their puzzles take it.
struct CluePanel {
    int item;
    std::function<void(Room4Game&)> work;
    // The state the bar's icon must show after the panel was worked and closed.
    int iconState;
};

TEST_F(Room4, ClosingACluePanelNeverUsesItsItemUp) {
    const CluePanel panels[] = {
        {5, [](Room4Game& game) { game.tap("dk1"); }, 2},
        {13, [](Room4Game& game) { game.give(15); game.use(15, 10); game.tap("nk"); game.tap("nk1"); }, 2},
        {17, [](Room4Game& game) { game.tap("dk"); }, 2},
    };
    // Each panel is closed twice, once untouched and once worked, since either close could wrongly
    // remove the item. All three run in the same room, so the last check also sees that none of
    // them disturbed another.
    for (const CluePanel& p : panels) {
        // Adds the item's number to any failure inside the loop, which would otherwise look the
        // same for all three panels.
        SCOPED_TRACE(p.item);
        g.give(p.item);
        g.openPanel(p.item);
        g.closePanel(p.item);
        EXPECT_TRUE(g.visible("stobj" + std::to_string(p.item)));
        g.openPanel(p.item);
        p.work(g);
        g.closePanel(p.item);
        EXPECT_TRUE(g.visible("stobj" + std::to_string(p.item)));
        EXPECT_EQ(g.state("stobj" + std::to_string(p.item)), p.iconState);
        EXPECT_TRUE(g.room().inventory().holds(p.item));
    }
    EXPECT_EQ(g.held(), (std::vector<int>{5, 13, 17}));
}

// An item its puzzle uses up while its panel is open does not come back at the close.
struct TakenWhileOpen {
    const char* name;
    int item;
    std::function<void(Room4Game&)> seeClue, reach;
    const DialLockSpot* lock;
};

void PrintTo(const TakenWhileOpen& t, std::ostream* os) { *os << t.name; }

// The rows hold only the addresses of the locks, which are defined in another source file. Their
// contents are read when a test runs, so the order in which the files' globals are set up does not
// matter.
const TakenWhileOpen kTakenWhileOpen[] = {
    {"SignalBoxByTheLocker", 13, &Room4Game::runSignalBox, &Room4Game::toLockerLock, &kLockerLock},
    {"BlueprintByTheBoard", 5, &Room4Game::readBlueprint, &Room4Game::toBoardLock, &kBoardLock},
};

using Room4ItemTakenWhileItsPanelIsOpen = Room4Cases<TakenWhileOpen>;

// Opens the item's panel in the 100 ms between the lock's last press and its outcome, so the item
// is used up while its panel is open. The close must not put the icon back, as item 14 has moved
// into that slot.
TEST_P(Room4ItemTakenWhileItsPanelIsOpen, LeavesNoIconOverTheNextItemsSlot) {
    const TakenWhileOpen& t = GetParam();
    t.seeClue(g);
    g.give(14);  // the item after it on the bar
    t.reach(g);
    // Read only after the lock is reached, because getting to the socket board gives and uses four
    // bulbs on the way.
    int slot = g.room().inventory().icon(t.item).slot;
    ASSERT_TRUE(g.setToAnswer(*t.lock));
    g.select(t.item);  // within the lock's 100 ms: the panel opens
    g.wait(100);
    EXPECT_FALSE(g.room().inventory().holds(t.item)) << "the puzzle used it up";
    EXPECT_EQ(g.room().inventory().icon(14).slot, slot) << "the next item moved into its slot";
    g.wait(401);
    g.closePanel(t.item);
    EXPECT_FALSE(g.visible("stobj" + std::to_string(t.item)));
    EXPECT_EQ(g.held(), std::vector<int>{14});
    // Asks which element a tap on item 14 really lands on. An icon of the used item left in the
    // same slot could take the tap even though the bar's list is right.
    EXPECT_EQ(g.tapReceiver("stobj14"), "Main.cont_mc.level4.storagedevice.stobj14") << "nothing covers it";
}

INSTANTIATE_TEST_SUITE_P(Room, Room4ItemTakenWhileItsPanelIsOpen, testing::ValuesIn(kTakenWhileOpen),
                         [](const testing::TestParamInfo<TakenWhileOpen>& p) { return std::string(p.param.name); });

// --- a delayed outcome, and the player went back meanwhile ---------------------------------------

struct BackDuringTheOutcome {
    const char* name;
    const DialLockSpot* lock;
    std::function<void(Room4Game&)> seeClue, reach;
    const char* backTo;         // the view back leads to, which the outcome shows
    const char* opened;         // the element that opens there
    int openState;
    const char* thing;          // what lies in it
    const char* link;           // the way to the lock, hidden once it is open
    int hotspot;                // the way to that view from the main view
};

void PrintTo(const BackDuringTheOutcome& b, std::ostream* os) { *os << b.name; }

// The bench drawer's clue is simply holding item 4, while the other two locks need a panel worked
// first. thing, link and hotspot must all belong to the view named in backTo.
const BackDuringTheOutcome kBackDuringTheOutcome[] = {
    {"BenchDrawer", &kBenchLock, [](Room4Game& g) { g.give(4); }, &Room4Game::toBenchLock, "zoom7", "draw1", 2, "thing5", "ccc1", 5},
    {"SocketCabinet", &kBoardLock, &Room4Game::readBlueprint, &Room4Game::toBoardLock, "zoom4", "cup2", 2, "thing10", "ccc", 3},
    {"Locker", &kLockerLock, &Room4Game::runSignalBox, &Room4Game::toLockerLock, "zoom23", "bero", 2, "thing19", "ccc2", 4},
};

using Room4BackDuringTheOutcome = Room4Cases<BackDuringTheOutcome>;

// Leaves the lock within its 100 ms, so the outcome arrives while the player already looks at the
// view it would lead to. It must open the element there and then, and again be open on a later
// visit.
TEST_P(Room4BackDuringTheOutcome, TheViewShowsItOpenInPlaceAndWhenShownAgain) {
    const BackDuringTheOutcome& b = GetParam();
    b.seeClue(g);
    b.reach(g);
    ASSERT_TRUE(g.setToAnswer(*b.lock));
    g.back();  // within the lock's 100 ms
    ASSERT_EQ(g.view(), b.backTo);
    EXPECT_EQ(g.state(b.opened), 1);
    // A copy taken before the outcome. Showing the view a second time would push an entry, and the
    // player would then need an extra step back to reach the main view.
    std::vector<std::string> stack = g.room().backStack();
    g.wait(100);
    EXPECT_EQ(g.view(), b.backTo);
    EXPECT_EQ(g.state(b.opened), b.openState) << "at once, in place";
    EXPECT_FALSE(g.visible(b.link));
    EXPECT_EQ(g.room().backStack(), stack) << "nothing pushed";
    g.tap(b.thing);
    // Skips the five letters of "thing" to get the number: "thing10" gives the flag "th10".
    EXPECT_TRUE(g.flag(std::string("th") + (b.thing + 5)));
    g.back();
    EXPECT_EQ(g.view(), "bg1");
    g.tap("hit" + std::to_string(b.hotspot));
    EXPECT_EQ(g.view(), b.backTo);
    // At least openState, not equal to it: the thing has been taken by now, and a view shown again
    // may stand at a later state, as cup1 does with 4 after 3.
    EXPECT_GE(g.state(b.opened), b.openState) << "shown again, still open";
    EXPECT_FALSE(g.visible(b.link));
}

INSTANTIATE_TEST_SUITE_P(Room, Room4BackDuringTheOutcome, testing::ValuesIn(kBackDuringTheOutcome),
                         [](const testing::TestParamInfo<BackDuringTheOutcome>& p) { return std::string(p.param.name); });

// --- the exit ------------------------------------------------------------------------------

TEST_F(Room4, FromTheKeyInTheDoorToTheNextScreenTheOptionsStayCovered) {
    g.give(20);
    g.tap("hit10");
    g.tap("dd");
    ASSERT_EQ(g.view(), "zoom27");
    g.calls();
    g.use(20, 12);
    EXPECT_EQ(g.adverts(), 1);
    EXPECT_TRUE(g.visible("ophide"));
    EXPECT_TRUE(g.visible("stop_mc"));
    for (int step = 0; step < 3; ++step) {
        g.tapBlocked("back_btn");
        g.wait(300);
        EXPECT_TRUE(g.visible("ophide"));
    }
    EXPECT_EQ(g.view(), "zoom30");
    EXPECT_EQ(g.state("door"), 5);
    EXPECT_FALSE(g.visible("dd"));
    EXPECT_FALSE(g.visible("back_btn"));
    // From here the button itself is gone, so the cover checked in the loop is no longer what
    // keeps the options shut.
    EXPECT_FALSE(g.visible("options"));
    // Stops one millisecond before the change of screen, so that the last wait(1) fixes its exact
    // time.
    g.wait(799);
    EXPECT_EQ(g.screen(), "addlevel");
    g.wait(1);
    EXPECT_EQ(g.screen(), "escapepage");
    EXPECT_EQ(g.shell()["selectCnt"], 5);
}

}  // namespace
}  // namespace room4test
