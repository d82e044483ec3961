#pragma once
// Open TrueType fonts, one per file, face and pixel size, kept for the run.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/sdl/font_table.h"

namespace native {

class FontCache {
public:
    FontCache();  // initialises SDL_ttf (reference counted by SDL_ttf itself)
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at that size in pixels (em size); throws std::runtime_error if it cannot be opened.
    TTF_Font* get(const FontFile& file, int pixels);
    // Any size of the font, for glyph coverage questions.
    TTF_Font* any(const FontFile& file) { return get(file, 32); }
    bool hasGlyph(const FontFile& file, char32_t c) { return TTF_GlyphIsProvided32(any(file), c) != 0; }
    // Closes every font when more than `most` are open (sizes pile up as the window is
    // resized). Only between layouts: it invalidates every font handed out.
    void limit(std::size_t most);
    std::size_t open() const { return fonts_.size(); }

private:
    std::map<std::tuple<std::string, long, int>, TTF_Font*> fonts_;
};

}  // namespace native
