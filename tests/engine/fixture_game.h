#pragma once
// The fixture room on a virtual clock with a recording stand-in for the shell, played on the
// shared game session (the driver's commands, real hit testing at element centres).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/room.h"
#include "platform/common/driver_target.h"
#include "runtime/app.h"
#include "runtime/stage.h"
#include "shell/room_host.h"
#include "tests/support/game_session.h"

namespace enginetest {

// What the room asks of the shell, with the virtual time of each call.
class RecordingHost : public shell::RoomHost {
public:
    RecordingHost(rt::Stage& stage, int room);
    int lev() const override { return room_; }
    rt::Element* ophide() override { return ophide_.get(); }
    rt::Element* options() override { return options_.get(); }
    void interAdFun() override { record("interAdFun"); }
    void incFunc() override { record("incFunc"); }
    void scoreFunc(int room) override { record("scoreFunc" + std::to_string(room)); }
    void timerFunc(int room) override { ++timerTicks[room]; }
    rt::TimerId& tId(int room) override { return tIds[room]; }
    void showScreen(const std::string& label) override { record("showScreen " + label); }

    struct Call {
        std::string call;
        double atMs;
    };
    std::vector<Call> calls;
    std::map<int, int> timerTicks;
    std::map<int, rt::TimerId> tIds;
    std::vector<std::string> callNames() const;
    int count(const std::string& call) const;

private:
    void record(std::string call) { calls.push_back({std::move(call), stage_.clock().nowMs()}); }
    rt::Stage& stage_;
    int room_;
    rt::ElementPtr ophide_, options_;
};

class FixtureGame : public platform::DriverTarget, public rt::App, public testing_support::GameSession {
public:
    // The fixture room (tests/fixtures/engine_room/rooms/engine_room.json) as room `room`
    // (2 to 5), its start 10 ms behind it; `adjust` may change its definition first.
    explicit FixtureGame(int room = 2, uint64_t seed = 7, const std::function<void(engine::RoomDefinition&)>& adjust = {});
    ~FixtureGame() override;

    // --- DriverTarget / App ------------------------------------------------------------
    rt::Stage& stage() override { return *stage_; }
    rt::App& app() override { return *this; }
    nlohmann::json takeCalls() override { return nlohmann::json::array(); }
    std::map<std::string, const rt::Store*> openStores() const override { return {}; }
    void start() override {}
    std::optional<nlohmann::json> inspect(const std::string& what) const override;

    // --- fixture room ways -----------------------------------------------------------------
    // Picks up items by tapping their pick-ups, going to the views that hold them.
    void pickUp(const std::vector<int>& items);
    void goTo(const std::string& label);  // from the main view, through the hotspots and the link

    engine::Room& room() { return *room_; }
    engine::Inventory& bar() { return room_->inventory(); }
    RecordingHost& host() { return *host_; }
    std::shared_ptr<engine::Room> roomPtr() { return room_; }
    // Drops the game's own hold on the room (the shell leaving the playing screen).
    void dropRoom();

private:
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<RecordingHost> host_;
    std::shared_ptr<engine::Room> room_;
};

// Slot number (1..30) of an item on the bar, 0 when not there.
int slotOf(const engine::Inventory& bar, int item);

}  // namespace enginetest
