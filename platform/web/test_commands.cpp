#include "platform/web/test_commands.h"

#include <sstream>

#include "platform/web/local_storage_store.h"
#include "runtime/names.h"

namespace platform {

using nlohmann::json;

namespace {
json error(const std::string& what) { return {{"error", what}}; }

rt::StoreValue parseValue(const std::string& text) {
    try {
        std::size_t used = 0;
        double number = std::stod(text, &used);
        if (used == text.size()) return number;
    } catch (const std::exception&) {
    }
    return text;
}
}  // namespace

// The same lookup as the driver's: the first name anywhere in the tree, then children.
rt::Element* TestCommands::find(const std::string& path) const {
    auto parts = rt::splitPath(path);
    if (parts.empty()) return nullptr;
    rt::Element& root = game_.stage().root();
    rt::Element* at = root.child(parts[0]);
    if (!at) at = root.findDeep(parts[0]);
    for (std::size_t i = 1; at && i < parts.size(); ++i) at = at->child(parts[i]);
    return at;
}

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
    if (how == "off") at->setGlow(std::nullopt);
    else at->setGlow(rt::Glow{0xFFFF00, 1, 12, 12, 2, 2});
    return {{"ok", true}};
}

json TestCommands::storeCommand(const std::string& command, std::istringstream& in) {
    std::string name, key, value;
    if (!(in >> name)) return error("missing store name");
    rt::Store* store = game_.openStore(name);
    if (command == "store-open") return {{"ok", true}};
    if (command == "store-flush") return {{"ok", store->flush()}};
    if (command == "store-aside") {
        auto* local = dynamic_cast<LocalStorageStore*>(store);
        return {{"aside", local ? local->setAside() : ""}};
    }
    if (!(in >> key)) return error("missing key");
    std::getline(in >> std::ws, value);
    store->set(key, parseValue(value));
    return {{"ok", true}};
}

json TestCommands::run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "where") {
        std::string path;
        in >> path;
        return where(path);
    }
    if (command == "pointer") {
        rt::Point p = game_.stage().input().pointer();
        return {{"x", p.x}, {"y", p.y}};
    }
    if (command == "frames")
        return {{"frames", game_.painter().paintedFrames()}, {"commands", game_.painter().lastCommandCount()}};
    if (command.rfind("store-", 0) == 0) return storeCommand(command, in);
    if (command == "play") {
        std::string name;
        int loops = 1;
        if (!(in >> name)) return error("missing sound name");
        in >> loops;
        return {{"channel", game_.services().sound->play(name, loops)}};
    }
    if (command == "language") {
        std::string code;
        if (!(in >> code)) return error("missing language code");
        game_.stage().setLanguage(code);
        return {{"ok", true}};
    }
    if (command == "glow") {
        std::string path, how;
        in >> path >> how;
        return glow(path, how);
    }
    if (command == "link") {
        std::string url;
        if (!(in >> url)) return error("missing address");
        return {{"opened", game_.services().links->open(url)}};
    }
    return driver_.run(line);
}

}  // namespace platform
