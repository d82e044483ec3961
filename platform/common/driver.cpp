/*
 * Runs text commands against a game and answers each with JSON. run() reads the first word of a
 * line, finds its handler in the table and passes on the same stream, so the handler reads its
 * arguments from where the name ended. Handlers refuse bad input by returning an error object or
 * by throwing, which run() turns into such an object. Commands that name an element to touch first
 * settle a point on the stage, while wait and ticks share one function that keeps the clock within
 * its limits.
 */
#include "platform/common/driver.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/common/utf8.h"
#include "runtime/names.h"

namespace platform {

using nlohmann::json;

namespace {

json toJson(const rt::StoreValue& v) {
    if (std::holds_alternative<double>(v)) return std::get<double>(v);
    return std::get<std::string>(v);
}

json error(const std::string& what) { return {{"error", what}}; }

// The whole word must be a finite number: "12ms" is refused because only two of its four
// characters are used, and "inf" because it is not finite. For a word with no number at all, or
// one too large, stod itself throws, and run() answers both.
double number(std::istringstream& in, const char* what) {
    std::string word;
    if (!(in >> word)) throw std::invalid_argument(std::string("missing ") + what);
    std::size_t used = 0;
    double value = std::stod(word, &used);
    if (used != word.size() || !std::isfinite(value)) throw std::invalid_argument(std::string("bad ") + what + " '" + word + "'");
    return value;
}

std::string word(std::istringstream& in, const char* what) {
    std::string w;
    if (!(in >> w)) throw std::invalid_argument(std::string("missing ") + what);
    return w;
}

// A stream drops trailing zeros, so 800 reads "800" where std::to_string would give "800.000000".
std::string format(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// No player can touch a point off the stage (the window and the canvas show exactly it).
std::optional<std::string> offStage(rt::Point p) {
    // The edges count as on the stage, so a point exactly at the full width or height is accepted.
    if (p.x >= 0 && p.x <= rt::Stage::kWidth && p.y >= 0 && p.y <= rt::Stage::kHeight) return std::nullopt;
    return "(" + format(p.x) + ", " + format(p.y) + ") is outside the stage (" + format(rt::Stage::kWidth) + " x " +
           format(rt::Stage::kHeight) + ")";
}

}  // namespace

// Several names share one handler, which is why each handler also receives the name. The table is
// built on the first call and then reused.
const std::map<std::string, Driver::Command>& Driver::commands() {
    static const std::map<std::string, Command> table = {
        {"wait", &Driver::wait},           {"ticks", &Driver::ticks},          {"tap", &Driver::tap},
        {"press", &Driver::pressOrRelease}, {"release", &Driver::pressOrRelease}, {"down", &Driver::pointerAt},
        {"up", &Driver::pointerAt},        {"move", &Driver::pointerAt},       {"key", &Driver::key},
        {"deactivate", &Driver::activity}, {"activate", &Driver::activity},    {"get", &Driver::get},
        {"find", &Driver::find},           {"screen", &Driver::inspect},       {"view", &Driver::inspect},
        {"flags", &Driver::inspect},       {"shell", &Driver::inspect},        {"store", &Driver::store},
        {"calls", &Driver::calls},         {"revision", &Driver::revision},    {"time", &Driver::time},
        {"advert", &Driver::advert},       {"rated", &Driver::rated},
    };
    return table;
}

json Driver::run(const std::string& line) {
    // Error answers repeat words of the command, so malformed bytes are refused before any word is
    // read.
    if (!isValidUtf8(line)) return error("the command is not valid UTF-8");
    std::istringstream in(line);
    std::string command;
    if (!(in >> command)) return error("empty command");
    auto it = commands().find(command);
    if (it == commands().end()) return error("unknown command '" + command + "'");
    try {
        return (this->*(it->second))(command, in);
    } catch (const std::invalid_argument& e) {
        return error(e.what());
    } catch (const std::out_of_range&) {
        return error("number out of range");
    } catch (const std::exception& e) {
        // This handler has to come last, because the two exception types caught above also derive
        // from std::exception.
        return error(command + " failed: " + e.what());
    }
}

// The indent of -1 keeps the answer on a single line, and the replace mode swaps invalid UTF-8 for
// a substitute character instead of throwing.
std::string Driver::line(const json& answer) { return answer.dump(-1, ' ', false, json::error_handler_t::replace); }

rt::Element* Driver::resolve(const std::string& path) const { return rt::resolvePath(game_.stage().root(), path); }

json Driver::describe(rt::Element& e) const {
    json glow = nullptr;
    if (e.glow()) {
        const rt::Glow& g = *e.glow();
        glow = {{"colour", g.colour}, {"alpha", g.alpha}, {"blurX", g.blurX}, {"blurY", g.blurY},
                {"strength", g.strength}, {"passes", g.passes}};
    }
    // An element without a glow, or one that is not text, gets null in that field, so the keys are
    // the same for every element.
    return {{"path", e.path()},     {"visible", e.visible()}, {"state", e.state()},   {"label", e.currentLabel()},
            {"x", e.x()},           {"y", e.y()},             {"scaleX", e.scaleX()}, {"scaleY", e.scaleY()},
            {"alpha", e.alpha()},   {"glow", glow},           {"text", e.isText() ? json(e.text()) : json(nullptr)},
            {"armed", e.armed()}};
}

json Driver::pressed() const {
    const std::string& path = game_.stage().input().lastPressedPath();
    return path.empty() ? json(nullptr) : json(path);
}

// All limits are tested before the clock moves, so a refused request leaves the game's time as it
// was.
json Driver::advance(double ms, const std::string& what) {
    if (ms < 0) return error(what + " needs an amount of 0 or more");
    if (ms > limits_.longestWaitMs)
        return error(what + " moves the clock at most " + format(limits_.longestWaitMs) + " ms at once");
    rt::Stage& stage = game_.stage();
    if (stage.clock().nowMs() + ms > limits_.latestTimeMs)
        return error("the clock goes at most to " + format(limits_.latestTimeMs) + " ms");
    stage.advanceBy(ms);
    return {{"time", stage.clock().nowMs()}};
}

json Driver::wait(const std::string&, Arguments& args) { return advance(number(args, "milliseconds"), "wait"); }

json Driver::ticks(const std::string&, Arguments& args) {
    double n = number(args, "tick count");
    // Ticks become milliseconds: at 25 ticks a second, 10 ticks are 400 ms. The limits in
    // advance() therefore apply to the converted time, not to the tick count.
    return advance(n * 1000.0 / game_.stage().ticksPerSecond(), "ticks");
}

// An empty result means success, with the point filled in; otherwise the result is the error to
// send back.
std::optional<json> Driver::touchPoint(Arguments& args, rt::Point& at) const {
    std::string path = word(args, "path");
    rt::Element* e = resolve(path);
    if (!e) return error("no element '" + path + "'");
    // The point is the middle of the element's hit area. Something else may lie on top there, so
    // callers that press report what was really hit.
    at = e->stageHitArea().centre();
    if (auto off = offStage(at)) return error("'" + path + "' is at " + *off);
    return std::nullopt;
}

json Driver::tap(const std::string&, Arguments& args) {
    rt::Point p;
    if (auto refused = touchPoint(args, p)) return *refused;
    rt::Stage& stage = game_.stage();
    // Moving first brings the pointer to the point, so the press does not start from where an
    // earlier command left it.
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
    // The hit is copied before the release, so the answer names what the press reached, whatever
    // the release sets off.
    json hit = pressed();
    stage.pointerUp(p.x, p.y);
    return {{"hit", hit}, {"x", p.x}, {"y", p.y}};
}

json Driver::pressOrRelease(const std::string& name, Arguments& args) {
    rt::Point p;
    if (auto refused = touchPoint(args, p)) return *refused;
    rt::Stage& stage = game_.stage();
    // A release sends no move and takes the named element's present position, which may differ
    // from where the press was made.
    if (name == "release") {
        stage.pointerUp(p.x, p.y);
        return {{"ok", true}};
    }
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
    return {{"hit", pressed()}};
}

json Driver::pointerAt(const std::string& name, Arguments& args) {
    double x = number(args, "x"), y = number(args, "y");
    if (auto off = offStage({x, y})) return error(*off);
    rt::Stage& stage = game_.stage();
    // Unlike press, down sends no move first, so a caller that wants one must send it.
    if (name == "down") {
        stage.pointerDown(x, y);
        return {{"hit", pressed()}};
    }
    if (name == "up") stage.pointerUp(x, y);
    else stage.pointerMove(x, y);
    return {{"ok", true}};
}

json Driver::key(const std::string&, Arguments& args) {
    std::string key = word(args, "key");
    if (key != "back") return error("unknown key '" + key + "' (known: back)");
    return {{"prevented", game_.stage().keyDown(rt::Key::Back)}};
}

json Driver::activity(const std::string& name, Arguments&) {
    if (name == "activate") game_.stage().activate();
    else game_.stage().deactivate();
    return {{"ok", true}};
}

json Driver::get(const std::string&, Arguments& args) {
    std::string path = word(args, "path");
    rt::Element* e = resolve(path);
    if (!e) return error("no element '" + path + "'");
    return describe(*e);
}

json Driver::find(const std::string&, Arguments& args) {
    std::string name = word(args, "name");
    std::vector<rt::Element*> found;
    // Names need not be unique, so all matches are listed. No match gives an empty list, not an
    // error as in get().
    game_.stage().root().findAll(name, found);
    json paths = json::array();
    for (auto* e : found) paths.push_back(e->path());
    return {{"paths", paths}};
}

json Driver::inspect(const std::string& name, Arguments&) {
    // The command's own name is both the question put to the app and the key of the answer.
    auto answer = game_.app().inspect(name);
    if (!answer) return error(name + " is not available in this game");
    return {{name, *answer}};
}

json Driver::store(const std::string&, Arguments&) {
    json out = json::object();
    for (const auto& [name, s] : game_.openStores()) {
        // Flushed and pending values are kept apart, so a key present in both shows both its
        // values.
        json flushed = json::object(), pending = json::object();
        for (const auto& [k, v] : s->flushed()) flushed[k] = toJson(v);
        for (const auto& [k, v] : s->pending()) pending[k] = toJson(v);
        out[name] = {{"flushed", flushed}, {"pending", pending}};
    }
    return {{"store", out}};
}

json Driver::calls(const std::string&, Arguments&) { return {{"calls", game_.takeCalls()}}; }

json Driver::revision(const std::string&, Arguments&) { return {{"revision", game_.stage().revision()}}; }

json Driver::time(const std::string&, Arguments&) { return {{"time", game_.stage().clock().nowMs()}}; }

json Driver::advert(const std::string&, Arguments& args) {
    std::string what = word(args, "shown or hidden");
    if (what == "shown") game_.advertShown();
    else if (what == "hidden") game_.advertHidden();
    else return error("advert takes 'shown' or 'hidden'");
    // Work that is already due runs before the answer goes out, so the caller need not send a wait
    // for it.
    game_.stage().clock().runDue();
    return {{"ok", true}};
}

json Driver::rated(const std::string&, Arguments&) {
    game_.setRated();
    return {{"ok", true}};
}

}  // namespace platform
