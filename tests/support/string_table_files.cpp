/*
 * Loads string tables from the source tree and splits them into lines, whose keys and values are
 * worked out on demand through keyOf. A table is read once and then kept in a cache inside
 * tableFile. The lookup by language index and allTableFiles both go through that cache, so they
 * hand out the same objects.
 */
#include "tests/support/string_table_files.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "shell/languages.h"

namespace testing_support {

namespace {
const std::string kByteOrderMark = "\xEF\xBB\xBF";
const std::string kFolder = std::string(ESCAPE_SOURCE_DIR) + "/strings";

std::string readFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot read " + path);
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

bool keyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// The key keeps its "=": "IDS_PLAY=Go" gives "IDS_PLAY=". If another character, or the line's end,
// comes before the "=", the line counts as having no key.
std::string keyOf(const std::string& line) {
    if (line.rfind("IDS_", 0) != 0) return {};
    std::size_t end = 4;
    while (end < line.size() && keyCharacter(line[end])) ++end;
    return end < line.size() && line[end] == '=' ? line.substr(0, end + 1) : std::string();
}

std::optional<std::string> TableFile::value(const std::string& key) const {
    for (const auto& line : lines)
        if (keyOf(line) == key) return line.substr(key.size());
    // Differs from an empty string, which is the value of a line that ends at its "=".
    return std::nullopt;
}

std::vector<std::string> TableFile::lineKeys() const {
    std::vector<std::string> keys;
    for (const auto& line : lines) keys.push_back(keyOf(line));
    return keys;
}

std::vector<std::string> TableFile::values() const {
    std::vector<std::string> out;
    for (const auto& line : lines)
        if (std::string key = keyOf(line); !key.empty()) out.push_back(line.substr(key.size()));
    return out;
}

const TableFile& tableFile(const std::string& code) {
    static std::map<std::string, TableFile> files;
    auto it = files.find(code);
    if (it != files.end()) return it->second;
    TableFile file;
    file.code = code;
    file.raw = readFile(kFolder + "/Main_" + code + ".txt");
    std::string text = file.raw.rfind(kByteOrderMark, 0) == 0 ? file.raw.substr(kByteOrderMark.size()) : file.raw;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        file.lines.push_back(text.substr(start, at - start));
    // A last line without a line feed still counts, while a closing line feed adds no empty line
    // after it.
    if (start < text.size()) file.lines.push_back(text.substr(start));
    // A map's elements do not move when others are added, so references given out earlier stay
    // valid.
    return files.emplace(code, std::move(file)).first->second;
}

// An index outside the list makes at() throw.
const TableFile& tableFile(int language) { return tableFile(shell::languages().at(static_cast<std::size_t>(language)).code); }

std::map<std::string, const TableFile*> allTableFiles() {
    std::map<std::string, const TableFile*> out;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Main_", 0) != 0 || entry.path().extension() != ".txt") continue;
        // Cuts off "Main_" (5) and ".txt" (4): "Main_EN.txt" has 11 characters, which leaves 2,
        // "EN".
        std::string code = name.substr(5, name.size() - 5 - 4);
        out[code] = &tableFile(code);
    }
    return out;
}

}  // namespace testing_support
