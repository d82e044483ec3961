// Room 2's four dial locks: how a dial turns, the clue that must be seen first, and what
// solving does 100 ms after the last press.
#include "tests/rooms/room2_game.h"

namespace room2test {
namespace {

// One dial lock as data, so that the same rules run against all four. `clue` and `opened` are
// names of room flags: the first must be set before the dials count, the second is set by the
// opening.
struct Lock {
    const char* view;
    // The states that dials s1 to s4 must show, each from 1 to dialStates.
    std::vector<int> combination;
    int dialStates;
    const char* clue;
    const char* opened;
    const char* viewShown;
};

// GoogleTest finds this by its name and the argument's type, and prints the lock's view instead of
// raw bytes when a case fails.
void PrintTo(const Lock& lock, std::ostream* os) { *os << "the lock of " << lock.view; }

const Lock kLocks[] = {
    {"zoom3", {3, 4, 1, 2}, 4, "gap", "open1", "zoom24"},
    {"zoom5", {2, 1, 3, 4}, 4, "gap1", "open2", "zoom19"},
    {"zoom11", {10, 6, 4, 8}, 10, "gap2", "open3", "zoom24"},
    {"zoom20", {4, 6, 10, 8}, 10, "gap15", "open5", "zoom19"},
};

class DialLocks : public testing::TestWithParam<Lock> {
protected:
    void SetUp() override {
        g.enterRoom2();
        // Shows the lock directly, without the hotspots or the clue, so each test decides for
        // itself whether the clue flag is set.
        g.room().showView(GetParam().view);
        g.wait(1);  // the dials respond from the next turn of the event loop
    }
    Room2Game g;
};

TEST(DialLock, ItsDialsRespondFromTheNextTurnOfTheEventLoop) {
    Room2Game g;
    g.enterRoom2();
    g.room().showView("zoom3");
    EXPECT_FALSE(g.get("puz.s1")["armed"].get<bool>());
    g.wait(1);
    for (int dial = 1; dial <= 4; ++dial) EXPECT_TRUE(g.get("puz.s" + std::to_string(dial))["armed"].get<bool>());
}

TEST_P(DialLocks, EachDialGoesRoundItsPicturesAndBackToTheFirst) {
    const Lock& lock = GetParam();
    for (int dial = 1; dial <= 4; ++dial) {
        std::string path = "puz.s" + std::to_string(dial);
        ASSERT_EQ(g.state(path), 1);
        for (int press = 1; press <= lock.dialStates; ++press) {
            g.tap(path);
            // With 4 states the presses give 2, 3, 4 and then 1 again. Each dial ends where it
            // began, so the next one is tested from the same start.
            EXPECT_EQ(g.state(path), press < lock.dialStates ? press + 1 : 1) << path << " after press " << press;
        }
    }
}

TEST_P(DialLocks, TheAnswerBeforeTheClueKeepsTheLockShutUntilADialGoesRound) {
    const Lock& lock = GetParam();
    // Empties the record of calls, so that the counts below hold only adverts asked for by this
    // lock.
    g.calls();
    g.setDials(lock.combination, lock.dialStates);
    g.wait(200);
    EXPECT_FALSE(g.flag(lock.opened));
    EXPECT_EQ(g.view(), lock.view);
    EXPECT_EQ(Room2Game::interstitials(g.calls()), 0);

    // The clue is seen now (the letter and the notebook can be worked over the lock's view);
    // the dials already at the answer open nothing until one of them goes once round.
    g.room().setFlag(lock.clue);
    // One press short of a full round. On "zoom3" dial 4 stands at 2 and goes to 3, 4 and 1; the
    // next press brings it back to 2 and opens the lock. Setting the clue does not check the dials
    // again, a press does.
    for (int press = 1; press < lock.dialStates; ++press) g.tap("puz.s4");
    g.wait(200);
    EXPECT_FALSE(g.flag(lock.opened));
    g.tap("puz.s4");
    EXPECT_EQ(Room2Game::interstitials(g.calls()), 1) << "the advert comes at the press that opens";
    EXPECT_FALSE(g.flag(lock.opened));
    // The advert came at the press, but the flag and the new view come together 100 ms later:
    // nothing at 99, both at 100.
    g.wait(99);
    EXPECT_FALSE(g.flag(lock.opened));
    EXPECT_EQ(g.view(), lock.view);
    g.wait(1);
    EXPECT_TRUE(g.flag(lock.opened));
    EXPECT_EQ(g.view(), lock.viewShown);
}

TEST_P(DialLocks, ASolvedLockTakesNoMorePresses) {
    const Lock& lock = GetParam();
    g.room().setFlag(lock.clue);
    g.setDials(lock.combination, lock.dialStates);
    // No wait after the last press: the dials must be disarmed at once, not when the lock shows
    // open 100 ms later.
    int before = g.state("puz.s1");
    EXPECT_FALSE(g.get("puz.s1")["armed"].get<bool>());
    g.run("tap puz.s1");
    EXPECT_EQ(g.state("puz.s1"), before);
}

INSTANTIATE_TEST_SUITE_P(Room2, DialLocks, testing::ValuesIn(kLocks),
                         [](const testing::TestParamInfo<Lock>& p) { return std::string(p.param.view); });

TEST(ShapeLock, OpensAfterThePaintingWasSeenWithTheDialsStartingAgain) {
    Room2Game g;
    g.enterRoom2();
    g.hotspot(6);
    g.tap("ccc");
    g.wait(1);
    g.setDials({3, 4, 1, 2}, 4);
    g.wait(200);
    EXPECT_FALSE(g.flag("open1"));
    g.tap("puz.s1");  // it keeps turning
    // The dial stood at 3, so one press gives 4: a right answer without the clue leaves the lock
    // in use.
    EXPECT_EQ(g.state("puz.s1"), 4);

    // The lock was entered through hotspot 6 and then ccc, so it takes two steps back to reach the
    // main view.
    g.back();
    g.back();
    g.hotspot(1);  // the painting
    EXPECT_TRUE(g.flag("gap"));
    g.back();
    g.hotspot(6);
    g.tap("ccc");
    g.wait(1);
    // Leaving the view reset the dials, so the code has to be set again from 1.
    for (int dial = 1; dial <= 4; ++dial) EXPECT_EQ(g.state("puz.s" + std::to_string(dial)), 1);
    g.setDials({3, 4, 1, 2}, 4);
    g.wait(100);
    EXPECT_TRUE(g.flag("open1"));
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_EQ(g.state("tab1"), 2);
    EXPECT_FALSE(g.visible("ccc"));
}

TEST(WeatherLock, SolvingUsesTheLetterUpAndShowsTheDrawerOpen100MsAfterTheLastPress) {
    Room2Game g;
    g.enterRoom2();
    // Items 5 and 6 stand on both sides of the letter (1) to show that only the letter is used up
    // and that the others keep their order.
    g.give(5);
    g.give(1);
    g.give(6);
    g.room().setFlag("gap1");
    g.hotspot(3);
    g.tap("ccc7");
    g.wait(1);
    g.setDials({2, 1, 3, 4}, 4);
    g.wait(99);
    EXPECT_EQ(g.view(), "zoom5");
    EXPECT_EQ(g.held(), (std::vector<int>{5, 1, 6}));
    g.wait(1);
    EXPECT_EQ(g.view(), "zoom19");
    EXPECT_TRUE(g.flag("open2"));
    EXPECT_TRUE(g.flag("fr2"));
    EXPECT_EQ(g.held(), (std::vector<int>{5, 6}));
    EXPECT_FALSE(g.visible("stobj1"));
    EXPECT_EQ(g.state("des1"), 2);
    EXPECT_FALSE(g.visible("ccc7"));
    // Used up once: a second run of its consumption takes nothing more.
    g.room().consumePuzzleItem(2);
    EXPECT_EQ(g.held(), (std::vector<int>{5, 6}));
}

TEST(NumberLock, TheNotebookWorkedOverTheLockCountsOnlyAfterADialGoesRound) {
    Room2Game g;
    g.enterRoom2();
    g.give(7);
    g.hotspot(6);
    g.tap("ccc2");
    g.wait(1);
    g.setDials({10, 6, 4, 8}, 10);
    // The dials already show the answer when the notebook gives its clue, so the clue alone must
    // leave the lock shut.
    g.openPanel(7);
    g.tap("pep1");
    g.closePanel(7);
    EXPECT_TRUE(g.flag("gap2"));
    g.wait(200);
    EXPECT_FALSE(g.flag("open3"));
    // Ten presses take dial 2 from 6 round to 6 again, and the last one finds the code complete
    // with the clue seen.
    for (int press = 0; press < 10; ++press) g.tap("puz.s2");
    g.wait(100);
    EXPECT_TRUE(g.flag("open3"));
    EXPECT_TRUE(g.flag("fr3"));
    EXPECT_EQ(g.view(), "zoom24");
    EXPECT_TRUE(g.held().empty());
}

}  // namespace
}  // namespace room2test
