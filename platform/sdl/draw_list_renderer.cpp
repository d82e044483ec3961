#include "platform/sdl/draw_list_renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/outer_glow.h"
#include "platform/sdl/text_painter.h"
#include "runtime/stage.h"

namespace native {

namespace {
std::string glowKey(const rt::Glow& g) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%06x/%.3f/%.2f/%.2f/%.2f/%d", g.colour & 0xFFFFFF, g.alpha, g.blurX, g.blurY, g.strength,
                  g.passes);
    return buf;
}

Pixels pixelsOf(SDL_Surface* surface) {
    Pixels p;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return p;
    p.width = argb->w;
    p.height = argb->h;
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + p.width, p.argb.begin() + static_cast<std::ptrdiff_t>(y) * p.width);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return p;
}
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::string assetsDir, const FontTable& fonts)
    : renderer_(renderer), art_(std::move(assetsDir)), table_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

DrawListRenderer::~DrawListRenderer() { textures_.clear(); }

SDL_Texture* DrawListRenderer::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* DrawListRenderer::picture(const rt::ArtDef& art) {
    std::string key = "art:" + art.id;
    if (SDL_Texture* t = textures_.find(key)) return t;
    if (textures_.contains(key)) return nullptr;  // known to be missing
    auto png = art_.png(art);
    return textures_.put(key, png ? upload(IMG_Load(png->c_str())) : nullptr);
}

SDL_Texture* DrawListRenderer::uploadGlow(const Pixels& source, const rt::Glow& glow, double pixelsPerUnit, int& padX, int& padY) {
    GlowImage image = outerGlow(source, glow, pixelsPerUnit);
    padX = image.padX;
    padY = image.padY;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.pixels.width, image.pixels.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < image.pixels.height; ++y)
        std::copy(image.pixels.argb.begin() + static_cast<std::ptrdiff_t>(y) * image.pixels.width,
                  image.pixels.argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * image.pixels.width,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
    SDL_UnlockSurface(s);
    return upload(s);
}

SDL_Texture* DrawListRenderer::pictureGlow(const rt::ArtDef& art, const rt::Glow& glow, SDL_FRect& reach) {
    // reach: how far the glow extends beyond the picture, in stage units (x, y = left/top pad).
    std::string key = "glow:" + art.id + ":" + glowKey(glow);
    std::string padKey = key + ":pad";
    SDL_Texture* t = textures_.find(key);
    if (!t && !textures_.contains(key)) {
        auto png = art_.png(art);
        SDL_Surface* surface = png ? IMG_Load(png->c_str()) : nullptr;
        if (surface) {
            double ppu = art.width > 0 ? surface->w / art.width : ArtFiles::kZoom;
            Pixels source = pixelsOf(surface);
            SDL_FreeSurface(surface);
            int padX = 0, padY = 0;
            t = uploadGlow(source, glow, ppu, padX, padY);
            pads_[key] = {padX / ppu, padY / ppu};
        }
        textures_.put(key, t);
    }
    auto pad = pads_.find(key);
    if (!t || pad == pads_.end()) return nullptr;
    reach = {static_cast<float>(pad->second.first), static_cast<float>(pad->second.second), 0, 0};
    return t;
}

SDL_Texture* DrawListRenderer::text(const rt::DrawCommand& c, const std::string& language, double pixelScale, SDL_FRect& reach) {
    // Laid out at the output's vertical pixel scale, in the field's own box, then stretched
    // over the destination like everything else.
    const rt::TextStyle& style = *c.style;
    int boxW = static_cast<int>(std::lround(style.w * c.scale * pixelScale));
    int boxH = static_cast<int>(std::lround(style.h * c.scale * pixelScale));
    double pixels = c.size * pixelScale;
    char head[160];
    std::snprintf(head, sizeof head, "text:%s:%.2f:%d:%06x:%d:%d:%s:", language.c_str(), pixels, style.bold ? 1 : 0,
                  c.colour & 0xFFFFFF, boxW, boxH, style.align.c_str());
    std::string key = head + *c.text;
    std::string glowPart = c.glow ? ":glow:" + glowKey(*c.glow) : "";
    std::string fullKey = key + glowPart;
    if (SDL_Texture* t = textures_.find(fullKey)) {
        auto pad = pads_.find(fullKey);
        if (pad != pads_.end()) reach = {static_cast<float>(pad->second.first), static_cast<float>(pad->second.second), 0, 0};
        return t;
    }
    if (textures_.contains(fullKey)) return nullptr;
    TextRequest request{*c.text, language, pixels, style.bold, boxW, boxH};
    TextLayout layout = layoutText(fonts_, table_, request);
    SDL_Surface* surface = paintText(fonts_, layout, alignFrom(style.align), c.colour, boxW, boxH);
    if (!c.glow) return textures_.put(fullKey, upload(surface));
    SDL_Texture* t = nullptr;
    if (surface) {
        // The glow of a text field is one texture: glow under the glyphs.
        Pixels glyphs = pixelsOf(surface);
        double ppu = boxH > 0 ? boxH / (style.h * c.scale) : 1;
        GlowImage glow = outerGlow(glyphs, *c.glow, ppu);
        SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, glow.pixels.width, glow.pixels.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_LockSurface(both);
        for (int y = 0; y < glow.pixels.height; ++y)
            std::copy(glow.pixels.argb.begin() + static_cast<std::ptrdiff_t>(y) * glow.pixels.width,
                      glow.pixels.argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * glow.pixels.width,
                      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(both->pixels) + y * both->pitch));
        SDL_UnlockSurface(both);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{glow.padX, glow.padY, surface->w, surface->h};
        SDL_BlitSurface(surface, nullptr, both, &at);
        SDL_FreeSurface(surface);
        t = upload(both);
        pads_[fullKey] = {glow.padX / ppu, glow.padY / ppu};
        reach = {static_cast<float>(glow.padX / ppu), static_cast<float>(glow.padY / ppu), 0, 0};
    }
    return textures_.put(fullKey, t);
}

void DrawListRenderer::copy(SDL_Texture* texture, const SDL_FRect& to, double alpha) {
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
}

void DrawListRenderer::draw(const rt::DrawList& list, const std::string& language) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float sx = static_cast<float>(outW / rt::Stage::kWidth), sy = static_cast<float>(outH / rt::Stage::kHeight);
    if (sy != lastPixelScale_) {
        textures_.dropPrefix("text:");  // laid out for another size
        lastPixelScale_ = sy;
    }
    textures_.beginFrame();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const rt::DrawCommand& c : list.commands) {
        SDL_FRect to{static_cast<float>(c.dest.x) * sx, static_cast<float>(c.dest.y) * sy, static_cast<float>(c.dest.w) * sx,
                     static_cast<float>(c.dest.h) * sy};
        if (c.kind == rt::DrawCommand::Kind::Art && c.art) {
            if (c.glow && c.glow->alpha > 0) {
                SDL_FRect reach{};
                if (SDL_Texture* g = pictureGlow(*c.art, *c.glow, reach)) {
                    // The glow scales with the element, as the picture does.
                    float kx = c.art->width > 0 ? to.w / static_cast<float>(c.art->width) : sx;
                    float ky = c.art->height > 0 ? to.h / static_cast<float>(c.art->height) : sy;
                    copy(g, {to.x - reach.x * kx, to.y - reach.y * ky, to.w + 2 * reach.x * kx, to.h + 2 * reach.y * ky}, c.alpha);
                }
            }
            if (SDL_Texture* t = picture(*c.art)) copy(t, to, c.alpha);
        } else if (c.kind == rt::DrawCommand::Kind::Text && c.text && c.style) {
            SDL_FRect reach{};
            if (SDL_Texture* t = text(c, language, sy, reach)) {
                float kx = to.w / static_cast<float>(c.style->w * c.scale), ky = to.h / static_cast<float>(c.style->h * c.scale);
                if (!std::isfinite(kx)) kx = sx;
                if (!std::isfinite(ky)) ky = sy;
                copy(t, {to.x - reach.x * kx, to.y - reach.y * ky, to.w + 2 * reach.x * kx, to.h + 2 * reach.y * ky}, c.alpha);
            }
        }
    }
}

}  // namespace native
