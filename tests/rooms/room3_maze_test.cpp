// Room 3's ball maze on the console ("zoom12", boy3): the route walked on the maze's own
// model, the same route steered by held arrows, the resets on a wall and on a pit, and the
// one pair of listeners per maze (two fingers, a finger left down while leaving the maze or
// the game, a release anywhere).
#include <memory>

#include "tests/rooms/room3_game.h"

namespace room3test {
namespace {

using Direction = engine::BallMazeModel::Direction;
constexpr rt::Point kStart{-309.2, -210.85};

class Room3Maze : public testing::Test {
protected:
    void SetUp() override {
        g.enterRoom();
        g.toLitConsole();
    }
    void expectBallAt(rt::Point p, const std::string& when) {
        rt::Point b = g.ball();
        EXPECT_NEAR(b.x, p.x, 1e-9) << when;
        EXPECT_NEAR(b.y, p.y, 1e-9) << when;
    }
    Room3Game g;
};

TEST_F(Room3Maze, TheRouteWalksTheMazesModelFromItsStartToTheGoalWithoutAReset) {
    engine::BallMazeModel model = g.mazeModel();  // a copy to walk
    EXPECT_DOUBLE_EQ(model.start().x, kStart.x) << "the ball starts at its reset point";
    EXPECT_DOUBLE_EQ(model.start().y, kStart.y);
    expectBallAt(kStart, "shown at its start");
    Route route = Room3Game::mazeRoute();
    int ticks = 0, total = 0;
    for (const Hold& h : route) total += h.ticks;
    for (const Hold& h : route)
        for (int t = 0; t < h.ticks; ++t) {
            bool solved = model.step(Room3Game::direction(h.arrow));
            ++ticks;
            ASSERT_EQ(model.resets(), 0) << "tick " << ticks << " (" << h.arrow << ") touched a wall or pit";
            ASSERT_EQ(solved, ticks == total) << "tick " << ticks;
        }
    EXPECT_TRUE(model.solved());
    EXPECT_LT(total / 30.0, 6.0) << "seconds of holding at 30 ticks a second";
}

TEST_F(Room3Maze, SteeredAlongTheRouteTheBallOpensTheConsoleDoor100MsAfterTheGoal) {
    g.calls();
    engine::BallMazeModel walk = g.mazeModel();
    for (const Hold& h : Room3Game::mazeRoute()) {
        for (int t = 0; t < h.ticks; ++t) walk.step(Room3Game::direction(h.arrow));
        ASSERT_TRUE(g.hold("puvp." + h.arrow, h.ticks));
        if (walk.solved()) break;
        expectBallAt(walk.ball(), "after " + h.arrow);
    }
    EXPECT_EQ(g.mazeModel().resets(), 0);
    EXPECT_FALSE(g.flag("open3"));
    EXPECT_EQ(Room3Game::interstitials(g.calls()), 0) << "the advert comes with the view";
    g.wait(100);
    EXPECT_TRUE(g.flag("open3"));
    EXPECT_EQ(g.view(), "zoom6");
    EXPECT_EQ(Room3Game::interstitials(g.calls()), 1);
    EXPECT_EQ(g.state("table2"), 2);
    EXPECT_FALSE(g.visible("ccc2"));
    EXPECT_TRUE(g.tap("thing10"));
    EXPECT_EQ(g.held(), (std::vector<int>{10}));
    g.back();
    EXPECT_EQ(g.view(), "bg1");
    EXPECT_EQ(g.state("table2"), 2);
}

// Holding arrows from the start until the ball touches something that sends it back.
struct Touch {
    const char* name;
    Route approach;   // arrows held before the last one
    Hold last;        // its last tick makes the touch
};

class Room3MazeResets : public Room3Maze, public testing::WithParamInterface<Touch> {};

TEST_P(Room3MazeResets, TheTouchPutsTheBallBackAtItsStartAndTheHoldGoesOnFromThere) {
    const Touch& touch = GetParam();
    ASSERT_TRUE(g.steer(touch.approach));
    ASSERT_TRUE(g.hold("puvp." + touch.last.arrow, touch.last.ticks - 1));
    rt::Point before = g.ball();
    EXPECT_FALSE(before.x == kStart.x && before.y == kStart.y) << "one tick before the touch the ball is away";
    EXPECT_EQ(g.mazeModel().resets(), 0);
    ASSERT_TRUE(g.hold("puvp." + touch.last.arrow, 1));
    expectBallAt(kStart, "after the touch");
    EXPECT_EQ(g.mazeModel().resets(), 1);
    // Still held, the arrow moves the ball on from its start.
    ASSERT_TRUE(g.hold("puvp." + touch.last.arrow, 1));
    rt::Point after = g.ball();
    EXPECT_FALSE(after.x == kStart.x && after.y == kStart.y) << "one tick later it is on its way again";
    EXPECT_FALSE(g.flag("open3"));
}

void PrintTo(const Touch& t, std::ostream* os) { *os << t.name; }

const Touch kTouches[] = {
    {"TheTopBorder", {}, {"s1", 6}},                        // w1
    {"TheLeftBorder", {}, {"s4", 6}},                       // z1
    {"AToothOfTheLeftBorder", {{"s3", 5}}, {"s4", 3}},      // w12, standing into the first column
    {"ThePitBesideTheSecondSensingArea", {{"s2", 3}}, {"s3", 18}},  // m2 catches hit2
};
INSTANTIATE_TEST_SUITE_P(Room3, Room3MazeResets, testing::ValuesIn(kTouches),
                         [](const testing::TestParamInfo<Touch>& p) { return std::string(p.param.name); });

TEST_F(Room3Maze, TwoArrowsHeldAtOnceMoveTheBallAtSingleSpeedAndOneReleaseStopsIt) {
    g.run("press puvp.s3");
    g.run("ticks 2");
    expectBallAt({kStart.x, kStart.y + 20}, "down for two ticks");
    g.run("press puvp.s2");  // a second finger: the ball turns, no faster
    g.run("ticks 3");
    expectBallAt({kStart.x + 30, kStart.y + 20}, "right for three ticks");
    g.run("release puvp.s2");
    g.run("ticks 5");
    expectBallAt({kStart.x + 30, kStart.y + 20}, "after the first release");
    g.run("release puvp.s3");
    g.run("ticks 5");
    expectBallAt({kStart.x + 30, kStart.y + 20}, "after the second release");
    // A new hold moves it one stride a tick again.
    ASSERT_TRUE(g.hold("puvp.s3", 2));
    expectBallAt({kStart.x + 30, kStart.y + 40}, "a new hold");
}

TEST_F(Room3Maze, LeavingTheMazeWithAFingerDownStopsTheBallAndTheMazeShownAgainStartsStill) {
    g.run("press puvp.s3");
    g.run("ticks 2");
    // Kept alive off the display, as a pending step might keep it.
    std::shared_ptr<rt::Element> oldMaze = g.resolve("puzz")->shared_from_this();
    rt::Element* oldBall = g.resolve("puvp.ball");
    g.run("press back_btn");  // a second finger on the back button
    ASSERT_EQ(g.view(), "zoom6");
    double y = oldBall->y();
    g.run("ticks 10");
    EXPECT_DOUBLE_EQ(oldBall->y(), y) << "the ball of the maze left behind stays put";
    g.run("release back_btn");
    oldMaze.reset();
    g.tap("ccc2");
    ASSERT_EQ(g.view(), "zoom12");
    expectBallAt(kStart, "a new maze");
    g.run("ticks 10");
    expectBallAt(kStart, "with no finger down");
    ASSERT_TRUE(g.hold("puvp.s3", 1));
    expectBallAt({kStart.x, kStart.y + 10}, "one tick held");
}

TEST_F(Room3Maze, TheGameGoingToTheBackgroundWithAFingerDownStopsTheBall) {
    g.run("press puvp.s3");
    g.run("ticks 1");
    g.run("deactivate");
    g.run("ticks 5");
    g.run("activate");
    g.run("ticks 5");
    expectBallAt({kStart.x, kStart.y + 10}, "after the background");
    g.run("release puvp.s3");
}

TEST_F(Room3Maze, AFingerLetGoOutsideTheArrowAndTheMazeStillStopsTheBall) {
    g.run("press puvp.s3");
    g.run("ticks 1");
    g.run("move 1162 385");  // slid onto the bar
    g.run("ticks 2");
    g.run("up 1162 385");
    g.run("ticks 5");
    expectBallAt({kStart.x, kStart.y + 30}, "held for three ticks");
}

TEST_F(Room3Maze, TheConsoleShownAgainShowsTheMazeAtOnceWithItsSocketTargetsHidden) {
    ASSERT_TRUE(g.hold("puvp.s3", 3));
    g.back();
    ASSERT_EQ(g.view(), "zoom6");
    EXPECT_EQ(g.state("table2.s1"), 2) << "the sockets show their batteries";
    g.tap("ccc2");
    EXPECT_EQ(g.state("black"), 2);
    EXPECT_TRUE(g.flag("gap35"));
    for (int t = 5; t <= 8; ++t) {
        EXPECT_FALSE(g.visible("level3.hitstobj" + std::to_string(t))) << t;
        EXPECT_EQ(g.state("black.s" + std::to_string(t - 4)), 2) << "socket " << t - 4 << " shows its battery";
    }
    expectBallAt(kStart, "the maze starts over");
    g.wait(1);
    ASSERT_TRUE(g.hold("puvp.s3", 1));
    expectBallAt({kStart.x, kStart.y + 10}, "it takes presses");
}

}  // namespace
}  // namespace room3test
