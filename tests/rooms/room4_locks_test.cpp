// Room 4's four locks through real taps: the dial locks that wait for their clue, and the
// button plate in the puzzle box, its order, its red glow, its arming and its outcome.
#include <functional>

#include "tests/rooms/room4_game.h"

namespace room4test {
namespace {

// A dial lock, how the player reaches it, how its clue is seen, and what solving it does.
struct DialLockCase {
    const DialLockSpot* lock;
    std::function<void(Room4Game&)> reach;
    std::function<void(Room4Game&)> seeClue;
    const char* view;    // where the lock is
    const char* opened;  // the flag its solving sets
    const char* shows;   // the view shown 100 ms after
};

void PrintTo(const DialLockCase& c, std::ostream* os) { *os << c.lock->name; }

const DialLockCase kDialLocks[] = {
    {&kBenchLock, &Room4Game::toBenchLock, [](Room4Game& g) { g.give(4); }, "zoom8", "open1", "zoom7"},
    {&kBoardLock, &Room4Game::toBoardLock, &Room4Game::readBlueprint, "zoom14", "open2", "zoom4"},
    {&kLockerLock, &Room4Game::toLockerLock, &Room4Game::runSignalBox, "zoom24", "open3", "zoom23"},
};

using Room4DialLocks = Room4Cases<DialLockCase>;

TEST_P(Room4DialLocks, AtItsAnswerBeforeItsClueItStaysShutUntilADialGoesRound) {
    const DialLockCase& c = GetParam();
    c.reach(g);
    g.calls();
    ASSERT_TRUE(g.setToAnswer(*c.lock));
    g.wait(200);
    EXPECT_FALSE(g.flag(c.opened));
    EXPECT_EQ(g.adverts(), 0);

    c.seeClue(g);  // over the lock, which still shows its answer
    ASSERT_EQ(g.view(), c.view);
    g.wait(200);
    EXPECT_FALSE(g.flag(c.opened)) << "only a press tests the lock";

    // The last dial once round, from its code back to it: every picture on the way, the
    // last one followed by the first.
    const std::string dial = std::string(c.lock->prefix) + "4";
    int code = c.lock->answer[3];
    for (int press = 1; press < c.lock->states; ++press) {
        g.tap(dial);
        EXPECT_EQ(g.state(dial), (code - 1 + press) % c.lock->states + 1);
        EXPECT_FALSE(g.flag(c.opened));
    }
    g.tap(dial);
    EXPECT_EQ(g.state(dial), code);
    EXPECT_EQ(g.adverts(), 1) << "asked for at the press that opens it";
    g.wait(99);
    EXPECT_FALSE(g.flag(c.opened));
    EXPECT_EQ(g.view(), c.view);
    g.wait(1);
    EXPECT_TRUE(g.flag(c.opened));
    EXPECT_EQ(g.view(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Locks, Room4DialLocks, testing::ValuesIn(kDialLocks),
                         [](const testing::TestParamInfo<DialLockCase>& p) {
                             std::string name = p.param.lock->prefix;
                             return name.substr(0, name.find('.'));
                         });

class Room4ButtonPlate : public testing::Test {
protected:
    void SetUp() override { g.enterRoom(); }
    Room4Game g;
};

TEST_F(Room4ButtonPlate, TakesNoPressInItsFirst300Ms) {
    g.toButtonPlate(false);
    g.wait(299);
    // An unarmed button takes no press: the finger lands on the panel's blocker behind it.
    EXPECT_EQ(g.tapReceiver("puv4.s1"), "Main.cont_mc.level4.panel_stop_mc");
    EXPECT_EQ(g.litButtons(), std::vector<int>{});
    g.wait(1);
    g.pressButtons({1});
    EXPECT_EQ(g.litButtons(), std::vector<int>{1});
}

TEST_F(Room4ButtonPlate, ALitButtonGlowsRed) {
    g.toButtonPlate();
    g.pressButtons({1, 2});
    EXPECT_EQ(g.litButtons(), (std::vector<int>{1, 2}));
    json glow = g.get("puv4.s2")["glow"];
    ASSERT_TRUE(glow.is_object());
    EXPECT_EQ(glow["colour"], 0xCB0000);
    EXPECT_EQ(glow["alpha"], 1);
    EXPECT_EQ(glow["blurX"], 7);
    EXPECT_EQ(glow["blurY"], 7);
    EXPECT_EQ(glow["strength"], 8);
    EXPECT_EQ(glow["passes"], 7);
    EXPECT_TRUE(g.get("puv4.s3")["glow"].is_null());
}

// Presses out of the order s1..s6 put every button out, whatever was lit.
struct WrongPresses {
    const char* name;
    std::vector<int> presses;
};

void PrintTo(const WrongPresses& w, std::ostream* os) { *os << w.name; }

const WrongPresses kWrongPresses[] = {
    {"ALitButtonAgain", {1, 2, 2}},
    {"OneSkipped", {1, 2, 4}},
    {"TheFirstAgain", {1, 2, 3, 1}},
    {"NotTheFirst", {3}},
};

class Room4ButtonPlateOutOfOrder : public testing::TestWithParam<WrongPresses> {
protected:
    void SetUp() override {
        g.enterRoom();
        g.breakCardSeal();
        g.toButtonPlate();
    }
    Room4Game g;
};

TEST_P(Room4ButtonPlateOutOfOrder, StartsOverWithEveryButtonOutAndThenOpensInOrder) {
    g.pressButtons(GetParam().presses);
    EXPECT_EQ(g.litButtons(), std::vector<int>{});
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(g.get("puv4.s" + std::to_string(k))["glow"].is_null()) << k;
    g.calls();
    g.pressButtons({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(g.adverts(), 1);
    g.wait(200);
    EXPECT_EQ(g.state("obj4"), 3);
}

INSTANTIATE_TEST_SUITE_P(Locks, Room4ButtonPlateOutOfOrder, testing::ValuesIn(kWrongPresses),
                         [](const testing::TestParamInfo<WrongPresses>& p) { return std::string(p.param.name); });

TEST_F(Room4ButtonPlate, InOrderWithTheCardReadItOpens200MsAfterTheSixthPress) {
    g.breakCardSeal();
    g.toButtonPlate();
    g.calls();
    g.pressButtons({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(g.adverts(), 1);
    EXPECT_EQ(g.tapReceiver("puv4.s3"), "Main.cont_mc.level4.panel_stop_mc") << "a solved plate takes no more presses";
    EXPECT_EQ(g.litButtons(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    g.wait(199);
    EXPECT_EQ(g.state("obj4"), 2);
    EXPECT_FALSE(g.flag("open4"));
    EXPECT_EQ(g.held(), (std::vector<int>{17, 4}));
    g.wait(1);
    EXPECT_TRUE(g.flag("open4"));
    EXPECT_TRUE(g.flag("fr4"));
    EXPECT_TRUE(g.flag("gap17"));
    EXPECT_EQ(g.state("obj4"), 3);
    EXPECT_EQ(g.held(), std::vector<int>{4}) << "the card is used up; the box stays until the close";
    g.tap("car1");
    g.tap("thing18");
    g.closePanel(4);
    EXPECT_EQ(g.held(), std::vector<int>{18}) << "the box goes at the close once the key is taken";
    EXPECT_TRUE(g.flag("a4"));
}

TEST_F(Room4ButtonPlate, AllLitBeforeTheCardWasReadNothingHappensAndTheNextPressPutsAllOut) {
    g.give(17);
    g.toButtonPlate();
    g.calls();
    g.pressButtons({1, 2, 3, 4, 5, 6});
    g.wait(300);
    EXPECT_EQ(g.litButtons(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g.state("obj4"), 2);
    EXPECT_FALSE(g.flag("open4"));
    EXPECT_EQ(g.adverts(), 0);
    g.pressButtons({6});
    EXPECT_EQ(g.litButtons(), std::vector<int>{});
}

TEST_F(Room4ButtonPlate, ClosedBeforeItArmedTheBoxGoesBackAndTheNextPlateIsFresh) {
    g.breakCardSeal();
    g.toButtonPlate(false);
    g.closePanel(4);  // the plate's 300 ms arming finds it gone
    EXPECT_EQ(g.state("obj4"), 1);
    EXPECT_EQ(g.state("stobj4"), 1);
    g.wait(300);
    g.toButtonPlate(false);
    EXPECT_EQ(g.tapReceiver("puv4.s1"), "Main.cont_mc.level4.panel_stop_mc") << "the new plate arms 300 ms after it shows";
    g.wait(300);
    g.pressButtons({1, 2});
    g.closePanel(4);
    g.toButtonPlate();
    EXPECT_EQ(g.litButtons(), std::vector<int>{}) << "a plate shown again starts with no button lit";
    g.pressButtons({1, 2, 3, 4, 5, 6});
    g.wait(200);
    EXPECT_EQ(g.state("obj4"), 3);
}

}  // namespace
}  // namespace room4test
