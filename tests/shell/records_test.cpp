// Records: the level timers, the completion hook, the scores, the totals and the store.
#include "platform/common/memory_store.h"
#include "shell/records.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;
using testing_support::TempFolder;

namespace {

// The score is 50000 divided by the seconds, times a hundred, with the fraction cut and not
// rounded: 3 s gives 1666666.67 and so 1666666, and 7 s gives 714285.7 and so 714285. A time of 0
// has to be caught before the division and scores 0. At the other end 50000000 s gives 0.1, which
// is cut to 0 as well.
TEST(Score, IsFiftyThousandOverTheTimeTimesAHundredCut) {
    struct Case {
        int seconds;
        int score;
    };
    for (Case c : {Case{0, 0}, Case{1, 5000000}, Case{3, 1666666}, Case{7, 714285}, Case{60, 83333}, Case{120, 41666},
                   Case{6000, 833}, Case{50000000, 0}})
        EXPECT_EQ(shell::Records::scoreOf(c.seconds), c.score) << c.seconds << " s";
    // Computed in double as the game always did: 50000 / 15625 is not exact in binary.
    EXPECT_EQ(shell::Records::scoreOf(15625), static_cast<int>(50000.0 / 15625 * 100));
}

// Minutes are never carried into hours, so 3725 s is 62 * 60 + 5 and reads "62:05". Two digits are
// a minimum and not a limit: 6000 s needs three for its minutes.
TEST(TotalTime, ShowsMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        int seconds;
        const char* shown;
    };
    for (Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{3725, "62:05"},
                   Case{6000, "100:00"}})
        EXPECT_EQ(shell::Records::minutesAndSeconds(c.seconds), c.shown) << c.seconds;
}

// Order matters here. The hook writes what is in memory at that moment, so a score computed after
// it is stored only by the next hook. Once a value is stored it wins over memory, which is why the
// second, longer run cannot replace the first.
TEST(CompletionHook, StoresOnlyPositiveValuesAndKeepsTheFirstStoredOnes) {
    platform::MemoryStore store;
    shell::Records r;
    r.useStore(store);
    r.timeCount(2) = 120;
    r.incFunc(2);
    EXPECT_EQ(store.flushed().at("timeCount2"), rt::StoreValue(120.0));
    // The test never sets the unlock count; 4 is what a fresh Records starts with, and finishing
    // room 2 leaves it there.
    EXPECT_EQ(store.flushed().at("selectCnt"), rt::StoreValue(4.0));
    EXPECT_FALSE(store.flushed().count("gameScore2")) << "the score comes after the hook";
    EXPECT_FALSE(store.flushed().count("timeCount1")) << "a time of 0 is never written";
    // 120 s scores 41666, but it is only in memory until the second hook below carries it into the
    // store.
    r.computeScore(2);
    r.timeCount(2) = 180;  // played again, longer
    r.incFunc(2);
    EXPECT_EQ(r.timeCount(2), 120) << "the stored time comes back";
    EXPECT_EQ(store.flushed().at("gameScore2"), rt::StoreValue(41666.0));
    // Computing again after the hook works on the restored 120 s. Had the 180 s stayed in memory,
    // the score would have dropped to 27777.
    r.computeScore(2);
    EXPECT_EQ(r.gameScore(2), 41666);
}

// With four rooms open, finishing room 1 or 3 changes nothing and finishing room 4 raises the
// count to 5. A stored 5 replaces the 4 in memory even though room 2 unlocks nothing. A count of 7
// is at the cap: it is neither raised nor written.
TEST(CompletionHook, UnlocksTheNextRoomUpToTheCap) {
    struct Case {
        std::optional<double> stored;
        int memory;
        int lev;
        int after;
    };
    for (Case c : {Case{std::nullopt, 4, 1, 4}, Case{std::nullopt, 4, 3, 4}, Case{std::nullopt, 4, 4, 5}, Case{5.0, 4, 2, 5},
                   Case{std::nullopt, 7, 4, 7}}) {
        platform::MemoryStore store;
        // Without a preset value the key must be absent and not 0, because the hook treats a
        // stored count differently from none.
        if (c.stored) store.set("selectCnt", *c.stored);
        shell::Records r;
        r.useStore(store);
        r.selectCnt = c.memory;
        r.incFunc(c.lev);
        EXPECT_EQ(r.selectCnt, c.after) << "room " << c.lev;
        // The key exists afterwards if the hook wrote it, which needs a count below the cap, or if
        // the case had put it there beforehand.
        EXPECT_EQ(store.has("selectCnt"), c.memory < 7 || c.stored.has_value());
    }
}

// The refresh works key by key: room 1's time and room 3's score have stored values and are
// overwritten, while room 2's time has none and stays at 4.
TEST(Replay, TakesTheStoredRecordsBackAndKeepsTheOthers) {
    platform::MemoryStore store;
    store.set("timeCount1", 10.0);
    store.set("gameScore3", 77.0);
    shell::Records r;
    r.useStore(store);
    r.timeCount(1) = 15;
    r.timeCount(2) = 4;
    r.gameScore(3) = 5;
    r.finalRefresh();
    EXPECT_EQ(r.timeCount(1), 10);
    EXPECT_EQ(r.timeCount(2), 4);
    EXPECT_EQ(r.gameScore(3), 77);
}

TEST(StartUpReading, TakesStoredRecordsAndIgnoresWhatIsNotANumber) {
    platform::MemoryStore store;
    store.set("selectCnt", 5.0);
    store.set("timeCount4", 33.0);
    // A text under a numeric key must neither throw nor be converted; the score keeps its initial
    // 0 while the numbers beside it are still taken.
    store.set("gameScore4", std::string("lots"));
    shell::Records r;
    r.useStore(store);
    r.readAtStartUp();
    EXPECT_EQ(r.selectCnt, 5);
    EXPECT_EQ(r.timeCount(4), 33);
    EXPECT_EQ(r.gameScore(4), 0);
}

// --- through the game -------------------------------------------------------------------------

TEST(Records, RoomTwoAtTwoMinutesOnAFreshStore) {
    // No folder is passed, so the store lives in memory and starts empty.
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(2);
    g.playAndFinish(120);
    EXPECT_EQ(g.screen(), "escapepage");
    EXPECT_EQ(g.get("levelscore_txt")["text"], "41666");
    json stored = g.flushed();
    EXPECT_EQ(stored["timeCount2"], 120);
    EXPECT_EQ(stored["selectCnt"], 4);
    EXPECT_EQ(stored["gameScore2"], 41666) << "the score reaches the store at its own finish";

    g.tap("nextbtnn");
    g.startRoom(2);
    // The second run must not count in either way: 60 s alone would score 83333, and added to the
    // first 120 s it would score 27777. The hook puts the stored 120 back before the score is
    // computed, so 41666 is shown again.
    g.playAndFinish(60);
    EXPECT_EQ(g.get("levelscore_txt")["text"], "41666") << "the first stored time counts";
    EXPECT_EQ(g.shell()["timeCount2"], 120);
    EXPECT_EQ(g.flushed()["gameScore2"], 41666);
}

TEST(Records, FinishingRoomFourUnlocksRoomFive) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(4);  // pages the carousel to its tile
    g.playAndFinish(10);
    EXPECT_EQ(g.shell()["selectCnt"], 5);
    EXPECT_EQ(g.flushed()["selectCnt"], 5);
    g.tap("nextbtnn");
    // Despite its name, this button pages towards the higher rooms: from page 1 with rooms 3 and 4
    // to page 2, where tile 5 is. The wait lets the carousel arrive.
    g.tap("prevlevel");
    g.wait(1000);
    json tile = g.get("levl5");
    // State 2 together with "armed" marks a room that can be started; tile 5 has state 1 and is
    // not armed while it is locked.
    EXPECT_EQ(tile["state"], 2);
    EXPECT_TRUE(tile["armed"]);
    EXPECT_EQ(g.get("levl6")["state"], 1) << "tile 6 stays another game's tile";
    g.startRoom(5);
}

// Zero is the one time that gives no record: neither it nor its score is positive, so both keys
// stay out of the store. The unlock count is still written, which shows that the hook did run.
TEST(Records, ATimeOfZeroScoresZeroAndIsNotStored) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    g.playAndFinish(0);
    EXPECT_EQ(g.get("levelscore_txt")["text"], "0");
    json stored = g.flushed();
    EXPECT_FALSE(stored.contains("timeCount1"));
    EXPECT_FALSE(stored.contains("gameScore1"));
    EXPECT_EQ(stored["selectCnt"], 4);
}

struct TotalsCase {
    // 0 stands for no record of room 1, in which case its time and its score are both left out of
    // the preset.
    double storedTimeOfRoomOne;
    int roomFiveSeconds;
    const char* shown;
};

class Totals : public testing::TestWithParam<TotalsCase> {};

TEST_P(Totals, TheGameCompleteScreenShowsTheSumsOfTheRecords) {
    TempFolder dir;
    // A stored count of 5 opens room 5 at once, so rooms 1 to 4 need not be played and add nothing
    // to the sums unless preset.
    json preset = {{"selectCnt", 5}};
    if (GetParam().storedTimeOfRoomOne > 0) {
        preset["timeCount1"] = GetParam().storedTimeOfRoomOne;
        preset["gameScore1"] = 1000;
    }
    // The preset has to be on disk before the game is built, since the records are read at
    // start-up.
    testing_support::presetStore(dir.path(), preset);
    StandInGame g(dir.path());
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(GetParam().roomFiveSeconds);
    EXPECT_EQ(g.screen(), "scorepage");
    EXPECT_EQ(g.get("totaltime_mc")["text"], GetParam().shown);
    // The total adds the scores of the rooms and is not computed from the total time: 25 s in room
    // 5 gives 200000, and room 1's preset 1000 makes it 201000.
    int expectedScore = shell::Records::scoreOf(GetParam().roomFiveSeconds) + (GetParam().storedTimeOfRoomOne > 0 ? 1000 : 0);
    EXPECT_EQ(g.get("totalscore_mc")["text"], std::to_string(expectedScore));
}

// The sums cross the minute borders: 5941 + 59 is 6000 s, shown as "100:00", and 3700 + 25 is 3725
// s, shown as "62:05".
INSTANTIATE_TEST_SUITE_P(Shell, Totals,
                         testing::Values(TotalsCase{0, 59, "00:59"}, TotalsCase{5941, 59, "100:00"}, TotalsCase{3700, 25, "62:05"}));

TEST(Records, RoomFivesRecordReachesTheStoreAtItsOwnFinish) {
    TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}});
    StandInGame g(dir.path());
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(30);
    json stored = g.flushed();
    EXPECT_EQ(stored["timeCount5"], 30);
    EXPECT_EQ(stored["gameScore5"], 166666);
    EXPECT_EQ(stored["selectCnt"], 5) << "room 5 unlocks nothing";
    EXPECT_EQ(g.shell()["selectCnt"], 5);

    // Played again in the same run: the count goes on, the record stays the first one.
    g.tap("later");
    // This button leads from the score screen to the last screen, whose level button goes back to
    // the level select that startRoom requires.
    g.tap("nextbtnn1");
    g.tap("level_btn");
    g.startRoom(5);
    // Ten more seconds bring the running count to 40, but the stored 30 replaces it at the finish,
    // so the total is "00:30" as well.
    g.playAndFinish(10);
    EXPECT_EQ(g.shell()["timeCount5"], 30);
    EXPECT_EQ(g.shell()["gameScore5"], 166666);
    EXPECT_EQ(g.get("totaltime_mc")["text"], "00:30");
}

TEST(Records, SurviveARestart) {
    TempFolder dir;
    {
        // The inner block destroys the first game before the second opens the same folder, so the
        // values checked below can only have come from the stored files.
        StandInGame g(dir.path());
        g.toLevelSelect();
        g.startRoom(1);
        g.playAndFinish(25);
    }
    StandInGame g(dir.path());
    json s = g.shell();
    EXPECT_EQ(s["timeCount1"], 25);
    EXPECT_EQ(s["gameScore1"], 200000) << "its score was stored at its finish";
    EXPECT_EQ(s["selectCnt"], 4);
}

TEST(Records, ReplayFromTheFinalScreenReloadsTheStoredRecords) {
    TempFolder dir;
    testing_support::presetStore(dir.path(), {{"selectCnt", 5}, {"timeCount3", 40}, {"gameScore3", 125000}});
    StandInGame g(dir.path());
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    g.playAndFinish(12);
    g.tap("later");
    g.tap("nextbtnn1");
    g.tap("Again_btn");
    EXPECT_EQ(g.screen(), "playPage");
    json s = g.shell();
    json stored = g.flushed();
    // Every record in memory must equal its stored value, and a room without one must read 0.
    // Rooms 3 and 5 have records here; rooms 1, 2 and 4 take the default of 0.
    for (int n = 1; n <= 5; ++n) {
        std::string t = "timeCount" + std::to_string(n), sc = "gameScore" + std::to_string(n);
        EXPECT_EQ(s[t], stored.value(t, json(0))) << t;
        EXPECT_EQ(s[sc], stored.value(sc, json(0))) << sc;
    }
}

}  // namespace
