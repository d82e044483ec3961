#pragma once
// The fonts of each language for the page, from the table the desktop build uses too
// (platform/common/fonts.json): the CSS families of its faces in order, the paragraph
// direction and the locale for line breaking. The page ships no font files; the families
// are followed by each platform's usual fonts, so a device without Noto still finds one.
#include <string>
#include <vector>

namespace platform {

struct PageFont {
    std::string language;  // string-table code
    std::string families;  // a CSS font-family list
    bool rightToLeft = false;
    std::string locale;
};

// The languages of the table; an unreadable table gives none (the page then uses its
// built-in fallback fonts, left to right). The table's default language comes first.
std::vector<PageFont> readPageFonts(const std::string& file);

// Hands the fonts to the page.
void sendPageFonts(const std::vector<PageFont>& fonts);

}  // namespace platform
