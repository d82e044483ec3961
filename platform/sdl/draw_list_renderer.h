#pragma once
// Draws the runtime's draw list with an SDL_Renderer: the stage stretched exactly over
// the whole output (width and height independently), pictures from their 2x rasters,
// alpha, outer glows (made once per picture and glow), text laid out per language.
// The same code draws the window and the offscreen snapshots.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/sdl/art_files.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/font_table.h"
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

private:
    SDL_Texture* picture(const rt::ArtDef& art);
    SDL_Texture* pictureGlow(const rt::ArtDef& art, const rt::Glow& glow, SDL_FRect& reach);
    SDL_Texture* text(const rt::DrawCommand& c, const std::string& language, double pixelScale, SDL_FRect& reach);
    SDL_Texture* upload(SDL_Surface* surface);
    SDL_Texture* uploadGlow(const Pixels& source, const rt::Glow& glow, double pixelsPerUnit, int& padX, int& padY);
    void copy(SDL_Texture* texture, const SDL_FRect& to, double alpha);

    SDL_Renderer* renderer_;
    ArtFiles art_;
    const FontTable& table_;
    FontCache fonts_;
    TextureCache textures_;
    // How far each glow texture reaches beyond what it surrounds, in stage units.
    std::unordered_map<std::string, std::pair<double, double>> pads_;
    float lastPixelScale_ = 0;
};

}  // namespace native
