#pragma once
// Draws the runtime's draw list with an SDL_Renderer: the stage stretched exactly over
// the whole output (width and height independently), pictures from their 2x rasters,
// alpha, outer glows (made once per picture and glow), text laid out per language, and the
// brightening of a held element.
// The same code draws the window and the offscreen snapshots.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/art_files.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/font_table.h"
#include "platform/sdl/texture_atlas.h"
#include "platform/sdl/texture_cache.h"
#include "runtime/draw_list.h"

namespace native {

struct Pixels;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, std::string assetsDir, const FontTable& fonts = FontTable::standard());
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the output and draws the list; `language` chooses the fonts.
    void draw(const rt::DrawList& list, const std::string& language);
    FontCache& fonts() { return fonts_; }
    const TextureCache& textures() const { return textures_; }
    const TextureCache& texts() const { return texts_; }
    const TextureAtlas& atlas() const { return atlas_; }

private:
    const CachedTexture* picture(const rt::ArtDef& art);
    const CachedTexture* pictureGlow(const rt::ArtDef& art, const rt::Glow& glow);
    const CachedTexture* text(const rt::DrawCommand& c, const std::string& language, double pixelScale);
    SDL_Texture* upload(SDL_Surface* surface);
    // Draws `t` over `to` grown by its reach, scaled by (kx, ky) output pixels per unit;
    // `brighten` adds that share of its own colour over it (the press feedback).
    void copy(const CachedTexture& t, const SDL_FRect& to, float kx, float ky, double alpha, double brighten = 0);

    SDL_Renderer* renderer_;
    ArtFiles art_;
    const FontTable& table_;
    FontCache fonts_;
    TextureAtlas atlas_;                         // small pictures, kept for the run
    TextureCache textures_;                      // pictures and their glows
    TextureCache texts_{std::size_t{48} << 20};  // text fields: many and changing (clocks)
    float lastPixelScale_ = 0;
    bool halved_ = false;  // pictures at half their raster's size (the output is at most 1:1)
};

}  // namespace native
