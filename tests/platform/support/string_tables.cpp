/*
 * Reads the string tables from the source tree once, on first use, and answers both kinds of
 * lookup from that shared copy, so files changed later in the run are not seen. Entries keep their
 * file order, duplicates included, and a lookup by key gives the first match. Separately, UTF-8
 * text is decoded into code points.
 */
#include "support/string_tables.h"

#include <filesystem>
#include <fstream>

namespace platform_tests {

namespace {
using Entries = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

Entries readTables() {
    Entries out;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ESCAPE_SOURCE_DIR) + "/strings")) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Main_", 0) != 0 || entry.path().extension() != ".txt") continue;
        // Drops the five characters of "Main_" and the four of ".txt", so Main_EN.txt gives EN.
        std::string code = name.substr(5, name.size() - 5 - 4);
        std::ifstream in(entry.path());
        std::string line;
        auto& values = out[code];
        while (std::getline(in, line)) {
            if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;  // comments and blank lines
            values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return out;
}

const Entries& allEntries() {
    static const Entries entries = readTables();
    return entries;
}
}  // namespace

std::map<std::string, std::vector<std::string>> stringTableValues() {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [code, entries] : allEntries())
        for (const auto& [key, value] : entries) out[code].push_back(value);
    return out;
}

std::string stringTableEntry(const std::string& code, const std::string& key) {
    auto it = allEntries().find(code);
    if (it == allEntries().end()) return {};
    for (const auto& [k, v] : it->second)
        if (k == key) return v;
    return {};
}

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a byte that cannot start a character.
        // 0xE2 0x82 0xAC has length 3, and its payloads 0x2, 0x02 and 0x2C join to U+20AC.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut short by the end of the text also costs one byte, and reading resumes at
        // the next.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace platform_tests
