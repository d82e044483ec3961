// The real window under a virtual X server: it opens, presents, takes X input, stays
// idle when nothing moves, and exits cleanly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "platform/common/asset_loading.h"
#include "support/images.h"
#include "support/processes.h"
#include "support/walkthrough_input.h"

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

// User and system time a process took so far (Linux), in seconds.
double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::stringstream fields(text.substr(text.rfind(')') + 2));  // after the program's name
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool gameAssetsReady(std::string& why) {
    try {
        if (platform::loadAssets(std::string(ESCAPE_SOURCE_DIR) + "/assets")->symbol("Main")) return true;
        why = "the game has no Main symbol yet";
    } catch (const std::exception& e) {
        why = std::string("the game's assets do not load yet: ") + e.what();
    }
    return false;
}

// A player's run as the headless game plays it: "wait MS" and "tap PATH" lines. Played
// once by the driver, which says where each tap lands, so that the window can be played
// the same way with the real mouse at the same times.
struct ScriptedRun {
    struct Step {
        int waitMs = 0;
        int x = -1, y = -1;  // a tap there, when x >= 0
    };
    std::vector<Step> steps;
    std::vector<nlohmann::json> answers;  // the driver's, one a line
    int totalMs = 0;
    std::string problem;

    explicit ScriptedRun(const std::string& script) {
        auto driver = runProgram({ESCAPE_DRIVER}, {}, script);
        std::stringstream lines(script), replies(driver.output);
        for (std::string line, answer; std::getline(lines, line) && std::getline(replies, answer);) {
            auto a = nlohmann::json::parse(answer, nullptr, false);
            if (a.is_discarded() || a.contains("error")) problem += line + ": " + answer + "\n";
            answers.push_back(a);
            Step step;
            if (line.rfind("wait ", 0) == 0) {
                step.waitMs = std::stoi(line.substr(5));
                totalMs += step.waitMs;
            } else if (line.rfind("tap ", 0) == 0 && a.contains("x")) {
                step.x = static_cast<int>(a["x"].get<double>());
                step.y = static_cast<int>(a["y"].get<double>());
            }
            steps.push_back(step);
        }
        if (driver.exitCode != 0) problem += driver.output;
    }
};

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
    // Plays the run in the window (a window of the stage's size: stage units are pixels).
    void play(const ScriptedRun& run, const std::string& window) {
        for (const auto& step : run.steps) {
            if (step.waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.waitMs));
            if (step.x >= 0)
                xdotool({"mousemove", "--window", window, std::to_string(step.x), std::to_string(step.y), "click", "1"});
        }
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
    std::string why;
    if (!gameAssetsReady(why)) GTEST_SKIP() << why;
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
    std::string why;
    if (!gameAssetsReady(why)) GTEST_SKIP() << why;
    // Where the picker and Arabic's entry are, as the headless game says.
    ScriptedRun run("wait 6500\ntap combobox\nwait 1000\ntap lb10\nwait 1000\nstore\n");
    ASSERT_EQ(run.problem, "");
    ASSERT_EQ(run.answers.back()["store"]["Vuvad"]["flushed"]["strloc"], 10.0) << "the game no longer flushes the language choice";

    auto game = startGame({"--exit-after-ms", "60000"});
    std::string id = windowId();
    ASSERT_FALSE(id.empty()) << game->output();
    play(run, id);
    game->kill(SIGKILL);
    game->wait(10000);
    std::ifstream in(folder + "/store/Vuvad.json");
    auto stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "no store file after the choice";
    EXPECT_EQ(stored["strloc"], 10.0) << stored.dump();
}

TEST_F(WindowTest, ThePointerIsAHandOverWhatAPressReaches) {
    std::string why;
    if (!gameAssetsReady(why)) GTEST_SKIP() << why;
    auto game = startGame({"--exit-after-ms", "9000"});
    std::string id = windowId();
    ASSERT_FALSE(id.empty()) << game->output();
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    xdotool({"mousemove", "--window", id, "600", "470"});  // the play button, centred at (600, 470)
    EXPECT_EQ(game->wait(20000), 0) << game->output();
    auto report = readReport(folder + "/report.json");
    EXPECT_EQ(report["screen"], "playPage") << report.dump();
    EXPECT_EQ(report["pointing"], true) << report.dump();
}

// Peak memory of the whole game as its walkthrough plays it (tests/walkthroughs/game.txt,
// played headless first to learn where each tap lands, then by the real mouse in the window
// at the same times), drawn in software (as on a machine without a graphics card): the game
// holds what the shown screen needs. The script starts the game again once; each start is
// its own process, with its own peak.
TEST_F(WindowTest, TheWholeGameStaysWithinItsMemory) {
    std::string why;
    if (!gameAssetsReady(why)) GTEST_SKIP() << why;
    constexpr long kMostKilobytes = 150 * 1024;
    auto input = platform_tests::WalkthroughInput::record(std::string(ESCAPE_SOURCE_DIR) + "/tests/walkthroughs/game.txt");
    ASSERT_TRUE(input.problems.empty()) << input.problems.front();
    ASSERT_EQ(input.starts.size(), 2u);
    std::vector<long> peaks;
    std::vector<std::string> screens;
    double idle = 0;
    for (std::size_t n = 0; n < input.starts.size(); ++n) {
        const auto& start = input.starts[n];
        bool last = n + 1 == input.starts.size();
        // Time for the mouse, and at the end for a look at the game at rest.
        double lastsMs = start.pausedMs * 1.5 + 20000 + (last ? 4000 : 0);
        std::vector<std::string> argv{"env", "SDL_RENDER_DRIVER=software", ESCAPE_GAME, "--store", folder + "/store",
                                      "--report", folder + "/report.json", "--seed", std::to_string(input.seed),
                                      "--exit-after-ms", std::to_string(static_cast<long>(lastsMs))};
        Background game(argv, display->env());
        std::string id = windowId();
        ASSERT_FALSE(id.empty()) << game.output();
        auto args = platform_tests::WalkthroughInput::forWindow(start, id);
        args.insert(args.begin(), "xdotool");
        auto played = runProgram(args, display->env(), "", static_cast<int>(lastsMs));
        ASSERT_EQ(played.exitCode, 0) << played.output;
        if (last) {
            // At rest (the title after the replay, nothing moving): the processor time it takes.
            double before = processorSeconds(game.pid());
            std::this_thread::sleep_for(std::chrono::milliseconds(3000));
            idle = (processorSeconds(game.pid()) - before) / 3;
        }
        ASSERT_EQ(game.wait(static_cast<int>(lastsMs) + 30000), 0) << game.output();
        auto report = readReport(folder + "/report.json");
        ASSERT_TRUE(report.contains("peakMemoryKB")) << report.dump();
        EXPECT_EQ(report["renderer"], "software");
        peaks.push_back(report["peakMemoryKB"].get<long>());
        for (const auto& s : report["screens"]) screens.push_back(s.get<std::string>());
        EXPECT_LE(peaks.back(), kMostKilobytes) << "start " << n + 1 << "; textures: " << report["textures"].dump();
        if (last)
            std::cout << "peak memory: " << peaks.front() / 1024 << " MB (rooms 1 and 2), " << peaks.back() / 1024
                      << " MB (rooms 3 to 5, the completion screens and the replay); textures at the end: "
                      << report["textures"].dump() << "; at rest " << idle * 100 << " % of a processor\n";
    }
    // The mouse played the game to its end: the game-complete and final screens showed.
    std::string seen;
    for (const auto& s : screens) seen += " " + s;
    for (const char* screen : {"addlevel", "escapepage", "scorepage", "compage"})
        EXPECT_NE(std::find(screens.begin(), screens.end(), screen), screens.end()) << screen << " never showed; the screens:" << seen;
}

// With no display, SDL falls back to its offscreen driver: the game says so and leaves at
// once, unless the offscreen driver was asked for by name.
TEST(NoDisplay, TheGameSaysSoInOneLineNamesTheBrowserGameAndLeaves) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine may show a window on its own screen";
    std::string folder = platform_tests::freshFolder("nodisplay");
    std::vector<std::string> game{ESCAPE_GAME,   "--assets",        runtimeFixture(), "--root", "Demo", "--store", folder,
                                  "--exit-after-ms", "3000"};
    std::vector<std::string> argv{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"};
    argv.insert(argv.end(), game.begin(), game.end());
    auto refused = runProgram(argv, {{"SDL_AUDIODRIVER", "dummy"}}, "", 20000);
    EXPECT_EQ(refused.exitCode, 3) << refused.output;
    EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << refused.output;
    EXPECT_NE(refused.output.find("./play --web"), std::string::npos) << refused.output;

    argv.insert(argv.begin() + 9, "SDL_VIDEODRIVER=offscreen");
    auto offscreen = runProgram(argv, {{"SDL_AUDIODRIVER", "dummy"}}, "", 20000);
    EXPECT_EQ(offscreen.exitCode, 0) << offscreen.output;
}

}  // namespace
