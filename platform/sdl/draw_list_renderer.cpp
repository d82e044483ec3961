/*
 * Each draw() works out the output's scale, clears the output and goes through the commands in
 * list order, so later ones cover earlier ones. For each command, picture(), pictureGlow() or
 * text() returns a cached texture, made on first use, and copy() stretches it over the
 * destination. Glow padding is stored with the texture in units instead of pixels, so copy() can
 * apply it at any scale. The scale found at the start of a frame also decides which rasters are
 * used and whether laid-out text is still valid.
 */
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
// Glows that print alike share one texture, so the rounding sets how fine a difference counts:
// alphas 0.5001 and 0.5004 both become 0.500. A new glow parameter that changes the pixels must be
// added here.
std::string glowKey(const rt::Glow& g) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%06x/%.3f/%.2f/%.2f/%.2f/%d", g.colour & 0xFFFFFF, g.alpha, g.blurX, g.blurY, g.strength,
                  g.passes);
    return buf;
}

}  // namespace

// The renderer and the font table are kept by pointer and reference, not copied, so both must
// outlive this object.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::string assetsDir, const FontTable& fonts)
    : renderer_(renderer), art_(std::move(assetsDir)), table_(fonts), atlas_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Cached pictures can point into atlas pages, so the entries are dropped while atlas_ still
// exists.
DrawListRenderer::~DrawListRenderer() {
    texts_.clear();
    textures_.clear();
}

// Takes over the surface and frees it even when no texture can be made. Null in gives null out, so
// callers can pass on a failed load unchecked.
SDL_Texture* DrawListRenderer::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const CachedTexture* DrawListRenderer::picture(const rt::ArtDef& art) {
    // The two raster sizes have separate keys, so a resize across the 1:1 limit cannot pick up a
    // texture of the wrong size.
    std::string key = (halved_ ? "art@1:" : "art:") + art.id;
    if (const CachedTexture* t = textures_.find(key)) return t;
    SDL_Surface* surface = nullptr;
    if (halved_) {
        // The output needs no more than one pixel per stage unit: the 1x raster, a quarter
        // of the memory; the 2x one halved if that is all there is.
        auto png = art_.png(art, 1);
        surface = png ? IMG_Load(png->c_str()) : nullptr;
    }
    if (!surface) {
        auto png = art_.png(art);
        surface = png ? IMG_Load(png->c_str()) : nullptr;
        if (surface && halved_ && surface->w > 1 && surface->h > 1) {
            if (SDL_Surface* small = surfaceOf(halve(pixelsOf(surface)))) {
                SDL_FreeSurface(surface);
                surface = small;
            }
        }
    }
    if (!surface) return textures_.put(key, CachedTexture::own(nullptr));  // known to be missing
    // A packed picture's texture is a whole page, so it needs its source rectangle. One the atlas
    // does not take gets its own texture, and upload() then frees the surface.
    if (auto slot = atlas_.add(surface)) {
        SDL_FreeSurface(surface);
        CachedTexture packed;
        packed.texture = slot->page;
        packed.source = slot->rect;
        packed.shared = true;
        return textures_.put(key, packed);
    }
    return textures_.put(key, CachedTexture::own(upload(surface)));
}


const CachedTexture* DrawListRenderer::pictureGlow(const rt::ArtDef& art, const rt::Glow& glow) {
    std::string key = "glow:" + art.id + ":" + glowKey(glow);
    if (const CachedTexture* t = textures_.find(key)) return t;
    CachedTexture made;
    // Made from the 2x raster even when halved_ is set, which is why the key carries no raster
    // size.
    auto png = art_.png(art);
    if (SDL_Surface* surface = png ? IMG_Load(png->c_str()) : nullptr) {
        // Raster pixels per unit of the picture: a raster 200 wide for a picture 100 wide gives 2,
        // and padding of 12 pixels is then stored as a reach of 6 units.
        double ppu = art.width > 0 ? surface->w / art.width : ArtFiles::kZoom;
        Pixels source = pixelsOf(surface);
        SDL_FreeSurface(surface);
        GlowImage image = outerGlow(source, glow, ppu);
        made = CachedTexture::own(upload(surfaceOf(image.pixels)), static_cast<float>(image.padX / ppu), static_cast<float>(image.padY / ppu));
    }
    return textures_.put(key, made);
}

const CachedTexture* DrawListRenderer::text(const rt::DrawCommand& c, const std::string& language, double pixelScale) {
    // Laid out at the output's vertical pixel scale, in the field's own box, then stretched
    // over the destination like everything else.
    const rt::TextStyle& style = *c.style;
    // The box in output pixels: a width of 100 at element scale 1.5 and pixel scale 2 gives 300.
    int boxW = static_cast<int>(std::lround(style.w * c.scale * pixelScale));
    int boxH = static_cast<int>(std::lround(style.h * c.scale * pixelScale));
    double pixels = c.size * pixelScale;
    char head[160];
    std::snprintf(head, sizeof head, "%s:%.2f:%d:%06x:%d:%d:%s:", language.c_str(), pixels, style.bold ? 1 : 0,
                  c.colour & 0xFFFFFF, boxW, boxH, style.align.c_str());
    // Holds what shapes the pixels. Alpha and brightening are left out because copy() applies
    // them, so a fading text keeps one texture.
    std::string key = head + (c.glow ? glowKey(*c.glow) : std::string("-")) + ":" + *c.text;
    if (const CachedTexture* t = texts_.find(key)) return t;

    TextRequest request{*c.text, language, pixels, style.bold, boxW, boxH};
    TextLayout layout = layoutText(fonts_, table_, request);
    SDL_Surface* glyphs = paintText(fonts_, layout, alignFrom(style.align), c.colour, boxW, boxH);
    // When nothing was painted, an empty entry is stored; copy() skips it and the layout is not
    // repeated each frame.
    if (!glyphs || !c.glow) return texts_.put(key, CachedTexture::own(upload(glyphs)));
    // A glowing text field is one texture: the glow with the glyphs over it.
    double ppu = pixelScale;
    GlowImage glow = outerGlow(pixelsOf(glyphs), *c.glow, ppu);
    SDL_Surface* both = surfaceOf(glow.pixels);
    if (both) {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_Rect at{glow.padX, glow.padY, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, both, &at);
    }
    SDL_FreeSurface(glyphs);
    return texts_.put(key, CachedTexture::own(upload(both), static_cast<float>(glow.padX / ppu), static_cast<float>(glow.padY / ppu)));
}

void DrawListRenderer::copy(const CachedTexture& t, const SDL_FRect& to, float kx, float ky, double alpha, double brighten) {
    if (!t.texture) return;
    // Padding is added on both sides: a reach of 6 units at kx 2 moves the left edge 12 pixels out
    // and widens the rectangle by 24, so the picture itself still fills `to`.
    SDL_FRect grown{to.x - t.reachX * kx, to.y - t.reachY * ky, to.w + 2 * t.reachX * kx, to.h + 2 * t.reachY * ky};
    auto alphaMod = [](double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); };
    SDL_SetTextureAlphaMod(t.texture, alphaMod(alpha));
    SDL_RenderCopyF(renderer_, t.texture, t.source ? &*t.source : nullptr, &grown);
    if (brighten <= 0) return;
    // The same pixels once more, added: each gets `brighten` of its own colour on top.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(t.texture, alphaMod(alpha * brighten));
    SDL_RenderCopyF(renderer_, t.texture, t.source ? &*t.source : nullptr, &grown);
    // The blend mode belongs to the texture, which may be an atlas page used by other pictures;
    // left on add, they would be drawn wrongly. The alpha needs no reset, since each copy sets it
    // first.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::draw(const rt::DrawList& list, const std::string& language) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float sx = static_cast<float>(outW / rt::Stage::kWidth), sy = static_cast<float>(outH / rt::Stage::kHeight);
    // Text is laid out by the vertical scale alone, so a change of width only stretches the
    // existing textures.
    if (sy != lastPixelScale_) {
        texts_.clear();  // laid out for another size
        lastPixelScale_ = sy;
    }
    // Done before the first layout of the frame, while no font pointer is in use here.
    fonts_.limit(48);
    // The larger scale decides, so stretching one axis is enough to keep the 2x rasters. The small
    // margin lets a scale such as 1.00005 still count as 1:1.
    halved_ = std::max(sx, sy) <= 1.0f + 1e-4f;
    textures_.beginFrame();
    texts_.beginFrame();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const rt::DrawCommand& c : list.commands) {
        SDL_FRect to{static_cast<float>(c.dest.x) * sx, static_cast<float>(c.dest.y) * sy, static_cast<float>(c.dest.w) * sx,
                     static_cast<float>(c.dest.h) * sy};
        if (c.kind == rt::DrawCommand::Kind::Art && c.art) {
            // Glows and pictures scale with their element: output pixels per unit of the picture.
            float kx = c.art->width > 0 ? to.w / static_cast<float>(c.art->width) : sx;
            float ky = c.art->height > 0 ? to.h / static_cast<float>(c.art->height) : sy;
            // The glow goes first so that the picture covers its middle. It is not brightened,
            // whereas a text's glow is part of its texture and brightens with it.
            if (c.glow && c.glow->alpha > 0)
                if (const CachedTexture* g = pictureGlow(*c.art, *c.glow)) copy(*g, to, kx, ky, c.alpha);
            if (const CachedTexture* t = picture(*c.art)) copy(*t, to, kx, ky, c.alpha, c.brighten);
        } else if (c.kind == rt::DrawCommand::Kind::Text && c.text && c.style) {
            float kx = c.style->w > 0 ? to.w / static_cast<float>(c.style->w * c.scale) : sx;
            float ky = c.style->h > 0 ? to.h / static_cast<float>(c.style->h * c.scale) : sy;
            // An element scale of zero makes the divisor zero and the result infinite or not a
            // number; the stage's scale is used instead.
            if (!std::isfinite(kx)) kx = sx;
            if (!std::isfinite(ky)) ky = sy;
            if (const CachedTexture* t = text(c, language, sy)) copy(*t, to, kx, ky, c.alpha, c.brighten);
        }
    }
}

}  // namespace native
