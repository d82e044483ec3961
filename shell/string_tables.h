#pragma once
// The 33 string tables, held as raw bytes for the whole run, and the key lookup over them.
//
// A lookup pass decodes the current table afresh (the byte-order mark dropped), splits it at
// line feeds and scans the lines for each key: a line's part before its first "|" is the
// key line of K when K stands at its position 0 and nowhere else in it; the first key line
// gives the rest of that part, character for character.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/languages.h"

namespace shell {

class StringTables {
public:
    // Reads Main_EN.txt .. Main_UN.txt from `dir`, in index order. Throws std::runtime_error
    // naming the file that cannot be read.
    static StringTables load(const std::string& dir);
    // Tables given directly (tests); index 0 is unused.
    explicit StringTables(std::array<std::string, kLanguageCount + 1> raw) : raw_(std::move(raw)) {}

    const std::string& raw(int index) const { return raw_.at(static_cast<std::size_t>(index)); }

private:
    std::array<std::string, kLanguageCount + 1> raw_;
};

// One decoded table, split into lines: what one lookup pass works on.
class DecodedTable {
public:
    explicit DecodedTable(const std::string& raw);
    // The value of the first key line of `key`, or nothing when no line holds the key.
    std::optional<std::string> find(std::string_view key) const;

private:
    std::vector<std::string_view> lines_;
    std::string text_;
};

// The text shown for `key` in language `index`: the table's value; for a key that no line
// of the table holds, the English table's value, and the key itself if English lacks it too.
std::string lookupText(const StringTables& tables, int index, std::string_view key);

}  // namespace shell
