#pragma once
// The string table files (strings/Main_XX.txt) read the plain way, independently of the
// game's lookup: the tests compare what the game shows, and what the fonts must draw,
// against this reading.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct TableFile {
    std::string code;                // "EN", "PT", ...
    std::string raw;                 // the file's bytes
    std::vector<std::string> lines;  // after the byte-order mark, split at line feeds

    // The value of the first line that starts with `key` (key includes its "=").
    std::optional<std::string> value(const std::string& key) const;
    // The key of each line that has one ("IDS_" letters, digits, underscores, "="), in
    // order, with "" for the other lines (comments, blank lines).
    std::vector<std::string> lineKeys() const;
    // The values of the lines that have a key, in order.
    std::vector<std::string> values() const;
};

// The key a line starts with, or "".
std::string keyOf(const std::string& line);

// strings/Main_<code>.txt of the source tree.
const TableFile& tableFile(const std::string& code);
// Language index 1..33 -> its table (by the game's own list of languages).
const TableFile& tableFile(int language);
// Every strings/Main_XX.txt there is, by code.
std::map<std::string, const TableFile*> allTableFiles();

}  // namespace testing_support
