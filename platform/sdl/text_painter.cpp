/*
 * Paints a finished layout into a surface of exactly the box's size. The text is first drawn on a
 * larger canvas with a margin around the box, inkOf finds the pixels it really touched, and
 * moveInside works out the shift that brings stray ink back into the box. The box is then cut from
 * the canvas at the shifted place. The layout's size must be the one it was measured at, since the
 * run positions depend on it.
 */
#include "platform/sdl/text_painter.h"

#include <algorithm>

namespace native {

Align alignFrom(const std::string& authored) {
    if (authored == "left") return Align::Left;
    if (authored == "right") return Align::Right;
    return Align::Centre;
}

namespace {
// The bounds are half open: right and bottom lie one past the last inked pixel, so right - left is
// the width.
TextInk inkOf(SDL_Surface* canvas) {
    TextInk ink;
    SDL_LockSurface(canvas);
    for (int y = 0; y < canvas->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch);
        for (int x = 0; x < canvas->w; ++x) {
            if (static_cast<int>(row[x] >> 24) < TextInk::kInkAlpha) continue;
            // The first inked pixel sets the rectangle, so the minimums do not start from a corner
            // that holds no ink.
            if (!ink.any) ink = {true, x, y, x + 1, y + 1};
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    SDL_UnlockSurface(canvas);
    return ink;
}

// How far to move [from, to) so that it lies inside [0, size), when it can.
int moveInside(int from, int to, int size) {
    // Ink longer than the box cannot fit and stays where it is. In a box of 50, [-3, 20) moves by
    // 3 and [40, 55) by -5.
    if (to - from > size) return 0;
    if (from < 0) return -from;
    if (to > size) return size - to;
    return 0;
}
}  // namespace

PaintedText paintTextInBox(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight) {
    PaintedText out;
    // With nothing to paint, the result is returned as constructed, before a canvas is made.
    if (layout.lines.empty() || boxWidth <= 0 || boxHeight <= 0) return out;
    // Painted first with room around the box, to see where the ink goes.
    int mx = std::max(8, layout.pixels), my = std::max(8, layout.lineHeight);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, boxWidth + 2 * mx, boxHeight + 2 * my, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return out;
    // Transparent pixels of the text's own colour, so that blending the glyphs in keeps
    // their edges the right colour.
    Uint8 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    Uint32 clear = SDL_MapRGBA(canvas->format, r, g, b, 0);
    SDL_FillRect(canvas, nullptr, clear);
    SDL_Color colour{r, g, b, 255};

    int blockHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    // Negative when the block is taller than the box: 69 in a box of 60 starts at -4, and the
    // canvas margin takes the overrun.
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
            // The glyph surface begins one ascent above its baseline, so subtracting this run's
            // own ascent sets runs of different fonts on one baseline.
            SDL_Rect at{mx + left + run.x, my + baseline - TTF_FontAscent(font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    }

    TextInk ink = inkOf(canvas);
    int dx = 0, dy = 0;
    if (ink.any) {
        dx = moveInside(ink.left - mx, ink.right - mx, boxWidth);
        dy = moveInside(ink.top - my, ink.bottom - my, boxHeight);
        // Ink is measured in canvas coordinates; taking off the margin and adding the shift gives
        // its place in the finished box.
        ink = {true, ink.left - mx + dx, ink.top - my + dy, ink.right - mx + dx, ink.bottom - my + dy};
    }
    out.ink = ink;
    out.surface = SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out.surface) {
        // The pixels must be copied as they are, alpha included; blending would mix them with the
        // new surface's contents.
        SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
        // Shifting the text right means cutting further left: with mx 24 and ink starting at 21,
        // dx is 3 and the cut begins at 21, so that ink lands at 0.
        SDL_Rect from{mx - dx, my - dy, boxWidth, boxHeight};
        SDL_BlitSurface(canvas, &from, out.surface, nullptr);
    }
    SDL_FreeSurface(canvas);
    return out;
}

SDL_Surface* paintText(FontCache& fonts, const TextLayout& layout, Align align, uint32_t rgb, int boxWidth, int boxHeight) {
    // Passes on the surface without the ink bounds. The caller owns it, and it may be null.
    return paintTextInBox(fonts, layout, align, rgb, boxWidth, boxHeight).surface;
}

}  // namespace native
