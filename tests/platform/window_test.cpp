// The real window under a virtual X server: it opens, presents, takes X input, stays
// idle when nothing moves, and exits cleanly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/common/asset_loading.h"
#include "support/images.h"
#include "support/processes.h"

namespace {

using platform_tests::Background;
using platform_tests::runProgram;
using platform_tests::VirtualDisplay;

constexpr uint32_t kBox = 0xc98a4b;  // tests/fixtures/runtime/art/demo/box.svg

std::string runtimeFixture() { return std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/runtime"; }

nlohmann::json readReport(const std::string& file) {
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwd"})
            if (!platform_tests::programExists(tool)) GTEST_SKIP() << tool << " is not installed (tools/setup/packages-native.txt)";
        display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display->ok()) << "the virtual X server did not start";
        folder = platform_tests::freshFolder("window");
    }

    std::unique_ptr<Background> startGame(std::vector<std::string> args) {
        std::vector<std::string> argv{ESCAPE_GAME, "--store", folder + "/store", "--report", folder + "/report.json"};
        argv.insert(argv.end(), args.begin(), args.end());
        return std::make_unique<Background>(argv, display->env());
    }
    // The game's window id, once it is mapped.
    std::string windowId() {
        auto found = runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Escape$"}, display->env(), "", 20000);
        std::string id = found.output.substr(0, found.output.find('\n'));
        return found.exitCode == 0 ? id : "";
    }
    platform_tests::Image grabScreen(const std::string& name) {
        std::string xwd = folder + "/" + name + ".xwd";
        auto grab = runProgram({"sh", "-c", "exec xwd -root -silent > \"$0\"", xwd}, display->env(), "", 20000);
        EXPECT_EQ(grab.exitCode, 0) << grab.output;
        auto image = platform_tests::loadXwd(xwd);
        if (!image.empty()) platform_tests::savePng(image, std::string(ESCAPE_TEST_OUTPUT) + "/" + name + ".png");
        return image;
    }
    void xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        auto r = runProgram(args, display->env(), "", 20000);
        EXPECT_EQ(r.exitCode, 0) << r.output;
    }

    std::unique_ptr<VirtualDisplay> display;
    std::string folder;
};

TEST_F(WindowTest, OpensPresentsTheStageAndExitsCleanly) {
    auto game = startGame({"--assets", runtimeFixture(), "--root", "Demo", "--exit-after-ms", "4000"});
    ASSERT_FALSE(windowId().empty()) << game->output();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    auto screen = grabScreen("window_demo");
    ASSERT_FALSE(screen.empty());
    // The 100 x 100 box at stage (100, 100) is on the screen at the authored size.
    EXPECT_GT(screen.countNear(kBox, 0, 0, screen.width, screen.height, 6), 8000);
    EXPECT_LT(screen.countNear(kBox, 0, 0, screen.width, screen.height, 6), 10001);
    EXPECT_EQ(game->wait(15000), 0) << game->output();
    auto report = readReport(folder + "/report.json");
    EXPECT_EQ(report["endedBy"], "timer");
    EXPECT_GE(report["presents"].get<int>(), 1);
    EXPECT_EQ(report["window"], nlohmann::json({1200, 700}));
    EXPECT_EQ(report["screen"], "bg1");
}

TEST_F(WindowTest, PresentsNothingForTenSecondsWhenNothingMoves) {
    auto game = startGame({"--assets", runtimeFixture(), "--root", "Demo", "--exit-after-ms", "13000"});
    EXPECT_EQ(game->wait(40000), 0) << game->output();
    auto report = readReport(folder + "/report.json");
    ASSERT_TRUE(report.contains("presentTimesMs")) << game->output();
    const auto& times = report["presentTimesMs"];
    ASSERT_GE(times.size(), 1u);
    // The first frames come as the window appears; after that, nothing until the end.
    double last = times.back().get<double>();
    EXPECT_GE(report["endedAtMs"].get<double>() - last, 10000) << report.dump();
    EXPECT_LE(times.size(), 4u) << report.dump();
}

TEST_F(WindowTest, MouseInputReachesTheStageInStageUnitsAndEscapeLeaves) {
    // A half-size window: window (150, 100) is stage (300, 200).
    auto game = startGame({"--assets", runtimeFixture(), "--root", "Demo", "--window", "600x350", "--exit-after-ms", "20000"});
    std::string id = windowId();
    ASSERT_FALSE(id.empty()) << game->output();
    xdotool({"mousemove", "--window", id, "150", "100", "click", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xdotool({"windowfocus", "--sync", id});
    xdotool({"key", "Escape"});  // to the focused window, through XTEST
    EXPECT_EQ(game->wait(15000), 0) << game->output();
    auto report = readReport(folder + "/report.json");
    EXPECT_EQ(report["endedBy"], "back key") << "the fixture does not take the back key, so the game leaves";
    EXPECT_EQ(report["pointer"], nlohmann::json({300.0, 200.0}));
    EXPECT_EQ(report["window"], nlohmann::json({600, 350}));
}

TEST_F(WindowTest, ABrokenAssetSetStopsStartUpWithOneMessage) {
    auto game = startGame({"--assets", std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/broken", "--exit-after-ms", "5000"});
    EXPECT_EQ(game->wait(15000), 1);
    EXPECT_NE(game->output().find("the game's assets are broken"), std::string::npos) << game->output();
}

TEST_F(WindowTest, TheGameOpensAndATapGetsPastTheLoadingView) {
    std::string assets = std::string(ESCAPE_SOURCE_DIR) + "/assets";
    try {
        if (!platform::loadAssets(assets)->symbol("Main")) GTEST_SKIP() << "the game has no Main symbol yet";
    } catch (const std::exception& e) {
        GTEST_SKIP() << "the game's assets do not load yet: " << e.what();
    }
    auto game = startGame({"--exit-after-ms", "15000"});
    std::string id = windowId();
    ASSERT_FALSE(id.empty()) << game->output();
    for (int i = 0; i < 6; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        xdotool({"mousemove", "--window", id, "600", "350", "click", "1"});
    }
    auto screen = grabScreen("window_game");
    ASSERT_FALSE(screen.empty());
    int blank = screen.countNear(screen.at(640, 400), 40, 50, 1240, 750, 4);
    EXPECT_LT(blank, 1200 * 700 * 9 / 10) << "the window looks blank";
    EXPECT_EQ(game->wait(30000), 0) << game->output();
    auto report = readReport(folder + "/report.json");
    EXPECT_GE(report["screens"].size(), 2u) << "still on the first screen: " << report.dump();
}

TEST_F(WindowTest, ALanguageChosenInTheWindowSurvivesKillingTheGame) {
    std::string assets = std::string(ESCAPE_SOURCE_DIR) + "/assets";
    try {
        if (!platform::loadAssets(assets)->symbol("Main")) GTEST_SKIP() << "the game has no Main symbol yet";
    } catch (const std::exception& e) {
        GTEST_SKIP() << "the game's assets do not load yet: " << e.what();
    }
    // Where the picker and Arabic's entry are, as the headless game says.
    const char* script = "wait 6000\ntap combobox\nwait 800\ntap lb10\nwait 500\nstore\n";
    auto driver = runProgram({ESCAPE_DRIVER}, {}, script);
    ASSERT_EQ(driver.exitCode, 0) << driver.output;
    std::vector<nlohmann::json> answers;
    std::stringstream lines(driver.output);
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line, nullptr, false));
    ASSERT_EQ(answers.size(), 6u) << driver.output;
    ASSERT_EQ(answers[5]["store"]["Vuvad"]["flushed"]["strloc"], 10.0) << "the game no longer flushes the language choice";

    auto game = startGame({"--exit-after-ms", "60000"});
    std::string id = windowId();
    ASSERT_FALSE(id.empty()) << game->output();
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    for (int i : {1, 3}) {
        int x = static_cast<int>(answers[static_cast<std::size_t>(i)]["x"].get<double>());
        int y = static_cast<int>(answers[static_cast<std::size_t>(i)]["y"].get<double>());
        xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    game->kill(SIGKILL);
    game->wait(10000);
    std::ifstream in(folder + "/store/Vuvad.json");
    auto stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "no store file after the choice";
    EXPECT_EQ(stored["strloc"], 10.0) << stored.dump();
}

}  // namespace
