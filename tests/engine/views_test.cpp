// Views, hotspots, links, the back stack and the room's start, through the driver.
#include <gtest/gtest.h>

#include "tests/engine/fixture_game.h"

namespace enginetest {
namespace {

// The first main view showing starts one timer that belongs to the level, not to the view. Three
// seconds give 3 ticks and the second after the return to bg1 gives one more, so a count above 4
// would mean that the second showing had started another timer beside the first.
TEST(RoomStart, StartsOnTheMainViewAndStartsItsLevelTimerOnce) {
    FixtureGame game;
    EXPECT_EQ(game.view(), "bg1");
    EXPECT_TRUE(game.room().started());
    EXPECT_TRUE(game.get("ophide")["visible"] == false);
    game.wait(3000);
    EXPECT_EQ(game.host().timerTicks[2], 3);

    game.pickUp({3, 4});
    game.goTo("bg1");  // second showing of the main view
    game.wait(1000);
    EXPECT_EQ(game.host().timerTicks[2], 4) << "one level timer only, ticking once a second";
    EXPECT_EQ(game.bar().items(), (std::vector<int>{3, 4})) << "the bar is kept";
    EXPECT_DOUBLE_EQ(game.get("stobj3")["y"].get<double>(), 205);
}

// The constructor's argument picks the room, and ticks are counted per room: in room 3 only
// timerTicks[3] moves. In 2500 ms the timer fires at 1000 and 2000, hence 2; the unfinished half
// second does not count.
TEST(RoomStart, TheLevelTimerCountsFromTheFirstMainViewShowing) {
    FixtureGame game(3);
    game.wait(2500);
    EXPECT_EQ(game.host().timerTicks[3], 2);
    EXPECT_EQ(game.host().timerTicks[2], 0);
    EXPECT_NE(game.host().tIds[3], 0u);
}

TEST(RoomStart, ShowingTheMainViewAgainClearsABlockerLeftVisible) {
    FixtureGame game;
    game.goTo("zoom1");
    game.room().showBlocker(true);  // an interrupted sequence left stop_mc up
    game.room().showPanelBlocker(true);
    game.host().ophide()->setVisible(true);
    EXPECT_EQ(game.tapReceiver("thing1"), "engine_room.stop_mc") << "the blocker swallows the tap";
    // The room is asked directly, with no tap on the way that the visible blocker could swallow.
    game.room().showView("bg1");
    // Waits of 9 and then 1 ms stand on both sides of the start's delay, so clearing too early
    // fails as surely as clearing too late.
    game.wait(9);
    EXPECT_TRUE(game.get("stop_mc")["visible"]) << "cleared by startGame, 10 ms after the showing";
    game.wait(1);
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    EXPECT_FALSE(game.get("panel_stop_mc")["visible"]);
    EXPECT_FALSE(game.get("ophide")["visible"]);
}

// Found by random play: back on the main view, an icon pressed at once opened its panel, and
// the start 10 ms later took the panel's blocker and the options' cover away with the panel
// still open, so that the options panel could be opened over it.
TEST(RoomStart, TheMainViewsStartLeavesAPanelOpenedMeanwhileCovered) {
    FixtureGame game;
    game.pickUp({1});
    game.tap("back_btn");  // the main view again: its start follows 10 ms later
    // No wait may come between these two taps: the panel has to open while the main view's start
    // is still pending, or the clash between the two is not exercised.
    game.tap("stobj1");
    ASSERT_EQ(game.room().openPanel(), 1);
    game.wait(engine::Room::kStartDelayMs);
    EXPECT_EQ(game.room().openPanel(), 1);
    EXPECT_TRUE(game.get("panel_stop_mc")["visible"]);
    EXPECT_TRUE(game.get("ophide")["visible"]);
    // The panel's tween time passes before close1 is tapped. No wait follows that tap, so closing
    // must take both covers away at once.
    game.wait(engine::Room::kPanelTweenMs);
    game.tap("close1");
    EXPECT_FALSE(game.get("panel_stop_mc")["visible"]);
    EXPECT_FALSE(game.get("ophide")["visible"]);
}

TEST(Views, AskingForTheShownViewPushesNothingAndResetsNothing) {
    FixtureGame game;
    game.goTo("zoom2");
    game.pickUp({4});
    // State 3 serves as a mark. A box made afresh begins in state 1, so finding 3 later proves
    // that the same element is still there.
    game.room().element("box")->gotoAndStop(3);
    auto stack = game.room().backStack();
    game.room().showView("zoom2");  // as an element of the view would ask
    EXPECT_EQ(game.room().backStack(), stack);
    EXPECT_EQ(game.get("box")["state"], 3) << "the view's elements are not made afresh";
    EXPECT_FALSE(game.get("thing4")["visible"]);
    EXPECT_EQ(game.view(), "zoom2");
}

// Going forward pushes the view being left: hit1 pushes bg1 and lnk pushes zoom1. Two steps back
// then shorten the stack by one entry only, from two to one.
TEST(Views, ThereAndBackLeavesOneStaleMainViewOnTheStack) {
    FixtureGame game;
    EXPECT_TRUE(game.room().backStack().empty());
    EXPECT_FALSE(game.get("back_btn")["visible"]) << "no back button on the main view";
    game.tap("hit1");
    EXPECT_EQ(game.view(), "zoom1");
    EXPECT_TRUE(game.get("back_btn")["visible"]);
    game.tap("lnk");
    EXPECT_EQ(game.view(), "zoom2");
    EXPECT_EQ(game.room().backStack(), (std::vector<std::string>{"bg1", "zoom1"}));
    game.tap("back_btn");
    EXPECT_EQ(game.view(), "zoom1");
    game.tap("back_btn");
    EXPECT_EQ(game.view(), "bg1");
    // The stack is not empty here although back_btn is hidden, so the button's visibility goes by
    // the view shown and must not be derived from the stack.
    EXPECT_EQ(game.room().backStack(), (std::vector<std::string>{"bg1"}));
    EXPECT_FALSE(game.get("back_btn")["visible"]);
}

TEST(Views, EveryHotspotShowsItsEntryAndNumbersWithoutOneDoNothing) {
    struct Case {
        const char* hotspot;
        const char* view;
    };
    for (const Case& c : {Case{"hit1", "zoom1"}, Case{"hit2", "zoom3"}, Case{"hit3", "zoom4"}, Case{"hit4", "zoom6"}}) {
        SCOPED_TRACE(c.hotspot);
        // A new game for each hotspot keeps the stacks apart; each must hold just the bg1 that its
        // own tap left.
        FixtureGame game;
        game.tap(c.hotspot);
        EXPECT_EQ(game.view(), c.view);
        EXPECT_EQ(game.room().backStack(), (std::vector<std::string>{"bg1"}));
    }
    FixtureGame game;
    EXPECT_FALSE(game.get("hit5")["armed"]) << "hit5 has no entry in bg1array";
    rt::Element* hit5 = game.room().element("hit5");
    // Called directly because an unarmed hotspot does not respond to taps. The lookup itself has
    // to cope with a number that has no entry and leave the view alone.
    game.room().showHotspotView(*hit5);
    EXPECT_EQ(game.view(), "bg1");
}

TEST(Views, BackWithAnEmptyStackDoesNothing) {
    FixtureGame game;
    // The room is called directly, as back_btn is hidden on the main view.
    game.room().goBack();
    EXPECT_EQ(game.view(), "bg1");
    EXPECT_TRUE(game.room().backStack().empty());
}

TEST(Views, ElementsOfAViewAreMadeAfreshOnEachShowingButPersistentOnesKeepTheirState) {
    FixtureGame game;
    game.goTo("zoom2");
    // Moving box by hand sets no flag, so nothing restores state 3 at the next showing and it
    // starts again at 1. The persistent storagedevice is not remade and keeps its alpha.
    game.room().element("box")->gotoAndStop(3);
    game.room().element("storagedevice")->setAlpha(0.9);
    game.goTo("bg1");
    game.goTo("zoom2");
    EXPECT_EQ(game.get("box")["state"], 1);
    EXPECT_DOUBLE_EQ(game.get("storagedevice")["alpha"].get<double>(), 0.9);
}

TEST(Views, TakenPickUpsStayHiddenEverywhereTheyAreDrawn) {
    FixtureGame game;
    game.goTo("zoom2");
    // Only the flag is set; box itself is not touched. Both boxcopy on bg1 and box in zoom2 must
    // therefore work out state 5 from use1 when their views are shown.
    game.room().setFlag("use1");  // as the box's use would
    game.goTo("bg1");
    EXPECT_EQ(game.get("boxcopy")["state"], 5);
    EXPECT_TRUE(game.get("boxcopy.thing7")["visible"]);
    EXPECT_FALSE(game.get("boxcopy.thing7")["armed"]) << "display-only copies do not respond";
    game.goTo("zoom2");
    EXPECT_EQ(game.get("box")["state"], 5) << "restored straight to the last state";
    EXPECT_TRUE(game.get("thing7")["armed"]) << "restoring the state re-arms its content";
    // One tap on the original has to hide thing7 in both places, in the copy on bg1 and in box
    // when zoom2 is built again.
    game.tap("thing7");
    game.goTo("bg1");
    EXPECT_FALSE(game.get("boxcopy.thing7")["visible"]);
    game.goTo("zoom2");
    EXPECT_FALSE(game.get("thing7")["visible"]);
}

TEST(Flags, DriverListsTheSetFlagsSortedAndTheShownView) {
    FixtureGame game;
    EXPECT_TRUE(game.flags().empty());
    // Flags are sorted as text, not as numbers, so th12 comes before th3. Picking up also leaves
    // the game on a close view, here zoom3, which is why other tests go back to bg1 afterwards.
    game.pickUp({9, 3, 12});
    EXPECT_EQ(game.flags(), (std::vector<std::string>{"th12", "th3", "th9"}));
    EXPECT_EQ(game.run("view")["view"], "zoom3");
}

// Setting a flag twice lists it once, and names match whole, so use3 does not answer for use30. An
// empty list satisfies allOf but not anyOf, and range includes both of its ends.
TEST(Flags, AreOnlyEverSet) {
    engine::Flags flags;
    flags.set("use3");
    flags.set("use3");
    EXPECT_TRUE(flags.has("use3"));
    EXPECT_FALSE(flags.has("use30"));
    EXPECT_TRUE(flags.allOf({}));
    EXPECT_FALSE(flags.anyOf({}));
    EXPECT_EQ(engine::flag::range("use", 4, 6), (std::vector<std::string>{"use4", "use5", "use6"}));
    EXPECT_EQ(flags.list(), (std::vector<std::string>{"use3"}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// The way room 2 switches the halves of its main view.
TEST(Views, HotspotsCanBeSwitchedOffAndOnInRanges) {
    FixtureGame game;
    // Both ends belong to the range, so hit3 and hit4 are switched together. Switching off hides
    // and disarms them, leaving no receiver for a tap at hit3.
    game.room().activateHotspots(3, 4, false);
    EXPECT_FALSE(game.get("hit3")["visible"]);
    EXPECT_FALSE(game.get("hit4")["armed"]);
    EXPECT_EQ(game.tapReceiver("hit3"), "");
    EXPECT_EQ(game.view(), "bg1");
    game.room().activateHotspots(3, 4, true);
    game.tap("hit4");
    EXPECT_EQ(game.view(), "zoom6");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(Views, RestoringTheShownViewHidesItsFinishedLinksWithoutMakingAnythingAnew) {
    // The room's definition is changed for this test alone: the first link of zoom1, lnk, is to be
    // hidden once gap9 is set.
    FixtureGame game(2, 7, [](engine::RoomDefinition& d) { d.views["zoom1"].links[0].hiddenWhen.all = {"gap9"}; });
    game.goTo("zoom1");
    rt::Element* thing = game.room().element("thing1");
    EXPECT_TRUE(game.get("lnk")["visible"]);
    engine::Action finished, restore;
    finished.flags = {"gap9"};
    restore.verb = engine::Action::Verb::RestoreView;
    game.room().run({restore}, nullptr);
    EXPECT_TRUE(game.get("lnk")["visible"]) << "its place is not done yet";
    // The order counts: finished sets gap9 first, so restore already finds it set within the same
    // run.
    game.room().run({finished, restore}, nullptr);
    EXPECT_FALSE(game.get("lnk")["visible"]);
    EXPECT_EQ(game.room().element("thing1"), thing) << "the view's elements stay the ones shown";
    EXPECT_EQ(game.view(), "zoom1");
}

// The parts of a condition are joined by "and". A view alone makes it non-empty and enough to
// hold; once gap9 is added, being in zoom1 no longer suffices because that flag is not set.
TEST(Conditions, AViewConditionHoldsWhileThatViewIsShown) {
    FixtureGame game;
    engine::Condition inZoom1;
    inZoom1.view = "zoom1";
    EXPECT_FALSE(inZoom1.empty());
    EXPECT_FALSE(inZoom1.holds(game.room()));
    game.goTo("zoom1");
    EXPECT_TRUE(inZoom1.holds(game.room()));
    inZoom1.all = {"gap9"};
    EXPECT_FALSE(inZoom1.holds(game.room())) << "with its other parts";
}

}  // namespace
}  // namespace enginetest
