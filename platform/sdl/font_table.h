#pragma once
// Which fonts draw the text of each string-table language, read from the shared table
// platform/common/fonts.json (the browser build reads the same table).
#include <map>
#include <string>
#include <vector>

namespace native {

struct FontFile {
    std::string path;  // absolute
    long index = 0;    // face in a collection (.ttc)
    bool operator<(const FontFile& o) const { return path != o.path ? path < o.path : index < o.index; }
    bool operator==(const FontFile&) const = default;
};

struct FontFace {
    std::string name;    // "latin", "arabic", ...
    FontFile regular, bold;
};

struct LanguageFonts {
    std::vector<FontFace> faces;  // tried in order for each character
    bool rightToLeft = false;
    std::string locale;           // for line breaking
};

class FontTable {
public:
    // Reads the table; throws std::runtime_error naming the file and the problem, also
    // when a font file it names is not installed.
    static FontTable load(const std::string& file);
    // The table this build was configured with (ESCAPE_FONTS in the environment overrides).
    static const FontTable& standard();

    // Fonts of a language code; an unknown code gets the default language's.
    const LanguageFonts& forLanguage(const std::string& code) const;
    // The faces tried, after the language's own, for a character none of those has.
    const std::vector<FontFace>& fallback() const { return fallback_; }
    const std::map<std::string, LanguageFonts>& languages() const { return languages_; }

private:
    std::map<std::string, LanguageFonts> languages_;
    std::vector<FontFace> fallback_;
    std::string default_;
};

}  // namespace native
