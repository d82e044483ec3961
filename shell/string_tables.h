#pragma once
// The 33 string tables, held for the whole run, and the key lookup over them.
//
// Each table is decoded once (the byte-order mark dropped) and split at line feeds. A line's
// part before its first "|" is the key line of K when K stands at its position 0 and nowhere
// else in it; the first key line gives the rest of that part, character for character.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/languages.h"

namespace shell {

// One decoded table, split into lines. What a key gives is kept, so every later lookup of
// the same key costs one map search, however long the table's lines.
class DecodedTable {
public:
    explicit DecodedTable(const std::string& raw = {});
    // The value of the first key line of `key`, or nothing when no line holds the key.
    std::optional<std::string> find(std::string_view key) const;
    // Whether some line begins with a key: "IDS_", letters, digits or underscores, "=".
    bool holdsKeyLine() const;

private:
    struct Part {  // a line's part before its first "|", in text_
        std::size_t start, length;
    };
    std::string_view part(const Part& p) const { return std::string_view(text_).substr(p.start, p.length); }
    std::optional<std::string> scan(std::string_view key) const;

    std::string text_;
    std::vector<Part> parts_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> found_;
};

class StringTables {
public:
    // Reads Main_EN.txt .. Main_UN.txt from `dir`, in index order. Throws std::runtime_error
    // naming the file that cannot be read or that holds no key line (empty, or not a table).
    static StringTables load(const std::string& dir);
    // Tables given directly (tests); index 0 is unused.
    explicit StringTables(std::array<std::string, kLanguageCount + 1> raw);

    const std::string& raw(int index) const { return raw_.at(static_cast<std::size_t>(index)); }
    const DecodedTable& table(int index) const { return decoded_.at(static_cast<std::size_t>(index)); }

private:
    std::array<std::string, kLanguageCount + 1> raw_;
    std::array<DecodedTable, kLanguageCount + 1> decoded_;
};

// The text shown for `key` in language `index`: the table's value; for a key that no line
// of the table holds, the English table's value, and the key itself if English lacks it too.
std::string lookupText(const StringTables& tables, int index, std::string_view key);

}  // namespace shell
