/*
 * Reads one text file per language, cuts each into the parts that can hold keys, and looks texts
 * up with a fallback to table 1 and then to the key itself. load fills the raw texts, the
 * constructor decodes them, and load then checks the decoded tables. Lookups are const but fill a
 * mutable cache, so threads sharing a table need their own locking.
 */
#include "shell/string_tables.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text_file.h"

namespace shell {

StringTables StringTables::load(const std::string& dir) {
    // Slot 0 stays empty, so a language's index is also its array index.
    std::array<std::string, kLanguageCount + 1> raw;
    for (int i = 1; i <= kLanguageCount; ++i) {
        std::string path = dir + "/Main_" + languages()[static_cast<std::size_t>(i)].code + ".txt";
        auto bytes = rt::readWholeFile(path);
        if (!bytes) throw std::runtime_error(path + ": the string table cannot be read");
        raw[static_cast<std::size_t>(i)] = std::move(*bytes);
    }
    StringTables tables(std::move(raw));
    for (int i = 1; i <= kLanguageCount; ++i)
        if (!tables.table(i).holdsKeyLine())
            throw std::runtime_error(dir + "/Main_" + languages()[static_cast<std::size_t>(i)].code +
                                     ".txt: the string table holds no key line (it is empty or no string table)");
    return tables;
}

StringTables::StringTables(std::array<std::string, kLanguageCount + 1> raw) : raw_(std::move(raw)) {
    for (std::size_t i = 1; i < raw_.size(); ++i) decoded_[i] = DecodedTable(raw_[i]);
}

DecodedTable::DecodedTable(const std::string& raw) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view bytes = raw;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    text_ = std::string(bytes);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text_.find('\n', start);
        std::string_view line = std::string_view(text_).substr(start, end == std::string::npos ? end : end - start);
        // Offsets are stored rather than views, because a table is moved or copied into its array
        // and views into the old string would dangle. Without a "|" the search gives npos, and min
        // keeps the whole line.
        parts_.push_back({start, std::min(line.size(), line.find('|'))});
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::optional<std::string> DecodedTable::find(std::string_view key) const {
    if (auto it = found_.find(key); it != found_.end()) return it->second;
    // A miss is cached as well, so a key the table lacks is scanned for only once.
    return found_.emplace(std::string(key), scan(key)).first->second;
}

std::optional<std::string> DecodedTable::scan(std::string_view key) const {
    // An empty key would otherwise match the first empty part.
    if (key.empty()) return std::nullopt;
    for (const Part& p : parts_) {
        std::string_view text = part(p);
        // This is a plain prefix match: "IDS_A" also takes the line "IDS_AB=x" and gives "B=x",
        // while "IDS_A=" does not.
        if (text.substr(0, key.size()) != key) continue;
        if (text.find(key, 1) != std::string_view::npos) continue;  // K at position 0 and nowhere after it
        return std::string(text.substr(key.size()));
    }
    return std::nullopt;
}

bool DecodedTable::holdsKeyLine() const {
    static constexpr std::string_view kPrefix = "IDS_";
    for (const Part& p : parts_) {
        std::string_view text = part(p);
        if (text.substr(0, kPrefix.size()) != kPrefix) continue;
        std::size_t at = kPrefix.size();
        auto keyCharacter = [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        };
        while (at < text.size() && keyCharacter(text[at])) ++at;
        // At least one key character is required: "IDS_A=x" counts, "IDS_=x" does not.
        if (at > kPrefix.size() && at < text.size() && text[at] == '=') return true;
    }
    return false;
}

std::string lookupText(const StringTables& tables, int index, std::string_view key) {
    if (!validLanguage(index)) index = 1;
    // An empty value still counts as found, so it is returned without trying English.
    if (auto value = tables.table(index).find(key)) return *value;
    if (index != 1)
        if (auto english = tables.table(1).find(key)) return *english;
    return std::string(key);
}

}  // namespace shell
