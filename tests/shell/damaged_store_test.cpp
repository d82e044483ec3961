// A store holding what the game never writes (a hand-edited or damaged file): each such key is
// ignored, its field keeps its initial value, and standard error names the key.
#include "platform/common/memory_store.h"
#include "shell/records.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::StandInGame;
using testing_support::TempFolder;

namespace {

// The stored value is json because some cases hold text where the game expects a number.
struct Damage {
    const char* key;
    json stored;
};

// Every key the game reads back, with values it can never have written.
const std::vector<Damage>& damagedValues() {
    // Values just past a limit stand beside wild ones: a score of 5000001 where 5000000 is
    // accepted, strloc 34 where 33 is, selectCnt 6 where 5 is. The rest are negative numbers,
    // fractions, text, or numbers such as 1e19 that no integer type of the usual sizes can hold.
    static const std::vector<Damage> cases = {
        {"timeCount2", 2147483647},     {"timeCount1", -5},          {"timeCount3", 1e300},
        {"timeCount4", 12.5},           {"timeCount5", 400000000},   {"gameScore1", -1},
        {"gameScore2", 5000001},        {"gameScore3", 1e308},       {"gameScore4", "lots"},
        {"selectCnt", 0},               {"selectCnt", -3},           {"selectCnt", 6},
        {"selectCnt", 4.5},             {"selectCnt", 1e19},         {"strloc", 0},
        {"strloc", 34},                 {"strloc", 1e308},           {"strloc", 2.5},
        {"strloc", "3"},                {"loc2", 1e300},             {"loc2", -1},
    };
    return cases;
}

// What a field holds when its key was ignored. loc2 has no value of its own at the start, so it
// reads as null; times and scores start at 0.
json initialValue(const std::string& key) {
    if (key == "selectCnt") return 4;
    if (key == "strloc") return 1;
    if (key == "loc2") return nullptr;
    return 0;
}

TEST(DamagedStore, EachDamagedKeyIsIgnoredAndReported) {
    for (const Damage& d : damagedValues()) {
        // Each case gets its own folder and game, so one damaged key cannot hide or cause the
        // message about another.
        TempFolder dir;
        testing_support::presetStore(dir.path(), {{d.key, d.stored}});
        testing::internal::CaptureStderr();
        // Declared outside the block so that the game is gone before the captured text is read,
        // and messages printed while it closes are caught too.
        json shell;
        {
            StandInGame g(dir.path());
            shell = g.shell();
        }
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(shell[d.key], initialValue(d.key)) << d.key << " stored as " << d.stored;
        // The key is looked for together with its quotes, so a longer name that contains it does
        // not match.
        EXPECT_NE(errors.find("'" + std::string(d.key) + "'"), std::string::npos)
            << d.key << " stored as " << d.stored << ": standard error says\n" << errors;
    }
}

TEST(DamagedStore, ValuesTheGameWritesAreTakenWithoutComplaint) {
    TempFolder dir;
    // These values sit on the edges of what is accepted, such as time 0 and 315360000, score 0 and
    // 5000000, and strloc 33. A limit drawn one too tight would fail here.
    json stored = {{"selectCnt", 5},      {"strloc", 33},         {"loc1", "український"}, {"loc2", 33},
                   {"timeCount1", 0},     {"timeCount2", 1},      {"timeCount3", 315360000},
                   {"gameScore1", 5000000}, {"gameScore2", 0}};
    testing_support::presetStore(dir.path(), stored);
    testing::internal::CaptureStderr();
    json shell;
    {
        StandInGame g(dir.path());
        shell = g.shell();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const auto& [key, value] : stored.items()) EXPECT_EQ(shell[key], value) << key;
}

TEST(DamagedStore, AHugeTimeLeavesTheLevelTimerCountingFromZero) {
    TempFolder dir;
    // This is the largest 32-bit signed integer, so counting one more second onto it would
    // overflow. Since it is ignored, the timer starts at 0 and three seconds of play give 3.
    testing_support::presetStore(dir.path(), {{"timeCount2", 2147483647}});
    testing::internal::CaptureStderr();
    StandInGame g(dir.path());
    g.toLevelSelect();
    g.startRoom(2);
    g.playAndFinish(3);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.shell()["timeCount2"], 3);
    EXPECT_EQ(g.flushed()["timeCount2"], 3) << "the damaged value is replaced at the finish";
    // The score agrees with a time of 3 s: 5000000 / 3 is 1666666.67, and the fraction is dropped.
    EXPECT_EQ(g.get("levelscore_txt")["text"], "1666666");
}

TEST(DamagedStore, AnUnlockCountOfZeroOrLessLeavesTheFirstFourRoomsOpen) {
    for (int stored : {0, -1, -2147483647}) {
        TempFolder dir;
        testing_support::presetStore(dir.path(), {{"selectCnt", stored}});
        testing::internal::CaptureStderr();
        StandInGame g(dir.path());
        g.toLevelSelect();
        testing::internal::GetCapturedStderr();
        // Tiles 1 to 4 must be open and tile 5 shut, which matches the initial count of 4.
        for (int tile = 1; tile <= 5; ++tile)
            EXPECT_EQ(g.get("levl" + std::to_string(tile))["armed"], tile <= 4) << "tile " << tile << ", stored " << stored;
        g.startRoom(1);
    }
}

TEST(DamagedStore, TheHookReplacesADamagedValueWithTheCountedOne) {
    platform::MemoryStore store;
    store.set("timeCount1", -40.0);
    store.set("selectCnt", 1e12);
    shell::Records r;
    // The store has to be attached before the start-up read, and the read has to come before the
    // time is set, or it would not stand for a time counted during play.
    r.useStore(store);
    testing::internal::CaptureStderr();
    r.readAtStartUp();
    r.timeCount(1) = 25;
    // Writes the records back: 25 replaces the damaged -40, and selectCnt, refused at the read,
    // goes back as its initial 4 in place of 1e12.
    r.incFunc(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.timeCount(1), 25);
    EXPECT_EQ(store.flushed().at("timeCount1"), rt::StoreValue(25.0));
    EXPECT_EQ(store.flushed().at("selectCnt"), rt::StoreValue(4.0));
}

TEST(DamagedStore, ALevelTimerStopsAtItsMostSeconds) {
    shell::Records r;
    // Starts one second below the limit. The first count reaches it and the second must leave it
    // there.
    r.timeCount(3) = shell::Records::kMostSeconds - 1;
    r.countSecond(3);
    r.countSecond(3);
    EXPECT_EQ(r.timeCount(3), shell::Records::kMostSeconds);
}

}  // namespace
