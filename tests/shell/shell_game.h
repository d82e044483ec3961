#pragma once
// The whole game in-process, headless, with stand-in rooms, driven through the scripted
// driver's commands (real hit testing for every tap).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/driver.h"
#include "platform/headless/headless_game.h"
#include "stand_in_room.h"

namespace testing_support {

using nlohmann::json;

// A folder for stores that lasts as long as the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class ShellGame {
public:
    static constexpr double kLoadingMs = 100 * 1000.0 / 30 + 1000;

    // storeDir empty: an in-memory store for this game only.
    explicit ShellGame(const std::string& storeDir = {});

    json run(const std::string& command);
    json shell() { return run("shell")["shell"]; }
    std::string screen() { return run("screen")["screen"].get<std::string>(); }
    json get(const std::string& path) { return run("get " + path); }
    void wait(double ms) { run("wait " + std::to_string(ms)); }
    // Taps and checks that the press reached the element named by `path`'s last part.
    void tap(const std::string& path);
    // Every service call since the last look, and the ones matching service/call.
    json calls() { return run("calls")["calls"]; }
    static int count(const json& calls, const std::string& service, const std::string& call);
    // The call a shell button's press makes: the "button" effect, once.
    static json buttonClick() { return {{"service", "sound"}, {"call", "play"}, {"args", {"button", 1}}}; }

    // What the store "Vuvad" holds after its last flush, and what waits for one.
    json flushed(const std::string& store = "Vuvad");
    json pending(const std::string& store = "Vuvad");

    // Ways through the screens.
    void toTitle();
    void toLevelSelect();
    // From the level select: starts room n and lets it begin.
    void startRoom(int n);
    // From the start to a screen ("" is the loading view), the shortest way, with room 5
    // unlocked by finishing room 4 and the game's end prompt put aside.
    void reach(const std::string& screen);
    // Counts `seconds` of play, then finishes the room and waits for the next screen.
    void playAndFinish(int seconds);

    platform::HeadlessGame& game() { return *game_; }
    // An element by a driver path (first name searched in depth), or nullptr.
    rt::Element* resolve(const std::string& path);

private:
    std::unique_ptr<platform::HeadlessGame> game_;
    std::unique_ptr<platform::Driver> driver_;
};

platform::GameOptions gameOptions(const std::string& storeDir = {});

// Writes values into the store "Vuvad" of a store folder before a game starts.
void presetStore(const std::string& storeDir, const json& values);

}  // namespace testing_support
