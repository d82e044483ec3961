/*
 * Runs a complete game inside the test process and steers it by text commands, as a player would
 * through taps and waiting. A test that needs earlier records writes them with presetStore first,
 * because the game reads its store when it is built. Every command passes through run, which fails
 * the test on an error answer, and the ways through the screens are built from tap, wait and
 * screen. These helpers expect a certain screen on entry and check the one they arrive at. A
 * failed ASSERT leaves only the helper it stands in, so the calling test goes on.
 */
#include "shell_game.h"

#include <fstream>
#include <random>

#include "platform/common/json_file_store.h"
#include "runtime/input.h"
#include "runtime/names.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folders.
    path_ = (std::filesystem::temp_directory_path() / ("shell-test-" + std::to_string(rd()) + std::to_string(rd()))).string();
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failure instead of throwing; an exception leaving
    // a destructor would end the whole test program.
    std::filesystem::remove_all(path_, ec);
}

platform::GameOptions gameOptions(const std::string& storeDir) {
    platform::GameOptions o;
    o.assetsDir = std::string(ESCAPE_SOURCE_DIR) + "/assets";
    o.stringsDir = std::string(ESCAPE_SOURCE_DIR) + "/strings";
    o.settingsFile = std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json";
    o.storeDir = storeDir;
    // A fixed seed makes whatever the game draws at random the same in every run.
    o.seed = 7;
    return o;
}

void presetStore(const std::string& storeDir, const json& values) {
    platform::JsonFileStore store(storeDir, "Vuvad");
    for (const auto& [key, value] : values.items()) {
        // Anything that is not a string is read as a double, so integers in the JSON are stored as
        // numbers like the game's own.
        if (value.is_string()) store.set(key, value.get<std::string>());
        else store.set(key, value.get<double>());
    }
    // Without the flush the values would stay in this object and the game, which opens the folder
    // itself, would not find them.
    ASSERT_TRUE(store.flush());
}

ShellGame::ShellGame(const std::string& storeDir) {
    game_ = std::make_unique<platform::HeadlessGame>(gameOptions(storeDir));
    registerStandInRooms();  // after the game registered the real rooms
    driver_ = std::make_unique<platform::Driver>(*game_);
}

// EXPECT is used because ASSERT cannot return from a function with a result; the caller still
// receives the error answer.
json ShellGame::run(const std::string& command) {
    json answer = driver_->run(command);
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    return answer;
}

rt::Element* ShellGame::resolve(const std::string& path) { return rt::resolvePath(game_->stage().root(), path); }

void ShellGame::tap(const std::string& path) {
    // What takes the press is checked before the tap: the press may well remove it.
    rt::Element* target = resolve(path);
    ASSERT_NE(target, nullptr) << "no element " << path;
    rt::Point centre = target->stageHitArea().centre();
    // Asks which element would take a press at the centre, so a button covered by a dialog or
    // panel fails here and not as a puzzling later step.
    rt::Element* hit = rt::InputRouter::hitTest(game_->stage().root(), centre);
    ASSERT_EQ(hit, target) << "the tap on " << path << " would reach " << (hit ? hit->path() : std::string("nothing"));
    run("tap " + path);
}

int ShellGame::count(const json& calls, const std::string& service, const std::string& call) {
    int n = 0;
    for (const auto& c : calls)
        if (c["service"] == service && c["call"] == call) ++n;
    return n;
}

// A store that does not exist yet gives an empty object, so callers can look up keys without a
// special case.
json ShellGame::flushed(const std::string& store) {
    json all = run("store")["store"];
    return all.contains(store) ? all[store]["flushed"] : json::object();
}

json ShellGame::pending(const std::string& store) {
    json all = run("store")["store"];
    return all.contains(store) ? all[store]["pending"] : json::object();
}

void ShellGame::toTitle() {
    if (screen() == "playPage") return;
    // The loading time is 100 ticks at 30 a second plus one second, about 4333 ms; the 50 ms are a
    // margin.
    wait(kLoadingMs + 50);
    ASSERT_EQ(screen(), "playPage");
}

void ShellGame::toLevelSelect() {
    toTitle();
    tap("play_btn");
    ASSERT_EQ(screen(), "levelpage");
}

void ShellGame::startRoom(int n) {
    ASSERT_EQ(screen(), "levelpage");
    // Two tiles to a page: rooms 1 and 2 are on page 0, 3 and 4 on page 1, 5 on page 2. The
    // carousel is not moved here, so the caller has to page to the room first.
    int page = (n - 1) / 2;
    int cc = shell()["cc"].get<int>();
    ASSERT_EQ(cc, page) << "the room's tile is on another page";
    tap("levl" + std::to_string(n));
    ASSERT_EQ(screen(), "addlevel");
    wait(1);  // the room is made 0 ms after the screen is shown
    ASSERT_EQ(shell()["lev"], n);
}

// Walks one fixed path and returns as soon as the wanted screen is reached, so the order of the
// checks is the order of the screens.
void ShellGame::reach(const std::string& target) {
    if (target.empty()) return;
    toTitle();
    if (target == "playPage") return;
    tap("play_btn");
    if (target == "levelpage") return;
    // Only the finish of room 5 leads to the score screen and the one after it; for the other
    // targets room 1 is the quickest.
    int room = target == "compage" || target == "scorepage" ? 5 : 1;
    if (room == 5) {
        // Room 5 opens when room 4 is finished; their tiles are on pages 1 and 2.
        tap("prevlevel");
        wait(1000);
        startRoom(4);
        playAndFinish(3);
        tap("nextbtnn");
        // The carousel is still on room 4's page, so one step more brings up tile 5.
        tap("prevlevel");
        wait(1000);
    }
    startRoom(room);
    if (target == "addlevel") return;
    playAndFinish(2);
    if (room == 5) tap("later");
    if (target == "escapepage" || target == "scorepage") return;
    tap("nextbtnn1");
}

void ShellGame::playAndFinish(int seconds) {
    wait(seconds * 1000.0);
    tap("door");
    // A finished room needs 800 ms to give way to the next screen.
    wait(800);
}

}  // namespace testing_support
