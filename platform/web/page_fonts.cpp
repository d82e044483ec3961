/*
 * Turns the JSON font table into one CSS family list per language and hands the lists to the page.
 * readPageFonts() first maps face names to families, then looks up each language's faces in that
 * map. sendPageFonts() keeps the order, which matters because the page falls back to the first
 * language it is given.
 */
#include "platform/web/page_fonts.h"

#include "runtime/text_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>

#include "platform/web/js_bridge.h"
#include "platform/web/preloaded_files.h"

namespace platform {

using nlohmann::json;

namespace {
const char* const kFallbacks = "system-ui, -apple-system, \"Segoe UI\", Roboto, Arial, sans-serif";

std::string cssName(const std::string& family) { return "\"" + family + "\""; }
}  // namespace

std::vector<PageFont> readPageFonts(const std::string& file) {
    auto text = rt::readWholeFile(file);
    // A missing file is parsed as empty text, which fails, so it ends in the same message as a
    // malformed one.
    json doc = json::parse(text.value_or(""), nullptr, false);
    std::vector<PageFont> out;
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("languages") || !doc["languages"].is_object()) {
        std::fprintf(stderr, "font table %s cannot be read; the page's fallback fonts draw all text\n", file.c_str());
        return out;
    }
    std::map<std::string, std::string> familyOf;
    const json faces = doc.value("faces", json::object());
    for (const auto& [name, face] : faces.items())
        if (face.is_object() && face.contains("family") && face["family"].is_string())
            familyOf[name] = face["family"].get<std::string>();
    std::string fallback = doc.value("default", std::string("EN"));
    for (const auto& [code, entry] : doc["languages"].items()) {
        if (!entry.is_object()) continue;
        PageFont font;
        font.language = code;
        const json faceNames = entry.value("faces", json::array());
        for (const auto& face : faceNames) {
            // Names that are not strings and faces without a known family both end up at end() and
            // are left out.
            auto it = face.is_string() ? familyOf.find(face.get<std::string>()) : familyOf.end();
            if (it != familyOf.end()) font.families += cssName(it->second) + ", ";
        }
        // Each family above ends in a comma, which this completes; a language with no known face
        // gets the fallbacks alone.
        font.families += kFallbacks;
        font.rightToLeft = entry.value("direction", std::string("ltr")) == "rtl";
        font.locale = entry.value("locale", std::string("en"));
        // The default language goes to the front, wherever it stands in the table.
        if (code == fallback) out.insert(out.begin(), font);
        else out.push_back(font);
    }
    return out;
}

void sendPageFonts(const std::vector<PageFont>& fonts) {
    for (const auto& f : fonts) js_font_add(f.language.c_str(), f.families.c_str(), f.rightToLeft ? 1 : 0, f.locale.c_str());
}

}  // namespace platform
