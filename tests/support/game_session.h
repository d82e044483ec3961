#pragma once
// A game driven as the tests drive it: the scripted driver's commands on a game in this
// process (the whole game headless, or any other driver target such as the engine's fixture
// room), each answer checked, every tap a real press and release at the element's centre
// through hit testing that must reach the element meant.
//
// A step that goes wrong is reported to the session's failure report (a Google Test
// failure unless told otherwise) and answers false, so that a step built on it can stop.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/driver.h"
#include "platform/common/game_host.h"

namespace testing_support {

using nlohmann::json;

using FailureReport = std::function<void(const std::string& what)>;
// Adds a Google Test failure (the default report).
void reportTestFailure(const std::string& what);

// The source tree's game with a store folder ("" = stores in memory) and a fixed seed.
platform::GameOptions gameOptions(const std::string& storeDir = {}, uint64_t seed = 7);
// Writes values (numbers or texts) into a store of a store folder before a game starts.
void presetStore(const std::string& storeDir, const json& values, const std::string& store = "Vuvad");

// The call a shell button's press makes: the "button" effect, once.
inline json buttonClickCall() { return {{"service", "sound"}, {"call", "play"}, {"args", {"button", 1}}}; }

class GameSession {
public:
    // The loading view lasts 100 ticks, then the title waits a second.
    static constexpr double kLoadingMs = 100 * 1000.0 / 30 + 1000;

    // The whole game headless, made with these options.
    explicit GameSession(const platform::GameOptions& options, FailureReport report = reportTestFailure);
    // Another game that offers the driver's commands (kept by the caller).
    explicit GameSession(platform::DriverTarget& target, FailureReport report = reportTestFailure);
    virtual ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A driver command whose answer must not be an error.
    json run(const std::string& command);
    // A driver command whose answer may be an error.
    json answer(const std::string& command) { return send(command); }
    // Hands every command the session runs, with its answer, to `log` (to play the same
    // steps on another game, such as the desktop window).
    using CommandLog = std::function<void(const std::string& command, const json& answer)>;
    void logCommands(CommandLog log) { log_ = std::move(log); }

    void wait(double ms) { run("wait " + std::to_string(ms)); }
    double time() { return run("time")["time"].get<double>(); }
    std::string screen();
    std::string view();  // "" when no room shows
    json shell() { return run("shell")["shell"]; }
    json get(const std::string& path) { return run("get " + path); }
    // An element's state, visibility, opacity; 0, false, 0 for one that is not there (reported).
    int state(const std::string& path) { return field(path, "state", 0); }
    bool visible(const std::string& path) { return field(path, "visible", false); }
    double alpha(const std::string& path) { return field(path, "alpha", 0.0); }
    std::vector<std::string> flags();
    bool flag(const std::string& name);

    // A tap that must reach the element at `path` (a driver path); false when it did not.
    bool tap(const std::string& path);
    // A tap whose press must land on an input blocker in front of the element (input is
    // blocked there).
    bool tapBlocked(const std::string& path);
    // A tap wherever it lands: the path of what received the press ("" = nothing).
    std::string tapReceiver(const std::string& path);

    // Service calls since the last look, and how many of them are service/call.
    json calls() { return run("calls")["calls"]; }
    static int count(const json& calls, const std::string& service, const std::string& call);
    // What a store holds after its last flush, and what waits for one.
    json flushed(const std::string& store = "Vuvad");
    json pending(const std::string& store = "Vuvad");

    // An element by a driver path, or nullptr.
    rt::Element* resolve(const std::string& path);
    rt::Stage& stage() { return target_->stage(); }
    // The headless game, when the session made it (else nullptr).
    platform::HeadlessGame* game() { return game_.get(); }

    // Reports a step that went wrong; answers false.
    bool fail(const std::string& what);
    bool check(bool ok, const std::string& what) { return ok || fail(what); }

private:
    json send(const std::string& command);
    template <typename T>
    T field(const std::string& path, const char* name, T absent) {
        json value = get(path)[name];
        return value.is_null() ? absent : value.get<T>();
    }

    std::unique_ptr<platform::HeadlessGame> game_;
    platform::DriverTarget* target_;
    std::unique_ptr<platform::Driver> driver_;
    FailureReport report_;
    CommandLog log_;
};

}  // namespace testing_support
