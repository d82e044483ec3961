/*
 * Answers one line of text with JSON about the live game. run() takes the first word as the
 * command, deals with the browser's own commands here and hands a line it does not know whole to
 * the headless driver. The walkthrough play is kept between lines, so its step command needs an
 * earlier start.
 */
#include "platform/web/test_commands.h"

#include <cstdlib>

#include "platform/web/local_storage_store.h"
#include "runtime/finger_size.h"
#include "runtime/names.h"

namespace platform {

using nlohmann::json;

namespace {
json error(const std::string& what) { return {{"error", what}}; }

// The words of a command line, one at a time; rest() is what is left after the next word.
class Words {
public:
    // Only a reference is kept, so the line has to outlive this object.
    explicit Words(const std::string& line) : line_(line) {}
    std::string next() {
        skipSpaces();
        // At the end of the line start equals its length, for which substr gives an empty string
        // and does not throw; run() takes that as a missing word.
        std::size_t start = at_;
        while (at_ < line_.size() && !isSpace(line_[at_])) ++at_;
        return line_.substr(start, at_ - start);
    }
    // Spaces inside and after the text are kept, so a stored value may hold several words.
    std::string rest() {
        skipSpaces();
        return line_.substr(at_);
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void skipSpaces() {
        while (at_ < line_.size() && isSpace(line_[at_])) ++at_;
    }
    const std::string& line_;
    std::size_t at_ = 0;
};

rt::StoreValue parseValue(const std::string& text) {
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    // A number only when strtod used up the whole text: "12" becomes 12.0, while "12px" stops at
    // the p and stays text. Empty text is ruled out first, because there the end equals the start
    // and it would pass as 0.
    if (!text.empty() && end == text.c_str() + text.size()) return number;
    return text;
}
}  // namespace

// The same lookup as the driver's: the first name anywhere in the tree, then children.
rt::Element* TestCommands::find(const std::string& path) const { return rt::resolvePath(game_.stage().root(), path); }

json TestCommands::where(const std::string& path) {
    rt::Element* at = find(path);
    if (!at) return error("no element '" + path + "'");
    rt::Rect r = at->stageHitArea();
    rt::Point c = r.centre();
    return {{"x", c.x}, {"y", c.y}, {"rect", {r.x, r.y, r.w, r.h}}};
}

json TestCommands::glow(const std::string& path, const std::string& how) {
    rt::Element* at = find(path);
    if (!at) return error("no element '" + path + "'");
    // Any other word, or none, turns the glow on.
    if (how == "off") at->setGlow(std::nullopt);
    else at->setGlow(rt::Glow{0xFFFF00, 1, 12, 12, 2, 2});
    return {{"ok", true}};
}

json TestCommands::storeCommand(const std::string& command, const std::string& name, const std::string& key,
                                const std::string& value) {
    if (name.empty()) return error("missing store name");
    // Opened before the commands are told apart, so store-open has nothing left to do and the
    // others need no earlier store-open.
    rt::Store* store = game_.host().openStore(name);
    if (command == "store-open") return {{"ok", true}};
    if (command == "store-flush") return {{"ok", store->flush()}};
    if (command == "store-aside") {
        auto* local = dynamic_cast<LocalStorageStore*>(store);
        return {{"aside", local ? local->setAside() : ""}};
    }
    if (key.empty()) return error("missing key");
    store->set(key, parseValue(value));
    return {{"ok", true}};
}

json TestCommands::run(const std::string& line) {
    Words words(line);
    const std::string command = words.next();
    if (command == "where") return where(words.next());
    if (command == "pointer") {
        rt::Point p = game_.stage().input().pointer();
        return {{"x", p.x}, {"y", p.y}};
    }
    if (command == "frames")
        return {{"frames", game_.painter().paintedFrames()}, {"commands", game_.painter().lastCommandCount()}};
    if (command.rfind("store-", 0) == 0) {
        // The two are initialised from left to right, so name gets the first word and key the
        // second. As arguments of one call their order would not be fixed.
        std::string name = words.next(), key = words.next();
        return storeCommand(command, name, key, words.rest());
    }
    if (command == "play") {
        std::string name = words.next();
        if (name.empty()) return error("missing sound name");
        std::string loops = words.next();
        // Without a count 1 is passed; a word that is no number becomes 0 through atoi.
        return {{"channel", game_.host().services().sound->play(name, loops.empty() ? 1 : std::atoi(loops.c_str()))}};
    }
    if (command == "stop") {
        game_.host().services().sound->stopAll();
        return {{"ok", true}};
    }
    if (command == "link") {
        std::string url = words.next();
        if (url.empty()) return error("missing address");
        return {{"opened", game_.host().services().links->open(url)}};
    }
    if (command == "language") {
        std::string code = words.next();
        if (code.empty()) return error("missing language code");
        game_.stage().setLanguage(code);
        return {{"ok", true}};
    }
    if (command == "pressables") {
        json out = json::array();
        for (const auto& r : rt::pressablesShown(game_.stage().root()))
            out.push_back({{"path", r.element->path()}, {"area", {r.area.x, r.area.y, r.area.w, r.area.h}},
                           {"reach", {r.width, r.height}}});
        return {{"pressables", out}};
    }
    if (command == "walkthrough") {
        std::string file = words.next();
        if (file.empty()) return error("missing script name");
        // A missing count is an empty word, which atoi turns into 0, so no steps are passed by.
        return walkthrough_.start(file, std::atoi(words.next().c_str()));
    }
    if (command == "walkthrough-step") return walkthrough_.step();
    if (command == "glow") {
        std::string path = words.next();
        return glow(path, words.next());
    }
    return driver_.run(line);
}

}  // namespace platform
