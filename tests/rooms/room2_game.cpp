#include "room2_game.h"

#include <filesystem>
#include <random>

#include "platform/common/json_file_store.h"
#include "runtime/input.h"
#include "runtime/names.h"

namespace room2test {

namespace {

std::string freshStoreDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("room2-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

platform::GameOptions options(const std::string& storeDir, uint64_t seed) {
    platform::GameOptions o;
    o.assetsDir = std::string(ESCAPE_SOURCE_DIR) + "/assets";
    o.stringsDir = std::string(ESCAPE_SOURCE_DIR) + "/strings";
    o.settingsFile = std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json";
    o.storeDir = storeDir;
    o.seed = seed;
    return o;
}

}  // namespace

Room2Game::Room2Game(uint64_t seed) : storeDir_(freshStoreDir()) {
    {
        platform::JsonFileStore store(storeDir_, "Vuvad");
        store.set("selectCnt", 2.0);  // room 1 done: room 2's tile is open
        EXPECT_TRUE(store.flush());
    }
    game_ = std::make_unique<platform::HeadlessGame>(options(storeDir_, seed));
    driver_ = std::make_unique<platform::Driver>(*game_);
}

Room2Game::~Room2Game() {
    driver_.reset();
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storeDir_, ec);
}

void Room2Game::enterRoom2() {
    wait(kLoadingMs + 50);
    ASSERT_EQ(screen(), "playPage");
    tap("play_btn");
    ASSERT_EQ(screen(), "levelpage");
    tap("levl2");
    ASSERT_EQ(screen(), "addlevel");
    wait(20);  // the room is made at once; it starts 10 ms after its main view shows
    ASSERT_EQ(shell()["lev"], 2);
    ASSERT_EQ(view(), "bg1");
}

json Room2Game::run(const std::string& command) {
    json answer = driver_->run(command);
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    return answer;
}

std::string Room2Game::view() {
    json v = run("view")["view"];
    return v.is_string() ? v.get<std::string>() : std::string();
}

std::vector<std::string> Room2Game::flags() {
    json f = run("flags")["flags"];
    return f.is_array() ? f.get<std::vector<std::string>>() : std::vector<std::string>{};
}

bool Room2Game::flag(const std::string& name) {
    for (const auto& f : flags())
        if (f == name) return true;
    return false;
}

rt::Element* Room2Game::resolve(const std::string& path) { return rt::resolvePath(game_->stage().root(), path); }

void Room2Game::tap(const std::string& path) {
    rt::Element* target = resolve(path);
    ASSERT_NE(target, nullptr) << "no element " << path << " on view " << view();
    rt::Point centre = target->stageHitArea().centre();
    rt::Element* hit = rt::InputRouter::hitTest(game_->stage().root(), centre);
    ASSERT_EQ(hit, target) << "a tap on " << path << " would reach " << (hit ? hit->path() : std::string("nothing"))
                           << " on view " << view();
    run("tap " + path);
}

void Room2Game::tapBlocked(const std::string& path) {
    rt::Element* target = resolve(path);
    ASSERT_NE(target, nullptr) << "no element " << path;
    rt::Point centre = target->stageHitArea().centre();
    rt::Element* hit = rt::InputRouter::hitTest(game_->stage().root(), centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->blocker()) << "a tap on " << path << " reached " << hit->path();
    run("tap " + path);
}

int Room2Game::interstitials(const json& calls) {
    int n = 0;
    for (const auto& c : calls)
        if (c["service"] == "adverts" && c["call"] == "showInterstitial") ++n;
    return n;
}

void Room2Game::toHalf(bool second) {
    ASSERT_EQ(view(), "bg1");
    bool shown = get("bgg")["y"].get<double>() > 0;
    if (shown == second) return;
    tap(second ? "room1" : "room2");
    wait(kHalfMs + 1);
}

void Room2Game::hotspot(int n) {
    toHalf(n > 7);
    tap("hit" + std::to_string(n));
}

engine::Room& Room2Game::room() {
    auto* r = dynamic_cast<engine::Room*>(resolve("level2"));
    if (!r) throw std::runtime_error("room 2 is not shown");
    return *r;
}

void Room2Game::give(int item) {
    engine::Room& r = room();
    r.setFlag(engine::flag::th(item));
    r.inventory().addIcon(item);
    r.inventory().closeGaps();
}

std::vector<int> Room2Game::held() { return room().inventory().items(); }

void Room2Game::select(int item) {
    engine::Inventory& bar = room().inventory();
    ASSERT_TRUE(bar.holds(item)) << "item " << item << " is not on the bar";
    int page = (bar.icon(item).slot - 1) / engine::Inventory::kPerPage;
    for (int guard = 0; bar.page() < page && guard < 6; ++guard) tap("next_inv");
    for (int guard = 0; bar.page() > page && guard < 6; ++guard) tap("prev_inv");
    ASSERT_EQ(bar.page(), page);
    tap("stobj" + std::to_string(item));
    bool openedItsPanel = room().panelIsOpen() && room().openPanel() == item;
    if (!openedItsPanel) {
        EXPECT_EQ(bar.selected(), item);
    }
}

void Room2Game::use(int item, int target) {
    select(item);
    tap("hitstobj" + std::to_string(target));
}

void Room2Game::setDials(const std::vector<int>& combination, int dialStates) {
    for (std::size_t i = 0; i < combination.size(); ++i) {
        std::string dial = "puz.s" + std::to_string(i + 1);
        int presses = (combination[i] - state(dial) + dialStates) % dialStates;
        for (int p = 0; p < presses; ++p) tap(dial);
    }
}

int Room2Game::solveTiles() {
    int taps = 0;
    for (int k = 1; k <= 9; ++k) {
        std::string here = "sww.puz.s" + std::to_string(k);
        if (state(here) == k) continue;
        for (int j = k + 1; j <= 9; ++j) {
            std::string there = "sww.puz.s" + std::to_string(j);
            if (state(there) != k) continue;
            tap(here);
            tap(there);
            taps += 2;
            break;
        }
    }
    return taps;
}

void Room2Game::openPanel(int item) {
    select(item);
    wait(kPanelMs + 1);
}

void Room2Game::closePanel(int item) {
    tap("close" + std::to_string(item));
    wait(kPanelMs + 1);
}

}  // namespace room2test
