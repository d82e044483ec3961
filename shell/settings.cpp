/*
 * Turns JSON text into a Settings object and rejects it as a whole at the first entry that is
 * missing or malformed. load reads the file and hands its text to parse, which fetches each value
 * through a Reader; the Reader's checks throw an error naming the source and the setting. A caller
 * therefore gets either a completely filled Settings or an exception. The lists count from 0 in
 * the JSON but are stored under tile, entry or room numbers.
 */
#include "shell/settings.h"

#include "runtime/text_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "runtime/quoted.h"

namespace shell {

namespace {

using nlohmann::json;

// The checks are written out rather than regular expressions: the library's matcher recurses
// once per character and overflows the stack on a long value.
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Groups of hexadecimal digits of the given lengths, joined by hyphens.
bool isHexGroups(std::string_view s, std::initializer_list<std::size_t> groups) {
    // Counts the groups still to come, so that a hyphen is demanded between groups but not after
    // the last. With lengths 2 and 3, "ab-123" passes, while "ab-123-" leaves a hyphen over and
    // fails at the end.
    std::size_t left = groups.size();
    for (std::size_t length : groups) {
        // The length is compared first, because the iterator range would otherwise run past the
        // end of a short text.
        if (s.size() < length || !std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(length), isHexDigit)) return false;
        s.remove_prefix(length);
        if (--left == 0) break;
        if (s.empty() || s.front() != '-') return false;
        s.remove_prefix(1);
    }
    return s.empty();
}

// http or https, "://", a host of letters, digits, dots and hyphens, an optional port, and
// an optional path without white space.
bool isWebAddress(std::string_view s) {
    // substr stops at the end of the text, so one shorter than the scheme simply compares unequal.
    // The comparison is case-sensitive, and a scheme in capitals is refused.
    for (std::string_view scheme : {"https://", "http://"})
        if (s.substr(0, scheme.size()) == scheme) {
            s.remove_prefix(scheme.size());
            auto hostCharacter = [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
            };
            std::size_t host = 0;
            while (host < s.size() && hostCharacter(s[host])) ++host;
            if (host == 0) return false;
            s.remove_prefix(host);
            if (!s.empty() && s.front() == ':') {
                // Starts at 1 to count the colon itself: ":8080" removes five characters, and a
                // colon without digits stays at 1 and is refused.
                std::size_t digits = 1;
                while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') ++digits;
                if (digits == 1) return false;
                s.remove_prefix(digits);
            }
            if (s.empty()) return true;
            // After the host and port only a slash may follow, so a query placed directly behind
            // the host is refused. White space is looked for in the whole rest.
            return s.front() == '/' && s.find_first_of(" \t\n\v\f\r") == std::string_view::npos;
        }
    return false;
}

class Reader {
public:
    // Only a reference to the document is kept, so the document has to outlive the Reader.
    Reader(const json& doc, std::string source) : doc_(doc), source_(std::move(source)) {}

    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw std::runtime_error(source_ + ": setting '" + key + "' " + problem);
    }

    // name is what is looked up in obj, key is what the error message calls it: "title" inside the
    // rating object is reported as "rating.title". fail does not return, so the index below is
    // reached only for a member that exists, which the library requires for a const object.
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
        if (!isWebAddress(s)) fail(key, "must be an http or https address, not " + rt::quotedExcerpt(s));
        return s;
    }

    std::string hexGroups(const json& v, const std::string& key, std::initializer_list<std::size_t> groups,
                          const char* what) const {
        std::string s = text(v, key);
        if (!isHexGroups(s, groups)) fail(key, std::string("must be ") + what + ", not " + rt::quotedExcerpt(s));
        return s;
    }

    // The exact length is checked here, which lets parse index the list without further bounds
    // checks. The result refers into the document and is not a copy.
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
    // The false argument makes the library return a discarded value on a syntax error instead of
    // throwing, so broken JSON and a document that is not an object end in the same message.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(source + ": not a JSON object");
    Reader r(doc, source);
    Settings s;

    // Both tile numbers are included in the range, hence the + 1.
    const json& tiles = r.list(doc, "otherGameLinks", kLastOtherGameTile - kFirstOtherGameTile + 1);
    for (int tile = kFirstOtherGameTile; tile <= kLastOtherGameTile; ++tile) {
        std::size_t i = static_cast<std::size_t>(tile - kFirstOtherGameTile);
        // The message gives both the position in the JSON list, counted from 0, and the tile
        // number, since the two differ unless the first tile is 0.
        s.otherGameLinks[static_cast<std::size_t>(tile)] =
            r.link(tiles[i], "otherGameLinks[" + std::to_string(i) + "] (tile " + std::to_string(tile) + ")");
    }
    const json& panel = r.list(doc, "panelLinks", 17);
    // Shifted by one: list item 0 goes to slot 1 and item 16 to slot 17, the numbers by which
    // MoreGamesPanel looks up its entries.
    for (std::size_t i = 0; i < 17; ++i) s.panelLinks[i + 1] = r.link(panel[i], "panelLinks[" + std::to_string(i) + "]");
    s.makerStorePage = r.link(r.at(doc, "makerStorePage", "makerStorePage"), "makerStorePage");
    s.makerStoreSearch = r.link(r.at(doc, "makerStoreSearch", "makerStoreSearch"), "makerStoreSearch");
    const json& walk = r.list(doc, "walkthroughLinks", 5);
    // The same shift, so that room 5 finds list item 4 in slot 5.
    for (std::size_t i = 0; i < 5; ++i)
        s.walkthroughLinks[i + 1] = r.link(walk[i], "walkthroughLinks[" + std::to_string(i) + "] (room " + std::to_string(i + 1) + ")");

    // A single group of 32 means that no hyphen is accepted anywhere.
    s.advertPublisherId = r.hexGroups(r.at(doc, "advertPublisherId", "advertPublisherId"), "advertPublisherId", {32},
                                      "32 hexadecimal digits");
    // The five groups hold 32 digits, and with the four hyphens between them a valid key is
    // exactly 36 characters long.
    s.fullScreenAdvertKey = r.hexGroups(r.at(doc, "fullScreenAdvertKey", "fullScreenAdvertKey"), "fullScreenAdvertKey",
                                        {8, 4, 4, 4, 12}, "in the form 8-4-4-4-12 of hexadecimal digits");

    const json& rating = r.at(doc, "rating", "rating");
    if (!rating.is_object()) r.fail("rating", "must be an object");
    // Looks the name up inside the rating object but reports it with the "rating." prefix. An
    // empty text is accepted; only a missing or non-text value fails.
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
    // The type test goes by how the number is written: 3 passes, 3.0 is a floating-point value and
    // is refused, as is "3" in quotes.
    if (!schedule.is_array() || schedule.size() != 3 ||
        !std::all_of(schedule.begin(), schedule.end(), [](const json& n) { return n.is_number_integer(); }))
        r.fail("rating.schedule", "must be a list of three whole numbers");
    for (std::size_t i = 0; i < 3; ++i) s.rating.schedule[i] = schedule[i].get<int>();
    return s;
}

Settings Settings::load(const std::string& path) {
    auto text = rt::readWholeFile(path);
    if (!text) throw std::runtime_error(path + ": the settings file cannot be read");
    // The path also serves as the source name, so every message the Reader raises begins with the
    // file it concerns.
    return parse(*text, path);
}

}  // namespace shell
