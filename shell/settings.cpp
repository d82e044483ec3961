#include "shell/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace shell {

namespace {

using nlohmann::json;

class Reader {
public:
    Reader(const json& doc, std::string source) : doc_(doc), source_(std::move(source)) {}

    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw std::runtime_error(source_ + ": setting '" + key + "' " + problem);
    }

    const json& at(const json& obj, const std::string& name, const std::string& key) const {
        if (!obj.is_object() || !obj.contains(name)) fail(key, "is missing");
        return obj[name];
    }

    std::string text(const json& v, const std::string& key) const {
        if (!v.is_string()) fail(key, "must be a text");
        return v.get<std::string>();
    }

    std::string link(const json& v, const std::string& key) const {
        std::string s = text(v, key);
        static const std::regex address(R"(https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\s]*)?)");
        if (!std::regex_match(s, address)) fail(key, "must be an http or https address, not \"" + s + "\"");
        return s;
    }

    std::string pattern(const json& v, const std::string& key, const std::regex& re, const char* what) const {
        std::string s = text(v, key);
        if (!std::regex_match(s, re)) fail(key, std::string("must be ") + what + ", not \"" + s + "\"");
        return s;
    }

    const json& list(const json& obj, const std::string& name, std::size_t size) const {
        const json& v = at(obj, name, name);
        if (!v.is_array() || v.size() != size) fail(name, "must be a list of " + std::to_string(size) + " addresses");
        return v;
    }

    const json& doc() const { return doc_; }

private:
    const json& doc_;
    std::string source_;
};

}  // namespace

Settings Settings::parse(const std::string& text, const std::string& source) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(source + ": not a JSON object");
    Reader r(doc, source);
    Settings s;

    const json& tiles = r.list(doc, "otherGameLinks", kLastOtherGameTile - kFirstOtherGameTile + 1);
    for (int tile = kFirstOtherGameTile; tile <= kLastOtherGameTile; ++tile) {
        std::size_t i = static_cast<std::size_t>(tile - kFirstOtherGameTile);
        s.otherGameLinks[static_cast<std::size_t>(tile)] =
            r.link(tiles[i], "otherGameLinks[" + std::to_string(i) + "] (tile " + std::to_string(tile) + ")");
    }
    const json& panel = r.list(doc, "panelLinks", 17);
    for (std::size_t i = 0; i < 17; ++i) s.panelLinks[i + 1] = r.link(panel[i], "panelLinks[" + std::to_string(i) + "]");
    s.makerStorePage = r.link(r.at(doc, "makerStorePage", "makerStorePage"), "makerStorePage");
    s.makerStoreSearch = r.link(r.at(doc, "makerStoreSearch", "makerStoreSearch"), "makerStoreSearch");
    const json& walk = r.list(doc, "walkthroughLinks", 5);
    for (std::size_t i = 0; i < 5; ++i)
        s.walkthroughLinks[i + 1] = r.link(walk[i], "walkthroughLinks[" + std::to_string(i) + "] (room " + std::to_string(i + 1) + ")");

    static const std::regex hex32("[0-9A-Fa-f]{32}");
    static const std::regex hyphenated("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    s.advertPublisherId = r.pattern(r.at(doc, "advertPublisherId", "advertPublisherId"), "advertPublisherId", hex32,
                                    "32 hexadecimal digits");
    s.fullScreenAdvertKey = r.pattern(r.at(doc, "fullScreenAdvertKey", "fullScreenAdvertKey"), "fullScreenAdvertKey",
                                      hyphenated, "in the form 8-4-4-4-12 of hexadecimal digits");

    const json& rating = r.at(doc, "rating", "rating");
    if (!rating.is_object()) r.fail("rating", "must be an object");
    auto ratingText = [&](const char* name) { return r.text(r.at(rating, name, std::string("rating.") + name), std::string("rating.") + name); };
    s.rating.appId = ratingText("appId");
    s.rating.title = ratingText("title");
    s.rating.message = ratingText("message");
    s.rating.rateButton = ratingText("rateButton");
    s.rating.laterButton = ratingText("laterButton");
    s.rating.declineButton = ratingText("declineButton");
    s.rating.promptTitle = ratingText("promptTitle");
    s.rating.promptMessage = ratingText("promptMessage");
    const json& schedule = r.at(rating, "schedule", "rating.schedule");
    if (!schedule.is_array() || schedule.size() != 3 ||
        !std::all_of(schedule.begin(), schedule.end(), [](const json& n) { return n.is_number_integer(); }))
        r.fail("rating.schedule", "must be a list of three whole numbers");
    for (std::size_t i = 0; i < 3; ++i) s.rating.schedule[i] = schedule[i].get<int>();
    return s;
}

Settings Settings::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": the settings file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

}  // namespace shell
