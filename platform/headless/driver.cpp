/*
 * Carries out text commands on a game and answers each in JSON. run() takes the first word as the
 * command, and its branches read their arguments through number() and word(), which throw on a
 * missing or malformed one; run() turns those exceptions into error answers. Commands that name an
 * element find it through resolve(), and tap, press and release then aim at the centre of its hit
 * area. The driver works on the game's live stage, app and stores, so a command's effect depends
 * on those run before it.
 */
#include "platform/headless/driver.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "runtime/names.h"

namespace platform {

using nlohmann::json;

namespace {

// A store value that is not a double is taken to be a text.
json toJson(const rt::StoreValue& v) {
    if (std::holds_alternative<double>(v)) return std::get<double>(v);
    return std::get<std::string>(v);
}

// Reads the next word as a finite number, and all of the word must belong to it. "12px" uses 2 of
// its 4 characters and is refused; "inf" and "nan" pass stod but fail the isfinite test.
double number(std::istringstream& in, const char* what) {
    std::string word;
    if (!(in >> word)) throw std::invalid_argument(std::string("missing ") + what);
    std::size_t used = 0;
    double value = std::stod(word, &used);
    if (used != word.size() || !std::isfinite(value)) throw std::invalid_argument(std::string("bad ") + what + " '" + word + "'");
    return value;
}

// Words end at white space, so a path or name containing a space arrives cut off there.
std::string word(std::istringstream& in, const char* what) {
    std::string w;
    if (!(in >> w)) throw std::invalid_argument(std::string("missing ") + what);
    return w;
}

json noGame(const std::string& what) { return {{"error", what + " is not available in this game"}}; }

}  // namespace

// Callers take a null result to mean that there is no such element.
rt::Element* Driver::resolve(const std::string& path) const { return rt::resolvePath(game_.stage().root(), path); }

json Driver::describe(rt::Element& e) const {
    // Stays null when the element has no glow, so the answer has the same keys for every element.
    json glow = nullptr;
    if (e.glow()) {
        const rt::Glow& g = *e.glow();
        glow = {{"colour", g.colour}, {"alpha", g.alpha}, {"blurX", g.blurX}, {"blurY", g.blurY},
                {"strength", g.strength}, {"passes", g.passes}};
    }
    return {{"path", e.path()},     {"visible", e.visible()}, {"state", e.state()},   {"label", e.currentLabel()},
            {"x", e.x()},           {"y", e.y()},             {"scaleX", e.scaleX()}, {"scaleY", e.scaleY()},
            {"alpha", e.alpha()},   {"glow", glow},           {"text", e.isText() ? json(e.text()) : json(nullptr)},
            {"armed", e.armed()}};
}

// Plays a whole tap: move, press and release at one point. The stage gets coordinates and not the
// element, so "hit" names whatever took the press there, which need not be the element asked for.
json Driver::tap(const std::string& path) {
    rt::Element* e = resolve(path);
    if (!e) return {{"error", "no element '" + path + "'"}};
    // Worked out once, before any input, so the release lands where the press did even if the
    // press moves the element.
    rt::Point p = e->stageHitArea().centre();
    rt::Stage& stage = game_.stage();
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
    // Read before the release, so that the answer tells of the press and not of anything
    // pointerUp() sets off.
    auto pressed = stage.input().lastPressed();
    stage.pointerUp(p.x, p.y);
    return {{"hit", pressed ? json(pressed->path()) : json(nullptr)}, {"x", p.x}, {"y", p.y}};
}

json Driver::inspect(const std::string& what) const {
    // An app returns no value for a question it does not know; a symbol shown alone, for one,
    // knows just "screen".
    auto answer = game_.app().inspect(what);
    if (!answer) return noGame(what);
    return {{what, *answer}};
}

// Lists flushed and pending values apart for each open store, so a caller can see which writes
// still wait for a flush. A key that was changed since the last flush shows up in both, with its
// old and new value.
json Driver::store() const {
    json out = json::object();
    for (const auto& [name, s] : game_.openStores()) {
        json flushed = json::object(), pending = json::object();
        for (const auto& [k, v] : s->flushed()) flushed[k] = toJson(v);
        for (const auto& [k, v] : s->pending()) pending[k] = toJson(v);
        out[name] = {{"flushed", flushed}, {"pending", pending}};
    }
    return {{"store", out}};
}

json Driver::run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    if (!(in >> command)) return {{"error", "empty command"}};
    rt::Stage& stage = game_.stage();
    try {
        if (command == "wait") {
            double ms = number(in, "milliseconds");
            if (ms < 0) return {{"error", "wait needs a time of 0 or more"}};
            stage.advanceBy(ms);
            return {{"time", stage.clock().nowMs()}};
        }
        if (command == "ticks") {
            double n = number(in, "tick count");
            if (n < 0) return {{"error", "ticks needs a count of 0 or more"}};
            // Converts ticks to milliseconds at the stage's rate: at 24 ticks per second, 30 ticks
            // move the clock by 1250 ms. Fractions of a tick are accepted.
            stage.advanceBy(n * 1000.0 / stage.ticksPerSecond());
            return {{"time", stage.clock().nowMs()}};
        }
        if (command == "tap") return tap(word(in, "path"));
        if (command == "press" || command == "release") {
            std::string path = word(in, "path");
            rt::Element* e = resolve(path);
            if (!e) return {{"error", "no element '" + path + "'"}};
            // Press and release each work out the centre afresh, so a release goes to the
            // element's present place if it has moved since the press.
            rt::Point p = e->stageHitArea().centre();
            if (command == "press") {
                stage.pointerMove(p.x, p.y);
                stage.pointerDown(p.x, p.y);
                auto pressed = stage.input().lastPressed();
                return {{"hit", pressed ? json(pressed->path()) : json(nullptr)}};
            }
            stage.pointerUp(p.x, p.y);
            return {{"ok", true}};
        }
        if (command == "down" || command == "up" || command == "move") {
            // Declarators are evaluated from left to right, so x takes the first word and y the
            // second.
            double x = number(in, "x"), y = number(in, "y");
            if (command == "down") {
                // No move comes first, unlike in press and tap; a caller that wants one sends it
                // as a command of its own.
                stage.pointerDown(x, y);
                auto pressed = stage.input().lastPressed();
                return {{"hit", pressed ? json(pressed->path()) : json(nullptr)}};
            }
            if (command == "up") stage.pointerUp(x, y);
            else stage.pointerMove(x, y);
            return {{"ok", true}};
        }
        if (command == "key") {
            std::string key = word(in, "key");
            if (key != "back") return {{"error", "unknown key '" + key + "' (known: back)"}};
            bool prevented = stage.keyDown(rt::Key::Back);
            return {{"prevented", prevented}};
        }
        if (command == "deactivate") {
            stage.deactivate();
            return {{"ok", true}};
        }
        if (command == "activate") {
            stage.activate();
            return {{"ok", true}};
        }
        if (command == "get") {
            std::string path = word(in, "path");
            rt::Element* e = resolve(path);
            if (!e) return {{"error", "no element '" + path + "'"}};
            return describe(*e);
        }
        if (command == "find") {
            std::string name = word(in, "name");
            std::vector<rt::Element*> found;
            stage.root().findAll(name, found);
            json paths = json::array();
            // When nothing matches, the list stays empty and no error is answered, unlike get with
            // an unknown path.
            for (auto* e : found) paths.push_back(e->path());
            return {{"paths", paths}};
        }
        // The command word is both the question put to the app and the key in the answer.
        if (command == "screen" || command == "view" || command == "flags" || command == "shell") return inspect(command);
        if (command == "store") return store();
        // Taking the calls also clears them: a second command straight after reports only what
        // came in between.
        if (command == "calls") return {{"calls", game_.takeCalls()}};
        if (command == "revision") return {{"revision", stage.revision()}};
        if (command == "time") return {{"time", stage.clock().nowMs()}};
        if (command == "advert") {
            std::string what = word(in, "shown or hidden");
            if (what == "shown") game_.advertShown();
            else if (what == "hidden") game_.advertHidden();
            else return {{"error", "advert takes 'shown' or 'hidden'"}};
            // The game's callback may have left work due at once; it runs here, before the answer,
            // and does not wait for the next command.
            stage.clock().runDue();
            return {{"ok", true}};
        }
        if (command == "rated") {
            game_.setRated();
            return {{"ok", true}};
        }
        return {{"error", "unknown command '" + command + "'"}};
    } catch (const std::invalid_argument& e) {
        return {{"error", std::string(e.what())}};
    } catch (const std::out_of_range&) {
        // stod throws this for a number beyond the range of a double, such as 1e999, before
        // number() can make its own checks.
        return {{"error", "number out of range"}};
    } catch (const std::exception& e) {
        // Other standard exceptions raised while a command runs become an answer too, so one
        // failed command does not end the session. Steps already carried out are not undone.
        return {{"error", command + " failed: " + e.what()}};
    }
}

}  // namespace platform
