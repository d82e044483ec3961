/*
 * Runs the fixture room as a playable game for the engine tests, on a stage with a virtual clock.
 * Assets are loaded and checked once per process, then shared by the stages, while each game gets
 * its own stage, recording host and room parsed from the room file. Tests act through taps and
 * waits, and read results back from the room or from the calls the host recorded. The room is
 * built on the host and the host on the stage, so set-up and teardown follow a fixed order.
 */
#include "tests/engine/fixture_game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/room_checks.h"
#include "engine/content/room_parser.h"
#include "runtime/asset_source.h"
#include "runtime/library.h"

namespace enginetest {

namespace {

// The engine's shared bar assets (assets/*/engine/) with the fixture room's own.
class FixtureSource : public rt::AssetSource {
public:
    FixtureSource() : game_(ESCAPE_SOURCE_DIR "/assets"), fixture_(ESCAPE_SOURCE_DIR "/tests/fixtures/engine_room") {}
    std::vector<std::string> list(const std::string& dir, const std::string& extension) const override {
        std::vector<std::string> out = fixture_.list(dir, extension);
        // Only paths under dir/engine/ are taken from the game's assets, so its other rooms stay
        // out of the library. The final sort gives the merged list one order whichever source a
        // path came from.
        for (auto& path : game_.list(dir, extension))
            if (path.rfind(dir + "/engine/", 0) == 0) out.push_back(path);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::optional<std::string> read(const std::string& path) const override {
        // The fixture's copy wins when both sources have the path.
        if (auto text = fixture_.read(path)) return text;
        return game_.read(path);
    }

private:
    rt::DirectorySource game_, fixture_;
};

std::shared_ptr<const rt::Library> fixtureLibrary() {
    // Loaded on the first call and reused afterwards. If the loader throws, the static stays
    // uninitialised and the next call tries again, so each test that needs the library reports the
    // problems.
    static std::shared_ptr<const rt::Library> library = [] {
        std::vector<rt::AssetProblem> problems;
        auto lib = rt::Library::load(FixtureSource{}, problems);
        for (auto& p : lib->validate()) problems.push_back(p);
        for (auto& p : engine::checkRoomFiles(*lib)) problems.push_back(p);
        std::string all;
        for (auto& p : problems) all += p.text() + "\n";
        if (!problems.empty()) throw std::runtime_error("fixture assets are broken:\n" + all);
        return lib;
    }();
    return library;
}

// Where each fixture item is picked up.
std::string viewOfItem(int item) {
    if (item >= 1 && item <= 3) return "zoom1";
    if (item >= 4 && item <= 7) return "zoom2";
    if (item >= 9 && item <= 34) return "zoom3";
    throw std::invalid_argument("item " + std::to_string(item) + " is not lying in a view");
}

}  // namespace

RecordingHost::RecordingHost(rt::Stage& stage, int room) : stage_(stage), room_(room) {
    options_ = stage.create("FixtureCover", "options");
    options_->setPosition(1162, 42);
    ophide_ = stage.create("FixtureCover", "ophide");
    ophide_->setPosition(1162, 42);
}

std::vector<std::string> RecordingHost::callNames() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.call);
    return out;
}

int RecordingHost::count(const std::string& call) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.call == call; }));
}

FixtureGame::FixtureGame(int room, uint64_t seed, const std::function<void(engine::RoomDefinition&)>& adjust)
    : GameSession(static_cast<platform::DriverTarget&>(*this)) {
    // The stage must exist before the host, which creates its covers on it and reads its clock.
    stage_ = std::make_unique<rt::Stage>(fixtureLibrary());
    stage_->random().seed(seed);
    host_ = std::make_unique<RecordingHost>(*stage_, room);
    std::vector<rt::AssetProblem> problems;
    const rt::DataFile* file = stage_->library().roomFile("engine_room");
    engine::RoomDefinition definition = engine::parseRoomFile(file->file, file->text, problems);
    // Set before adjust runs, so an adjustment sees the requested number and may still replace it.
    definition.number = room;
    if (adjust) adjust(definition);
    room_ = stage_->make<engine::Room>("engine_room", "engine_room", *host_,
                                       std::make_shared<const engine::RoomDefinition>(std::move(definition)));
    stage_->root().addChild(room_);
    stage_->root().addChild(host_->options()->shared_from_this());
    stage_->root().addChild(host_->ophide()->shared_from_this());
    wait(engine::Room::kStartDelayMs);
}

FixtureGame::~FixtureGame() {
    // The stage goes first: it drops pending callbacks, which may hold the room.
    room_.reset();
    // Members would otherwise be destroyed in reverse order of declaration, with host_ going
    // before stage_.
    stage_.reset();
}

// Afterwards room() and bar() must not be called, as both dereference room_; inspect copes by
// answering null or an empty list.
void FixtureGame::dropRoom() {
    stage_->root().removeChild(*room_);
    room_.reset();
}

std::optional<nlohmann::json> FixtureGame::inspect(const std::string& what) const {
    if (what == "view") return room_ ? nlohmann::json(room_->shownView()) : nlohmann::json(nullptr);
    if (what == "flags") return room_ ? nlohmann::json(room_->setFlags()) : nlohmann::json::array();
    return std::nullopt;
}

void FixtureGame::goTo(const std::string& label) {
    // Already being there means no taps and no wait. Otherwise the way leads back to bg1 first,
    // then down: zoom2 is hit1 followed by lnk. A label without a route here, such as zoom5, ends
    // in the last assertion. A failed ASSERT only returns from goTo, so the caller carries on.
    if (view() == label) return;
    for (int i = 0; i < 4 && view() != "bg1"; ++i) tap("back_btn");
    ASSERT_EQ(view(), "bg1");
    wait(engine::Room::kStartDelayMs);  // a player is never quicker than the main view's start
    if (label == "bg1") return;
    if (label == "zoom1" || label == "zoom2") tap("hit1");
    if (label == "zoom2") tap("lnk");
    if (label == "zoom3") tap("hit2");
    if (label == "zoom4") tap("hit3");
    if (label == "zoom6") tap("hit4");
    ASSERT_EQ(view(), label);
}

void FixtureGame::pickUp(const std::vector<int>& items) {
    for (int item : items) {
        goTo(viewOfItem(item));
        tap("thing" + std::to_string(item));
    }
}

int slotOf(const engine::Inventory& bar, int item) {
    // Slots count from 1, which leaves 0 free to mean that the item is not on the bar.
    for (int i = 1; i <= engine::Inventory::kSlots; ++i)
        if (bar.slot(i).taken && bar.slot(i).item == item) return i;
    return 0;
}

}  // namespace enginetest
