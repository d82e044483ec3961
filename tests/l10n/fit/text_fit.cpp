#include "fit/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/text_painter.h"

namespace l10n_tests {

namespace {

// Grows `bounds` by the pixels of `glyphs` (drawn at x, y) that carry visible ink.
void addInk(InkBounds& bounds, SDL_Surface* glyphs, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            if ((pixels[col] >> 24) < 96) continue;  // faint antialiasing is no ink
            int px = x + col, py = y + row;
            if (!bounds.any) bounds = {true, px, py, px + 1, py + 1};
            bounds.left = std::min(bounds.left, px);
            bounds.top = std::min(bounds.top, py);
            bounds.right = std::max(bounds.right, px + 1);
            bounds.bottom = std::max(bounds.bottom, py + 1);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

// The painter's placement of lines and runs (platform/sdl/text_painter.cpp), without its
// canvas, so that ink outside the box is seen instead of cut away.
InkBounds inkOf(native::FontCache& fonts, const native::TextLayout& layout, native::Align align, int boxWidth, int boxHeight) {
    InkBounds bounds;
    int blockHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    int top = (boxHeight - blockHeight) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const native::TextLine& line = layout.lines[i];
        int left = align == native::Align::Left    ? 0
                   : align == native::Align::Right ? boxWidth - line.width
                                                   : (boxWidth - line.width) / 2;
        int baseline = top + static_cast<int>(i) * layout.lineHeight + layout.ascent;
        for (const native::TextRun& run : line.runs) {
            if (run.utf8.empty()) continue;
            TTF_Font* font = fonts.get(run.font, layout.pixels);
            native::prepareFont(font, run);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            addInk(bounds, glyphs, left + run.x, baseline - TTF_FontAscent(font));
            SDL_FreeSurface(glyphs);
        }
    }
    return bounds;
}

}  // namespace

int TextFit::widestLine() const {
    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return widest;
}

bool TextFit::inkInsideBox() const {
    return !ink.any || (ink.left >= 0 && ink.top >= 0 && ink.right <= boxWidth && ink.bottom <= boxHeight);
}

TextFit measureFit(native::FontCache& fonts, const native::FontTable& table, const std::string& text,
                   const std::string& language, const rt::TextStyle& box, double pixelScale) {
    // The request the renderer makes for a text field (platform/sdl/draw_list_renderer.cpp).
    TextFit fit;
    fit.boxWidth = static_cast<int>(std::lround(box.w * pixelScale));
    fit.boxHeight = static_cast<int>(std::lround(box.h * pixelScale));
    double pixels = box.size * pixelScale;
    fit.authoredPixels = static_cast<int>(std::lround(pixels));
    fit.layout = native::layoutText(fonts, table, native::TextRequest{text, language, pixels, box.bold, fit.boxWidth, fit.boxHeight});
    native::TextLayout oneLine =
        native::layoutText(fonts, table, native::TextRequest{text, language, pixels, box.bold, 1 << 20, 1 << 20});
    for (const auto& line : oneLine.lines) fit.naturalWidth = std::max(fit.naturalWidth, line.width);
    fit.ink = inkOf(fonts, fit.layout, native::alignFrom(box.align), fit.boxWidth, fit.boxHeight);
    return fit;
}

}  // namespace l10n_tests
