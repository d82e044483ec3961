/*
 * Reads the JSON font table and answers which fonts a language uses. load() first resolves each
 * named face to installed files, then lets languages and the fallback list refer to faces by name,
 * so a wrong name or absent file stops loading with an exception instead of surfacing while text
 * is drawn. standard() keeps one shared table, and forLanguage() looks codes up in it.
 */
#include "platform/sdl/font_table.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef ESCAPE_FONT_TABLE
#define ESCAPE_FONT_TABLE "platform/common/fonts.json"
#endif

namespace native {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
[[noreturn]] void fail(const std::string& file, const std::string& problem) {
    throw std::runtime_error("font table " + file + ": " + problem);
}

FontFile locate(const std::string& file, const std::vector<std::string>& dirs, const json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
        fail(file, where + " needs {\"file\": ..., \"index\": ...}");
    std::string name = entry["file"].get<std::string>();
    long index = entry.value("index", 0L);
    // Folders are tried in the order listed and the first that has the file wins, so a font
    // present in two of them comes from the earlier one.
    for (const auto& dir : dirs) {
        fs::path p = fs::path(dir) / name;
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return {p.string(), index};
    }
    fail(file, where + ": font file " + name + " is not installed (Debian fonts-noto-core, fonts-noto-cjk)");
}
}  // namespace

FontTable FontTable::load(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception, so it can be reported with the file's name below.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fail(file, "is not a JSON object");

    // Named copies, because value() returns a temporary and the items() loops below need the
    // object to live as long as they run.
    const json dirList = doc.value("fontDirs", json::array());
    const json faceList = doc.value("faces", json::object());
    const json languageList = doc.value("languages", json::object());
    std::vector<std::string> dirs;
    for (const auto& d : dirList) dirs.push_back(d.get<std::string>());
    std::map<std::string, FontFace> faces;
    for (const auto& [name, f] : faceList.items()) {
        FontFace face;
        face.name = name;
        // A missing entry becomes a JSON null, which locate() refuses with a message naming the
        // face.
        face.regular = locate(file, dirs, f.value("regular", json()), "face " + name + " regular");
        face.bold = f.contains("bold") ? locate(file, dirs, f["bold"], "face " + name + " bold") : face.regular;
        faces[name] = face;
    }

    FontTable table;
    for (const auto& [code, l] : languageList.items()) {
        LanguageFonts fonts;
        const json faceNames = l.value("faces", json::array());
        for (const auto& faceName : faceNames) {
            auto it = faces.find(faceName.get<std::string>());
            if (it == faces.end()) fail(file, "language " + code + " names unknown face " + faceName.dump());
            // Copied in the listed order, so the table does not depend on the local `faces` map.
            fonts.faces.push_back(it->second);
        }
        if (fonts.faces.empty()) fail(file, "language " + code + " has no faces");
        std::string direction = l.value("direction", "ltr");
        if (direction != "ltr" && direction != "rtl") fail(file, "language " + code + ": direction must be ltr or rtl");
        fonts.rightToLeft = direction == "rtl";
        fonts.locale = l.value("locale", "en");
        table.languages_[code] = std::move(fonts);
    }
    for (const auto& faceName : doc.value("fallback", json::array())) {
        auto it = faces.find(faceName.get<std::string>());
        if (it == faces.end()) fail(file, "fallback names unknown face " + faceName.dump());
        table.fallback_.push_back(it->second);
    }
    table.default_ = doc.value("default", "EN");
    // forLanguage() relies on this check: its at(default_) finds an entry for every table that
    // load() returns.
    if (!table.languages_.count(table.default_)) fail(file, "default language " + table.default_ + " is not in the table");
    return table;
}

const FontTable& FontTable::standard() {
    // Loaded at the first call and then kept, so later changes to ESCAPE_FONTS have no effect. An
    // empty variable counts as unset. If loading throws, the next call tries again.
    static const FontTable table = [] {
        const char* env = std::getenv("ESCAPE_FONTS");
        return load(env && *env ? env : ESCAPE_FONT_TABLE);
    }();
    return table;
}

const LanguageFonts& FontTable::forLanguage(const std::string& code) const {
    auto it = languages_.find(code);
    return it != languages_.end() ? it->second : languages_.at(default_);
}

}  // namespace native
