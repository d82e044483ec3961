#include "shell/string_tables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace shell {

StringTables StringTables::load(const std::string& dir) {
    std::array<std::string, kLanguageCount + 1> raw;
    for (int i = 1; i <= kLanguageCount; ++i) {
        std::string path = dir + "/Main_" + languages()[static_cast<std::size_t>(i)].code + ".txt";
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error(path + ": the string table cannot be read");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        raw[static_cast<std::size_t>(i)] = bytes.str();
    }
    return StringTables(std::move(raw));
}

DecodedTable::DecodedTable(const std::string& raw) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view bytes = raw;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    text_ = std::string(bytes);
    std::string_view rest = text_;
    while (true) {
        std::size_t end = rest.find('\n');
        lines_.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

std::optional<std::string> DecodedTable::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    for (std::string_view line : lines_) {
        std::string_view part = line.substr(0, line.find('|'));
        if (part.rfind(key) != 0) continue;  // K at position 0 and nowhere after it
        return std::string(part.substr(key.size()));
    }
    return std::nullopt;
}

std::string lookupText(const StringTables& tables, int index, std::string_view key) {
    if (!validLanguage(index)) index = 1;
    if (auto value = DecodedTable(tables.raw(index)).find(key)) return *value;
    if (index != 1)
        if (auto english = DecodedTable(tables.raw(1)).find(key)) return *english;
    return std::string(key);
}

}  // namespace shell
