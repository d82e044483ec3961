// The driver's protocol: one JSON answer per command, errors that do not stop it.
#include <gtest/gtest.h>

#include "driver_process.h"

using testing_support::fixtureArgs;
using testing_support::runDriver;

namespace {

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

TEST(Driver, TapsGoThroughRealHitTesting) {
    auto answers = runDriver(fixtureArgs(), "tap Demo.box\ndown 150 150\nup 150 150\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["hit"], nullptr) << "nothing armed there";
    EXPECT_EQ(answers[0]["x"], 150);
    EXPECT_EQ(answers[1]["hit"], nullptr);
}

TEST(Driver, AStillScreenDoesNotChange) {
    auto answers = runDriver(fixtureArgs(), "wait 100\nrevision\nwait 10000\nrevision\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1]["revision"], answers[3]["revision"]);
}

TEST(Driver, ABrokenAssetSetStopsStartUpWithOneMessage) {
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
    for (const auto& a : answers) message += a.value("unparsed", "") + "\n";
    EXPECT_NE(message.find("4 problems"), std::string::npos) << message;
    for (const char* problem : {"rooms/tiny.json: views.zoom1.steps[0]: no element 'boxx' for this step",
                                "rooms/tiny.json: views.zoom1.links[0]: no view 'zoom9' in the room's symbol 'tiny'",
                                "rooms/tiny.json: views.zoom1.looks[0]: flag 'gap7' is read but nothing sets it",
                                "rooms/tiny.json: items: item 2 has no icon 'stobj2' in storagedevice"})
        EXPECT_NE(message.find(problem), std::string::npos) << problem << "\nin:\n" << message;
}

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
    EXPECT_TRUE(answers[2].contains("error"));
}

}  // namespace
