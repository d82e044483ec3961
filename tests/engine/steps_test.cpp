// Stepped animations, continuous runs, delayed steps after leaving, and the hand-off.
#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "tests/engine/fixture_game.h"

namespace enginetest {
namespace {

// Uses item 3 on the box of zoom2, which starts its stepped animation.
void useBox(FixtureGame& game) {
    // The item must be held before its icon can be tapped, and the icon tapped before the target,
    // because the target takes the selected item. No time passes after the last tap, so callers
    // start with the box at state 2 and the blocker up.
    game.pickUp({3});
    game.goTo("zoom2");
    game.tap("stobj3");
    game.tap("hitstobj1");
}

TEST(SteppedAnimation, OneStateEvery300msUnderTheBlocker) {
    FixtureGame game;
    useBox(game);
    struct Step {
        double after;
        int state;
        bool blocked;
    };
    // The waits add up: the checks fall at 0, 299, 300, 600 and 900 ms after the use. The pair 299
    // and 1 pins the first change to exactly 300 ms, and the blocker goes in the same moment as
    // state 5 arrives.
    for (const Step& s : {Step{0, 2, true}, Step{299, 2, true}, Step{1, 3, true}, Step{300, 4, true}, Step{300, 5, false}}) {
        game.wait(s.after);
        SCOPED_TRACE(game.run("time").dump());
        EXPECT_EQ(game.get("box")["state"], s.state);
        EXPECT_EQ(game.get("stop_mc")["visible"], s.blocked);
    }
    EXPECT_TRUE(game.get("thing7")["armed"]) << "the last state offers its content";
    game.wait(1000);
    EXPECT_EQ(game.get("box")["state"], 5) << "and holds there";
}

TEST(SteppedAnimation, TapsDuringTheAnimationReachNothing) {
    FixtureGame game;
    useBox(game);
    game.wait(300);
    // The blocker lies over both the scene and the back button, so the player can neither pick
    // something up nor leave while the box is moving.
    EXPECT_EQ(game.tapReceiver("thing4"), "engine_room.stop_mc");
    EXPECT_EQ(game.tapReceiver("back_btn"), "engine_room.stop_mc");
    EXPECT_FALSE(game.room().flag("th4"));
    EXPECT_EQ(game.view(), "zoom2");
}

TEST(SteppedAnimation, AFlagAlreadySetSendsTheElementStraightToItsLastState) {
    FixtureGame game;
    useBox(game);
    // Three steps of 300 ms take the box from state 2 to 5, so the animation is over before the
    // view is left.
    game.wait(900);
    game.goTo("bg1");
    game.goTo("zoom2");
    // Coming back shows the last state without a replay, and the blocker stays down, so the player
    // isn't made to wait a second time.
    EXPECT_EQ(game.get("box")["state"], 5);
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    game.wait(1000);
    EXPECT_EQ(game.get("box")["state"], 5);
}

TEST(SteppedAnimation, ADelayedStepThatLandsAfterItsViewWasLeftDoesNoHarm) {
    FixtureGame game;
    useBox(game);
    // Holds the box itself, since a lookup through the room would no longer reach it once its view
    // is gone.
    std::shared_ptr<rt::Element> box = game.room().element("box")->shared_from_this();
    game.wait(300);
    game.room().showView("bg1");  // as a mini-puzzle might, while the box still animates
    EXPECT_EQ(box->parent(), nullptr) << "the box left with its view";
    // One step ran before the view changed, so two more of 300 ms are due. They still have to run
    // in full, because the last one lowers the blocker, which would otherwise cover the new view.
    game.wait(600);
    EXPECT_EQ(box->state(), 5) << "its steps still ran";
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    EXPECT_EQ(game.view(), "bg1");
    game.goTo("zoom2");
    EXPECT_EQ(game.get("box")["state"], 5);
}

TEST(SteppedAnimation, ARoomDroppedWhileStepsArePendingLivesUntilTheyRanThenGoes) {
    FixtureGame game;
    useBox(game);
    // A weak pointer watches the room without keeping it alive, so expiry shows that the last
    // owner let go.
    std::weak_ptr<engine::Room> weak = game.roomPtr();
    game.dropRoom();  // the shell left the playing screen
    EXPECT_FALSE(weak.expired()) << "pending steps keep the room";
    // Longer than the 900 ms the box needs, so the last pending step has run and released the
    // room.
    game.wait(1000);
    EXPECT_TRUE(weak.expired()) << "nothing else holds it: no cycle";
}

TEST(ContinuousRun, PlaysAtTheDisplayRateUnderTheBlockerAndHoldsAtItsLastState) {
    FixtureGame game;
    game.room().showView("zoom5");  // reached in play through the group of zoom4
    game.tap("wheel");
    EXPECT_EQ(game.get("wheel")["state"], 2);
    EXPECT_TRUE(game.get("stop_mc")["visible"]);
    // One state per tick: 2 + 3 = 5, and three more reach 8, the last state. There the blocker
    // goes down and gap5 is set; the ten ticks that follow change nothing.
    game.run("ticks 3");
    EXPECT_EQ(game.get("wheel")["state"], 5);
    EXPECT_TRUE(game.get("stop_mc")["visible"]);
    game.run("ticks 3");
    EXPECT_EQ(game.get("wheel")["state"], 8);
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    EXPECT_TRUE(game.room().flag("gap5"));
    game.run("ticks 10");
    EXPECT_EQ(game.get("wheel")["state"], 8);
    game.tap("back_btn");
    game.room().showView("zoom5");
    EXPECT_EQ(game.get("wheel")["state"], 8);
}

// Plays the fixture to its exit: item 7 from the box, used on the door.
void openTheDoor(FixtureGame& game) {
    // Leads up to the exit in the order the room demands. thing7 is offered only at the box's last
    // state, hence the 900 ms wait. Nothing is waited for after the final tap, so callers see the
    // exit at its very start.
    useBox(game);
    game.wait(900);
    game.tap("thing7");
    game.goTo("zoom6");
    game.tap("stobj7");
    game.tap("hitstobj5");
}

TEST(HandOff, FromTheExitStateToTheNextScreen) {
    struct Case {
        int room;
        std::vector<std::string> calls;
    };
    // The first advert call comes from using the item on the box. Room 5 differs from the others:
    // it skips incFunc and ends on the score page.
    const Case cases[] = {
        {2, {"interAdFun", "interAdFun", "incFunc", "scoreFunc2", "showScreen escapepage"}},
        {4, {"interAdFun", "interAdFun", "incFunc", "scoreFunc4", "showScreen escapepage"}},
        {5, {"interAdFun", "interAdFun", "scoreFunc5", "showScreen scorepage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        FixtureGame game(c.room);
        openTheDoor(game);
        // Taken before any wait, so the times below count from the start of the exit and not from
        // the start of the game.
        double exitAt = game.run("time")["time"].get<double>();
        EXPECT_FALSE(game.get("back_btn")["visible"]);
        EXPECT_FALSE(game.get("options")["visible"]);
        EXPECT_TRUE(game.get("stop_mc")["visible"]);
        EXPECT_TRUE(game.get("panel_stop_mc")["visible"]);
        EXPECT_EQ(game.tapReceiver("dial"), "engine_room.stop_mc") << "no tap reaches the room";
        rt::TimerId timer = game.host().tIds[c.room];
        EXPECT_TRUE(game.stage().clock().running(timer));
        game.wait(800);
        EXPECT_EQ(game.host().callNames(), c.calls);
        EXPECT_FALSE(game.stage().clock().running(timer)) << "tweeningFunc stopped the level timer";
        // Gives the time of the first call with that name, or -1 if it never came, which fails the
        // comparisons below.
        auto at = [&](const std::string& call) {
            for (auto& rec : game.host().calls)
                if (rec.call == call) return rec.atMs - exitAt;
            return -1.0;
        };
        // The score follows 300 ms after the exit starts and the screen change at 800 ms, so the
        // wait above just reaches the last call.
        EXPECT_DOUBLE_EQ(at("scoreFunc" + std::to_string(c.room)), 300);
        EXPECT_DOUBLE_EQ(at(c.calls.back()), 800);
    }
}

TEST(HandOff, AnExitThatClearsTheBlockersLeavesInputOpen) {
    FixtureGame game(3, 7, [](engine::RoomDefinition& d) { d.exit.blockInput = false; });
    // Raised by hand first; otherwise a hidden blocker at the end would not show that the exit had
    // cleared it.
    game.room().showBlocker(true);
    game.room().finishRoom();
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    EXPECT_FALSE(game.get("panel_stop_mc")["visible"]);
    EXPECT_FALSE(game.get("options")["visible"]);
    game.wait(800);
    // finishRoom is called directly and no item is used on the way, so the list holds no advert
    // calls.
    EXPECT_EQ(game.host().callNames(), (std::vector<std::string>{"incFunc", "scoreFunc3", "showScreen escapepage"}));
}

TEST(HandOff, TheExitKeepsTheOptionsButtonCoveredFromItsStart) {
    FixtureGame game;
    openTheDoor(game);  // the use that opens the door starts the exit
    EXPECT_TRUE(game.get("ophide")["visible"]);
    game.room().startGame();  // the main view's start (room 5's exit shows it) leaves the cover
    EXPECT_TRUE(game.get("ophide")["visible"]);
}

TEST(HandOff, ARoomWhoseScreenWasLeftDropsItsPendingSteps) {
    FixtureGame game;
    game.room().finishRoom();
    game.dropRoom();  // the player left through the options panel just before the hand-off
    // Beyond the 800 ms at which the screen change would have come. Unlike the box's steps, which
    // run on after the room is dropped, the hand-off must not reach the host.
    game.wait(1000);
    EXPECT_EQ(game.host().callNames(), std::vector<std::string>{}) << "no completion hook, score or screen change";
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(SteppedAnimation, ARunInstalledOnAnElementAlreadyAtItsFirstStateStartsAtOnce) {
    FixtureGame game;
    game.room().showView("zoom5");
    rt::Element* chest = game.room().element("chest");
    // The run begins at state 1, so the chest has to stand there already; no state change will
    // come to trigger it.
    ASSERT_EQ(chest->state(), 1);
    engine::RunDef run;
    run.element = "chest";
    run.states = {1, 2};
    engine::Action ended;
    ended.flags = {"ended"};
    run.atLast = {ended};
    // The list of steps is empty, so whatever happens next comes from the run alone. Its actions
    // in atLast apply when state 2 is reached, 300 ms later.
    game.room().installSteps(game.room(), {}, {run});
    EXPECT_TRUE(game.get("stop_mc")["visible"]);
    game.wait(300);
    EXPECT_EQ(game.get("chest")["state"], 2);
    EXPECT_FALSE(game.get("stop_mc")["visible"]);
    EXPECT_TRUE(game.room().flag("ended"));
}

}  // namespace
}  // namespace enginetest
