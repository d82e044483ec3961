#include "platform/sdl/text_painter.h"

#include <algorithm>

namespace native {

Align alignFrom(const std::string& authored) {
    if (authored == "left") return Align::Left;
    if (authored == "right") return Align::Right;
    return Align::Centre;
}

SDL_Surface* paintText(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight) {
    if (layout.lines.empty() || boxWidth <= 0 || boxHeight <= 0) return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    // Transparent pixels of the text's own colour, so that blending the glyphs in keeps
    // their edges the right colour.
    Uint8 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, r, g, b, 0));
    SDL_Color colour{r, g, b, 255};

    int blockHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    int top = (boxHeight - blockHeight) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        int left = align == Align::Left ? 0 : align == Align::Right ? boxWidth - line.width : (boxWidth - line.width) / 2;
        int baseline = top + static_cast<int>(i) * layout.lineHeight + layout.ascent;
        for (const TextRun& run : line.runs) {
            if (run.utf8.empty()) continue;
            TTF_Font* font = fonts.get(run.font, layout.pixels);
            prepareFont(font, run);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), colour);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_Rect at{left + run.x, baseline - TTF_FontAscent(font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return canvas;
}

}  // namespace native
