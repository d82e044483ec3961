#pragma once
// Lays out a text field: line breaking (ICU, per language: spaces, or dictionary breaks for
// Thai and between CJK characters), bidirectional ordering (ICU), and runs of one font,
// one direction and one script, each shaped by HarfBuzz through SDL_ttf.
//
// The rules, shared with the browser build:
// - the font is the language's (platform/common/fonts.json); a character that the first
//   face lacks is drawn by the next face that has it, then by the table's fallback faces
//   (so the language picker shows every language's name in its own script);
// - lines break at the box width; a text that still does not fit (a word wider than the
//   box, or more lines than the box holds) is made smaller, down to half its size;
// - each line is aligned left, centre or right as authored; the block is centred
//   vertically in the box; right-to-left languages set the paragraph direction.
#include <string>
#include <vector>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/font_table.h"

namespace native {

struct TextRun {
    std::string utf8;     // logical order; HarfBuzz draws it in visual order
    FontFile font;
    bool rightToLeft = false;
    std::string script;   // ISO 15924 ("Arab", "Latn", ...)
    int x = 0;            // left edge within the line, pixels
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // visual order, left to right
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int pixels = 0;      // em size actually used
    int lineHeight = 0;
    int ascent = 0;      // of the first face, from the top of a line to its baseline
    bool fits = true;
};

struct TextRequest {
    std::string text;
    std::string language;  // string-table code
    double pixels = 24;    // em size
    bool bold = false;
    int boxWidth = 100, boxHeight = 30;
};

TextLayout layoutText(FontCache& fonts, const FontTable& table, const TextRequest& request);

// Ascent of a run's font, to put runs of different fonts on one baseline.
int fontAscent(FontCache& fonts, const TextRun& run, int pixels);
// Sets a font's shaping direction and script for a run.
void prepareFont(TTF_Font* font, const TextRun& run);

}  // namespace native
