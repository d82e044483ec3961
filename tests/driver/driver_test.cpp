// The driver's protocol: one JSON answer per command, errors that do not stop it.
#include <gtest/gtest.h>

#include "driver_process.h"
#include "platform/common/driver.h"
#include "platform/common/game_host.h"

using testing_support::fixtureArgs;
using testing_support::runDriver;

namespace {

// Eight commands must give eight answers, the failing ones included, and errors along the way
// still leave exit code 0. The clock stands at 250 after the wait, and 3 ticks at 30 a second add
// 100 ms, giving 350.
TEST(Driver, AnswersEachCommandInOrderAndCarriesOnAfterErrors) {
    int code = -1;
    auto answers = runDriver(fixtureArgs(), "get Demo.box\nfly away\nwait abc\nwait 250\nticks 3\nget nothing\nfind box\nscreen\n", &code);
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(answers[0]["path"], "Demo.box");
    EXPECT_EQ(answers[0]["state"], 1);
    EXPECT_EQ(answers[0]["x"], 100);
    EXPECT_EQ(answers[0]["visible"], true);
    EXPECT_EQ(answers[0]["armed"], false);
    EXPECT_EQ(answers[1]["error"], "unknown command 'fly'");
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_EQ(answers[3]["time"], 250);
    EXPECT_EQ(answers[4]["time"], 350);
    EXPECT_EQ(answers[5]["error"], "no element 'nothing'");
    EXPECT_EQ(answers[6]["paths"], nlohmann::json::array({"Demo.box"}));
    EXPECT_EQ(answers[7]["screen"], "bg1");
}

// The tap goes to x 150 although the box's own x is 100, so it does not aim at the element's
// origin. The box is not armed, hence the null receiver.
TEST(Driver, TapsGoThroughRealHitTesting) {
    auto answers = runDriver(fixtureArgs(), "tap Demo.box\ndown 150 150\nup 150 150\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["hit"], nullptr) << "nothing armed there";
    EXPECT_EQ(answers[0]["x"], 150);
    EXPECT_EQ(answers[1]["hit"], nullptr);
}

// The first wait lets start-up settle; after that, ten seconds of clock time alone must not raise
// the revision.
TEST(Driver, AStillScreenDoesNotChange) {
    auto answers = runDriver(fixtureArgs(), "wait 100\nrevision\nwait 10000\nrevision\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1]["revision"], answers[3]["revision"]);
}

TEST(Driver, ABrokenAssetSetStopsStartUpWithOneMessage) {
    // Starting from 0 means the expected 1 can only come from the driver's real exit status.
    int code = 0;
    auto answers = runDriver(std::string("--assets ") + ESCAPE_SOURCE_DIR + "/tests/fixtures/broken --root Room", "screen\n", &code);
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(answers.empty());
    std::string message = answers[0].value("unparsed", "");
    EXPECT_NE(message.find("the game's assets are broken"), std::string::npos) << message;
}

TEST(Driver, ABrokenRoomFileStopsStartUpNamingEveryProblem) {
    int code = 0;
    auto answers = runDriver(std::string("--assets ") + ESCAPE_SOURCE_DIR + "/tests/fixtures/broken_room --root tiny", "screen\n", &code);
    EXPECT_EQ(code, 1);
    std::string message;
    // The message spans several lines and each becomes an answer of its own, so they are joined
    // before searching. JSON answers add only an empty line.
    for (const auto& a : answers) message += a.value("unparsed", "") + "\n";
    EXPECT_NE(message.find("4 problems"), std::string::npos) << message;
    for (const char* problem : {"rooms/tiny.json: views.zoom1.steps[0]: no element 'boxx' for this step",
                                "rooms/tiny.json: views.zoom1.links[0]: no view 'zoom9' in the room's symbol 'tiny'",
                                "rooms/tiny.json: views.zoom1.looks[0]: flag 'gap7' is read but nothing sets it",
                                "rooms/tiny.json: items: item 2 has no icon 'stobj2' in storagedevice"})
        EXPECT_NE(message.find(problem), std::string::npos) << problem << "\nin:\n" << message;
}

// Covers a seed that is no number, a negative one, a missing value and an unknown option. Exit
// code 2 sets a bad command line apart from broken assets, which give 1.
TEST(Driver, BadCommandLinesAreRefusedWithUsage) {
    for (const char* args : {"--seed abc", "--seed -3", "--seed", "--colour red"}) {
        int code = 0;
        auto answers = runDriver(args, "screen\n", &code);
        EXPECT_EQ(code, 2) << args;
        ASSERT_FALSE(answers.empty()) << args;
        EXPECT_NE(answers.back().value("unparsed", "").find("usage: escape-driver"), std::string::npos) << args;
    }
}

TEST(Driver, StoreAndCallsAreEmptyWithoutAGame) {
    auto answers = runDriver(fixtureArgs(), "store\ncalls\nflags\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0]["store"].empty());
    EXPECT_TRUE(answers[1]["calls"].is_array());
    // Unlike the other two commands, flags has no empty answer here and reports an error.
    EXPECT_TRUE(answers[2].contains("error"));
}

// Runs the real game with a fixed seed. Scripts begin with a wait of 5000 ms because the preloader
// needs 100 ticks, about 3333 ms, and then holds for one second.
std::string gameArgs() { return std::string("--assets ") + ESCAPE_SOURCE_DIR + "/assets --seed 7"; }

TEST(DriverHonesty, PointsOutsideTheStageAreRefused) {
    // On the level select the fourth room's tile lies on the next page, right of the stage.
    auto answers = runDriver(gameArgs(),
                             "wait 5000\ntap play_btn\ntap levl4\npress levl4\nrelease levl4\n"
                             "down 1300 100\nup -1 5\nmove 600 701\ndown 1200 700\nup 1200 700\nscreen\n");
    ASSERT_EQ(answers.size(), 11u);
    // Answers 2 to 7 are the three commands on levl4 and the points (1300, 100), (-1, 5) and (600,
    // 701). The edge itself belongs to the stage: y 700 is accepted below and 701 is refused here.
    for (std::size_t i = 2; i <= 7; ++i) {
        ASSERT_TRUE(answers[i].contains("error")) << i << ": " << answers[i].dump();
        EXPECT_NE(answers[i]["error"].get<std::string>().find("outside the stage"), std::string::npos) << answers[i].dump();
    }
    EXPECT_FALSE(answers[8].contains("error")) << "the stage's far corner is on it";
    EXPECT_FALSE(answers[9].contains("error"));
    EXPECT_EQ(answers[10]["screen"], "levelpage") << "no tap reached the tile";
}

// The play button acts on the press, so the title screen is already gone when the release comes.
// The answer must still name the button that took the press.
TEST(DriverHonesty, ATapNamesItsReceiverEvenWhenThePressReplacedTheScreen) {
    auto answers = runDriver(gameArgs(), "wait 5000\ntap play_btn\nscreen\n");
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_TRUE(answers[1]["hit"].is_string()) << answers[1].dump();
    EXPECT_EQ(answers[1]["hit"], "Main.play_btn");
    EXPECT_EQ(answers[2]["screen"], "levelpage") << "the press replaced the title screen";
}

// Three kinds of bad bytes: 0xff, which never occurs in UTF-8; 0xc3 without its continuation byte;
// and an encoded surrogate, U+D800. Each costs one error answer, and the last command still works.
TEST(DriverHonesty, InvalidUtf8IsAnErrorAndTheDriverGoesOn) {
    int code = -1;
    auto answers = runDriver(fixtureArgs(), "screen\n\xff\nget Demo.\xc3(\nfind \xed\xa0\x80\nscreen\n", &code);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(code, 0);
    for (std::size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(answers[i].contains("error")) << answers[i].dump();
        EXPECT_NE(answers[i]["error"].get<std::string>().find("UTF-8"), std::string::npos) << answers[i].dump();
    }
    EXPECT_EQ(answers[4]["screen"], "bg1");
}

// The cap is one day per command: 86400000 ms, or 30 * 86400 = 2592000 ticks. One more of either
// is refused.
TEST(DriverHonesty, WaitsBeyondTheCapAreRefusedAndTheClockGoesOn) {
    auto answers = runDriver(fixtureArgs(),
                             "wait 1e16\nwait 1e15\nwait 86400001\nticks 1e12\nticks 2592001\n"
                             "wait 86400000\nticks 30\nwait 0.5\n");
    ASSERT_EQ(answers.size(), 8u);
    for (std::size_t i = 0; i <= 4; ++i) {
        ASSERT_TRUE(answers[i].contains("error")) << i << ": " << answers[i].dump();
        EXPECT_NE(answers[i]["error"].get<std::string>().find("at most"), std::string::npos) << answers[i].dump();
    }
    // Exactly one day on the clock shows that the five refused commands did not move it. Then 30
    // ticks add 1000 ms and the last wait adds half a millisecond.
    EXPECT_EQ(answers[5]["time"], 86400000.0);
    EXPECT_EQ(answers[6]["time"], 86401000.0);
    EXPECT_EQ(answers[7]["time"], 86401000.5);
}

TEST(DriverHonesty, TheClockStopsAtItsLastTimeInsteadOfOverflowing) {
    platform::GameOptions options;
    options.assetsDir = std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/runtime";
    options.rootSymbol = "Demo";
    platform::HeadlessGame game(options);
    // Built in the test's own process so that small limits can be passed in: 1000 ms for one
    // command and 2500 ms for the clock's end.
    platform::Driver driver(game, platform::ClockLimits{1000, 2500});
    EXPECT_EQ(driver.run("wait 1000")["time"], 1000);
    EXPECT_EQ(driver.run("ticks 30")["time"], 2000);
    // 501 is below the limit for one command, so the refusal comes from the end of the clock: 2000
    // + 501 is past 2500. Likewise 16 ticks are about 533 ms, while the 500 ms below land exactly
    // on the end and are accepted.
    EXPECT_TRUE(driver.run("wait 501").contains("error")) << "past the clock's end";
    EXPECT_TRUE(driver.run("ticks 16").contains("error"));
    EXPECT_EQ(driver.run("wait 500")["time"], 2500);
    EXPECT_TRUE(driver.run("wait 0.001").contains("error"));
    EXPECT_EQ(driver.run("time")["time"], 2500);
}

}  // namespace
