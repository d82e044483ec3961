#pragma once
// The window's renderer without a window: SDL's software renderer drawing on a surface,
// saved as PNG. What escape-snapshot and the rendering tests use.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/draw_list_renderer.h"
#include "runtime/stage.h"

namespace native {

class OffscreenRenderer {
public:
    OffscreenRenderer(std::string assetsDir, int width = 1200, int height = 700);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the stage's display as it is now.
    void draw(rt::Stage& stage);
    // Writes what was drawn last; false (and a message on standard error) on failure.
    bool save(const std::string& pngFile) const;
    SDL_Surface* surface() const { return surface_; }
    // 0xAARRGGBB of one pixel of the last drawing.
    uint32_t pixel(int x, int y) const;
    DrawListRenderer& drawer() { return *drawer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
    rt::DrawList list_;
};

}  // namespace native
