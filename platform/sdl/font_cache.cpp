/*
 * Opens fonts on demand and keeps each handle in fonts_ until limit() or the destructor closes it;
 * callers borrow the pointers and must not close them.
 */
#include "platform/sdl/font_cache.h"

#include <stdexcept>

namespace native {

FontCache::FontCache() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    // Comes last, because fonts have to be closed while SDL_ttf is still running.
    TTF_Quit();
}

void FontCache::limit(std::size_t most) {
    if (fonts_.size() <= most) return;
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* FontCache::get(const FontFile& file, int pixels) {
    // Raised before the key is made, so sizes 0 and 1 share one entry.
    if (pixels < 1) pixels = 1;
    auto key = std::make_tuple(file.path, file.index, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // SDL_ttf's point size at 72 dpi is the em size in pixels.
    TTF_Font* font = TTF_OpenFontIndexDPI(file.path.c_str(), pixels, file.index, 72, 72);
    if (!font) throw std::runtime_error("cannot open font " + file.path + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

}  // namespace native
