#pragma once
// Room 2 played the way a person plays it: the whole game headless on a virtual clock,
// through the shell's title and level select, every tap a real press and release at the
// element's centre through hit testing (checked to land on the element meant).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/room.h"
#include "platform/common/driver.h"
#include "platform/common/game_host.h"

namespace room2test {

using nlohmann::json;

class Room2Game {
public:
    static constexpr double kLoadingMs = 100 * 1000.0 / 30 + 1000;
    static constexpr double kPanelMs = 500;
    static constexpr double kHalfMs = 1000;

    // A game whose store already has room 2 unlocked; `seed` fixes the tile deals.
    explicit Room2Game(uint64_t seed = 7);
    ~Room2Game();

    // Title, level select, tile 2: ends with room 2's main view shown and started.
    void enterRoom2();

    json run(const std::string& command);
    void wait(double ms) { run("wait " + std::to_string(ms)); }
    double time() { return run("time")["time"].get<double>(); }
    std::string screen() { return run("screen")["screen"].get<std::string>(); }
    std::string view();
    json shell() { return run("shell")["shell"]; }
    json get(const std::string& path) { return run("get " + path); }
    int state(const std::string& path) { return get(path)["state"].get<int>(); }
    bool visible(const std::string& path) { return get(path)["visible"].get<bool>(); }
    double alpha(const std::string& path) { return get(path)["alpha"].get<double>(); }
    bool flag(const std::string& name);
    std::vector<std::string> flags();

    // A tap that must reach the element at `path` (a driver path).
    void tap(const std::string& path);
    // A tap at the element's centre that must reach nothing of the room (input blocked).
    void tapBlocked(const std::string& path);
    // Service calls since the last look; how many of them are interstitial requests.
    json calls() { return run("calls")["calls"]; }
    static int interstitials(const json& calls);

    // --- ways through the room, all by taps ------------------------------------------
    void back() { tap("back_btn"); }
    // On the main view: shows its first (floor level) or second (high wall) half.
    void toHalf(bool second);
    // From the main view: hotspot N, on whichever half holds it.
    void hotspot(int n);
    // Selects item N on the bar, turning its pages as needed.
    void select(int item);
    // Selects item N and uses it on use target hitstobjT.
    void use(int item, int target);
    // Turns the dials of the lock shown (puz) to the combination, pressing each from where it is.
    void setDials(const std::vector<int>& combination, int dialStates);
    // Solves the tile puzzle shown, reading the tiles' states: exchanges pairs until every
    // tile k shows piece k. Returns the number of taps.
    int solveTiles();
    // Opens the panel of item N and waits for it to arrive; closes it again.
    void openPanel(int item);
    void closePanel(int item);

    // --- direct access for setting up the edge cases -----------------------------------
    engine::Room& room();
    // Puts item N on the bar as a pick-up would.
    void give(int item);
    std::vector<int> held();

    platform::HeadlessGame& game() { return *game_; }
    rt::Element* resolve(const std::string& path);

private:
    std::string storeDir_;
    std::unique_ptr<platform::HeadlessGame> game_;
    std::unique_ptr<platform::Driver> driver_;
};

}  // namespace room2test
