/*
 * Draws a stage into a 32-bit surface in memory through the same DrawListRenderer the window uses.
 * Each drawing replaces what save() and pixel() then read from that surface.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL2/SDL_image.h>

#include <iostream>
#include <stdexcept>

namespace native {

OffscreenRenderer::OffscreenRenderer(std::string assetsDir, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, std::move(assetsDir));
}

OffscreenRenderer::~OffscreenRenderer() {
    // Its textures belong to the renderer, and the renderer draws on the surface, so they are
    // released in that order.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::draw(rt::Stage& stage) {
    rt::buildDrawList(stage, list_);
    drawer_->draw(list_, stage.language());
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::save(const std::string& pngFile) const {
    if (IMG_SavePNG(surface_, pngFile.c_str()) == 0) return true;
    std::cerr << "cannot write " << pngFile << ": " << IMG_GetError() << "\n";
    return false;
}

uint32_t OffscreenRenderer::pixel(int x, int y) const {
    // Outside the surface the answer is 0, the same as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    SDL_LockSurface(surface_);
    // Rows are pitch bytes apart, which may exceed the width times 4.
    uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4);
    SDL_UnlockSurface(surface_);
    return v;
}

}  // namespace native
