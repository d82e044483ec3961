// Room 5's own rules besides its puzzles, through real taps: the gold key kept after its first
// use and used up by its second, the sideboard's two drawers each worked in its own view, the
// ways to the done puzzles that disappear, the holder of item 2 in a view that stays, the
// globe's crank and the chest's lever that act only where the chain needs them, and the exit:
// blocked from the key's turn to the game-complete screen, handed over once, nothing unlocked.
#include <functional>

#include "tests/rooms/room5_game.h"

namespace room5test {
namespace {

// --- the gold key (item 6): the diary's lock and the chest's hasp, in either order ------------

struct GoldKeyUse {
    const char* name;
    std::function<void(Room5Game&)> first, second;
};

void PrintTo(const GoldKeyUse& u, std::ostream* os) { *os << u.name; }

void openTheDiary(Room5Game& g) {
    if (!g.room().inventory().holds(2)) g.give(2);
    g.toMainView();
    g.openPanel(2);
    g.use(6, 1);
    EXPECT_TRUE(g.flag("use1"));
    g.wait(1001);
    EXPECT_EQ(g.state("panel2.objj"), 12);
    g.closePanel(2);
}

void openTheChest(Room5Game& g) {
    g.toChestKeyhole();
    g.use(6, 27);
    EXPECT_TRUE(g.flag("use27"));
    g.wait(1201);
    EXPECT_EQ(g.state("place27"), 12);
}

const GoldKeyUse kGoldKeyUses[] = {
    {"DiaryThenChest", openTheDiary, openTheChest},
    {"ChestThenDiary", openTheChest, openTheDiary},
};

using Room5GoldKey = Room5Cases<GoldKeyUse>;

TEST_P(Room5GoldKey, StaysAfterItsFirstUseAndIsUsedUpByItsSecond) {
    g.give(6);
    GetParam().first(g);
    EXPECT_TRUE(g.room().inventory().holds(6));
    EXPECT_TRUE(g.visible("stobj6"));
    GetParam().second(g);
    EXPECT_FALSE(g.room().inventory().holds(6));
}

INSTANTIATE_TEST_SUITE_P(Room, Room5GoldKey, testing::ValuesIn(kGoldKeyUses),
                         [](const testing::TestParamInfo<GoldKeyUse>& p) { return std::string(p.param.name); });

// --- the sideboard: one element shown in two views ----------------------------------------

struct DrawerUse {
    const char* name;
    int item, target;
    Hotspot works, fails;   // the view lit on the drawer, and the other
    const char* drawer;     // in place19 ("zoom5") or place20 ("zoom8")
    int openState, steps;
    std::vector<int> things;
};

void PrintTo(const DrawerUse& d, std::ostream* os) { *os << d.name; }

const DrawerUse kDrawerUses[] = {
    {"KnobOnTheLeftDrawer", 12, 19, kSideboardLeft, kSideboardRight, "cup1", 7, 5, {16, 17, 18, 19, 20, 21}},
    {"KeyInTheRightDrawer", 14, 20, kSideboardRight, kSideboardLeft, "cup2", 10, 8, {1}},
};

using Room5Drawers = Room5Cases<DrawerUse>;

TEST_P(Room5Drawers, WorkOnlyInTheirOwnViewAndAreEmptiedFromEither) {
    const DrawerUse& d = GetParam();
    auto place = [](Hotspot h) { return std::string(h == kSideboardLeft ? "place19." : "place20."); };
    g.give(d.item);
    g.toView(d.fails);
    g.use(d.item, d.target);
    EXPECT_EQ(g.state(place(d.fails) + d.drawer), 1) << "the shaded drawer does not take it";
    EXPECT_TRUE(g.room().inventory().holds(d.item));
    EXPECT_FALSE(g.flag("use" + std::to_string(d.target)));

    g.toView(d.works);
    g.use(d.item, d.target);
    g.wait(150.0 * d.steps + 1);
    EXPECT_EQ(g.state(place(d.works) + d.drawer), d.openState);
    EXPECT_FALSE(g.room().inventory().holds(d.item));

    g.toView(d.fails);
    EXPECT_EQ(g.state(place(d.fails) + d.drawer), d.openState) << "the other view shows it open";
    EXPECT_FALSE(g.visible(place(d.fails) + "hitstobj" + std::to_string(d.target)));
    for (int thing : d.things) g.tap("thing" + std::to_string(thing));
    EXPECT_EQ(g.held(), d.things);
    g.toView(d.works);
    EXPECT_EQ(g.state(place(d.works) + d.drawer), d.openState + 1) << "shown again: open and empty";
}

INSTANTIATE_TEST_SUITE_P(Room, Room5Drawers, testing::ValuesIn(kDrawerUses),
                         [](const testing::TestParamInfo<DrawerUse>& p) { return std::string(p.param.name); });

// --- the ways to done puzzles ------------------------------------------------------------------

struct DoneLink {
    const char* name;
    Hotspot hotspot;
    std::vector<const char*> done;  // the flags of the puzzle behind the link
};

void PrintTo(const DoneLink& l, std::ostream* os) { *os << l.name; }

const DoneLink kDoneLinks[] = {
    {"BoardOnceTheMemoryGameIsSolved", kLectern, {"open1"}},
    {"ClockLockOnceOpen", kClock, {"open2"}},
    {"MedallionPlateOnceFull", kChestHotspot, {"use23", "use24", "use25", "use26"}},
};

using Room5DoneLinks = Room5Cases<DoneLink>;

TEST_P(Room5DoneLinks, DisappearSoThatTheirViewsCanNoLongerBeReached) {
    const DoneLink& l = GetParam();
    g.toView(l.hotspot);
    EXPECT_TRUE(g.visible("zss1"));
    for (const char* f : l.done) g.room().setFlag(f);
    g.toView(l.hotspot);
    EXPECT_FALSE(g.visible("zss1"));
    std::string view = g.view();
    g.tapReceiver("zss1");
    EXPECT_EQ(g.view(), view);
}

INSTANTIATE_TEST_SUITE_P(Room, Room5DoneLinks, testing::ValuesIn(kDoneLinks),
                         [](const testing::TestParamInfo<DoneLink>& p) { return std::string(p.param.name); });

// --- the holder of item 2 -------------------------------------------------------------------

TEST_F(Room5, TheSideTablesDrawerOpensInItsViewWhichStaysReachableToTheEnd) {
    for (const char* f : {"open1", "open2", "use23", "use24", "use25", "use26"}) g.room().setFlag(f);  // every way in closed
    g.toView(kSideTable);
    ASSERT_EQ(g.view(), "zoom11");
    EXPECT_EQ(g.state("drawer2"), 1);
    g.tap("drawer2.zs1");
    EXPECT_TRUE(g.flag("pan3"));
    EXPECT_EQ(g.state("drawer2"), 2);
    g.tap("thing2");
    EXPECT_EQ(g.held(), std::vector<int>{2});
    g.toMainView();
    EXPECT_EQ(g.state("cup.cyy"), 2) << "the main view's copy";
    g.tap("hit6");
    EXPECT_EQ(g.view(), "zoom9");
    EXPECT_EQ(g.state("ct"), 2) << "seen from the reading corner";
    g.toView(kSideTable);
    EXPECT_EQ(g.state("drawer2"), 2);
    EXPECT_FALSE(g.visible("drawer2.thing2"));
}

// --- the globe's crank and the chest's lever --------------------------------------------------

TEST_F(Room5, TheGlobesCrankTurnsFiveTimesAndThenIsGone) {
    g.give(13);
    g.toView(kGlobe);
    g.calls();
    g.use(13, 18);
    EXPECT_EQ(g.adverts(), 1);
    for (int state = 2; state <= 6; ++state) {
        EXPECT_EQ(g.state("place18"), state);
        g.tap("place18.zs1");
    }
    EXPECT_EQ(g.state("place18"), 7);
    EXPECT_TRUE(g.flag("open4"));
    EXPECT_EQ(g.resolve("place18.zs1"), nullptr) << "no crank to turn on";
    EXPECT_TRUE(g.tapBlocked("place18")) << "the cap rises under the blocker";
    g.wait(1000);
    EXPECT_EQ(g.state("place18.jo"), 32);
    EXPECT_FALSE(g.visible("stop_mc"));
    g.tap("thing12");
    g.toView(kGlobe);
    EXPECT_EQ(g.state("place18"), 7) << "shown again, open";
    EXPECT_EQ(g.state("place18.jo"), 32);
    EXPECT_FALSE(g.visible("place18.jo.thing12"));
    EXPECT_EQ(g.held(), std::vector<int>{12});
}

TEST_F(Room5, TheChestsLeverMovesOnlyWithTheMedallionsInAndOnlyToTheKeyhole) {
    g.toView(kChestHotspot);
    g.tap("place27.zs1");
    EXPECT_EQ(g.state("place27"), 1) << "before the plate is full";
    g.toChestKeyhole();
    EXPECT_TRUE(g.flag("pan4"));
    EXPECT_EQ(g.resolve("place27.zs1"), nullptr) << "the lever is done";
    EXPECT_TRUE(g.visible("place27.hitstobj27"));
    g.toView(kChestHotspot);
    EXPECT_EQ(g.state("place27"), 3) << "shown again at its keyhole";
    g.give(6);
    g.use(6, 27);
    g.wait(1201);
    g.tap("thing15");
    g.toView(kChestHotspot);
    EXPECT_EQ(g.state("place27"), 12);
    EXPECT_FALSE(g.visible("place27.thing15"));
}

// --- the exit -----------------------------------------------------------------------------

class Room5Exit : public Room5 {
protected:
    // The great key in the door's lock: the exit starts.
    void turnTheKey() {
        g.give(15);
        g.toView(kDoor);
        g.calls();
        g.use(15, 22);
        ASSERT_EQ(g.adverts(), 1);
        ASSERT_TRUE(g.visible("ophide"));
    }
    static constexpr int kDoorFrames = 22;  // frames 2 to 24, one a display tick
    static constexpr double kFrameMs = 33;  // the door's last step, a frame after the main view
};

TEST_F(Room5Exit, TheDoorOpensThenTheMainViewAFrameLaterTheHandOffAndTheGameCompleteScreen) {
    turnTheKey();
    g.run("ticks " + std::to_string(kDoorFrames - 1));
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_EQ(g.state("place22"), 23);
    for (int ms = 0; ms <= kFrameMs && g.view() == "zoom24"; ++ms) g.wait(1);  // the next frame, to the ms
    EXPECT_EQ(g.view(), "bg1") << "at the door's 24th frame";
    EXPECT_EQ(g.resolve("place22"), nullptr) << "gone with its view";
    EXPECT_TRUE(g.visible("door")) << "the main view shows the door open";
    g.wait(kFrameMs);  // the door's last step: the hand-off begins
    EXPECT_FALSE(g.visible("back_btn"));
    EXPECT_FALSE(g.visible("options"));
    g.wait(798);
    EXPECT_EQ(g.screen(), "addlevel");
    g.wait(2);  // 300 ms to the score, 500 ms to the screen
    EXPECT_EQ(g.screen(), "scorepage");
    EXPECT_GT(g.shell()["gameScore5"].get<int>(), 0);
    EXPECT_EQ(g.shell()["selectCnt"], 5) << "the last room unlocks nothing";
    EXPECT_EQ(g.flushed()["selectCnt"], 5);
}

TEST_F(Room5Exit, FromTheKeyToTheNextScreenNoTapReachesTheRoomNotEvenTheDoorsHotspot) {
    turnTheKey();
    EXPECT_TRUE(g.tapBlocked("back_btn"));
    g.run("ticks " + std::to_string(kDoorFrames));
    ASSERT_EQ(g.view(), "bg1");
    int score = -1;
    // Every 15 ms: also between the main view's start (10 ms) and the door's last step (a frame).
    for (double waited = 0; waited < 800 + kFrameMs; waited += 15) {
        SCOPED_TRACE(waited);
        EXPECT_TRUE(g.tapBlocked("hit16"));
        EXPECT_EQ(g.view(), "bg1");
        EXPECT_TRUE(g.visible("ophide"));
        g.wait(15);
        if (score < 0 && g.shell()["gameScore5"].get<int>() > 0) score = g.shell()["gameScore5"].get<int>();
    }
    ASSERT_EQ(g.screen(), "scorepage");
    EXPECT_EQ(g.shell()["gameScore5"], score) << "scored once";
    EXPECT_EQ(Room5Game::count(g.calls(), "rating", "show"), 1) << "the game-complete screen's entry ran once";
    g.wait(2000);
    EXPECT_EQ(g.screen(), "scorepage");
    EXPECT_EQ(Room5Game::count(g.calls(), "rating", "show"), 0) << "no second hand-off";
}

}  // namespace
}  // namespace room5test
