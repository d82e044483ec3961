/*
 * Turns test steps into driver commands and checks the replies. Every command goes through send(),
 * which logs it; run() adds a failure report when the reply is an error, and the queries and taps
 * build on these two. Taps compare the element the driver says it hit with the one the path
 * resolved to beforehand.
 */
#include "tests/support/game_session.h"

#include "platform/common/json_file_store.h"
#include "runtime/input.h"
#include "runtime/names.h"

namespace testing_support {

platform::GameOptions gameOptions(const std::string& storeDir, uint64_t seed) {
    platform::GameOptions o;
    o.assetsDir = std::string(ESCAPE_SOURCE_DIR) + "/assets";
    o.stringsDir = std::string(ESCAPE_SOURCE_DIR) + "/strings";
    o.settingsFile = std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json";
    o.storeDir = storeDir;
    o.seed = seed;
    return o;
}

// Texts stay texts and everything else is read as a double, so a value that is neither text nor
// number throws. The flush has to succeed before a game opens the same folder, or the game would
// start without these values.
void presetStore(const std::string& storeDir, const json& values, const std::string& name) {
    platform::JsonFileStore store(storeDir, name);
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) store.set(key, value.get<std::string>());
        else store.set(key, value.get<double>());
    }
    if (!store.flush()) reportTestFailure("the store " + name + " in " + storeDir + " was not written");
}

// The members are initialised in the order they are declared, so the game exists before target_
// points at it and the driver is built on it.
GameSession::GameSession(const platform::GameOptions& options, FailureReport report)
    : game_(std::make_unique<platform::HeadlessGame>(options)),
      target_(game_.get()),
      driver_(std::make_unique<platform::Driver>(*target_)),
      report_(std::move(report)) {}

// game_ stays empty here, so game() answers nullptr, and the target must outlive the session.
GameSession::GameSession(platform::DriverTarget& target, FailureReport report)
    : target_(&target), driver_(std::make_unique<platform::Driver>(target)), report_(std::move(report)) {}

// The driver was built on the game, so it goes first.
GameSession::~GameSession() {
    driver_.reset();
    game_.reset();
}

bool GameSession::fail(const std::string& what) {
    report_(what);
    return false;
}

// The log is called before any check, so it receives error replies too.
json GameSession::send(const std::string& command) {
    json reply = driver_->run(command);
    if (log_) log_(command, reply);
    return reply;
}

json GameSession::run(const std::string& command) {
    json reply = send(command);
    if (reply.contains("error")) fail(command + ": " + reply.dump());
    return reply;
}

// After an error reply the key is missing; indexing it then gives null, which becomes "" here.
// view() and flags() fall back the same way.
std::string GameSession::screen() {
    json s = run("screen")["screen"];
    return s.is_string() ? s.get<std::string>() : std::string();
}

std::string GameSession::view() {
    json v = run("view")["view"];
    return v.is_string() ? v.get<std::string>() : std::string();
}

std::vector<std::string> GameSession::flags() {
    json f = run("flags")["flags"];
    return f.is_array() ? f.get<std::vector<std::string>>() : std::vector<std::string>{};
}

bool GameSession::flag(const std::string& name) {
    for (const auto& f : flags())
        if (f == name) return true;
    return false;
}

rt::Element* GameSession::resolve(const std::string& path) { return rt::resolvePath(stage().root(), path); }

// The element's full path is copied before the tap, because the tap may change or remove the
// element. send() is used instead of run() so that an error is reported once, with this step's own
// message. The text for check() is built even when the tap succeeds, so each tap that gets a reply
// is followed by a "view" command, which the log sees as well.
bool GameSession::tap(const std::string& path) {
    rt::Element* target = resolve(path);
    if (!target) return fail("no element " + path + " (screen " + screen() + ", view " + view() + ")");
    std::string meant = target->path();
    json reply = send("tap " + path);
    if (reply.contains("error")) return fail("tap " + path + ": " + reply.dump());
    std::string hit = reply["hit"].is_string() ? reply["hit"].get<std::string>() : std::string("nothing");
    return check(hit == meant, "a tap on " + path + " reached " + hit + " instead of " + meant + " (view " + view() + ")");
}

bool GameSession::tapBlocked(const std::string& path) {
    rt::Element* target = resolve(path);
    if (!target) return fail("no element " + path);
    // The hit test runs before the tap is sent, since the tap itself may change what lies at that
    // point. The tap is sent even when no blocker was found.
    rt::Element* hit = rt::InputRouter::hitTest(stage().root(), target->stageHitArea().centre());
    bool blocked = check(hit && hit->blocker(), "a tap on " + path + " reached " + (hit ? hit->path() : "nothing") +
                                                     ", not an input blocker");
    run("tap " + path);
    return blocked;
}

std::string GameSession::tapReceiver(const std::string& path) {
    json reply = run("tap " + path);
    return reply["hit"].is_string() ? reply["hit"].get<std::string>() : std::string();
}

int GameSession::count(const json& calls, const std::string& service, const std::string& call) {
    int n = 0;
    for (const auto& c : calls)
        if (c["service"] == service && c["call"] == call) ++n;
    return n;
}

// A store the driver does not list counts as empty, not as a failure; pending() does the same.
json GameSession::flushed(const std::string& store) {
    json all = run("store")["store"];
    return all.contains(store) ? all[store]["flushed"] : json::object();
}

json GameSession::pending(const std::string& store) {
    json all = run("store")["store"];
    return all.contains(store) ? all[store]["pending"] : json::object();
}

}  // namespace testing_support
